// Where the file choosers start: the last folder chosen in this run, else the Pictures folder
// that the desktop's user-dirs settings name, else ~/Pictures, else home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/chooser_start_folder.h"
#include "support/test_directory.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

TEST(UserDirs, ReadsThePicturesLineInBothItsForms) {
  struct Case {
    const char* text;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "  XDG_PICTURES_DIR=\"/srv/photos\"  \n",
       "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/u/"},  // the home folder itself
      {"XDG_PICTURES_DIR=\"$HOMEWORK\"", std::nullopt},
      {"XDG_PICTURES_DIR=$HOME/Pictures", std::nullopt},  // unquoted
      {"XDG_PICTURES_DIR=\"relative\"", std::nullopt},
      {"XDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PicturesFolderInUserDirs(c.text, "/home/u"), c.folder) << c.text;
}

// Points HOME and XDG_CONFIG_HOME into a scratch folder for one test.
class ScratchHome : public ::testing::Test {
 protected:
  void SetUp() override {
    saveVariable("HOME", savedHome_);
    saveVariable("XDG_CONFIG_HOME", savedConfig_);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    restoreVariable("HOME", savedHome_);
    restoreVariable("XDG_CONFIG_HOME", savedConfig_);
  }
  void WriteUserDirs(const fs::path& configHome, const std::string& text) {
    fs::create_directories(configHome);
    std::ofstream(configHome / "user-dirs.dirs") << text;
  }

  testing::TestDirectory scratch{"pict-home-"};
  const std::string home = scratch.path().string();

 private:
  static void saveVariable(const char* name, std::optional<std::string>& saved) {
    if (const char* v = std::getenv(name)) saved = v;
  }
  static void restoreVariable(const char* name, const std::optional<std::string>& saved) {
    if (saved)
      ::setenv(name, saved->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::optional<std::string> savedHome_, savedConfig_;
};

TEST_F(ScratchHome, PicturesFolderFallsBackStepByStep) {
  EXPECT_EQ(UserPicturesFolder(), home);  // nothing configured, no ~/Pictures
  fs::create_directories(home + "/Pictures");
  EXPECT_EQ(UserPicturesFolder(), home + "/Pictures");
  // A named folder that is missing counts as not named.
  WriteUserDirs(home + "/.config", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(UserPicturesFolder(), home + "/Pictures");
  fs::create_directories(home + "/Fotos");
  EXPECT_EQ(UserPicturesFolder(), home + "/Fotos");
  // XDG_CONFIG_HOME moves the settings file.
  WriteUserDirs(home + "/elsewhere", "XDG_PICTURES_DIR=\"$HOME/\"\n");
  ::setenv("XDG_CONFIG_HOME", (home + "/elsewhere").c_str(), 1);
  EXPECT_EQ(UserPicturesFolder(), home + "/");
}

TEST_F(ScratchHome, ChoosersStartWhereTheLastOneEnded) {
  fs::create_directories(home + "/Pictures");
  fs::create_directories(home + "/work");
  ChooserStartFolder start;
  EXPECT_EQ(start.folder(), home + "/Pictures");
  start.remember(home + "/work/a.bmp");
  EXPECT_EQ(start.folder(), home + "/work");
  fs::remove(home + "/work");  // gone since: back to the Pictures folder
  EXPECT_EQ(start.folder(), home + "/Pictures");
}

}  // namespace
}  // namespace pict
