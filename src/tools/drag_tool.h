#pragma once
// The drag protocol of the drawing tools (line, curve, ellipse, rectangle, brush, spray), as
// one table. A press of either button with no drag under way begins one (drag state 2 for the
// left button, 1 for the right) and takes the capture; a press of either button during a drag
// cancels it and commits nothing; a release of either button ends it with the tool's commit.
// A release with no drag only lets the capture go.
//
// A tool fills in the steps; the table decides which one runs.

#include "tools/status_text.h"
#include "tools/tool.h"

namespace pict {

class DragTool : public Tool {
 public:
  void press(ToolEnvironment& env, const PointerEvent& event) final;
  void move(ToolEnvironment& env, const PointerEvent& event) final;
  void release(ToolEnvironment& env, const PointerEvent& event) final;
  void cancel(ToolEnvironment& env) final;

 protected:
  // The shapes show their extent in status part 2, which the end of a drag empties.
  explicit DragTool(bool showsExtent) : showsExtent_(showsExtent) {}

  // The press that began the drag; the move step at the press point follows it.
  virtual void begin(ToolEnvironment& env, PixelPoint at) = 0;
  // A move during the drag, and the first one at the press point.
  virtual void step(ToolEnvironment& env, PixelPoint at) = 0;
  // The release: the commit.
  virtual void finish(ToolEnvironment& env) = 0;
  // Removes what the drag left on the surface; nothing is committed.
  virtual void abandon(ToolEnvironment& env) = 0;
  // A move with no button held (the pointer's position is already in status part 1).
  virtual void hover(ToolEnvironment&, PixelPoint) {}

  // Whether Shift was down at the event being handled.
  bool shiftDown() const { return (modifiers_ & kShiftDown) != 0; }

 private:
  enum class Input { Press, Move, Release };
  enum class Step { Begin, Hover, LetGo, Cancel, Continue, Finish };
  static Step StepFor(bool dragging, Input input);
  void run(ToolEnvironment& env, Input input, const PointerEvent& event);
  void endDrag(ToolEnvironment& env);

  bool showsExtent_;
  uint8_t modifiers_ = 0;
};

}  // namespace pict
