// The first local file of a file manager's list of copied files.

#include "app/uri_list.h"

#include <gtest/gtest.h>

namespace pict {
namespace {

TEST(UriList, FindsTheFirstFileOnThisMachine) {
  struct Case {
    const char* list;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"file:///home/me/a.png\r\nfile:///home/me/b.png\r\n", "/home/me/a.png"},
      {"# a comment\r\nfile:///tmp/x.bmp", "/tmp/x.bmp"},  // the last line may lack CR LF
      {"file:///tmp/with%20space%C3%A9.gif\n", "/tmp/with space\xC3\xA9.gif"},
      {"file://localhost/tmp/y.ico\r\n", "/tmp/y.ico"},
      {"copy\nfile:///tmp/z.jpg", "/tmp/z.jpg"},  // GNOME's list, after its verb
      {"https://example.org/a.png\r\nfile://server/share/b.png\r\nfile:///c.png\r\n", "/c.png"},
      {"  file:///tmp/padded.png  \r\n", "/tmp/padded.png"},
      {"https://example.org/a.png\r\n", std::nullopt},
      {"file:///tmp/a%00b.png\r\n", std::nullopt},  // a NUL cannot be in a path
      {"# only a comment\r\n\r\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstLocalFileOfUriList(c.list), c.path) << c.list;
}

}  // namespace
}  // namespace pict
