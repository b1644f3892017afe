/*
 * Runs each mouse event through a table indexed by whether a drag is under way, and calls the
 * derived tool's step for the result. The drag state in the environment is the only record of a
 * running drag: it is set before begin and cleared last, in endDrag.
 */
#include "tools/drag_tool.h"

namespace pict {

DragTool::Step DragTool::StepFor(bool dragging, Input input) {
  // Rows: no drag, a drag under way. Columns: press, move, release.
  static constexpr Step kProtocol[2][3] = {
      {Step::Begin, Step::Hover, Step::LetGo},
      {Step::Cancel, Step::Continue, Step::Finish},
  };
  // The columns rely on the order in which Input is declared: a release during a drag reads row 1,
  // column 2, which is Finish.
  return kProtocol[dragging ? 1 : 0][static_cast<int>(input)];
}

void DragTool::press(ToolEnvironment& env, const PointerEvent& event) {
  run(env, Input::Press, event);
}
void DragTool::move(ToolEnvironment& env, const PointerEvent& event) {
  run(env, Input::Move, event);
}
void DragTool::release(ToolEnvironment& env, const PointerEvent& event) {
  run(env, Input::Release, event);
}

void DragTool::cancel(ToolEnvironment& env) {
  // With no drag, abandon is not called, so tools need not handle an abandon without a drag.
  if (env.drag().state == DragState::None) {
    env.setCapture(false);
    return;
  }
  abandon(env);
  endDrag(env);
}

void DragTool::run(ToolEnvironment& env, Input input, const PointerEvent& event) {
  // The middle button is not the canvas's: its presses and releases change nothing.
  if (input != Input::Move && event.button != MouseButton::Left &&
      event.button != MouseButton::Right)
    return;
  const PixelPoint at{event.x, event.y};
  modifiers_ = event.modifiers;
  switch (StepFor(env.drag().state != DragState::None, input)) {
    case Step::Begin:
      // Set before begin, so if begin or step throws, the canvas's cancel still finds a drag and
      // calls abandon.
      env.drag().state = event.button == MouseButton::Right ? DragState::Right : DragState::Left;
      env.setCapture(true);
      begin(env, at);
      step(env, at);
      break;
    case Step::Hover:
      hover(env, at);
      break;
    case Step::LetGo:
      env.setCapture(false);
      if (showsExtent_) env.setStatusText(kExtentStatusPart, "");
      break;
    case Step::Cancel:
      cancel(env);
      break;
    case Step::Continue:
      step(env, at);
      break;
    case Step::Finish:
      // finish gets no position and works from what the last step left. The drag state must still
      // be set here, because tools take their colour or mode from it.
      finish(env);
      endDrag(env);
      break;
  }
}

void DragTool::endDrag(ToolEnvironment& env) {
  if (showsExtent_) env.setStatusText(kExtentStatusPart, "");
  env.setCapture(false);
  env.drag().state = DragState::None;
}

}  // namespace pict
