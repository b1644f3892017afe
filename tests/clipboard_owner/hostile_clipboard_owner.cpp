// An X client that takes the CLIPBOARD and answers requests for it as a broken, hung or slow
// program would, for the tests of the program's clipboard reader:
//
//   hostile_clipboard_owner endless         image/png as an INCR transfer of 192 KiB parts
//                                           without end
//   hostile_clipboard_owner silent          owns the clipboard and never answers
//   hostile_clipboard_owner stall FILE      sends two parts of FILE, then nothing more
//   hostile_clipboard_owner slow FILE       sends FILE as image/png in 64 KiB parts, 20 ms apart
//   hostile_clipboard_owner plain FILE      sends FILE as image/png in one property
//   hostile_clipboard_owner files URI       a file manager's copy: offers only text/uri-list,
//                                           the one line URI
//
// It prints "ready" once it owns the clipboard, and one line "asked TARGET" on stderr for each
// request, so that a test can count the asks. It runs until it is killed or loses the clipboard.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_connection_t* connection = nullptr;

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

std::string NameOf(xcb_atom_t atom) {
  xcb_get_atom_name_reply_t* reply =
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
  if (!reply) return "?";
  std::string name(xcb_get_atom_name_name(reply),
                   static_cast<size_t>(xcb_get_atom_name_name_length(reply)));
  std::free(reply);
  return name;
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&notify));
}

// One INCR transfer under way: the requestor's window and property, and what is left to send.
struct Transfer {
  xcb_window_t requestor = XCB_NONE;
  xcb_atom_t property = XCB_NONE;
  xcb_atom_t type = XCB_NONE;
  size_t sent = 0;
  int parts = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::vector<uint8_t> file;
  if (argc > 2 && mode != "files") {
    std::ifstream in(argv[2], std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  const bool known = mode == "endless" || mode == "silent" || mode == "stall" || mode == "slow" ||
                     mode == "plain" || mode == "files";
  const bool takesFile = mode != "endless" && mode != "silent" && mode != "files";
  if (!known || (takesFile && file.empty()) || (mode == "files" && argc < 3)) {
    std::fprintf(stderr, "usage: %s endless|silent|stall FILE|slow FILE|plain FILE|files URI\n",
                 argv[0]);
    return 2;
  }

  int screenNumber = 0;
  connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "%s: no X display\n", argv[0]);
    return 1;
  }
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screen);
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = Atom("CLIPBOARD");
  const xcb_atom_t targets = Atom("TARGETS");
  // A file manager's copy offers the list of files, no picture.
  const xcb_atom_t png = Atom(mode == "files" ? "text/uri-list" : "image/png");
  const xcb_atom_t incr = Atom("INCR");
  xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, clipboard), nullptr);
  const bool owns = owner && owner->owner == window;
  std::free(owner);
  if (!owns) {
    std::fprintf(stderr, "%s: could not take the clipboard\n", argv[0]);
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);

  const size_t partBytes = mode == "endless" ? 192u << 10 : 64u << 10;
  const std::vector<uint8_t> endlessPart(partBytes, 0x5A);
  Transfer transfer;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, std::free);
    const uint8_t kind = event->response_type & 0x7F;
    if (kind == 0) {
      // The requestor gave up and its window is gone: wait for the next request.
      transfer = {};
      continue;
    }
    if (kind == XCB_SELECTION_CLEAR) return 0;
    if (kind == XCB_SELECTION_REQUEST) {
      const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
      std::fprintf(stderr, "asked %s\n", NameOf(request.target).c_str());
      if (mode == "silent") continue;
      if (request.target == targets) {
        const xcb_atom_t offered[] = {targets, png};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            XCB_ATOM_ATOM, 32, 2, offered);
        Notify(request, request.property);
      } else if (request.target != png) {
        Notify(request, XCB_NONE);
      } else if (mode == "files") {
        const std::string list = std::string(argv[2]) + "\r\n";
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            png, 8, static_cast<uint32_t>(list.size()), list.data());
        Notify(request, request.property);
      } else if (mode == "plain") {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            png, 8, static_cast<uint32_t>(file.size()), file.data());
        Notify(request, request.property);
      } else {
        // Each deletion of the property by the requestor asks for the next part.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
        const uint32_t size = mode == "endless" ? 1u << 20 : static_cast<uint32_t>(file.size());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            incr, 32, 1, &size);
        Notify(request, request.property);
        transfer = {request.requestor, request.property, png, 0, 0};
      }
      xcb_flush(connection);
      continue;
    }
    if (kind != XCB_PROPERTY_NOTIFY || transfer.requestor == XCB_NONE) continue;
    const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
    if (change.window != transfer.requestor || change.atom != transfer.property ||
        change.state != XCB_PROPERTY_DELETE)
      continue;
    if (mode == "stall" && transfer.parts == 2) continue;  // hung in the middle of sending
    if (mode == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint8_t* part = endlessPart.data();
    size_t length = partBytes;
    if (mode != "endless") {
      part = file.data() + transfer.sent;
      length = std::min(partBytes, file.size() - transfer.sent);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property,
                        transfer.type, 8, static_cast<uint32_t>(length), part);
    transfer.sent += length;
    ++transfer.parts;
    if (length == 0) transfer = {};  // the empty part ends the transfer
    xcb_flush(connection);
  }
  return 0;
}
