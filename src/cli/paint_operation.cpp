#include "cli/paint_operation.h"
#include "document/headless_window.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/image_operation.h"
#include "cli/number_list.h"
#include "core/color.h"
#include "core/pixel_rect.h"
#include "core/translation.h"
#include "document/image_document.h"
#include "tools/canvas.h"
#include "tools/pointer_event.h"
#include "tools/polygon_tool.h"

namespace pict::cli {
namespace {

// How many points each tool takes, and how they are written.
struct PaintForm {
  ToolId tool;
  size_t minPoints, maxPoints;  // maxPoints 0: any number from minPoints
  const char* word;
  const char* form;
};

constexpr PaintForm kPaintForms[] = {
    {ToolId::Line, 2, 2, "line", "X0,Y0,X1,Y1"},
    {ToolId::Rectangle, 2, 2, "rectangle", "X0,Y0,X1,Y1"},
    {ToolId::RoundedRectangle, 2, 2, "rounded-rectangle", "X0,Y0,X1,Y1"},
    {ToolId::Polygon, 3, 0, "polygon", "X0,Y0,X1,Y1,X2,Y2[,X3,Y3...]"},
    {ToolId::Ellipse, 2, 2, "ellipse", "X0,Y0,X1,Y1"},
    {ToolId::Curve, 4, 4, "curve", "X0,Y0,X3,Y3,X1,Y1,X2,Y2"},
    {ToolId::Fill, 1, 1, "fill", "X,Y"},
    {ToolId::Brush, 1, 0, "brush", "X0,Y0[,X1,Y1...]"},
    {ToolId::Eraser, 2, 0, "erase", "X0,Y0,X1,Y1[,X2,Y2...]"},
    {ToolId::Picker, 1, 1, "pick", "X,Y"},
    {ToolId::HotSpot, 1, 1, "hotspot", "X,Y"},
};

// The points of `argument`, or a usage error that says how the tool's points are written.
Result<std::vector<PixelPoint>> PointsOf(ToolId tool, std::string_view argument) {
  const PaintForm* form = std::find_if(std::begin(kPaintForms), std::end(kPaintForms),
                                       [&](const PaintForm& f) { return f.tool == tool; });
  auto numbers = ParseNumbers(argument, ',');
  const size_t points = numbers ? numbers->size() / 2 : 0;
  if (!numbers || numbers->size() % 2 != 0 || points < form->minPoints ||
      (form->maxPoints != 0 && points > form->maxPoints))
    return UsageError(Substitute(Tr("Cli", "%1 takes %2"), {form->word, form->form}));
  std::vector<PixelPoint> result;
  for (size_t i = 0; i < points; ++i) result.push_back({(*numbers)[2 * i], (*numbers)[2 * i + 1]});
  return result;
}

// The tools that read or mark the pixel they are pressed on; every other one draws a figure,
// which may reach past the picture and is clipped to it.
bool PressesOnThePicture(ToolId tool) {
  return tool == ToolId::Fill || tool == ToolId::Picker || tool == ToolId::HotSpot;
}

// The batch tool has no window: no status bar, no view to show. Its events go to the tool
// itself, in image pixels as the window's canvas maps them at 100 %, but without the window's
// limit that a press lies on the canvas: a figure may begin anywhere.
class BatchCanvas {
 public:
  BatchCanvas(Bitmap32&& image, const CliSettings& settings, PixelWord foreground,
              PixelWord background) {
    document_.replaceImage(std::move(image));
    colors_[kPaletteForeground] = ColorRefFromPixel(foreground);
    colors_[kPaletteBackground] = ColorRefFromPixel(background);
    state_.lineWidth = settings.lineWidth;
    state_.fillStyle = settings.fillStyle;
    state_.brushShape = settings.brushShape;
    state_.brushSize = settings.brushSize;
    state_.eraserSize = settings.eraserSize;
    modifiers_ = settings.shift ? kShiftDown : 0;
  }
  const Bitmap32& picture() const { return document_.committed(); }

  void use(ToolId tool) {
    // The points are exact: a polygon's vertex near its first one is a vertex, and only the
    // closing double click ends it.
    tool_ = tool == ToolId::Polygon ? std::make_unique<PolygonTool>(false) : MakeTool(tool);
  }
  void mouse(CanvasAction action, PixelPoint at, MouseButton button) {
    PointerEvent e;
    e.x = e.canvasX = at.x;
    e.y = e.canvasY = at.y;
    e.button = action == CanvasAction::Move ? MouseButton::None : button;
    e.modifiers = modifiers_;
    try {
      switch (action) {
        case CanvasAction::Press:
          tool_->press(env_, e);
          break;
        case CanvasAction::Move:
          tool_->move(env_, e);
          break;
        case CanvasAction::Release:
          tool_->release(env_, e);
          break;
      }
    } catch (...) {
      tool_->cancel(env_);  // the picture stays as it was before the operation
      throw;
    }
  }
  PixelWord foreground() const { return PixelFromColorRef(colors_[kPaletteForeground]); }
  PixelWord background() const { return PixelFromColorRef(colors_[kPaletteBackground]); }
  const ToolState& state() const { return state_; }

 private:
  HeadlessWindow window_;
  ImageDocument document_{window_};
  ToolState state_;
  PaletteColors colors_{};
  ToolEnvironment env_{document_, state_, colors_, window_};
  std::unique_ptr<Tool> tool_;
  uint8_t modifiers_ = 0;
};

}  // namespace

Status CheckPaintPoints(ToolId tool, std::string_view argument) {
  PICT_TRY(PointsOf(tool, argument));
  return Status::Ok();
}

Status RunPaintTool(OperationContext& context, ToolId tool, std::string_view argument) {
  auto points = PointsOf(tool, argument);
  PICT_TRY(points);
  const std::vector<PixelPoint>& p = *points;
  const CliSettings& settings = *context.settings;
  // Painting on the canvas pastes a floating selection back first, as a press does.
  context.selection.finish();
  Bitmap32& image = context.image.pixels;
  const PixelPoint at = p[0];
  if (PressesOnThePicture(tool) &&
      !(at.x >= 0 && at.y >= 0 && at.x < image.width && at.y < image.height)) {
    return context.asUsageError(
        UsageError(Substitute(Tr("Cli", "presses at %1,%2, outside the %3 x %4 picture"),
                              {std::to_string(at.x), std::to_string(at.y),
                               std::to_string(image.width), std::to_string(image.height)})));
  }
  // A colour given since the picker last changed it replaces the picked one.
  if (settings.foregroundGiven != context.foregroundGiven) {
    context.foreground = settings.foreground;
    context.foregroundGiven = settings.foregroundGiven;
  }
  if (settings.backgroundGiven != context.backgroundGiven) {
    context.background = settings.background;
    context.backgroundGiven = settings.backgroundGiven;
  }

  BatchCanvas canvas(std::move(image), settings, context.foreground, context.background);
  const MouseButton b = settings.button;
  canvas.use(tool);
  auto gesture = [&](PixelPoint from, PixelPoint to) {
    canvas.mouse(CanvasAction::Press, from, b);
    canvas.mouse(CanvasAction::Move, to, b);
    canvas.mouse(CanvasAction::Release, to, b);
  };
  switch (tool) {
    case ToolId::Curve:
      gesture(p[0], p[1]);
      gesture(p[2], p[2]);
      gesture(p[3], p[3]);
      break;
    case ToolId::Brush:
    case ToolId::Eraser:
      canvas.mouse(CanvasAction::Press, p[0], b);
      for (const PixelPoint& q : p) canvas.mouse(CanvasAction::Move, q, b);
      canvas.mouse(CanvasAction::Release, p.back(), b);
      break;
    case ToolId::Fill:
    case ToolId::Picker:
    case ToolId::HotSpot:
      canvas.mouse(CanvasAction::Press, p[0], b);
      canvas.mouse(CanvasAction::Release, p[0], b);
      break;
    case ToolId::Polygon: {
      // The first edge dragged, a click at each later vertex, and a double click (a second
      // press on the last vertex) to close it. A vertex given twice in a row adds nothing.
      gesture(p[0], p[1]);
      PixelPoint last = p[1];
      for (size_t i = 2; i < p.size(); ++i) {
        if (p[i] == last) continue;
        gesture(p[i], p[i]);
        last = p[i];
      }
      canvas.mouse(CanvasAction::Press, last, b);
      canvas.mouse(CanvasAction::Release, last, b);
      break;
    }
    default:
      gesture(p[0], p[1]);
      break;
  }
  image = canvas.picture();
  context.image.showResult();
  context.foreground = canvas.foreground();
  context.background = canvas.background();
  if (tool == ToolId::HotSpot)
    context.hotSpot = PixelPoint{canvas.state().hotSpotX, canvas.state().hotSpotY};
  return Status::Ok();
}

}  // namespace pict::cli
