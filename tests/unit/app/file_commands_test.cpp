// Opening and saving through the dispatcher: the reader follows the content, a failed open or
// save leaves everything as it was, Save writes the format a file was opened in, and a changed
// image is never dropped without a question.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/dialogs/jpeg_dialog.h"
#include "app/dialogs/multiple_rotation_dialog.h"
#include "app/main_frame.h"
#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/load_picture.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"
#include "support/test_directory.h"
#include "unit/formats/gif/gif_builder.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFrame(frame); }

  std::string WriteBmp(const std::string& name, const Bitmap32& image, int bits) {
    const std::string path = (dir / name).string();
    auto encoded = EncodeBmp(image, bits);
    EXPECT_TRUE(encoded.ok());
    EXPECT_TRUE(WriteFileAtomically(path, encoded->bytes).ok());
    return path;
  }
  void Run(CommandId id) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }
  void Open(const std::string& path) {
    platform.openAnswers.push_back(FileDialogResult{path, 1});
    Run(CommandId::Open);
  }
  void Edit() {
    Operand op = frame.document().selectOperand();
    op.pixels->at(0, 0) = 0x123456;
    frame.document().finishOperandInPlace(op);
    frame.pumpMessages();
  }
  ByteBuffer Bytes(const std::string& path) { return ReadWholeFile(path).value(); }

  testing::TestDirectory folder{"pict-files-"};
  // The order of these members matters: dir refers to the path inside folder, and frame is built
  // on platform. Members are destroyed in reverse, so the frame goes before the platform it uses,
  // and the folder goes last.
  const fs::path& dir = folder.path();
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

// The pixels cycle through five greys: 0x000000, 0x333333, 0x666666, 0x999999 and 0xCCCCCC. Five
// colours fit a 16-entry palette, so the picture can be written at 4 bits as well as at 8 or 24.
Bitmap32 Picture(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = (i % 5) * 0x333333u;
  return b;
}

TEST_F(FileCommandsTest, OpenPicksTheReaderByContentAndSetsTheDepth) {
  const std::string path = WriteBmp("really-a-bitmap.jpeg", Picture(7, 5), 4);
  frame.dispatchCommand(CommandId::Zoom25);
  Open(path);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(frame.document().width(), 7);
  EXPECT_EQ(frame.document().fileBitDepth(), 4);
  EXPECT_EQ(frame.statusBar().text(0), "\t7 x 5 x 4 BPP");  // not the 2 x 2 it shows as
  EXPECT_EQ(frame.document().zoomShift(), -2);              // the zoom stays
  EXPECT_EQ(frame.view().horizontal.position, 0);
  EXPECT_EQ(frame.document().fileName(), path);
  EXPECT_EQ(frame.menuState().saveGreyed, kMfEnabled);
  EXPECT_FALSE(frame.document().history().canUndo());
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Bitmap4);
}

// A picture with transparency shows 32 bits whatever its file holds, and keeps its alpha.
TEST_F(FileCommandsTest, APictureWithTransparencyOpensWithItsAlphaAt32Bits) {
  testing::PngSpec spec = testing::SpecOf(2, 1, 8, 3);
  spec.samples = {0, 1};
  spec.palette = {{10, 20, 30}, {40, 50, 60}};
  spec.trns = {255, 0};
  const std::string path = (dir / "clear.png").string();
  ASSERT_TRUE(WriteFileAtomically(path, testing::MakePng(spec)).ok());
  Open(path);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(frame.document().committed().at(0, 0), MakePixel(10, 20, 30));
  EXPECT_EQ(frame.document().committed().at(1, 0), MakePixelWithAlpha(40, 50, 60, 0));
  EXPECT_EQ(frame.statusBar().text(0), "\t2 x 1 x 32 BPP");
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Png);
}

// The longest side the program holds opens at 800 %: 524,280 zoomed pixels, all reachable
// with the scroll bar.
TEST_F(FileCommandsTest, LongestSideOpensAndScrollsAt800Percent) {
  const std::string path = (dir / "max-width.gif").string();
  // The canvas has the largest width a GIF's 16-bit size field allows, but the only frame is one
  // pixel at x = 65534. With a minimum code size of 2 the LZW clear code is 4 and the end code 5,
  // each 3 bits wide, so the stream reads clear, colour index 1, end. Index 1 is the second
  // palette entry, 0x000000FF.
  const auto gif = testing::GifBuilder(65535, 1, {0x00FF0000u, 0x000000FFu})
                       .image(65534, 0, 1, 1, 2, {{4, 3}, {1, 3}, {5, 3}})
                       .finish();
  ASSERT_TRUE(WriteFileAtomically(path, gif).ok());
  frame.dispatchCommand(CommandId::Zoom800);
  Open(path);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(frame.document().width(), 65535);
  EXPECT_EQ(frame.document().committed().at(65534, 0), 0x000000FFu);
  EXPECT_EQ(frame.statusBar().text(0), "\t65535 x 1 x 8 BPP");
  // The zoomed width of 524,280 is far beyond 16 bits, so a position cut to 16 bits would fail
  // here. The maximum lies one past that width, yet after scrolling to the end the visible area
  // must stop exactly at 524,280.
  EXPECT_EQ(frame.view().horizontal.maximum, 65535 * 8 + 1);
  frame.view().onScrollRequest(ScrollBarKind::Horizontal, ScrollCode::Bottom, 0);
  frame.pumpMessages();
  const ZoomRect visible = frame.view().visibleZoomedArea();
  EXPECT_EQ(visible.x + visible.width, 65535 * 8);
}

TEST_F(FileCommandsTest, FailedOpenLeavesTheDocumentAsItWas) {
  Edit();
  const Bitmap32 before = frame.document().committed();
  const std::string broken = (dir / "broken.bmp").string();
  { std::ofstream(broken) << "BM not really"; }
  platform.messageAnswers.push_back(MessageBoxAnswer::No);  // do not save the edit
  Open(broken);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages.back().text,
            "Pictorine cannot open \"" + broken + "\".\n\nThe BMP file is truncated.");
  EXPECT_EQ(frame.document().committed(), before);
  EXPECT_EQ(frame.document().history().undoCount(), 1);
  EXPECT_EQ(frame.document().fileName(), "");
  EXPECT_EQ(frame.menuState().saveGreyed, kMfGrayed);
}

TEST_F(FileCommandsTest, SaveWritesTheFormatTheFileWasOpenedIn) {
  const std::string path = WriteBmp("eight.bmp", Picture(9, 4), 8);
  Open(path);
  Edit();
  Run(CommandId::Save);
  const auto bytes = Bytes(path);
  EXPECT_EQ(bytes[28], 8);  // biBitCount
  EXPECT_FALSE(frame.files().modified());

  // A JPEG stays a JPEG under its own name.
  const std::string jpeg = (dir / "photo.jpg").string();
  platform.saveAnswers.push_back(FileDialogResult{jpeg, static_cast<int>(SaveFormat::Jpeg)});
  platform.dialogScripts["JPEG"].push_back([](testing::FakeDialog& d) { d.click(kIdOk); });
  Run(CommandId::SaveAs);
  Open(jpeg);
  Edit();
  Run(CommandId::Save);
  const auto written = Bytes(jpeg);
  ASSERT_GE(written.size(), 3u);
  EXPECT_EQ(written[0], 0xFF);
  EXPECT_EQ(written[1], 0xD8);
  EXPECT_EQ(frame.document().fileBitDepth(), 24);

  // And a PNG a PNG, its depth following its colours.
  const std::string png = (dir / "picture.png").string();
  platform.saveAnswers.push_back(FileDialogResult{png, static_cast<int>(SaveFormat::Png)});
  Run(CommandId::SaveAs);
  Open(png);
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Png);
  Edit();
  Run(CommandId::Save);
  const auto pngBytes = Bytes(png);
  ASSERT_GE(pngBytes.size(), 8u);
  EXPECT_EQ(pngBytes[1], 'P');
  EXPECT_EQ(frame.document().fileBitDepth(), 8);
  EXPECT_FALSE(frame.files().modified());
}

TEST_F(FileCommandsTest, AnOpenedIconOrCursorSavesBackAtItsDepthAndHotSpot) {
  struct Case {
    IconFileType type;
    int bits;
    SaveFormat format;
  };
  const Case cases[] = {{IconFileType::Icon, 24, SaveFormat::IconTrueColor},
                        {IconFileType::Icon, 8, SaveFormat::Icon256},
                        {IconFileType::Icon, 4, SaveFormat::Icon16},
                        {IconFileType::Icon, 1, SaveFormat::IconMonochrome},
                        {IconFileType::Cursor, 24, SaveFormat::CursorTrueColor},
                        {IconFileType::Cursor, 8, SaveFormat::Cursor256},
                        {IconFileType::Cursor, 4, SaveFormat::Cursor16},
                        {IconFileType::Cursor, 1, SaveFormat::CursorMonochrome}};
  for (const Case& c : cases) {
    const std::string path = (dir / "opened.ico").string();
    // A y beyond the picture (and the 255 the hot-spot tool can set) is held on its last row.
    const auto file = EncodeIconFile(Picture(6, 5), c.bits, {c.type, 0x00FF00FFu, 4, 300});
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(WriteFileAtomically(path, file->bytes).ok());
    Open(path);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.back().text;
    EXPECT_EQ(frame.files().documentSaveFormat(), c.format) << c.bits;
    EXPECT_EQ(frame.document().fileBitDepth(), c.bits);
    Edit();
    Run(CommandId::Save);
    const auto saved = ParseIconDirectory(Bytes(path));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->type, c.type);
    if (c.type == IconFileType::Cursor) {
      EXPECT_EQ(saved->entries[0].planes, 4);
      EXPECT_EQ(saved->entries[0].bitCount, 4);
    }
  }
}

TEST_F(FileCommandsTest, SaveAsGifShowsItsOptionsAndWritesAGif) {
  const std::string gif = (dir / "pic.gif").string();
  platform.saveAnswers.push_back(FileDialogResult{gif, static_cast<int>(SaveFormat::Gif)});
  platform.dialogScripts["GIF"].push_back([](testing::FakeDialog& d) { d.click(kIdOk); });
  Run(CommandId::SaveAs);
  EXPECT_EQ(platform.dialogsRun, std::vector<std::string>{"GIF"});
  const auto bytes = Bytes(gif);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Gif);
  EXPECT_EQ(frame.document().fileBitDepth(), 24);  // GIF and JPEG saves leave the depth alone
}

// JPEG and the BMP depths below 32 hold no alpha: the file has the picture composed over the
// background colour (white here), and the window says so once per save; the formats that keep
// transparency say nothing.
TEST_F(FileCommandsTest, SavingTransparencyWhereTheFormatHasNoneSaysSoOnce) {
  Operand op = frame.document().selectOperand();
  op.pixels->at(0, 0) = MakePixelWithAlpha(255, 0, 0, 128);
  frame.document().finishOperandInPlace(op);
  frame.pumpMessages();
  platform.dialogScripts["JPEG"].push_back([](testing::FakeDialog& d) { d.click(kIdOk); });
  platform.dialogScripts["GIF"].push_back([](testing::FakeDialog& d) { d.click(kIdOk); });
  struct Case {
    SaveFormat format;
    const char* name;
    bool told;
  };
  const Case cases[] = {
      {SaveFormat::Bitmap24, "b24.bmp", true},     {SaveFormat::Bitmap8, "b8.bmp", true},
      {SaveFormat::Bitmap4, "b4.bmp", true},       {SaveFormat::BitmapMonochrome, "b1.bmp", true},
      {SaveFormat::Jpeg, "photo.jpg", true},       {SaveFormat::Bitmap32, "b32.bmp", false},
      {SaveFormat::Png, "p.png", false},           {SaveFormat::Gif, "g.gif", false},
      {SaveFormat::IconTrueColor, "i.ico", false}, {SaveFormat::Cursor16, "c.cur", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.messages.clear();
    const std::string path = (dir / c.name).string();
    platform.saveAnswers.push_back(FileDialogResult{path, static_cast<int>(c.format)});
    Run(CommandId::SaveAs);
    if (!c.told) {
      EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
      continue;
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The picture's transparency is replaced by the background colour.");
    EXPECT_EQ(platform.messages[0].caption, "Pictorine");
  }
  // Half red over white, rounded.
  auto flat = LoadPicture(Bytes((dir / "b24.bmp").string()), 0x00FFFFFF);
  ASSERT_TRUE(flat.ok());
  EXPECT_EQ(flat->pixels.at(0, 0), MakePixel(255, 127, 127));
  // The document keeps its transparency.
  EXPECT_EQ(frame.document().committed().at(0, 0), MakePixelWithAlpha(255, 0, 0, 128));
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndLeavesNothingBehind) {
  const std::string path = WriteBmp("keep.bmp", Picture(3, 3), 24);
  Open(path);
  Edit();
  // A folder now stands where the file was: the rename over it fails after the data is written.
  fs::remove(path);
  // The inner folder also lets the test show that the failed save did not clear away what stood at
  // the path.
  fs::create_directories(fs::path(path) / "inside");
  Run(CommandId::Save);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine cannot save \"" + path + "\".\n\nIs a directory.");
  EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
  // The iterator does not descend, so the one entry is the folder named keep.bmp. A leftover
  // temporary file would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // no temporary file left
  // If a failed save cleared this state, closing would drop the edit without asking.
  EXPECT_TRUE(frame.files().modified());
}

TEST_F(FileCommandsTest, SaveIntoAMissingFolderSaysSo) {
  // Neither folder is created. The message has to name the missing folder, not just the file.
  const std::string path = (dir / "no" / "such" / "x.bmp").string();
  platform.saveAnswers.push_back(FileDialogResult{path, 2});
  Run(CommandId::SaveAs);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine cannot save \"" + (dir / "no" / "such" / "x.bmp").string() +
                "\".\n\nThe folder \"" + (dir / "no" / "such").string() + "\" does not exist.");
  // A failed Save As must not give the document the new name, or the next Save would aim at the
  // same missing folder.
  EXPECT_EQ(frame.document().fileName(), "");
}

// The title follows the file's name and its unsaved changes through edits, undo, save, open.
TEST_F(FileCommandsTest, TitleNamesThePictureAndMarksUnsavedChanges) {
  EXPECT_EQ(platform.titles, std::vector<std::string>{"Untitled - Pictorine"});
  Edit();
  EXPECT_EQ(platform.titles.back(), "*Untitled - Pictorine");
  Run(CommandId::Undo);
  EXPECT_EQ(platform.titles.back(), "Untitled - Pictorine");
  Edit();
  platform.saveAnswers.push_back(FileDialogResult{(dir / "sunset.bmp").string(), 2});
  Run(CommandId::SaveAs);
  EXPECT_EQ(platform.titles.back(), "sunset.bmp - Pictorine");
  Edit();
  EXPECT_EQ(platform.titles.back(), "*sunset.bmp - Pictorine");
  Run(CommandId::Save);
  EXPECT_EQ(platform.titles.back(), "sunset.bmp - Pictorine");
  Open(WriteBmp("other.bmp", Picture(2, 2), 24));
  EXPECT_EQ(platform.titles.back(), "other.bmp - Pictorine");
  // Set only when it changes, not at every pump.
  const size_t count = platform.titles.size();
  frame.pumpMessages();
  EXPECT_EQ(platform.titles.size(), count);
}

// Lossy WebP asks its quality through the JPEG dialog; lossless WebP and TIFF ask nothing. Each
// file opens again as what it is, and Save writes it back so.
TEST_F(FileCommandsTest, WebpAndTiffSaveAsTheirRowsSayAndSaveBackTheSame) {
  Open(WriteBmp("start.bmp", Picture(64, 48), 24));
  const auto saveAs = [&](const std::string& name, SaveFormat format) {
    const std::string path = (dir / name).string();
    platform.saveAnswers.push_back(FileDialogResult{path, static_cast<int>(format)});
    Run(CommandId::SaveAs);
    return path;
  };
  const auto withQuality = [&](int quality) {
    platform.dialogScripts["JPEG"].push_back([quality](testing::FakeDialog& d) {
      d.slide(kJpegQualityTrackbarId, quality);
      d.click(kIdOk);
    });
  };
  withQuality(5);
  const std::string low = saveAs("low.webp", SaveFormat::Webp);
  withQuality(100);
  const std::string high = saveAs("high.webp", SaveFormat::Webp);
  EXPECT_TRUE(platform.dialogScripts["JPEG"].empty());
  EXPECT_LT(Bytes(low).size(), Bytes(high).size());

  struct Case {
    std::string path;
    ImageFileKind kind;
  };
  const Case cases[] = {
      {high, ImageFileKind::Webp},
      {saveAs("exact.webp", SaveFormat::WebpLossless), ImageFileKind::WebpLossless},
      {saveAs("deflated.tif", SaveFormat::Tiff), ImageFileKind::Tiff},
      {saveAs("plain.tiff", SaveFormat::TiffUncompressed), ImageFileKind::Tiff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Open(c.path);
    EXPECT_EQ(frame.statusBar().text(0), "\t64 x 48 x 24 BPP");
    Edit();
    // A lossy WebP saved again asks its quality again.
    if (c.kind == ImageFileKind::Webp) withQuality(90);
    Run(CommandId::Save);
    const auto again = LoadPicture(Bytes(c.path), 0x00FFFFFF);
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(again->kind, c.kind);
    if (c.kind != ImageFileKind::Webp) {
      EXPECT_EQ(again->pixels, frame.document().committed());
    }
  }
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.back().text;
}

TEST_F(FileCommandsTest, SaveAsGivesTheNameThatSaveThenUsesAndProposesIt) {
  frame.updateMenu(PopupId::File);
  EXPECT_TRUE(frame.findMenuItem(CommandId::Save)->greyed);
  const std::string first = (dir / "first.bmp").string();
  platform.saveAnswers.push_back(FileDialogResult{first, 2});
  Run(CommandId::SaveAs);
  EXPECT_EQ(platform.saveRequests.back().fileName, "");  // a new picture has no name yet
  frame.updateMenu(PopupId::File);
  EXPECT_FALSE(frame.findMenuItem(CommandId::Save)->greyed);

  Edit();
  Run(CommandId::Save);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(frame.files().modified());
  EXPECT_EQ(Bytes(first)[28], 24);

  // The next Save As proposes the name in its folder, as it does for an opened file.
  platform.saveAnswers.push_back(std::nullopt);
  Run(CommandId::SaveAs);
  EXPECT_EQ(platform.saveRequests.back().fileName, first);
  const std::string opened = WriteBmp("opened.bmp", Picture(2, 2), 24);
  Open(opened);
  platform.saveAnswers.push_back(std::nullopt);
  Run(CommandId::SaveAs);
  EXPECT_EQ(platform.saveRequests.back().fileName, opened);

  // A name given relative to the starting folder (the command line's) is proposed in its folder.
  const fs::path started = fs::current_path();
  fs::current_path(dir);
  frame.files().openImageByName("opened.bmp");
  platform.saveAnswers.push_back(std::nullopt);
  Run(CommandId::SaveAs);
  fs::current_path(started);
  EXPECT_EQ(platform.saveRequests.back().fileName, opened);
}

// The save dialog starts at the filter of the format Save would write: the first for a new
// picture, then the format chosen or opened.
TEST_F(FileCommandsTest, SaveAsStartsAtTheFilterOfTheDocumentsFormat) {
  auto startIndex = [&] {
    platform.saveAnswers.push_back(std::nullopt);
    Run(CommandId::SaveAs);
    return platform.saveRequests.back().filterIndex;
  };
  EXPECT_EQ(startIndex(), 1);
  const std::string icon = (dir / "saved.ico").string();
  platform.saveAnswers.push_back(FileDialogResult{icon, 12});
  Run(CommandId::SaveAs);
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Icon256);
  EXPECT_EQ(startIndex(), 12);
  // A chooser that names no filter saves as the first format, and starts there next time.
  platform.saveAnswers.push_back(FileDialogResult{(dir / "unnamed.bmp").string(), 0});
  Run(CommandId::SaveAs);
  EXPECT_EQ(startIndex(), 1);
  Open(WriteBmp("four.bmp", Picture(3, 2), 4));
  EXPECT_EQ(startIndex(), 4);
  // A typed extension of another kind wins over the filter, and Save then writes that kind.
  const std::string png = (dir / "typed.png").string();
  platform.saveAnswers.push_back(FileDialogResult{png, FilterIndexOf(SaveFormat::Bitmap8)});
  Run(CommandId::SaveAs);
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Png);
  EXPECT_EQ(LoadPicture(Bytes(png), 0)->kind, ImageFileKind::Png);
  EXPECT_EQ(startIndex(), FilterIndexOf(SaveFormat::Png));
  EXPECT_EQ(platform.saveRequests.back().title, "Save As");
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.back().text;
}

// The open choosers keep their own filter from one opening to the next, but after any save they
// show every picture: a save-list index names another filter in the open list, one that would
// hide the file just written.
TEST_F(FileCommandsTest, OpenAndPasteFromShowEveryPictureAfterASave) {
  const std::string png = (dir / "chosen.png").string();
  Bitmap32 small = Picture(3, 2);
  ASSERT_TRUE(WriteFileAtomically(png, EncodeBmp(small, 24)->bytes).ok());
  platform.openAnswers.push_back(FileDialogResult{png, 5});
  Run(CommandId::Open);
  platform.openAnswers.push_back(std::nullopt);
  Run(CommandId::PasteFrom);
  EXPECT_EQ(platform.openRequests.back().filterIndex, 5);

  for (const SaveFormatInfo& info : kSaveFormats) {
    const int index = FilterIndexOf(info.format);
    if (info.format == SaveFormat::Jpeg || info.format == SaveFormat::Webp)
      platform.dialogScripts["JPEG"].push_back([](testing::FakeDialog& d) { d.click(kIdOk); });
    if (info.format == SaveFormat::Gif)
      platform.dialogScripts["GIF"].push_back([](testing::FakeDialog& d) { d.click(kIdOk); });
    platform.saveAnswers.push_back(FileDialogResult{(dir / "saved").string(), index});
    Run(CommandId::SaveAs);
    platform.openAnswers.push_back(std::nullopt);
    Run(CommandId::Open);
    EXPECT_EQ(platform.openRequests.back().filterIndex, 1) << info.filterText;
    platform.openAnswers.push_back(std::nullopt);
    Run(CommandId::PasteFrom);
    EXPECT_EQ(platform.openRequests.back().filterIndex, 1) << info.filterText;
  }
  EXPECT_TRUE(platform.messages.empty()) << platform.messages.back().text;
}

// After Cancel the document keeps its starting width of 100 and still counts as changed, so the
// second drop asks again and needs an answer of its own.
TEST_F(FileCommandsTest, ADroppedFileOpensAfterTheQuestionAboutChanges) {
  const std::string path = WriteBmp("dropped.bmp", Picture(6, 3), 8);
  Edit();
  platform.messageAnswers.push_back(MessageBoxAnswer::Cancel);
  frame.openDroppedFile(path);
  EXPECT_EQ(frame.document().width(), 100);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "The image has changed. Save the changes?");

  platform.messageAnswers.push_back(MessageBoxAnswer::No);
  frame.openDroppedFile(path);
  frame.pumpMessages();
  EXPECT_EQ(frame.document().width(), 6);
  EXPECT_EQ(frame.document().fileName(), path);
  EXPECT_EQ(frame.statusBar().text(0), "\t6 x 3 x 8 BPP");
  EXPECT_TRUE(platform.openRequests.empty());  // no chooser on the way
}

// Tries to leave three times: with Cancel, with Yes but a cancelled chooser, and with Yes and a
// file name. The document has no name yet, so Yes leads to the save chooser, and only a completed
// save lets the window go.
TEST_F(FileCommandsTest, ClosingAChangedImageAsksFirst) {
  Edit();
  platform.messageAnswers.push_back(MessageBoxAnswer::Cancel);
  frame.close();
  EXPECT_FALSE(frame.destroyed());

  const std::string target = (dir / "saved.bmp").string();
  platform.messageAnswers.push_back(MessageBoxAnswer::Yes);
  platform.saveAnswers.push_back(std::nullopt);  // the user cancels the save dialog
  frame.dispatchCommand(CommandId::Exit);
  EXPECT_FALSE(frame.destroyed());

  platform.messageAnswers.push_back(MessageBoxAnswer::Yes);
  platform.saveAnswers.push_back(FileDialogResult{target, 2});
  frame.dispatchCommand(CommandId::Exit);
  EXPECT_TRUE(frame.destroyed());
  EXPECT_TRUE(fs::exists(target));
}

// Whether the image counts as changed depends on where the history stands compared with the last
// save, not on whether an edit was ever made.
TEST_F(FileCommandsTest, UnchangedImageClosesWithoutAQuestion) {
  Edit();
  Run(CommandId::Undo);  // back at the state that was last saved
  frame.close();
  EXPECT_TRUE(frame.destroyed());
  EXPECT_TRUE(platform.messages.empty());
}

TEST(PendingFile, OpensOnceAtTheFirstLayout) {
  const auto dir = fs::temp_directory_path() / ("pict-pending-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "start.bmp").string();
  ASSERT_TRUE(WriteFileAtomically(path, EncodeBmp(Picture(11, 6), 24)->bytes).ok());
  testing::ScriptedPlatform platform;
  MainFrame frame(platform, ScreenMetrics{});
  frame.setPendingFile(path);
  testing::StartFrame(frame);
  EXPECT_EQ(frame.document().width(), 11);
  EXPECT_FALSE(frame.state().pendingOpen);
  frame.document().replaceImage(Bitmap32(2, 2));
  frame.onFrameResized(900, 700, 20);
  EXPECT_EQ(frame.document().width(), 2);  // not opened again
  fs::remove_all(dir);
}

TEST_F(FileCommandsTest, RotationSeriesWritesOneFilePerAngle) {
  frame.files().openImageByName(WriteBmp("grey.bmp", Bitmap32(100, 50, 0x00808080), 8));
  frame.pumpMessages();
  platform.dialogScripts["MULTIPLE"].push_back([](testing::FakeDialog& d) {
    d.type(kMultipleRotationStepEdit, "120");
    d.click(kIdOk);
  });
  platform.saveAnswers.push_back(FileDialogResult{(dir / "spin.bmp").string(), 1});
  Run(CommandId::MultipleRotation);
  for (const char* name : {"spin000.bmp", "spin120.bmp", "spin240.bmp"}) {
    ASSERT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(fs::file_size(dir / name), 39270u);
  }
  // The series are other files: the image and the depth it was opened at stay.
  EXPECT_EQ(frame.document().fileBitDepth(), 8);
  EXPECT_EQ(frame.statusBar().text(0), "\t100 x 50 x 8 BPP");
  EXPECT_EQ(frame.document().width(), 100);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FileCommandsTest, RotationSeriesNamesEachFileItCouldNotWrite) {
  frame.document().replaceImage(Bitmap32(10, 10, 0x00808080));
  fs::create_directories(dir / "spin120.bmp" / "inside");
  platform.dialogScripts["MULTIPLE"].push_back([](testing::FakeDialog& d) {
    d.type(kMultipleRotationStepEdit, "120");
    d.click(kIdOk);
  });
  platform.saveAnswers.push_back(FileDialogResult{(dir / "spin.bmp").string(), 1});
  Run(CommandId::MultipleRotation);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Pictorine cannot save these files of the series:\n\n\"" +
                                           (dir / "spin120.bmp").string() + "\": Is a directory.");
  EXPECT_TRUE(fs::exists(dir / "spin240.bmp"));
}

}  // namespace
}  // namespace pict

namespace pict {
namespace {

// Opened and saved pictures go into the desktop's list, which Open Recent reads; a chosen file
// that is gone leaves the list with a message; a list that is not well formed stays as it was.
TEST_F(FileCommandsTest, OpenRecentListsWhatWasOpenedAndSavedNewestFirst) {
  const std::string list = (dir / "share" / "recently-used.xbel").string();
  frame.files().useRecentList(list);
  EXPECT_EQ(frame.recentFiles(), std::vector<std::string>{});
  std::vector<std::string> opened;
  for (int i = 0; i < 11; ++i) {
    opened.push_back(WriteBmp("p" + std::to_string(i) + ".bmp", Picture(2, 2), 24));
    Open(opened.back());
  }
  const std::string saved = (dir / "saved.png").string();
  platform.saveAnswers.push_back(FileDialogResult{saved, FilterIndexOf(SaveFormat::Png)});
  Run(CommandId::SaveAs);
  const std::vector<std::string> listed = frame.recentFiles();
  ASSERT_EQ(listed.size(), kRecentMenuLength);
  EXPECT_EQ(listed[0], saved);
  EXPECT_EQ(listed[1], opened[10]);
  EXPECT_EQ(listed[9], opened[2]);

  // Opening an older one again brings it to the top.
  frame.openRecentFile(opened[5]);
  frame.pumpMessages();
  EXPECT_EQ(frame.document().fileName(), opened[5]);
  EXPECT_EQ(frame.recentFiles()[0], opened[5]);

  fs::remove(opened[10]);
  frame.openRecentFile(opened[10]);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine cannot open \"" + opened[10] +
                "\".\n\nThe file is no longer there, and leaves the recent pictures.");
  EXPECT_EQ(frame.document().fileName(), opened[5]);
  const std::vector<std::string> after = frame.recentFiles();
  EXPECT_EQ(std::count(after.begin(), after.end(), opened[10]), 0);
  EXPECT_EQ(after.size(), kRecentMenuLength);  // the eleventh comes back into view

  const ByteBuffer broken = {'<', 'x', 'b', 'e', 'l', '>'};
  ASSERT_TRUE(WriteFileAtomically(list, broken).ok());
  Open(opened[0]);
  EXPECT_EQ(Bytes(list), broken);
  EXPECT_EQ(frame.recentFiles(), std::vector<std::string>{});
}

TEST(RecentMenuText, NumbersTheItemsAndShowsAmpersands) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty() && home != "/") {
    EXPECT_EQ(RecentMenuText(0, home + "/Pictures/a.bmp"), "&1 ~/Pictures/a.bmp");
  }
  EXPECT_EQ(RecentMenuText(1, "/srv/R&D.png"), "&2 /srv/R&&D.png");
  EXPECT_EQ(RecentMenuText(9, "/x.gif"), "1&0 /x.gif");
}

// An animated cursor opens at its first frame, but Save, which would write that one frame over
// the whole animation, waits for a Save As.
TEST_F(FileCommandsTest, AnAnimatedCursorOpensItsFirstFrameWithSaveGreyed) {
  AnimatedCursorWriter writer;
  writer.begin({CursorSequence::Loop, 5});
  for (PixelWord colour : {0x00AA0000u, 0x0000AA00u}) {
    IconFileOptions options;
    options.type = IconFileType::Cursor;
    options.hotspotX = 3;
    ASSERT_TRUE(writer.add(EncodeIconFile(Bitmap32(8, 8, colour), 24, options)->bytes).ok());
  }
  const std::string path = (dir / "anim.ani").string();
  ASSERT_TRUE(WriteFileAtomically(path, writer.finish().value()).ok());
  Open(path);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(frame.document().committed(), Bitmap32(8, 8, 0x00AA0000u));
  EXPECT_EQ(frame.menuState().saveGreyed, kMfGrayed);
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::CursorTrueColor);
  EXPECT_EQ(frame.state().toolState.hotSpotX, 3);
}

}  // namespace
}  // namespace pict
