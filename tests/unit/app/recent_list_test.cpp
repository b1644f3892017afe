// The desktop's shared list of recent files: what this program adds and takes away, and that
// every other program's entries come through byte for byte, while a list that is not well
// formed is never edited.

#include "app/recent_list.h"

#include "app/recent_files.h"

#include <gtest/gtest.h>

#include <string>

namespace pict {
namespace {

// Ends with the root's ">" and a newline and leaves the root open; List closes it. One of the
// malformed cases cuts exactly those two characters off to make the root close itself, so keep
// this ending.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n";

// The href goes in as given, so it must already be percent-encoded. The applications text must be
// whole lines, since it is placed between the tags unchanged. All three times are fixed, which
// lets a test tell a bookmark that was touched from one that was not.
std::string Bookmark(const std::string& href, const std::string& applications) {
  return "  <bookmark href=\"" + href +
         "\" added=\"2026-05-01T10:00:00Z\" modified=\"2026-05-01T10:00:00Z\" "
         "visited=\"2026-05-01T10:00:00Z\">\n"
         "    <info>\n"
         "      <metadata owner=\"http://freedesktop.org\">\n"
         "        <mime:mime-type type=\"text/plain\"/>\n"
         "        <bookmark:applications>\n" +
         applications +
         "        </bookmark:applications>\n"
         "      </metadata>\n"
         "    </info>\n"
         "  </bookmark>\n";
}

// The quotes around the command are written as &apos;, and the layout matches what WithRecentUse
// writes, so results can be compared as exact text.
std::string App(const std::string& name, const std::string& modified, int count = 1,
                const std::string& exec = "viewer") {
  return "          <bookmark:application name=\"" + name + "\" exec=\"&apos;" + exec +
         " %u&apos;\" modified=\"" + modified + "\" count=\"" + std::to_string(count) + "\"/>\n";
}

std::string Ours(const std::string& modified, int count = 1) {
  return App("Pictorine", modified, count, "pictorine");
}

std::string List(const std::string& bookmarks) {
  return kHead + bookmarks + "</xbel>\n";
}

// Another program's bookmark, put in many of the lists as the neighbour that must come through
// unchanged.
const std::string kEditor =
    Bookmark("file:///home/me/notes.txt", App("gedit", "2026-05-01T10:00:00Z"));

RecentUse Use(const std::string& path, const std::string& time) {
  return {path, "image/png", time};
}

TEST(RecentList, ANewListHoldsTheFileWithThisProgramsEntry) {
  const auto list = WithRecentUse("", Use("/home/me/a b.png", "2027-01-04T03:30:00.000001Z"));
  ASSERT_TRUE(list.has_value());
  // The space in the path becomes %20. The one time passed in is stamped in four places, namely
  // added, modified, visited and this program's own entry, and the count starts at 1.
  EXPECT_EQ(*list, List("  <bookmark href=\"file:///home/me/a%20b.png\" "
                        "added=\"2027-01-04T03:30:00.000001Z\" "
                        "modified=\"2027-01-04T03:30:00.000001Z\" "
                        "visited=\"2027-01-04T03:30:00.000001Z\">\n"
                        "    <info>\n"
                        "      <metadata owner=\"http://freedesktop.org\">\n"
                        "        <mime:mime-type type=\"image/png\"/>\n"
                        "        <bookmark:applications>\n"
                        "          <bookmark:application name=\"Pictorine\" "
                        "exec=\"&apos;pictorine %u&apos;\" "
                        "modified=\"2027-01-04T03:30:00.000001Z\" count=\"1\"/>\n"
                        "        </bookmark:applications>\n"
                        "      </metadata>\n"
                        "    </info>\n"
                        "  </bookmark>\n"));
  // Reading the list back gives the plain path again, with %20 decoded.
  EXPECT_EQ(OurRecentFiles(*list, 10), (std::vector<std::string>{"/home/me/a b.png"}));
}

// A new file goes at the end; everything before it is the other programs' bytes as they were.
TEST(RecentList, OtherProgramsEntriesAreKeptByteForByte) {
  const std::string before = List(kEditor);
  const auto after = WithRecentUse(before, Use("/p/x.png", "2027-01-04T00:00:00Z"));
  ASSERT_TRUE(after.has_value());
  // The last closing tag marks where the new bookmark goes in. All bytes before it must match the
  // old list.
  const size_t close = before.rfind("</xbel>");
  EXPECT_EQ(after->substr(0, close), before.substr(0, close));
  // 8 is the length of "</xbel>" and its newline, so the old ending must still be there after the
  // insertion.
  EXPECT_EQ(after->substr(after->size() - 8), "</xbel>\n");
  EXPECT_EQ(OurRecentFiles(*after, 10), (std::vector<std::string>{"/p/x.png"}));
}

// Using a file that another program listed too: the bookmark's times move, this program's
// entry joins the other's, whose bytes stay; a second use counts.
TEST(RecentList, ASharedBookmarkGainsThisProgramsEntry) {
  const std::string other = App("Viewer", "2026-05-01T10:00:00Z", 7);
  const std::string before = List(kEditor + Bookmark("file:///p/x.png", other));
  const auto once = WithRecentUse(before, Use("/p/x.png", "2027-01-04T00:00:00Z"));
  ASSERT_TRUE(once.has_value());
  // A use moves modified and visited but leaves added as it was.
  const std::string stamped =
      "  <bookmark href=\"file:///p/x.png\" added=\"2026-05-01T10:00:00Z\" "
      "modified=\"2027-01-04T00:00:00Z\" visited=\"2027-01-04T00:00:00Z\">";
  std::string expected =
      List(kEditor + Bookmark("file:///p/x.png", other + Ours("2027-01-04T00:00:00Z")));
  // Bookmark writes its fixed times, so the opening tag has to be swapped for the stamped one. The
  // range runs from the tag's indent to the first ">" after the href, and the + 1 takes in that
  // ">" itself.
  expected.replace(expected.find("  <bookmark href=\"file:///p/x.png\""),
                   expected.find('>', expected.find("file:///p/x.png")) -
                       expected.find("  <bookmark href=\"file:///p/x.png\"") + 1,
                   stamped);
  EXPECT_EQ(*once, expected);

  const auto twice = WithRecentUse(*once, Use("/p/x.png", "2027-01-05T00:00:00Z"));
  ASSERT_TRUE(twice.has_value());
  // The second use updates this program's entry in place, with count 2 and the new time, instead
  // of adding another.
  EXPECT_NE(twice->find(Ours("2027-01-05T00:00:00Z", 2)), std::string::npos) << *twice;
  EXPECT_NE(twice->find(other), std::string::npos);
  // No trace of the first use's date may remain, either in the bookmark's own times or in this
  // program's entry.
  EXPECT_EQ(twice->find("2027-01-04"), std::string::npos);
}

TEST(RecentList, OurFilesComeNewestFirstAndOnlyOurs) {
  // The two files of the same second show that times are compared as times: as text, "00.5Z" would
  // sort before "00Z" because "." comes before "Z". The shared file ranks by this program's
  // February entry, not by the other program's later one. The web address, the other host, the
  // broken escape and the encoded null byte all carry a 2027 date, so each would come first if it
  // were let in. The localhost form counts as a local file.
  const std::string list =
      List(Bookmark("file:///p/old.png", Ours("2026-01-01T00:00:00Z")) + kEditor +
           Bookmark("file:///p/new.png", Ours("2026-03-01T00:00:00.5Z")) +
           Bookmark("file:///p/same-second.png", Ours("2026-03-01T00:00:00Z")) +
           Bookmark("file:///p/shared.png",
                    App("gimp", "2027-01-01T00:00:00Z") + Ours("2026-02-01T00:00:00Z")) +
           Bookmark("https://example.org/web.png", Ours("2027-01-01T00:00:00Z")) +
           Bookmark("file://otherhost/p/far.png", Ours("2027-01-01T00:00:00Z")) +
           Bookmark("file:///p/bad%zz.png", Ours("2027-01-01T00:00:00Z")) +
           Bookmark("file:///p/null%00.png", Ours("2027-01-01T00:00:00Z")) +
           Bookmark("file://localhost/p/local.png", Ours("2025-01-01T00:00:00Z")));
  EXPECT_EQ(OurRecentFiles(list, 10),
            (std::vector<std::string>{"/p/new.png", "/p/same-second.png", "/p/shared.png",
                                      "/p/old.png", "/p/local.png"}));
  // The limit applies after sorting; old.png stands first in the list but is not among the two
  // returned.
  EXPECT_EQ(OurRecentFiles(list, 2),
            (std::vector<std::string>{"/p/new.png", "/p/same-second.png"}));
  EXPECT_EQ(OurRecentFiles("", 10), std::vector<std::string>{});
}

// Forgetting a file takes a bookmark of this program's alone away whole, and from a shared one
// only this program's entry.
TEST(RecentList, ForgettingAFileLeavesOtherProgramsAlone) {
  const std::string shared = Bookmark("file:///p/s.png", App("gimp", "2026-01-01T00:00:00Z"));
  const std::string list = List(kEditor +
                                Bookmark("file:///p/s.png", App("gimp", "2026-01-01T00:00:00Z") +
                                                                Ours("2026-02-01T00:00:00Z")) +
                                Bookmark("file:///p/alone.png", Ours("2026-02-01T00:00:00Z")));
  // The result must equal a list built without that bookmark, so its indent and newline go as well
  // and no blank line stays behind.
  EXPECT_EQ(WithoutRecentFile(list, "/p/alone.png"),
            List(kEditor + Bookmark("file:///p/s.png", App("gimp", "2026-01-01T00:00:00Z") +
                                                           Ours("2026-02-01T00:00:00Z"))));
  // The bookmark left for the other program keeps its old times: forgetting a file is not a use of
  // it.
  EXPECT_EQ(WithoutRecentFile(list, "/p/s.png"),
            List(kEditor + shared + Bookmark("file:///p/alone.png", Ours("2026-02-01T00:00:00Z"))));
  // No value means that there is nothing to change, here because the bookmark exists but has no
  // entry of this program's.
  EXPECT_EQ(WithoutRecentFile(list, "/home/me/notes.txt"), std::nullopt);  // not ours
  EXPECT_EQ(WithoutRecentFile(list, "/p/never.png"), std::nullopt);
}

// Lists that are not well formed, or that hold what a hostile file would, are never edited and
// list nothing.
TEST(RecentList, AMalformedOrHostileListIsLeftAlone) {
  // Every tag is closed, so this text is well formed; it is the 200 levels of nesting that must be
  // refused.
  std::string deep = kHead;
  for (int i = 0; i < 200; ++i) deep += "<a>";
  for (int i = 0; i < 200; ++i) deep += "</a>";
  deep += "</xbel>\n";
  // The binary case gives its length because it begins with a null byte; built from a plain
  // literal it would be an empty string, which starts a new list instead of being refused. The cut
  // of 40 characters removes the last three closing lines (12 + 14 + 8 = 34) and 6 more, so the
  // text stops inside the closing metadata tag.
  const std::string cases[] = {
      "not xml at all",
      std::string("\0\x01\x02\xff", 4),
      kHead,                                                         // cut off before </xbel>
      List(kEditor).substr(0, List(kEditor).size() - 40),            // cut off inside a bookmark
      "<?xml version=\"1.0\"?>\n<html><body/></html>\n",             // another kind of document
      "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n</xbel>\n",  // no namespaces declared
      kHead.substr(0, kHead.size() - 2) + "/>\n",                    // <xbel .../>
      "<?xml version=\"1.0\"?>\n<!DOCTYPE xbel [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
      "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<xbel>&b;</xbel>\n",
      List(kEditor) + "<xbel/>",  // a second root
      List("<bookmark href=\"file:///p/x.png\" unclosed=\"></bookmark>"),
      List("  <bookmark href=\"file:///p/x.png\"><b></bookmark></b>\n"),
      List("  <bookmark href=\"file:///p/x.png\" href=\"file:///p/y.png\"/>\n"),
      List("  <bookmark href=\"file:///p/x.png\">&undefined;</bookmark>\n"),
      deep,
  };
  for (const std::string& text : cases) {
    // Only the first 120 characters are shown, as the nested case runs to more than 1400.
    SCOPED_TRACE(text.substr(0, 120));
    // Both edits must refuse every case, including those that already name /p/x.png.
    EXPECT_EQ(WithRecentUse(text, Use("/p/x.png", "2027-01-04T00:00:00Z")), std::nullopt);
    EXPECT_EQ(WithoutRecentFile(text, "/p/x.png"), std::nullopt);
  }
  // Well formed, but a bookmark of the file without its programs' list: this program cannot
  // add itself there without rewriting another's entry.
  const std::string bare = List("  <bookmark href=\"file:///p/x.png\"/>\n");
  EXPECT_EQ(WithRecentUse(bare, Use("/p/x.png", "2027-01-04T00:00:00Z")), std::nullopt);
  EXPECT_EQ(OurRecentFiles(bare, 10), std::vector<std::string>{});
  // Text that cannot be parsed gives no value, whereas a sound list with none of this program's
  // entries gives an empty vector. Callers can tell the two apart.
  EXPECT_EQ(OurRecentFiles("not xml at all", 10), std::nullopt);
}

TEST(RecentList, FileUrisEscapeAllButThePlainCharacters) {
  struct Case {
    const char* path;
    const char* uri;
  };
  // Each pair must hold in both directions. Escaping works byte by byte, so the two UTF-8 bytes of
  // the accented letter become %C3%A9. The slash stays plain, and the percent sign is itself
  // escaped, since otherwise a name containing one would be decoded wrongly.
  const Case cases[] = {{"/home/me/a.png", "file:///home/me/a.png"},
                        {"/tmp/a b&c\"d<e>.png", "file:///tmp/a%20b%26c%22d%3Ce%3E.png"},
                        {"/t/100%.png", "file:///t/100%25.png"},
                        {"/t/caf\xc3\xa9.bmp", "file:///t/caf%C3%A9.bmp"},
                        {"/t/new\nline.gif", "file:///t/new%0Aline.gif"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FileUri(c.path), c.uri);
    EXPECT_EQ(PathOfFileUri(c.uri), c.path);
  }
  // Kept out of the table because it holds in one direction only: lower-case hex digits are
  // accepted when reading, but FileUri writes upper-case ones.
  EXPECT_EQ(PathOfFileUri("file:///t/caf%c3%a9.bmp"), "/t/caf\xc3\xa9.bmp");
  // In order: an escape without digits, one with a single digit, a path without a leading slash,
  // another scheme, a query, a host other than localhost, and no path at all.
  for (const char* bad : {"file:///t/%", "file:///t/%4", "file:relative.png", "http:///t/x.png",
                          "file:///t/x.png?query", "file://host/t/x.png", "file://"})
    EXPECT_EQ(PathOfFileUri(bad), std::nullopt) << bad;
}

// The desktop shows and opens a recorded picture by its type: every format Open reads has one.
TEST(RecentList, EachPictureFormatIsRecordedUnderItsOwnType) {
  struct Case {
    const char* path;
    const char* type;
  };
  // The extension is matched without regard to case, as .GIF and .TIFF show. One that is not a
  // picture format, such as .txt, gets the general binary type, so a type is always returned.
  const Case cases[] = {{"/p/a.bmp", "image/bmp"},
                        {"/p/a.GIF", "image/gif"},
                        {"/p/a.jpg", "image/jpeg"},
                        {"/p/a.jpeg", "image/jpeg"},
                        {"/p/a.png", "image/png"},
                        {"/p/a.webp", "image/webp"},
                        {"/p/a.tif", "image/tiff"},
                        {"/p/a.TIFF", "image/tiff"},
                        {"/p/a.ico", "image/vnd.microsoft.icon"},
                        {"/p/a.cur", "image/x-win-bitmap"},
                        {"/p/a.ani", "application/x-navi-animation"},
                        {"/p/a.txt", "application/octet-stream"}};
  for (const Case& c : cases) EXPECT_EQ(PictureMimeType(c.path), c.type) << c.path;
}

}  // namespace
}  // namespace pict
