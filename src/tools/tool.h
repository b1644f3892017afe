#pragma once
// One drawing tool: a state machine driven by the canvas with events in image pixels. The
// canvas calls press, move and release as the mouse does them (a double click arrives as a
// press), and cancel when the edit in progress must be abandoned (Escape, another tool chosen,
// a command that cannot wait). A tool reaches the image and the window only through the
// environment it is handed.

#include "tools/pointer_event.h"
#include "tools/tool_environment.h"

namespace pict {

class Tool {
 public:
  virtual ~Tool() = default;
  virtual void press(ToolEnvironment& env, const PointerEvent& event) = 0;
  virtual void move(ToolEnvironment& env, const PointerEvent& event) = 0;
  virtual void release(ToolEnvironment& env, const PointerEvent& event) = 0;
  // Removes any preview, releases the capture and returns to idle; commits nothing.
  virtual void cancel(ToolEnvironment& env) = 0;
  // Called on the interface thread after the tool's helper thread asked for it
  // (ToolEnvironment::postWork); a tool without one has nothing to do.
  virtual void work(ToolEnvironment&) {}
};

}  // namespace pict
