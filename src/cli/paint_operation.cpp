#include "cli/paint_operation.h"

#include <charconv>
#include <string_view>

#include "core/color.h"
#include "document/image_document.h"
#include "tools/canvas.h"

namespace pict::cli {
namespace {

Error Usage(const std::string& message) {
  return MakeError(ErrorCode::InvalidArgument, message);
}

struct PaintWord {
  std::string_view word;
  ToolId tool;
  size_t minPoints, maxPoints;  // maxPoints 0: any number from minPoints
  const char* form;
};

constexpr PaintWord kPaintWords[] = {
    {"line", ToolId::Line, 2, 2, "X0,Y0,X1,Y1"},
    {"rectangle", ToolId::Rectangle, 2, 2, "X0,Y0,X1,Y1"},
    {"ellipse", ToolId::Ellipse, 2, 2, "X0,Y0,X1,Y1"},
    {"curve", ToolId::Curve, 4, 4, "X0,Y0,X3,Y3,X1,Y1,X2,Y2"},
    {"fill", ToolId::Fill, 1, 1, "X,Y"},
    {"brush", ToolId::Brush, 2, 0, "X0,Y0,X1,Y1[,X2,Y2...]"},
    {"pick", ToolId::Picker, 1, 1, "X,Y"},
    {"hotspot", ToolId::HotSpot, 1, 1, "X,Y"},
};

std::optional<std::vector<int32_t>> ParseNumbers(std::string_view list) {
  std::vector<int32_t> values;
  size_t start = 0;
  while (true) {
    const size_t comma = std::min(list.find(',', start), list.size());
    int32_t v = 0;
    const char* first = list.data() + start;
    const char* last = list.data() + comma;
    auto [end, ec] = std::from_chars(first, last, v);
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    values.push_back(v);
    if (comma == list.size()) return values;
    start = comma + 1;
  }
}

// The batch tool has no window: no status bar, no view to show.
struct NoWindow final : WindowEnvironment {
  void sendStatusText(int, std::string_view) override {}
  void postViewRefresh() override {}
  void postShowZoomedView() override {}
  void moveCanvas(int32_t, int32_t) override {}
  SelectionLook selectionLook() const override { return {}; }
};

// The canvas of the window, at 100 %: canvas positions are image pixels.
class BatchCanvas {
 public:
  BatchCanvas(Bitmap32&& image, const PaintSettings& settings) {
    document_.ReplaceImage(std::move(image));
    colors_[kPaletteForeground] = ColorRefFromPixel(settings.foreground);
    colors_[kPaletteBackground] = ColorRefFromPixel(settings.background);
    state_.lineWidth = settings.lineWidth;
    state_.fillStyle = settings.fillStyle;
    state_.brushShape = settings.brushShape;
    state_.brushSize = settings.brushSize;
  }
  const Bitmap32& picture() const { return document_.committed(); }

  void use(ToolId tool) { canvas_.setTool(tool); }
  void mouse(CanvasAction action, PixelPoint at, MouseButton button) {
    CanvasEvent e;
    e.action = action;
    e.at = {at.x, at.y};
    e.button = action == CanvasAction::Move ? MouseButton::None : button;
    canvas_.handle(e);
  }
  PaintOutcome outcome(PaintSettings settings) const {
    settings.foreground = PixelFromColorRef(colors_[kPaletteForeground]);
    settings.background = PixelFromColorRef(colors_[kPaletteBackground]);
    return {settings, std::nullopt};
  }
  const ToolState& state() const { return state_; }

 private:
  NoWindow window_;
  ImageDocument document_{window_};
  ToolState state_;
  PaletteColors colors_{};
  ToolEnvironment env_{document_, state_, colors_, window_};
  Canvas canvas_{env_};
};

}  // namespace

std::optional<Result<PaintOperation>> ParsePaintOperation(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const std::string_view word = std::string_view(text).substr(0, equals);
  for (const PaintWord& w : kPaintWords) {
    if (w.word != word) continue;
    auto numbers = ParseNumbers(std::string_view(text).substr(equals + 1));
    const size_t points = numbers ? numbers->size() / 2 : 0;
    if (!numbers || numbers->size() % 2 != 0 || points < w.minPoints ||
        (w.maxPoints != 0 && points > w.maxPoints))
      return Usage("malformed operation \"" + text + "\": " + std::string(w.word) + " takes " +
                   w.form);
    PaintOperation op{text, w.tool, {}};
    for (size_t i = 0; i < points; ++i)
      op.points.push_back({(*numbers)[2 * i], (*numbers)[2 * i + 1]});
    return op;
  }
  return std::nullopt;
}

Result<PaintOutcome> ApplyPaintOperation(Bitmap32& image, const PaintOperation& op,
                                         const PaintSettings& settings) {
  const std::vector<PixelPoint>& p = op.points;
  const MouseButton b = settings.button;
  // The points where the operation presses: the curve presses at P0, P1 and P2.
  std::vector<PixelPoint> pressed = {p[0]};
  if (op.tool == ToolId::Curve) pressed = {p[0], p[2], p[3]};
  for (const PixelPoint& at : pressed)
    if (!(at.x >= 0 && at.y >= 0 && at.x < image.width && at.y < image.height))
      return Usage("operation \"" + op.text + "\" presses at " + std::to_string(at.x) + "," +
                   std::to_string(at.y) + ", outside the " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " picture");

  BatchCanvas canvas(std::move(image), settings);
  canvas.use(op.tool);
  auto gesture = [&](PixelPoint from, PixelPoint to) {
    canvas.mouse(CanvasAction::Press, from, b);
    canvas.mouse(CanvasAction::Move, to, b);
    canvas.mouse(CanvasAction::Release, to, b);
  };
  switch (op.tool) {
    case ToolId::Curve:
      gesture(p[0], p[1]);
      gesture(p[2], p[2]);
      gesture(p[3], p[3]);
      break;
    case ToolId::Brush:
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
    default:
      gesture(p[0], p[1]);
      break;
  }
  image = canvas.picture();
  PaintOutcome outcome = canvas.outcome(settings);
  if (op.tool == ToolId::HotSpot)
    outcome.hotSpot = {canvas.state().hotSpotX, canvas.state().hotSpotY};
  return outcome;
}

}  // namespace pict::cli
