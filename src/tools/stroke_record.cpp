#include "tools/stroke_record.h"

#include "tools/status_text.h"

namespace pict {
namespace {

// The path's list starts at the size of a long stroke and grows past it when needed.
constexpr size_t kStrokeCapacity = 32768;

}  // namespace

void StrokeRecord::showHover(ToolEnvironment& env, PixelRect marker) {
  // A pointer that jumped leaves two markers far apart, whose union could span the view: as the
  // shape preview does, each is then refreshed alone.
  if (!hoverShown_.empty() && !marker.empty() && hoverShown_.intersected(marker).empty()) {
    env.refreshZoomedView(hoverShown_);
    env.refreshZoomedView(marker);
  } else {
    env.refreshZoomedView(hoverShown_.united(marker));
  }
  env.restoreSurface(marker);
  hoverShown_ = marker;
}

void StrokeRecord::start(ToolEnvironment& env, PixelPoint at) {
  points_.clear();
  points_.reserve(kStrokeCapacity);
  points_.push_back(at);
  points_.push_back(at);
  written_ = hoverShown_;
  hoverShown_ = {};
  env.setStatusText(kPointerStatusPart, PointText(at));
}

bool StrokeRecord::advance(ToolEnvironment& env, PixelPoint at) {
  env.setStatusText(kPointerStatusPart, PointText(at));
  if (at == points_.back()) return false;
  points_.push_back(at);
  return true;
}

void StrokeRecord::putBackForReplay(ToolEnvironment& env) {
  env.restoreSurface(written_);
  env.beginEdit();
}

void StrokeRecord::commit(ToolEnvironment& env, PixelRect painted) {
  env.refreshZoomedView(written_.united(painted));
  env.commitSurface(painted);
  clear();
}

void StrokeRecord::abandon(ToolEnvironment& env) {
  env.restoreSurface(written_);
  env.refreshZoomedView(written_);
  clear();
}

void StrokeRecord::clear() {
  points_ = {};
  written_ = {};
}

}  // namespace pict
