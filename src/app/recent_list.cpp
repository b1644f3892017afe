/*
 * Edits the XML text of the shared recent-files list in place, without building and rewriting a
 * document. ParseList runs expat once over the text and notes the byte offsets of bookmarks, their
 * application entries and the closing root tag. The editing functions turn those offsets into
 * replacements, and Applied splices them in, so everything else stays byte for byte as other
 * programs wrote it. The result is parsed again before it is returned. An empty optional tells the
 * caller to write nothing.
 */
#include "app/recent_list.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <utility>

namespace pict {
namespace {

// The parser does not resolve namespaces: element names are compared with their prefixes, so the
// root must bind exactly these prefixes to exactly these names.
constexpr std::string_view kBookmarkNamespace =
    "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr std::string_view kMimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
// Deeper nesting than any list holds is taken for a hostile file.
constexpr int kMaxDepth = 64;

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An absent attribute and an empty one look the same to the caller.
std::string AttributeOf(const Attributes& attributes, std::string_view name) {
  for (const auto& [key, value] : attributes)
    if (key == name) return value;
  return {};
}

struct ApplicationEntry {
  size_t begin = 0, end = 0;  // the element's bytes
  std::string name;
  std::string modified;
  uint32_t count = 0;
};

struct Bookmark {
  size_t begin = 0, end = 0;  // the whole element's bytes
  // Just past the start tag's ">", so that the tag can be replaced without touching the content.
  size_t startTagEnd = 0;
  Attributes attributes;
  std::vector<ApplicationEntry> applications;
  // Stays unset when the element is missing or written as an empty element, which has no closing
  // tag to insert before.
  std::optional<size_t> applicationsClose;  // where </bookmark:applications> begins
};

// Where the parts of a list lie in its text. Offsets are those of the text as given.
struct ListLayout {
  std::vector<Bookmark> bookmarks;
  size_t rootClose = 0;  // where </xbel> begins
  bool namespacesDeclared = false;
};

struct ParseState {
  XML_Parser parser = nullptr;
  ListLayout layout;
  int depth = 0;
  bool failed = false;
  bool rootClosed = false;
  // An index, not a pointer, because the vector moves its elements as it grows.
  std::optional<size_t> openBookmark;  // index in layout.bookmarks
  bool inApplication = false;
};

// The byte offset of the current event. ParseList hands over the whole text in one call, so it is
// also an offset into that text.
size_t Here(const ParseState& s) {
  return static_cast<size_t>(XML_GetCurrentByteIndex(s.parser));
}
size_t HereLength(const ParseState& s) {
  return static_cast<size_t>(XML_GetCurrentByteCount(s.parser));
}

// Ends the parse for good, as XML_FALSE rules out resuming. Expat may still deliver a pending end
// tag after this, so the flag is never cleared.
void Fail(ParseState& s) {
  s.failed = true;
  XML_StopParser(s.parser, XML_FALSE);
}

// Anything but a whole number in range counts as 0: "12" gives 12, while "", "12x" and
// "99999999999" give 0.
uint32_t CountOf(const std::string& text) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** atts) {
  auto& s = *static_cast<ParseState*>(data);
  if (++s.depth > kMaxDepth) return Fail(s);
  const std::string_view element = name;
  Attributes attributes;
  // Expat passes names and values alternately, ended by a null pointer.
  for (size_t i = 0; atts[i] != nullptr; i += 2) attributes.emplace_back(atts[i], atts[i + 1]);
  if (s.depth == 1) {
    if (element != "xbel") return Fail(s);
    s.layout.namespacesDeclared = AttributeOf(attributes, "xmlns:bookmark") == kBookmarkNamespace &&
                                  AttributeOf(attributes, "xmlns:mime") == kMimeNamespace;
    return;
  }
  // Only direct children of the root are taken; a bookmark inside a folder element is deeper and
  // is ignored.
  if (s.depth == 2 && element == "bookmark") {
    Bookmark b;
    b.begin = Here(s);
    b.startTagEnd = b.begin + HereLength(s);
    b.attributes = std::move(attributes);
    s.layout.bookmarks.push_back(std::move(b));
    s.openBookmark = s.layout.bookmarks.size() - 1;
    return;
  }
  if (s.openBookmark && element == "bookmark:application") {
    ApplicationEntry a;
    a.begin = Here(s);
    // Right as it stands for an empty element; OnEnd moves it when there is a separate closing
    // tag.
    a.end = a.begin + HereLength(s);
    a.name = AttributeOf(attributes, "name");
    a.modified = AttributeOf(attributes, "modified");
    a.count = CountOf(AttributeOf(attributes, "count"));
    s.layout.bookmarks[*s.openBookmark].applications.push_back(std::move(a));
    s.inApplication = true;
  }
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto& s = *static_cast<ParseState*>(data);
  const std::string_view element = name;
  // The end of an empty element <a/> has no bytes of its own: its start tag was all of it.
  const size_t length = HereLength(s);
  if (s.depth == 1) {
    if (length == 0) return Fail(s);  // <xbel/>: nowhere to add a bookmark
    s.layout.rootClose = Here(s);
    s.rootClosed = true;
  } else if (s.depth == 2 && s.openBookmark) {
    s.layout.bookmarks[*s.openBookmark].end =
        length == 0 ? s.layout.bookmarks[*s.openBookmark].startTagEnd : Here(s) + length;
    s.openBookmark.reset();
  } else if (s.openBookmark && s.inApplication && element == "bookmark:application") {
    if (length != 0) s.layout.bookmarks[*s.openBookmark].applications.back().end = Here(s) + length;
    s.inApplication = false;
  } else if (s.openBookmark && element == "bookmark:applications" && length != 0) {
    s.layout.bookmarks[*s.openBookmark].applicationsClose = Here(s);
  }
  // Lowered last, because the tests above need the depth of the element being closed.
  --s.depth;
}

// A document type may declare entities, which expand without bound: a list has none.
void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  Fail(*static_cast<ParseState*>(data));
}

std::optional<ListLayout> ParseList(std::string_view xbel) {
  // XML_Parse takes the length as an int.
  if (xbel.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                      &XML_ParserFree);
  if (!parser) return std::nullopt;
  ParseState state;
  state.parser = parser.get();
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
  // XML_TRUE marks this as the last piece, so a list cut off in the middle is an error.
  const XML_Status status =
      XML_Parse(parser.get(), xbel.data(), static_cast<int>(xbel.size()), XML_TRUE);
  if (status != XML_STATUS_OK || state.failed || !state.rootClosed) return std::nullopt;
  return std::move(state.layout);
}

// Line breaks and tabs become character references because an XML parser turns literal ones in an
// attribute into spaces, and a file name holding one would come back changed.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\t':
        out += "&#9;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ApplicationElement(const RecentUse& use, uint32_t count) {
  return "<bookmark:application name=\"" + Escaped(kRecentApplication) + "\" exec=\"" +
         Escaped(kRecentApplicationExec) + "\" modified=\"" + Escaped(use.time) + "\" count=\"" +
         std::to_string(count) + "\"/>";
}

// The text starts with its indentation and ends with a line break, as it goes directly before the
// closing root tag.
std::string NewBookmark(const RecentUse& use) {
  const std::string time = Escaped(use.time);
  return "  <bookmark href=\"" + Escaped(FileUri(use.path)) + "\" added=\"" + time +
         "\" modified=\"" + time + "\" visited=\"" + time +
         "\">\n"
         "    <info>\n"
         "      <metadata owner=\"http://freedesktop.org\">\n"
         "        <mime:mime-type type=\"" +
         Escaped(use.mimeType) +
         "\"/>\n"
         "        <bookmark:applications>\n"
         "          " +
         ApplicationElement(use, 1) +
         "\n"
         "        </bookmark:applications>\n"
         "      </metadata>\n"
         "    </info>\n"
         "  </bookmark>\n";
}

// Declares both namespaces, so a list started from it passes the check in WithRecentUse.
constexpr std::string_view kEmptyList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "</xbel>\n";

// Replaces the bytes from begin up to, not including, end; equal offsets insert.
struct Edit {
  size_t begin, end;
  std::string text;
};

// Applies edits that do not overlap, from the last to the first so that offsets stay true.
std::string Applied(std::string_view text, std::vector<Edit> edits) {
  std::sort(edits.begin(), edits.end(),
            [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
  std::string out(text);
  for (const Edit& e : edits) out.replace(e.begin, e.end - e.begin, e.text);
  return out;
}

// The edited list, checked once more: an edit that left it unreadable is not written.
std::optional<std::string> Checked(std::string edited) {
  if (!ParseList(edited)) return std::nullopt;
  return edited;
}

// The bookmark of `path`, the first if several name it.
Bookmark* BookmarkOf(ListLayout& layout, const std::string& path) {
  for (Bookmark& b : layout.bookmarks) {
    // Comparing decoded paths finds a bookmark whose writer escaped other characters than FileUri
    // does. A URI that is no local file never matches.
    const std::optional<std::string> named = PathOfFileUri(AttributeOf(b.attributes, "href"));
    if (named && *named == path) return &b;
  }
  return nullptr;
}

ApplicationEntry* OurEntry(Bookmark& b) {
  for (ApplicationEntry& a : b.applications)
    if (a.name == kRecentApplication) return &a;
  return nullptr;
}

// The bookmark's start tag with its times set to `time`, its other attributes kept in order.
std::string RestampedStartTag(const Bookmark& b, const std::string& time) {
  std::string tag = "<bookmark";
  bool modified = false, visited = false;
  for (const auto& [key, value] : b.attributes) {
    const bool stamped = key == "modified" || key == "visited";
    modified |= key == "modified";
    visited |= key == "visited";
    tag += " " + key + "=\"" + Escaped(stamped ? time : value) + "\"";
  }
  // Times the tag did not have are added at its end.
  if (!modified) tag += " modified=\"" + Escaped(time) + "\"";
  if (!visited) tag += " visited=\"" + Escaped(time) + "\"";
  return tag + ">";
}

// The start of the line `offset` lies on, when only blanks stand before it there, so that a
// removed element takes its indentation with it.
size_t LineStart(std::string_view text, size_t offset) {
  size_t start = offset;
  while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
  // The offset returned is that of the line break before the indentation, so the removal leaves no
  // blank line. In "a", a line break, two spaces and "<b/>", offset 4 becomes 1.
  return start > 0 && text[start - 1] == '\n' ? start - 1 : offset;
}

// A sortable form of a list's time: "YYYY-MM-DDTHH:MM:SS" and six digits of the fraction.
std::string TimeKey(std::string_view time) {
  // An empty key sorts after all others when the newest come first.
  if (time.size() < 19) return {};
  std::string key(time.substr(0, 19));
  std::string fraction;
  if (time.size() > 20 && time[19] == '.') {
    for (size_t i = 20; i < time.size() && time[i] >= '0' && time[i] <= '9'; ++i)
      fraction += time[i];
  }
  // A fraction is padded or cut to six digits so that keys compare as text: ".5" becomes "500000",
  // and none at all "000000".
  fraction.resize(6, '0');
  return key + fraction.substr(0, 6);
}

// The slash is included so that a path keeps its separators in the URI.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Escapes byte by byte: a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9". The path must be
// absolute, or its first part would stand where the URI has its host.
std::string FileUri(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      uri += ch;
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

std::optional<std::string> PathOfFileUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  std::string_view rest = uri.substr(kScheme.size());
  if (rest.substr(0, 9) == "localhost") rest.remove_prefix(9);
  if (rest.empty() || rest[0] != '/') return std::nullopt;  // another host's file
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    // A bare ? or # starts a query or fragment; one that belongs to the name is written as %3F or
    // %23.
    if (rest[i] == '?' || rest[i] == '#') return std::nullopt;
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both hex digits must be there: a text ending in "%4" is refused.
    if (i + 2 >= rest.size()) return std::nullopt;
    const int high = HexValue(rest[i + 1]);
    const int low = HexValue(rest[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char decoded = static_cast<char>(high * 16 + low);
    // A zero byte would end the path early in any call that takes a C string.
    if (decoded == '\0') return std::nullopt;
    path += decoded;
    // Skips the two digits, and the loop steps past them: in "/a%20b" the "%" at 2 is followed by
    // the "b" at 5.
    i += 2;
  }
  return path;
}

// Three cases: a picture not listed gets a new bookmark before the closing root tag, one with our
// entry has that entry replaced, and one known only to other programs gains our entry. The last
// two also restamp the bookmark's start tag.
std::optional<std::string> WithRecentUse(std::string_view xbel, const RecentUse& use) {
  if (xbel.empty()) xbel = kEmptyList;
  std::optional<ListLayout> layout = ParseList(xbel);
  // Elements of the two namespaces could not be added to a list that does not declare them.
  if (!layout || !layout->namespacesDeclared) return std::nullopt;
  Bookmark* bookmark = BookmarkOf(*layout, use.path);
  if (!bookmark)
    return Checked(Applied(xbel, {{layout->rootClose, layout->rootClose, NewBookmark(use)}}));
  std::vector<Edit> edits{
      {bookmark->begin, bookmark->startTagEnd, RestampedStartTag(*bookmark, use.time)}};
  if (ApplicationEntry* ours = OurEntry(*bookmark)) {
    // The count stays at its maximum instead of wrapping to 0. An unreadable one was taken as 0
    // and so starts again at 1.
    const uint32_t count = ours->count == UINT32_MAX ? ours->count : ours->count + 1;
    edits.push_back({ours->begin, ours->end, ApplicationElement(use, count)});
  } else if (bookmark->applicationsClose) {
    const size_t at = *bookmark->applicationsClose;
    // The closing tag's own eight spaces already stand before this point. Two more indent the new
    // entry by ten, and the closing tag gets eight new ones, which matches NewBookmark.
    edits.push_back({at, at, "  " + ApplicationElement(use, 1) + "\n        "});
  } else {
    return std::nullopt;  // a bookmark without the list of its programs
  }
  return Checked(Applied(xbel, std::move(edits)));
}

// Also returns nothing when the picture is not listed under our name, so the caller does not
// rewrite an unchanged file.
std::optional<std::string> WithoutRecentFile(std::string_view xbel, const std::string& path) {
  std::optional<ListLayout> layout = ParseList(xbel);
  if (!layout) return std::nullopt;
  Bookmark* bookmark = BookmarkOf(*layout, path);
  ApplicationEntry* ours = bookmark ? OurEntry(*bookmark) : nullptr;
  if (!ours) return std::nullopt;
  // Other programs' entries keep the bookmark alive, and then only our entry goes; otherwise the
  // whole bookmark does.
  const bool shared =
      std::any_of(bookmark->applications.begin(), bookmark->applications.end(),
                  [](const ApplicationEntry& a) { return a.name != kRecentApplication; });
  const size_t begin = shared ? ours->begin : bookmark->begin;
  const size_t end = shared ? ours->end : bookmark->end;
  return Checked(Applied(xbel, {{LineStart(xbel, begin), end, ""}}));
}

// An empty text gives an empty list, an unreadable one no list at all.
std::optional<std::vector<std::string>> OurRecentFiles(std::string_view xbel, size_t limit) {
  if (xbel.empty()) return std::vector<std::string>{};
  std::optional<ListLayout> layout = ParseList(xbel);
  if (!layout) return std::nullopt;
  struct Found {
    std::string key, path;
  };
  std::vector<Found> found;
  // Later bookmarks first, so that of two used in the same instant the one added last leads.
  for (auto b = layout->bookmarks.rbegin(); b != layout->bookmarks.rend(); ++b) {
    const ApplicationEntry* ours = OurEntry(*b);
    if (!ours) continue;
    std::optional<std::string> path = PathOfFileUri(AttributeOf(b->attributes, "href"));
    if (!path) continue;
    // With several bookmarks for one path, the one nearest the end of the text counts, as it is
    // met first.
    const bool listed =
        std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.path == *path; });
    if (!listed) found.push_back({TimeKey(ours->modified), std::move(*path)});
  }
  // A stable sort is needed to keep that order among equal keys.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.key > b.key; });
  std::vector<std::string> paths;
  // The limit applies after sorting, so the oldest are the ones dropped.
  for (size_t i = 0; i < found.size() && i < limit; ++i) paths.push_back(std::move(found[i].path));
  return paths;
}

}  // namespace pict
