#include "app/command_ids.h"

#include <iterator>

#include "core/zoom_shift.h"

namespace pict {
namespace {

// The zoom levels' commands, from 12.5 % (kMinZoomShift) to 800 % (kMaxZoomShift).
constexpr CommandId kZoomCommands[] = {CommandId::Zoom12_5, CommandId::Zoom25,  CommandId::Zoom50,
                                       CommandId::Zoom100,  CommandId::Zoom200, CommandId::Zoom400,
                                       CommandId::Zoom800};
static_assert(std::size(kZoomCommands) == kMaxZoomShift - kMinZoomShift + 1);

MenuEntry Item(CommandId id, const char* text) {
  MenuEntry e;
  e.id = id;
  e.text = text;
  return e;
}
MenuEntry Separator() {
  MenuEntry e;
  e.kind = MenuEntry::Kind::Separator;
  return e;
}
MenuEntry Popup(PopupId popup, const char* text, std::vector<MenuEntry> children) {
  MenuEntry e;
  e.kind = MenuEntry::Kind::Popup;
  e.popup = popup;
  e.text = text;
  e.children = std::move(children);
  return e;
}

std::vector<MenuEntry> Filter(const std::vector<MenuEntry>& entries) {
  std::vector<MenuEntry> out;
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Kind::Command:
        if (IsCommandBuilt(e.id)) out.push_back(e);
        break;
      case MenuEntry::Kind::Separator:
        if (!out.empty() && out.back().kind != MenuEntry::Kind::Separator) out.push_back(e);
        break;
      case MenuEntry::Kind::Popup: {
        MenuEntry p = e;
        p.children = Filter(e.children);
        if (!p.children.empty() || p.popup == PopupId::Recent) out.push_back(std::move(p));
        break;
      }
    }
  }
  if (!out.empty() && out.back().kind == MenuEntry::Kind::Separator) out.pop_back();
  return out;
}

}  // namespace

CommandId ZoomCommandOf(int32_t zoomShift) {
  return kZoomCommands[zoomShift - kMinZoomShift];
}

std::optional<int32_t> ZoomShiftOf(CommandId id) {
  for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift)
    if (ZoomCommandOf(shift) == id) return shift;
  return std::nullopt;
}

std::vector<MenuEntry> FullMenuLayout() {
  using C = CommandId;
  return {
      Popup(PopupId::File, "&File",
            {Item(C::Open, "&Open\u2026"), Popup(PopupId::Recent, "Open &Recent", {}),
             Item(C::Save, "&Save"), Item(C::SaveAs, "Save &As\u2026"), Separator(),
             Item(C::AnimatedGif, "Animated &GIF"), Separator(),
             Item(C::AnimatedCursor, "Animated &Cursor"), Item(C::IconLibrary, "&Icon Library"),
             Item(C::MultipleImageIcon, "&Multiple Image Icon"), Separator(),
             Item(C::MultipleRotation, "Multiple &Rotation"), Separator(), Item(C::Exit, "E&xit")}),
      Popup(PopupId::Edit, "&Edit",
            {Item(C::Undo, "&Undo"), Item(C::Repeat, "&Repeat"), Separator(), Item(C::Cut, "Cu&t"),
             Item(C::Copy, "&Copy"), Item(C::Paste, "&Paste"),
             Item(C::clearSelection, "C&lear Selection"), Item(C::Crop, "Cr&op"),
             Item(C::SelectAll, "Select &All"), Separator(), Item(C::CopyTo, "Cop&y To"),
             Item(C::PasteFrom, "Paste &From")}),
      Popup(PopupId::Image, "&Image",
            {Item(C::FlipHorizontal, "Flip &Horizontal"), Item(C::FlipVertical, "Flip &Vertical"),
             Item(C::Rotate90, "Rotate &90\u00b0"), Item(C::Rotate180, "Rotate &180\u00b0"),
             Item(C::Rotate270, "Rotate &270\u00b0"), Item(C::RotateCustom, "&Rotate Custom"),
             Separator(), Item(C::Resize, "Resi&ze"), Separator(),
             Popup(PopupId::SpecialEffects, "&Special Effects",
                   {Item(C::EdgeDetection, "&Edge Detection"),
                    Item(C::EdgeDetectionColorized, "Edge &Detection Colorized"),
                    Item(C::Emboss, "E&mboss"), Item(C::EmbossColorized, "Em&boss Colorized"),
                    Item(C::GreyScaleAverage, "&GreyScale Average"),
                    Item(C::GreyScaleYuv, "GreyScale &YUV"), Item(C::Negative, "&Negative")}),
             Separator(), Item(C::ColorAdjustment, "Color &Adjustment"), Separator(),
             Popup(PopupId::ColorSwitch, "Color S&witch",
                   {Item(C::SwitchRbg, "&RGB -> RBG"), Item(C::SwitchGrb, "R&GB -> GRB"),
                    Item(C::SwitchGbr, "RG&B -> GBR"), Item(C::SwitchBgr, "RGB &-> BGR"),
                    Item(C::SwitchBrg, "RGB -&> BRG")}),
             Separator(), Item(C::Attributes, "A&ttributes"), Item(C::ClearImage, "C&lear Image")}),
      Popup(PopupId::Zoom, "&Zoom",
            {Item(C::Zoom12_5, "12.5%"), Item(C::Zoom25, "25%"), Item(C::Zoom50, "&50%"),
             Item(C::Zoom100, "&100%"), Item(C::Zoom200, "&200%"), Item(C::Zoom400, "&400%"),
             Item(C::Zoom800, "&800%"), Separator(), Item(C::FitToWindow, "Fit to &Window"),
             Separator(), Item(C::ShowGrid, "Show &Grid")}),
  };
}

bool IsCommandBuilt(CommandId id) {
  switch (id) {
    case CommandId::Open:
    case CommandId::Save:
    case CommandId::SaveAs:
    case CommandId::MultipleRotation:
    case CommandId::AnimatedGif:
    case CommandId::MultipleImageIcon:
    case CommandId::IconLibrary:
    case CommandId::AnimatedCursor:
    case CommandId::Exit:
    case CommandId::Undo:
    case CommandId::Repeat:
    case CommandId::Zoom100:
    case CommandId::Zoom200:
    case CommandId::Zoom400:
    case CommandId::Zoom800:
    case CommandId::Zoom50:
    case CommandId::Zoom25:
    case CommandId::Zoom12_5:
    case CommandId::FitToWindow:
    case CommandId::ShowGrid:
    case CommandId::Cut:
    case CommandId::Copy:
    case CommandId::Paste:
    case CommandId::clearSelection:
    case CommandId::Crop:
    case CommandId::SelectAll:
    case CommandId::CopyTo:
    case CommandId::PasteFrom:
    case CommandId::Attributes:
    case CommandId::ClearImage:
      return true;
    case CommandId::FlipHorizontal:
    case CommandId::FlipVertical:
    case CommandId::Rotate90:
    case CommandId::Rotate180:
    case CommandId::Rotate270:
    case CommandId::RotateCustom:
    case CommandId::Resize:
    case CommandId::EdgeDetection:
    case CommandId::EdgeDetectionColorized:
    case CommandId::Emboss:
    case CommandId::EmbossColorized:
    case CommandId::GreyScaleAverage:
    case CommandId::GreyScaleYuv:
    case CommandId::Negative:
    case CommandId::ColorAdjustment:
    case CommandId::SwitchRbg:
    case CommandId::SwitchGrb:
    case CommandId::SwitchGbr:
    case CommandId::SwitchBgr:
    case CommandId::SwitchBrg:
      return true;
    default:
      return false;
  }
}

std::vector<MenuEntry> BuiltMenuLayout() {
  return Filter(FullMenuLayout());
}

}  // namespace pict
