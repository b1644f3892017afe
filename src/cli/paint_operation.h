#pragma once
// The batch tool's painting operations: synthetic presses, moves and releases fed to the
// program's own tools, so that a command line paints exactly what the window paints. The
// drawing settings (--foreground, --background, --button, --line-width, --fill-style, --brush,
// --brush-size, --eraser-size, --shift) apply to the operations after them.

#include <string_view>

#include "core/result.h"
#include "tools/tool_state.h"

namespace pict::cli {

struct OperationContext;

// Checks the points of "line=X0,Y0,X1,Y1", "rectangle=", "rounded-rectangle=", "ellipse=",
// "curve=X0,Y0,X3,Y3,X1,Y1,X2,Y2", "polygon=X0,Y0,X1,Y1,X2,Y2[,...]", "fill=X,Y",
// "brush=X0,Y0[,...]", "erase=X0,Y0,X1,Y1[,...]", "pick=X,Y" or "hotspot=X,Y".
Status CheckPaintPoints(ToolId tool, std::string_view argument);

// Paints with `tool` on the picture, after pasting a floating selection back as a press does.
// The figures take points anywhere and are clipped to the picture; the fill, the picker and
// the hot spot must be pressed on it. The picker's colours and the hot spot stay in
// `context` for the operations after it.
Status RunPaintTool(OperationContext& context, ToolId tool, std::string_view argument);

template <ToolId kTool>
Status CheckPaint(std::string_view argument) {
  return CheckPaintPoints(kTool, argument);
}

template <ToolId kTool>
Status RunPaint(OperationContext& context, std::string_view argument) {
  return RunPaintTool(context, kTool, argument);
}

}  // namespace pict::cli
