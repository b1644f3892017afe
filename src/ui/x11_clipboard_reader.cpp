#include "ui/x11_clipboard_reader.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>

#include "platform/platform.h"

namespace pict::ui {
namespace {

// How often a wait looks at the cancel flag while the owner is silent.
constexpr std::chrono::milliseconds kPollSlice{50};
// A property is read in pieces of this many bytes, so that no one reply doubles a large form.
constexpr uint32_t kPieceBytes = 16u << 20;
// TARGETS is a list of atoms: a few hundred at most from any real owner.
constexpr uint64_t kMaxTargetsBytes = 64u << 10;

template <class T>
struct Reply {
  std::unique_ptr<T, void (*)(void*)> p{nullptr, std::free};
  explicit Reply(T* raw) : p(raw, std::free) {}
  T* operator->() const { return p.get(); }
  explicit operator bool() const { return p != nullptr; }
};

uint8_t KindOf(const xcb_generic_event_t& e) {
  return e.response_type & 0x7F;  // the high bit marks an event another client sent
}

}  // namespace

std::unique_ptr<X11ClipboardReader> X11ClipboardReader::Connect(const char* display) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(display, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screen.rem; ++i) xcb_screen_next(&screen);
  if (!screen.rem) {
    xcb_disconnect(connection);
    return nullptr;
  }
  // An unmapped window of our own receives the selection and tells us of property changes.
  const xcb_window_t window = xcb_generate_id(connection);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  return std::unique_ptr<X11ClipboardReader>(new X11ClipboardReader(connection, window));
}

X11ClipboardReader::X11ClipboardReader(xcb_connection_t* connection, xcb_window_t window)
    : connection_(connection), window_(window) {
  clipboard_ = atom("CLIPBOARD");
  property_ = atom("PICTORINE_CLIPBOARD");
  incr_ = atom("INCR");
}

X11ClipboardReader::~X11ClipboardReader() {
  // An owner still sending an endless transfer learns of the end when its next write fails.
  xcb_destroy_window(connection_, window_);
  xcb_disconnect(connection_);
}

xcb_atom_t X11ClipboardReader::atom(std::string_view name) {
  Reply reply(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

template <class Accept>
X11ClipboardReader::WaitEnd X11ClipboardReader::waitFor(Accept wanted, const X11ReadLimits& limits,
                                                        Event& event) {
  const auto deadline = std::chrono::steady_clock::now() + limits.silence;
  for (;;) {
    while (Event e{xcb_poll_for_event(connection_)}) {
      if (wanted(*e)) {
        event = std::move(e);
        return WaitEnd::Arrived;
      }
    }
    if (xcb_connection_has_error(connection_)) return WaitEnd::Broken;
    if (limits.cancelled && limits.cancelled->load()) return WaitEnd::Cancelled;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return WaitEnd::Silent;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::min(left, kPollSlice).count()));
  }
}

bool X11ClipboardReader::takeProperty(std::vector<uint8_t>& out, const X11ReadLimits& limits,
                                      Error& error) {
  // The size first: a form over the cap is refused before any of it is received.
  Reply size(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
      nullptr));
  if (!size) {
    error = ClipboardStalledError();
    return false;
  }
  const uint64_t bytes = size->bytes_after;
  if (out.size() + bytes > limits.maxBytes) {
    xcb_delete_property(connection_, window_, property_);
    error = ClipboardTooLargeError(limits.maxBytes);
    return false;
  }
  // Grown by doubling, as far as the cap: an endless transfer of small parts costs no more
  // than the cap and one move.
  if (out.size() + bytes > out.capacity())
    out.reserve(std::min<uint64_t>(std::max<uint64_t>(out.size() + bytes, 2 * out.capacity()),
                                   limits.maxBytes));
  for (uint64_t offset = 0;;) {
    const uint64_t left = bytes - offset;
    const bool last = left <= kPieceBytes;
    Reply piece(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, last, window_, property_, XCB_GET_PROPERTY_TYPE_ANY,
                         static_cast<uint32_t>(offset / 4),
                         static_cast<uint32_t>((std::min<uint64_t>(left, kPieceBytes) + 3) / 4)),
        nullptr));
    if (!piece) {
      error = ClipboardStalledError();
      return false;
    }
    const auto* data = static_cast<const uint8_t*>(xcb_get_property_value(piece.p.get()));
    const auto length = static_cast<uint64_t>(xcb_get_property_value_length(piece.p.get()));
    // A property that grew between the two asks still may not pass the cap.
    if (out.size() + length > limits.maxBytes) {
      xcb_delete_property(connection_, window_, property_);
      error = ClipboardTooLargeError(limits.maxBytes);
      return false;
    }
    out.insert(out.end(), data, data + length);
    offset += length;
    if (limits.bytesRead) limits.bytesRead->store(out.size());
    if (last || length == 0 || piece->bytes_after == 0) break;
    if (limits.cancelled && limits.cancelled->load()) {
      error = ClipboardCancelledError();
      return false;
    }
  }
  return true;
}

Result<std::vector<uint8_t>> X11ClipboardReader::readIncrementally(const X11ReadLimits& limits) {
  // Deleting the INCR property asks for the first part; each part is a new value of the
  // property, and an empty one ends the transfer.
  xcb_delete_property(connection_, window_, property_);
  xcb_flush(connection_);
  std::vector<uint8_t> bytes;
  for (;;) {
    Event event;
    const WaitEnd end = waitFor(
        [this](const xcb_generic_event_t& e) {
          if (KindOf(e) != XCB_PROPERTY_NOTIFY) return false;
          const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
          return p.window == window_ && p.atom == property_ && p.state == XCB_PROPERTY_NEW_VALUE;
        },
        limits, event);
    if (end == WaitEnd::Cancelled) return ClipboardCancelledError();
    if (end != WaitEnd::Arrived) return ClipboardStalledError();
    const size_t before = bytes.size();
    Error error;
    if (!takeProperty(bytes, limits, error)) return error;
    xcb_flush(connection_);
    if (bytes.size() == before) return bytes;
  }
}

Result<std::optional<std::vector<uint8_t>>> X11ClipboardReader::read(std::string_view target,
                                                                     const X11ReadLimits& limits) {
  using Bytes = std::optional<std::vector<uint8_t>>;
  Reply owner(xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
  if (!owner || owner->owner == XCB_NONE) return Bytes();
  xcb_delete_property(connection_, window_, property_);
  xcb_convert_selection(connection_, window_, clipboard_, atom(target), property_,
                        XCB_CURRENT_TIME);
  xcb_flush(connection_);
  Event event;
  const WaitEnd end = waitFor(
      [this](const xcb_generic_event_t& e) {
        return KindOf(e) == XCB_SELECTION_NOTIFY &&
               reinterpret_cast<const xcb_selection_notify_event_t&>(e).requestor == window_;
      },
      limits, event);
  if (end == WaitEnd::Cancelled) return ClipboardCancelledError();
  if (end != WaitEnd::Arrived) return ClipboardSilentError();
  if (reinterpret_cast<const xcb_selection_notify_event_t&>(*event).property == XCB_NONE)
    return Bytes();

  Reply kind(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
      nullptr));
  if (!kind) return ClipboardSilentError();
  if (kind->type == incr_) {
    auto bytes = readIncrementally(limits);
    PICT_TRY(bytes);
    return Bytes(std::move(bytes).value());
  }
  std::vector<uint8_t> bytes;
  Error error;
  if (!takeProperty(bytes, limits, error)) return error;
  return Bytes(std::move(bytes));
}

Result<std::vector<std::string>> X11ClipboardReader::targets(const X11ReadLimits& limits) {
  X11ReadLimits small = limits;
  small.maxBytes = std::min(limits.maxBytes, kMaxTargetsBytes);
  auto list = read("TARGETS", small);
  PICT_TRY(list);
  std::vector<std::string> names;
  if (!list.value()) return names;
  const std::vector<uint8_t>& bytes = *list.value();
  // Every name is asked at once, then the answers taken: one round trip, not one per atom.
  std::vector<xcb_get_atom_name_cookie_t> cookies;
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    xcb_atom_t a;
    std::copy_n(bytes.data() + at, 4, reinterpret_cast<uint8_t*>(&a));
    cookies.push_back(xcb_get_atom_name(connection_, a));
  }
  for (const xcb_get_atom_name_cookie_t cookie : cookies) {
    Reply name(xcb_get_atom_name_reply(connection_, cookie, nullptr));
    if (name)
      names.emplace_back(xcb_get_atom_name_name(name.p.get()),
                         static_cast<size_t>(xcb_get_atom_name_name_length(name.p.get())));
  }
  return names;
}

}  // namespace pict::ui
