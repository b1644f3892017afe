#pragma once
// Paints the status bar's parts and texts from the program's status state, or for a few
// seconds a passing note across the whole bar.

#include <QTimer>
#include <QWidget>

#include "app/status_bar.h"

namespace pict::ui {

class StatusBarWidget : public QWidget {
  Q_OBJECT
 public:
  StatusBarWidget(const StatusBar& status, QWidget* parent);
  QSize sizeHint() const override;
  // Shows `text` over the parts for kNoteMilliseconds; a later note replaces it.
  void showNote(const QString& text);
  // The note shown now; empty once it has gone.
  QString note() const { return note_; }

  static constexpr int kNoteMilliseconds = 5000;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StatusBar& status_;
  QString note_;
  QTimer noteTimer_;
};

}  // namespace pict::ui
