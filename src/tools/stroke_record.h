#pragma once
// What a tool that sweeps a mark along the pointer's path (the brush, the eraser) keeps of its
// drag: the path's points, what the stroke and its markers wrote on the surface, and the marker
// the view shows while the pointer hovers. The surface is the working copy: the release puts it
// back and replays the whole path from the points on a new history state, so a stroke of any
// length stays whole.

#include <cstddef>
#include <vector>

#include "core/pixel_rect.h"
#include "tools/tool_environment.h"

namespace pict {

class StrokeRecord {
 public:
  // Hovering: the view shows `marker`, which the tool drew on the surface, and the surface is
  // clean again at once.
  void showHover(ToolEnvironment& env, PixelRect marker);
  // The press: the path starts at `at` (points 0 and 1 are both the press point). The hover
  // marker is already off the surface; the view shows it until the stroke covers it or the
  // release's refresh does.
  void start(ToolEnvironment& env, PixelPoint at);
  // A move: false when the pointer is where the path ends; else `at` joins the path.
  bool advance(ToolEnvironment& env, PixelPoint at);
  // The surface wrote `area` during the stroke; the release or a cancel puts it back.
  void wrote(PixelRect area) { written_ = written_.united(area); }
  // The release, first: the surface is put back and the edit begins (see ToolEnvironment).
  void putBackForReplay(ToolEnvironment& env);
  // The release, last: the view shows the replayed `painted` and the history keeps it.
  void commit(ToolEnvironment& env, PixelRect painted);
  // A cancel: the surface and the view are as before the press.
  void abandon(ToolEnvironment& env);

  const std::vector<PixelPoint>& points() const { return points_; }
  // Runs `segment(a, b)` over the path's segments from point `fromPoint` on (0: the whole
  // stroke, for the release's replay; points().size() - 2: the one a move added) and returns
  // the union of what they painted.
  template <class Segment>
  PixelRect sweep(size_t fromPoint, const Segment& segment) const {
    PixelRect painted;
    for (size_t i = fromPoint; i + 1 < points_.size(); ++i)
      painted = painted.united(segment(points_[i], points_[i + 1]));
    return painted;
  }

 private:
  void clear();

  std::vector<PixelPoint> points_;
  PixelRect written_;     // what the stroke and its markers wrote on the surface
  PixelRect hoverShown_;  // the marker the view shows while hovering
};

}  // namespace pict
