#pragma once
// What the view shows of a floating selection beyond its pixels (which the program composites
// into the zoomed view): the frame of 4-white-4-black dashes around it with its eight resize
// handles, and over a text box the transparent edit that takes the typed text, which asks the
// program for a taller box when its lines need one. All follow the selection's zoomed position
// and size; the text itself is kept by the program.

#include <QObject>

#include "app/main_frame.h"

class QPainter;
class QPlainTextEdit;
class QWidget;

namespace pict::ui {

class SelectionOverlay : public QObject {
  Q_OBJECT
 public:
  SelectionOverlay(MainFrame& frame, QWidget* view);

  // Places, shows or removes the text edit as the program's selection stands, where the
  // view's geometry puts the selection.
  void sync();
  void paintFrame(QPainter& painter) const;
  QPlainTextEdit* textEdit() const { return edit_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onTextChanged();
  // Grows the box downward when the typed lines need more height than it has.
  void fitTextBox();

  MainFrame& frame_;
  QWidget* view_;
  QPlainTextEdit* edit_ = nullptr;
};

}  // namespace pict::ui
