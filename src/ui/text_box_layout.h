#pragma once
// The text box's lines. The edit the user types into and the text drawn into the picture when
// the box is finished break lines by one rule and stack them alike, so that what is typed is
// what is drawn: a word longer than the box breaks inside it, as the edit shows it.

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

namespace pict::ui {

// At a word boundary, or anywhere in a word too long for the line.
inline constexpr QTextOption::WrapMode kTextBoxWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

// One layout for each paragraph of `text`, its lines `width` pixels wide and stacked from 0
// down, each with its leading, as a plain-text edit with no document margin stacks them.
std::vector<std::unique_ptr<QTextLayout>> LayOutTextBox(const QString& text, const QFont& font,
                                                        qreal width);

// The height in whole pixels that those lines take.
int TextBoxHeight(const QString& text, const QFont& font, qreal width);

}  // namespace pict::ui
