#pragma once
// Modal dialogs built from templates. A template lists controls with their id, kind, text and
// rectangle in dialog units (x: quarters of the dialog font's average character width, y: eighths
// of its height). A generic host shows it and forwards what the user does to a DialogProcedure,
// which reads and writes the controls only through DialogContext.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace pict {

class Platform;

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdStatic = -1;  // a label no procedure addresses

enum class ControlKind {
  Static,         // a label
  ColorSwatch,    // an empty static filled with a colour the procedure sets
  Edit,           // a one-line text box
  GroupBox,       // a labelled frame
  PushButton,
  DefPushButton,  // pressed by Enter
  CheckBox,       // toggles itself, then reports the click
  RadioButton,    // checks itself and clears the other radio buttons of its group, then reports
  Trackbar,       // a horizontal slider without ticks; reports every position change
};

struct ControlTemplate {
  int id = kIdStatic;
  ControlKind kind = ControlKind::Static;
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  bool disabled = false;
  bool groupStart = false;  // the first radio button of a group
};

struct DialogTemplate {
  std::string name;  // the resource name, e.g. "ROTATE"
  std::string caption;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int fontPointSize = 8;
  std::string fontName = "MS Sans Serif";
  std::vector<ControlTemplate> controls;

  const ControlTemplate* find(int id) const {
    for (const auto& c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }
};

// Reads a control's text as a whole number the way dialog edit boxes are read: leading and
// trailing blanks are ignored, a sign is accepted when `isSigned`, and anything else (no digits,
// other characters, a value out of the 32-bit range) is no number.
std::optional<int32_t> ParseDialogInt(std::string_view text, bool isSigned);

class DialogContext {
 public:
  virtual ~DialogContext() = default;
  virtual std::string itemText(int id) const = 0;
  virtual void setItemText(int id, std::string_view text) = 0;
  std::optional<int32_t> itemInt(int id, bool isSigned) const {
    return ParseDialogInt(itemText(id), isSigned);
  }
  virtual bool isChecked(int id) const = 0;
  virtual void setChecked(int id, bool checked) = 0;
  virtual void setTrackbarRange(int id, int minimum, int maximum) = 0;
  virtual void setTrackbarPos(int id, int position) = 0;
  virtual int trackbarPos(int id) const = 0;
  virtual void setSwatchColor(int id, ColorRef color) = 0;
  virtual void enableItem(int id, bool enabled) = 0;
  virtual void endDialog(int result) = 0;
  // The platform, for choosers and message boxes owned by the dialog.
  virtual Platform& platform() = 0;
};

class DialogProcedure {
 public:
  virtual ~DialogProcedure() = default;
  virtual void onInit(DialogContext&) {}
  // A button, check box or radio button was clicked (check state already updated), Enter
  // pressed the default button, or Escape asked for kIdCancel.
  virtual void onCommand(DialogContext&, int /*id*/) {}
  virtual void onTrackbar(DialogContext&, int /*id*/, int /*position*/) {}
  // The user changed an edit box's text (a text set with setItemText does not report back).
  virtual void onEditChanged(DialogContext&, int /*id*/) {}
  // Close from the title bar or system menu.
  virtual void onClose(DialogContext& ctx) { onCommand(ctx, kIdCancel); }
};

}  // namespace pict
