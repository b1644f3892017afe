#pragma once
// A clipboard read from another program, run on a worker thread while the interface thread
// keeps painting. The window takes no input meanwhile, as under a modal dialog, except Escape,
// which cancels; the status bar hears how far the read got.

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/platform.h"

namespace pict::ui {

// Runs `read` on a worker and returns when it does. `read` watches `cancelled` and counts what
// it received in `bytesRead`; `progress` is called with that count as it grows.
void RunClipboardRead(const std::function<void(const std::atomic<bool>& cancelled,
                                               std::atomic<uint64_t>& bytesRead)>& read,
                      const ClipboardProgress& progress);

}  // namespace pict::ui
