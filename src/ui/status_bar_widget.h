#pragma once
// Paints the status bar's parts and texts from the program's status state.

#include <QWidget>

#include "app/status_bar.h"

namespace pict::ui {

class StatusBarWidget : public QWidget {
  Q_OBJECT
 public:
  StatusBarWidget(const StatusBar& status, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StatusBar& status_;
};

}  // namespace pict::ui
