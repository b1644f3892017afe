#pragma once
// The preview of the shape tools: each move draws the figure on the clean surface, shows it and
// takes it off again at once, so the committed pixels never hold a preview. Only the spans the
// figure wrote are restored, and the view re-renders those of this figure and of the one it
// replaces, once where the two overlap.
//
// A figure is a callable `PixelRect (Bitmap32& surface, TouchedSpans* spans)` that paints on the
// surface it is given and logs its spans when asked to.

#include <utility>

#include "core/touched_spans.h"
#include "tools/tool_environment.h"

namespace pict {

class ShapePreview {
 public:
  template <class Figure>
  void show(ToolEnvironment& env, const Figure& figure) {
    next_.clear();
    interrupted_ = true;  // until the figure is off the surface again
    figure(env.surface(), &next_);
    next_.coalesce();
    if (shown_.bounds().intersected(next_.bounds()).empty()) {
      env.refreshZoomedView(shown_);
      env.refreshZoomedView(next_);
    } else {
      // The old preview's log is not needed after this refresh: it takes the union.
      shown_.unite(next_);
      env.refreshZoomedView(shown_);
    }
    env.restoreSurface(next_);
    interrupted_ = false;
    std::swap(shown_, next_);
  }

  // Takes the last preview off the view (the surface is already clean).
  void hide(ToolEnvironment& env) {
    if (interrupted_) {
      // The span log ran out of memory while the figure was drawn: what it wrote is unknown.
      env.restoreSurface();
      env.refreshZoomedView();
      interrupted_ = false;
    }
    env.restoreSurface(shown_);
    env.refreshZoomedView(shown_);
    shown_.clear();
  }

  // The final figure, as one history step.
  template <class Figure>
  void commit(ToolEnvironment& env, const Figure& figure) {
    env.beginEdit();
    // The final figure logs no spans: nothing between the step's beginning and the commit of
    // its pixels may fail. The commit itself gives the figure up when the step cannot keep it.
    const PixelRect r = figure(env.surface(), nullptr);
    env.refreshZoomedView(r);
    env.commitSurface(r);
    shown_.clear();  // the view shows the committed figure, where the last preview was
  }

 private:
  TouchedSpans shown_;  // what the view still shows of the last preview
  TouchedSpans next_;
  bool interrupted_ = false;
};

}  // namespace pict
