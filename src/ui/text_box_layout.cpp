/*
 * Breaks text into paragraphs and lines with QTextLayout, using one running height for the whole
 * box, and measures the result by laying the text out again and finding its lowest line.
 */
#include "ui/text_box_layout.h"

#include <algorithm>
#include <cmath>

namespace pict::ui {

std::vector<std::unique_ptr<QTextLayout>> LayOutTextBox(const QString& text, const QFont& font,
                                                        qreal width) {
  QTextOption option;
  option.setWrapMode(kTextBoxWrap);
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  // Not reset between paragraphs: each line's position counts from the top of the box, not of its
  // paragraph.
  qreal y = 0;
  for (const QString& paragraph : text.split(QChar('\n'))) {
    auto layout = std::make_unique<QTextLayout>(paragraph, font);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      // Leading and width are set before the height is read, since both bear on the line's final
      // size.
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    layout->endLayout();
    paragraphs.push_back(std::move(layout));
  }
  return paragraphs;
}

int TextBoxHeight(const QString& text, const QFont& font, qreal width) {
  qreal bottom = 0;
  for (const auto& paragraph : LayOutTextBox(text, font, width)) {
    const int lines = paragraph->lineCount();
    // Without a line there is no last one to ask for; lineAt(-1) would be out of range.
    if (lines == 0) continue;
    const QTextLine last = paragraph->lineAt(lines - 1);
    bottom = std::max(bottom, last.y() + last.height());
  }
  // Rounded up so that no part of the last line is cut: a bottom of 30.4 gives 31.
  return static_cast<int>(std::ceil(bottom));
}

}  // namespace pict::ui
