#pragma once
// The narrow facade through which the document and the view reach the windows around them.
// The main frame implements it; "post" means through the event loop, "send" at once.

#include <cstdint>
#include <string_view>

#include "document/floating_selection.h"

namespace pict {

class WindowEnvironment {
 public:
  virtual ~WindowEnvironment() = default;
  // Sets the text of a status-bar part at once.
  virtual void sendStatusText(int part, std::string_view text) = 0;
  // Posts the refresh message to the view (it recomputes its scroll bars and places the host).
  virtual void postViewRefresh() = 0;
  // Asks the picture control to show the zoomed view again (posted).
  virtual void postShowZoomedView() = 0;
  // Moves the canvas to (1, 1) in the host with the zoomed size.
  virtual void moveCanvas(int32_t zoomedWidth, int32_t zoomedHeight) = 0;
  // The paste mode and background colour the floating selection is shown and pasted back in.
  virtual SelectionLook selectionLook() const = 0;
};

}  // namespace pict
