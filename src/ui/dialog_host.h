#pragma once
// Shows a DialogTemplate as a modal Qt dialog. Controls are placed from dialog units by the
// dialog font's metrics and every user action is forwarded to the dialog procedure, which reads
// and writes the controls through DialogContext.

#include <QDialog>
#include <map>

#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict::ui {

// Dialog units to pixels: x in quarters of the average character width, y in eighths of the
// font height.
struct DialogUnits {
  int baseX = 6;
  int baseY = 13;
  int x(int units) const { return (units * baseX + 2) / 4; }
  int y(int units) const { return (units * baseY + 4) / 8; }
};
DialogUnits DialogUnitsFor(const QFont& font);

class DialogHost : public QDialog, public DialogContext {
  Q_OBJECT
 public:
  DialogHost(const DialogTemplate& dialog, DialogProcedure& procedure, Platform& platform,
             QWidget* owner);

  // Runs the dialog modally and returns the value passed to endDialog.
  int run();
  QWidget* control(int id) const;

  // DialogContext
  std::string itemText(int id) const override;
  void setItemText(int id, std::string_view text) override;
  bool isChecked(int id) const override;
  void setChecked(int id, bool checked) override;
  void setTrackbarRange(int id, int minimum, int maximum) override;
  void setTrackbarPos(int id, int position) override;
  int trackbarPos(int id) const override;
  void setSwatchColor(int id, ColorRef color) override;
  void enableItem(int id, bool enabled) override;
  void endDialog(int result) override;
  Platform& platform() override { return platform_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* createControl(const ControlTemplate& c, const DialogUnits& du);
  void onRadioClicked(int id);

  const DialogTemplate& template_;
  DialogProcedure& procedure_;
  Platform& platform_;
  std::map<int, QWidget*> controls_;
  int defaultButton_ = kIdOk;
  int result_ = 0;
  bool ended_ = false;
};

}  // namespace pict::ui
