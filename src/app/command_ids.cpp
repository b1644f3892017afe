/*
 * Builds the program's menu bar as a tree of plain data and maps zoom levels to their commands and
 * back. The full layout is written out once, and the layout to show is a filtered copy of it,
 * holding just the commands that the built check accepts. Filtering works bottom-up, so submenus
 * are pruned before their parent decides whether to keep them. No tree is kept between calls: each
 * one is built anew, with its texts passed through the translation lookup again.
 */
#include "app/command_ids.h"

#include <iterator>

#include "core/translation.h"
#include "core/zoom_shift.h"

namespace pict {
namespace {

// The zoom levels' commands, from 12.5 % (kMinZoomShift) to 800 % (kMaxZoomShift).
constexpr CommandId kZoomCommands[] = {CommandId::Zoom12_5, CommandId::Zoom25,  CommandId::Zoom50,
                                       CommandId::Zoom100,  CommandId::Zoom200, CommandId::Zoom400,
                                       CommandId::Zoom800};
// Seven commands for shifts -3 to 3. A wider zoom range without a matching command stops the build
// here; the order of the table is not checked, and the lookups below depend on it.
static_assert(std::size(kZoomCommands) == kMaxZoomShift - kMinZoomShift + 1);

// Leaves `kind` at the default of MenuEntry, which has to be Command for Filter to test the id.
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

// Separators are judged by what has already been kept, not by their neighbours in `entries`. If B
// is not built, the list A, separator, B, separator, C becomes A, separator, C.
std::vector<MenuEntry> Filter(const std::vector<MenuEntry>& entries) {
  std::vector<MenuEntry> out;
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Kind::Command:
        if (IsCommandBuilt(e.id)) out.push_back(e);
        break;
      case MenuEntry::Kind::Separator:
        // Drops a separator that would come first or directly follow another one.
        if (!out.empty() && out.back().kind != MenuEntry::Kind::Separator) out.push_back(e);
        break;
      case MenuEntry::Kind::Popup: {
        MenuEntry p = e;
        // Pruned before the emptiness test, so a submenu that loses its last command goes too, at
        // any depth.
        p.children = Filter(e.children);
        // Recent has no children in the full layout, so without this exception it would always be
        // dropped.
        if (!p.children.empty() || p.popup == PopupId::Recent) out.push_back(std::move(p));
        break;
      }
    }
  }
  // One removal is enough, since two separators in a row never get into `out`.
  if (!out.empty() && out.back().kind == MenuEntry::Kind::Separator) out.pop_back();
  return out;
}

}  // namespace

// `zoomShift` must lie within kMinZoomShift to kMaxZoomShift, as it indexes the table unchecked.
// Shift 0 gives index 0 - (-3) = 3, which is Zoom100; shift 2 gives index 5, Zoom400.
CommandId ZoomCommandOf(int32_t zoomShift) {
  return kZoomCommands[zoomShift - kMinZoomShift];
}

// Searches through ZoomCommandOf, so the table stays the one source for both directions. Zoom200
// gives 1; a command that sets no fixed level, such as FitToWindow, gives nullopt.
std::optional<int32_t> ZoomShiftOf(CommandId id) {
  for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift)
    if (ZoomCommandOf(shift) == id) return shift;
  return std::nullopt;
}

// Order here is the order on screen. An & marks the access key of the next character; in Color
// Switch the first three entries take R, G and B, so the last two mark - and >.
std::vector<MenuEntry> FullMenuLayout() {
  using C = CommandId;
  return {
      Popup(PopupId::File, Tr("Menu", "&File"),
            {Item(C::Open, Tr("Menu", "&Open\u2026")),
             Popup(PopupId::Recent, Tr("Menu", "Open &Recent"), {}),
             Item(C::Save, Tr("Menu", "&Save")), Item(C::SaveAs, Tr("Menu", "Save &As\u2026")),
             Separator(), Item(C::AnimatedGif, Tr("Menu", "Animated &GIF")), Separator(),
             Item(C::AnimatedCursor, Tr("Menu", "Animated &Cursor")),
             Item(C::IconLibrary, Tr("Menu", "&Icon Library")),
             Item(C::MultipleImageIcon, Tr("Menu", "&Multiple Image Icon")), Separator(),
             Item(C::MultipleRotation, Tr("Menu", "Multiple &Rotation")), Separator(),
             Item(C::Exit, Tr("Menu", "E&xit"))}),
      Popup(PopupId::Edit, Tr("Menu", "&Edit"),
            {Item(C::Undo, Tr("Menu", "&Undo")), Item(C::Repeat, Tr("Menu", "&Repeat")),
             Separator(), Item(C::Cut, Tr("Menu", "Cu&t")), Item(C::Copy, Tr("Menu", "&Copy")),
             Item(C::Paste, Tr("Menu", "&Paste")),
             Item(C::clearSelection, Tr("Menu", "C&lear Selection")),
             Item(C::Crop, Tr("Menu", "Cr&op")), Item(C::SelectAll, Tr("Menu", "Select &All")),
             Separator(), Item(C::CopyTo, Tr("Menu", "Cop&y To")),
             Item(C::PasteFrom, Tr("Menu", "Paste &From"))}),
      Popup(PopupId::Image, Tr("Menu", "&Image"),
            {Item(C::FlipHorizontal, Tr("Menu", "Flip &Horizontal")),
             Item(C::FlipVertical, Tr("Menu", "Flip &Vertical")),
             Item(C::Rotate90, Tr("Menu", "Rotate &90\u00b0")),
             Item(C::Rotate180, Tr("Menu", "Rotate &180\u00b0")),
             Item(C::Rotate270, Tr("Menu", "Rotate &270\u00b0")),
             Item(C::RotateCustom, Tr("Menu", "&Rotate Custom")), Separator(),
             Item(C::Resize, Tr("Menu", "Resi&ze")), Separator(),
             Popup(PopupId::SpecialEffects, Tr("Menu", "&Special Effects"),
                   {Item(C::EdgeDetection, Tr("Menu", "&Edge Detection")),
                    Item(C::EdgeDetectionColorized, Tr("Menu", "Edge &Detection Colorized")),
                    Item(C::Emboss, Tr("Menu", "E&mboss")),
                    Item(C::EmbossColorized, Tr("Menu", "Em&boss Colorized")),
                    Item(C::GreyScaleAverage, Tr("Menu", "&GreyScale Average")),
                    Item(C::GreyScaleYuv, Tr("Menu", "GreyScale &YUV")),
                    Item(C::Negative, Tr("Menu", "&Negative"))}),
             Separator(), Item(C::ColorAdjustment, Tr("Menu", "Color &Adjustment")), Separator(),
             Popup(PopupId::ColorSwitch, Tr("Menu", "Color S&witch"),
                   {Item(C::SwitchRbg, Tr("Menu", "&RGB -> RBG")),
                    Item(C::SwitchGrb, Tr("Menu", "R&GB -> GRB")),
                    Item(C::SwitchGbr, Tr("Menu", "RG&B -> GBR")),
                    Item(C::SwitchBgr, Tr("Menu", "RGB &-> BGR")),
                    Item(C::SwitchBrg, Tr("Menu", "RGB -&> BRG"))}),
             Separator(), Item(C::Attributes, Tr("Menu", "A&ttributes")),
             Item(C::ClearImage, Tr("Menu", "C&lear Image"))}),
      Popup(PopupId::Zoom, Tr("Menu", "&Zoom"),
            {Item(C::Zoom12_5, Tr("Menu", "12.5%")), Item(C::Zoom25, Tr("Menu", "25%")),
             Item(C::Zoom50, Tr("Menu", "&50%")), Item(C::Zoom100, Tr("Menu", "&100%")),
             Item(C::Zoom200, Tr("Menu", "&200%")), Item(C::Zoom400, Tr("Menu", "&400%")),
             Item(C::Zoom800, Tr("Menu", "&800%")), Separator(),
             Item(C::FitToWindow, Tr("Menu", "Fit to &Window")), Separator(),
             Item(C::ShowGrid, Tr("Menu", "Show &Grid"))}),
  };
}

// A command added to the layout stays out of the built menu until its id is listed here.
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
    // Because of this default, the compiler does not warn about an id that was left out.
    default:
      return false;
  }
}

// Every command in the full layout passes the check at present, so both layouts are equal. Were
// the five Switch ids taken out of it, the Color Switch submenu would vanish along with one of the
// two separators around it.
std::vector<MenuEntry> BuiltMenuLayout() {
  return Filter(FullMenuLayout());
}

}  // namespace pict
