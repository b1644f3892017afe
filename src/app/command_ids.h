#pragma once
// The menu command identifiers, the layout of the menu "PICTORINE" with its texts, and which
// commands this build offers. A command whose feature is not built stays out of the menu.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pict {

enum class CommandId : uint16_t {
  Open = 4096,
  Save = 4097,
  SaveAs = 4098,
  Exit = 4099,
  Undo = 4100,
  Repeat = 4101,
  clearSelection = 4102,
  Cut = 4103,
  Copy = 4104,
  CopyTo = 4105,
  Paste = 4106,
  SelectAll = 4107,
  PasteFrom = 4108,
  RotateCustom = 4109,
  Rotate90 = 4110,
  Rotate180 = 4111,
  Rotate270 = 4112,
  Resize = 4113,
  EdgeDetectionColorized = 4114,
  EmbossColorized = 4115,
  EdgeDetection = 4116,
  Emboss = 4117,
  GreyScaleAverage = 4118,
  GreyScaleYuv = 4119,
  Negative = 4120,
  FlipHorizontal = 4121,
  FlipVertical = 4122,
  SwitchRbg = 4123,
  SwitchGrb = 4124,
  SwitchGbr = 4125,
  SwitchBgr = 4126,
  SwitchBrg = 4127,
  ColorAdjustment = 4128,
  Attributes = 4129,
  ClearImage = 4130,
  Crop = 4131,
  Zoom100 = 4170,
  Zoom200 = 4171,
  Zoom400 = 4172,
  Zoom800 = 4173,
  // The zoomed-out levels and Fit to Window, in the free numbers after the other zooms.
  Zoom50 = 4174,
  Zoom25 = 4175,
  Zoom12_5 = 4176,
  FitToWindow = 4177,
  // The pixel grid over the zoomed-in view: a view setting, never part of the picture.
  ShowGrid = 4178,
  MultipleImageIcon = 4180,
  IconLibrary = 4181,
  AnimatedCursor = 4182,
  MultipleRotation = 4183,
  AnimatedGif = 4184,
};

// The top-level and nested pop-up menus.
// Recent: File > Open Recent, whose items are the desktop's list of recent pictures, filled as it
// opens.
enum class PopupId { File, Edit, Image, SpecialEffects, ColorSwitch, Zoom, Recent };

struct MenuEntry {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  CommandId id{};
  PopupId popup{};
  std::string text;
  std::vector<MenuEntry> children;  // for pop-ups
  bool greyed = false;
  bool checked = false;
};

// The zoom menu's levels: the command that sets each zoom shift, and back. Fit to Window is
// not a level: it picks one of them.
CommandId ZoomCommandOf(int32_t zoomShift);
std::optional<int32_t> ZoomShiftOf(CommandId id);

// The whole menu as the resource defines it, every command included.
std::vector<MenuEntry> FullMenuLayout();

// True for the commands whose feature this build has.
bool IsCommandBuilt(CommandId id);

// The menu this build shows: unbuilt commands left out, with no separator at either end of a
// pop-up or next to another, and no empty pop-up.
std::vector<MenuEntry> BuiltMenuLayout();

}  // namespace pict
