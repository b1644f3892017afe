#pragma once
// A headless dialog for tests: holds every control's state as the template set it up, lets a
// test type into edits, move sliders and click buttons, and forwards each act to the procedure
// the way the real host does.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "support/dialog_state.h"

namespace pict::testing {

class FakeDialog : public DialogContext {
 public:
  FakeDialog(const DialogTemplate& t, DialogProcedure& proc, Platform& platform)
      : state_(t), proc_(proc), platform_(platform) {}

  void open() { proc_.onInit(*this); }

  // What a user does.
  void type(int id, const std::string& text) {
    state_.control(id).text = text;
    proc_.onEditChanged(*this, id);
  }
  void click(int id) {
    state_.clickToggles(id);
    proc_.onCommand(*this, id);
  }
  void slide(int id, int position) {
    auto& c = state_.control(id);
    c.position = std::clamp(position, c.minimum, c.maximum);
    proc_.onTrackbar(*this, id, c.position);
  }
  // Types `text` into the edit `id` and clicks OK: true when the dialog took the text and
  // ended, false when it refused it and stays open.
  bool confirm(int id, const std::string& text) {
    type(id, text);
    click(kIdOk);
    return ended();
  }
  void pressEscape() { proc_.onCommand(*this, kIdCancel); }
  void close() { proc_.onClose(*this); }

  bool ended() const { return result_.has_value(); }
  int result() const { return result_.value(); }
  const DialogState& state() const { return state_; }

  // DialogContext
  std::string itemText(int id) const override { return state_.control(id).text; }
  void setItemText(int id, std::string_view text) override { state_.control(id).text = text; }
  bool isChecked(int id) const override { return state_.control(id).checked; }
  void setChecked(int id, bool checked) override { state_.control(id).checked = checked; }
  void setTrackbarRange(int id, int minimum, int maximum) override {
    auto& c = state_.control(id);
    c.minimum = minimum;
    c.maximum = maximum;
  }
  void setTrackbarPos(int id, int position) override { state_.control(id).position = position; }
  int trackbarPos(int id) const override { return state_.control(id).position; }
  void setSwatchColor(int id, ColorRef color) override { state_.control(id).color = color; }
  void enableItem(int id, bool enabled) override { state_.control(id).enabled = enabled; }
  void endDialog(int result) override {
    if (!result_) result_ = result;
  }
  Platform& platform() override { return platform_; }

 private:
  DialogState state_;
  DialogProcedure& proc_;
  Platform& platform_;
  std::optional<int> result_;
};

}  // namespace pict::testing
