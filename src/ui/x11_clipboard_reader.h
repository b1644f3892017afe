#pragma once
// The X11 CLIPBOARD selection read over a connection of our own, with a cap on its size and a
// limit on how long its owner may stay silent. Any X client can own the clipboard; Qt's own
// reader has neither limit, so an owner that sends without end grows the window until it dies
// and one that never answers holds it for seconds at every ask. Plain C++ on xcb: a worker
// thread runs it, and the test owner's tests run it without Qt.

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace pict::ui {

struct X11ReadLimits {
  uint64_t maxBytes = 0;
  // The longest wait for the owner's answer, and then for each part of a long transfer.
  std::chrono::milliseconds silence{5000};
  // Set by another thread to end the read with the paste's "cancelled" error.
  const std::atomic<bool>* cancelled = nullptr;
  // The bytes received so far, for another thread to show.
  std::atomic<uint64_t>* bytesRead = nullptr;
};

class X11ClipboardReader {
 public:
  // Connects to `display` (nullptr: $DISPLAY); nullptr when no X server answers there.
  static std::unique_ptr<X11ClipboardReader> Connect(const char* display);
  ~X11ClipboardReader();
  X11ClipboardReader(const X11ClipboardReader&) = delete;
  X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

  // The targets (MIME types among them) the owner offers; empty when nobody owns the clipboard.
  Result<std::vector<std::string>> targets(const X11ReadLimits& limits);
  // The owner's bytes in `target`; nullopt when nobody owns the clipboard or the owner
  // refuses the target.
  Result<std::optional<std::vector<uint8_t>>> read(std::string_view target,
                                                   const X11ReadLimits& limits);

 private:
  X11ClipboardReader(xcb_connection_t* connection, xcb_window_t window);

  struct EventFree {
    void operator()(void* p) const { std::free(p); }
  };
  using Event = std::unique_ptr<xcb_generic_event_t, EventFree>;
  enum class WaitEnd { Arrived, Silent, Cancelled, Broken };

  xcb_atom_t atom(std::string_view name);
  // Waits until `wanted` accepts an event, the owner's silence outlasts the limit, the user
  // cancels or the connection breaks.
  template <class Accept>
  WaitEnd waitFor(Accept wanted, const X11ReadLimits& limits, Event& event);
  // Appends the whole property to `out` and deletes it; false (with `error` set) when it
  // would pass the cap.
  bool takeProperty(std::vector<uint8_t>& out, const X11ReadLimits& limits, Error& error);
  Result<std::vector<uint8_t>> readIncrementally(const X11ReadLimits& limits);

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_atom_t clipboard_;
  xcb_atom_t property_;
  xcb_atom_t incr_;
};

}  // namespace pict::ui
