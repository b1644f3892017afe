/*
 * Drives the main frame's selection and clipboard commands and checks the floating selection, the
 * committed image, the undo count and the messages they leave behind. A test lifts a selection or
 * scripts the platform's clipboard and dialogs, dispatches a command, then reads the results back
 * from the document. The platform object stands in for the desktop: clipboard contents and dialog
 * answers have to be in place before the command that uses them is dispatched. The two builders at
 * the top make packed DIBs and their BMP file form byte by byte, so malformed input can be
 * described exactly. Loops that need independent cases call SetUp again, because the frame, the
 * image and the undo history are otherwise shared by the whole test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/dialogs/attributes_dialog.h"
#include "app/selection_commands.h"
#include "core/alpha.h"
#include "core/bitmap_header.h"
#include "core/byte_writer.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/dib/clipboard_dib.h"
#include "formats/load_picture.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_reader.h"
#include "formats/png/png_writer.h"
#include "support/selection_frame.h"
#include "support/template_expectations.h"
#include "support/test_directory.h"
#include "unit/formats/bmp/bmp_builder.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::NoisePicture;
using testing::SelectionFrameTest;

// Opaque white as a pixel word: red in bits 16 to 23, then green, then blue, with a zero top byte.
// It is also the background colour the tests expect in filled holes and newly added image area.
constexpr PixelWord kWhite = 0x00FFFFFF;

// A packed DIB: the 40-byte header, then `tail` (masks, palette and rows) as given.
std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                         uint32_t sizeImage, std::vector<uint8_t> tail, uint32_t colorsUsed = 0) {
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  // The writes follow the field order of the BITMAPINFOHEADER, little-endian, so their order and
  // widths are the layout. Moving one shifts all that come after it.
  out.u32(40);
  out.s32(width);
  // A negative height marks rows stored top first; a positive one means the bottom row comes
  // first. Callers must order `tail` to match.
  out.s32(height);
  out.u16(1);
  out.u16(bits);
  out.u32(compression);
  out.u32(sizeImage);
  out.u32(3780);
  out.u32(3780);
  // For 8 bits or fewer, 0 here means a full palette, 256 entries at 8 bits. Cases that supply two
  // entries must therefore pass 2, or the reader would take the pixel bytes for palette.
  out.u32(colorsUsed);
  out.u32(0);
  out.bytes(tail);
  return bytes;
}

// The image/bmp form of a DIB whose pixels follow its 40-byte header and `tableBytes` of palette.
std::vector<uint8_t> BmpForm(const std::vector<uint8_t>& dib, uint32_t tableBytes = 0) {
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  out.u8('B');
  out.u8('M');
  out.u32(static_cast<uint32_t>(14 + dib.size()));
  out.u32(0);
  // The offset of the pixels from the start of the file. With two palette entries, `tableBytes` is
  // 8 and the offset is 62. The value has to match the palette really present in `dib`, since
  // nothing here derives it.
  out.u32(14 + 40 + tableBytes);
  out.bytes(dib);
  return bytes;
}

TEST_F(SelectionFrameTest, CopyThenPasteGivesTheSamePixelsAtTheVisibleCorner) {
  // The rectangle is left, top, right, bottom with the last two exclusive, so this lifts 20 by 10
  // pixels.
  doc().liftSelection({10, 20, 30, 30}, LiftSource::Image);
  // A copy by value, because the paste below replaces the document's selection and the comparison
  // needs the pixels from before it.
  const Bitmap32 lifted = doc().selection().pixels;
  frame.dispatchCommand(CommandId::Copy);
  // The BMP form is our DIB block behind a 14-byte file header.
  const std::vector<uint8_t> bmp = platform.copiedForm("image/bmp");
  ASSERT_EQ(bmp.size(), 14u + 40u + 20u * 10u * 4u);
  // Offset 54 is the 14-byte file header plus the 40-byte DIB header. Comparing raw memory also
  // requires the rows in the form to be in the order Bitmap32 stores them, with no padding
  // between.
  EXPECT_EQ(std::memcmp(bmp.data() + 54, lifted.pixels.data(), lifted.byteSize()), 0);
  EXPECT_EQ(bmp[14 + 24], 3780 & 0xFF);  // biXPelsPerMeter

  // Paste places the picture at the corner of the visible part of the image, so the horizontal
  // scroll position is fixed at 0 before (0, 0) is expected.
  frame.onScroll(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition, 0);
  frame.dispatchCommand(CommandId::Paste);
  const FloatingSelection& s = doc().selection();
  ASSERT_TRUE(s.active);
  EXPECT_EQ(s.pixels, lifted);
  EXPECT_EQ(std::make_pair(s.x, s.y), std::make_pair(0, 0));
  // A pasted picture has no place in the image it was taken from. Without that origin, finishing
  // it cannot be mistaken for putting lifted pixels back where they were.
  EXPECT_EQ(s.originX, kNotLifted);
  EXPECT_FALSE(s.fillHoleOnClear);
  // Clear of a pasted picture leaves the image alone; finishing an unmoved paste writes it.
  const int before = undoCount();
  // SelectAll must finish the floating paste before it lifts the whole image. The one undo step
  // counted is the paste being written, and the new lift adds none.
  frame.dispatchCommand(CommandId::SelectAll);
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_EQ(doc().committed().at(5, 5), lifted.at(5, 5));
}

TEST_F(SelectionFrameTest, PasteFromAnotherToolShowsTheSelectToolsPanel) {
  // Starting from the brush makes the change visible: Paste has to update the tool state and swap
  // the option panel as well, since checking one would not show the other.
  frame.toolPanel().pressToolButton(ToolId::Brush);
  ASSERT_TRUE(frame.toolPanel().panelVisible(OptionPanel::Brush));
  doc().liftSelection({0, 0, 8, 8}, LiftSource::Image);
  frame.dispatchCommand(CommandId::Copy);
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(frame.state().toolState.tool, ToolId::SelectRect);
  EXPECT_TRUE(frame.toolPanel().panelVisible(OptionPanel::PasteMode));
  EXPECT_FALSE(frame.toolPanel().panelVisible(OptionPanel::Brush));
}

TEST_F(SelectionFrameTest, CutFillsTheHoleOnlyWhenTheSelectionHasNotMoved) {
  struct Case {
    bool dragged;
    int steps;
  };
  // An unmoved Cut fills the hole with the background as one undo step. After a drag, Cut takes
  // the floating pixels away and leaves the image as it was, with no step.
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    // Runs again for each case, since the first Cut has already changed the image and the undo
    // count that the second case starts from.
    SetUp();
    // Mouse positions include the end pixel, so this selects 10 by 10 pixels from (10, 10) up to
    // (19, 19).
    DragMouse(10, 10, 19, 19);
    ASSERT_TRUE(doc().hasSelection());
    const int before = undoCount();
    // The press at (12, 12) is inside the selection, so it moves it instead of starting a new one.
    // The shift is 28 both ways, which puts the selection at (38, 38).
    if (c.dragged) DragMouse(12, 12, 40, 40);
    frame.dispatchCommand(CommandId::Cut);
    EXPECT_EQ(undoCount() - before, c.steps);
    EXPECT_EQ(doc().committed().at(15, 15), c.dragged ? original.at(15, 15) : kWhite);
    // In the dragged case (45, 45) lies under the moved selection, so this shows that Cut did not
    // stamp the floating pixels into the image on their way out.
    EXPECT_EQ(doc().committed().at(45, 45), original.at(45, 45));
    EXPECT_TRUE(platform.copied);
    // Paste puts the cut pixels at the visible corner, not where they came from.
    frame.dispatchCommand(CommandId::Paste);
    EXPECT_EQ(doc().selection().x, 0);
    EXPECT_EQ(doc().selection().pixels.at(0, 0), original.at(10, 10));
  }
}

TEST_F(SelectionFrameTest, PasteReadsEveryDepthOfAnotherProgramsBitmap) {
  struct Case {
    const char* what;
    std::vector<uint8_t> dib;
    std::vector<PixelWord> expected;  // top row first, left to right
  };
  // Bytes are stored blue, green, red, and a row is padded to a multiple of four. The top row
  // starts with 9, 8, 7, which reads as red 7, green 8, blue 9: 0x070809, the first expected
  // pixel.
  const std::vector<uint8_t> rgb24 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0,   // bottom row
                                      9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0};  // top row
  // Indexed pixels are read from the high bits down: 0x10 at 4 bits gives entries 1 then 0, green
  // then red, and 0x40 at 1 bit gives 0 then 1. At 5-5-5 the bytes 00 7C make 0x7C00, full red. In
  // the masked case the red mask is 0x000000FF, so the pixel 0x00332211 has red 0x11 and becomes
  // 0x112233.
  const Case cases[] = {
      {"24 bits, rows of 9 bytes filled up to 12",
       Dib(3, 2, 24, 0, 24, rgb24),
       {0x070809, 0x040506, 0x010203, 0x030201, 0x060504, 0x090807}},
      {"24 bits with biSizeImage 0",
       Dib(3, 2, 24, 0, 0, rgb24),
       {0x070809, 0x040506, 0x010203, 0x030201, 0x060504, 0x090807}},
      {"32 bits top-down", Dib(2, -1, 32, 0, 8, {1, 2, 3, 0, 4, 5, 6, 0}), {0x030201, 0x060504}},
      {"8 bits through the colour table",
       Dib(2, 1, 8, 0, 4, {10, 20, 30, 0, 40, 50, 60, 0, 1, 0, 0, 0}, 2),
       {0x3C3228, 0x1E140A}},
      {"4 bits",
       Dib(2, 1, 4, 0, 4, {0, 0, 255, 0, 0, 255, 0, 0, 0x10, 0, 0, 0}, 2),
       {0x00FF00, 0xFF0000}},
      {"1 bit",
       Dib(2, 1, 1, 0, 4, {0, 0, 0, 0, 255, 255, 255, 0, 0x40, 0, 0, 0}, 2),
       {0x000000, 0xFFFFFF}},
      {"16 bits, 5-5-5", Dib(2, 1, 16, 0, 4, {0x00, 0x7C, 0x1F, 0x00}), {0xFF0000, 0x0000FF}},
      {"32 bits with masks that swap red and blue",
       Dib(1, 1, 32, 3, 4, {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0x11, 0x22, 0x33, 0}),
       {0x112233}},
  };
  for (const Case& c : cases) {
    // Assigning the whole map removes the forms left by the previous case, so Paste can find just
    // this DIB.
    platform.clipboard = {{std::string(kDibMimeType), c.dib}};
    frame.dispatchCommand(CommandId::Paste);
    ASSERT_TRUE(doc().hasSelection()) << c.what;
    const Bitmap32& p = doc().selection().pixels;
    std::vector<PixelWord> got;
    // Walks the top row first and left to right, the order in which `expected` is written,
    // whichever way up the DIB stored its rows.
    for (int32_t y = 0; y < p.height; ++y)
      for (int32_t x = 0; x < p.width; ++x) got.push_back(p.at(x, y));
    EXPECT_EQ(got, c.expected) << c.what;
  }
  // Checked once after the loop: there is no SetUp between the cases, so a message from any
  // refused paste would still be here.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SelectionFrameTest, PasteRefusesABitmapItCannotReadAndChangesNothing) {
  // An empty `message` means that a message must appear but its text is not compared. `mimeType`
  // defaults to the DIB form, so just the BMP cases name theirs.
  struct Case {
    const char* what;
    std::vector<uint8_t> dib;
    const char* message;
    std::string_view mimeType = kDibMimeType;
  };
  // Two palette entries, then one run of two pixels: the bottom row of 2 x 2, and no more.
  const std::vector<uint8_t> rleCut = Dib(2, 2, 8, 1, 0, {0, 0, 0, 0, 0xFF, 0, 0, 0, 2, 1}, 2);
  // The short rows supply 60 of the 64 bytes that 4 x 4 pixels at 32 bits need. The overlapping
  // masks are 0x0000FFFF and 0x0000FF00, which share bits 8 to 15. The two 8-byte BMP cases are
  // equally short and differ in their first two bytes, so the different messages show that the
  // signature is judged before the length.
  const Case cases[] = {
      {"rows cut short", Dib(4, 4, 32, 0, 64, std::vector<uint8_t>(60, 0)),
       "The picture on the clipboard is truncated."},
      {"a header cut short", {40, 0, 0, 0, 4}, "The picture on the clipboard is truncated."},
      {"run-length data cut short", rleCut, "The picture on the clipboard is truncated."},
      {"overlapping masks",
       Dib(1, 1, 32, 3, 4, {0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 1, 2, 3, 0}),
       "The picture on the clipboard is damaged (its colour masks are not valid)."},
      {"an unknown compression", Dib(1, 1, 32, 9, 4, {1, 2, 3, 0}),
       "The picture on the clipboard uses compression method 9, which Pictorine cannot read."},
      {"a size over the limits", Dib(70000, 1, 32, 0, 0, {}), ""},
      {"the BMP form cut in its file header",
       {'B', 'M', 0, 0, 0, 0, 0, 0},
       "The picture on the clipboard is truncated.",
       kBmpMimeType},
      {"the BMP form of an unknown compression", BmpForm(Dib(1, 1, 32, 9, 4, {1, 2, 3, 0})),
       "The picture on the clipboard uses compression method 9, which Pictorine cannot read.",
       kBmpMimeType},
      {"the BMP form of run-length data cut short", BmpForm(rleCut, 8),
       "The picture on the clipboard is truncated.", kBmpMimeType},
      {"the BMP form without its signature",
       {'M', 'B', 0, 0, 0, 0, 0, 0},
       "The picture on the clipboard is not a BMP picture.",
       kBmpMimeType},
  };
  for (const Case& c : cases) {
    SetUp();
    platform.messages.clear();
    // Lifts 10 by 10 pixels at the corner and drags them by (5, 5). A moved selection is the
    // stricter start: a failed paste that finished it first would stamp it into the image and be
    // noticed below.
    doc().liftSelection({0, 0, 10, 10}, LiftSource::Image);
    doc().beginSelectionDrag(0, 0);
    doc().dragSelectionTo(5, 5);
    doc().endSelectionDrag();
    // Taken after the drag and before the paste, so the comparison covers what the failed command
    // did and nothing else.
    const Bitmap32 lifted = doc().selection().pixels;
    platform.clipboard = {{std::string(c.mimeType), c.dib}};
    frame.dispatchCommand(CommandId::Paste);
    ASSERT_EQ(platform.messages.size(), 1u) << c.what;
    // Tests the first character, which is the terminator when the case gives no text to compare.
    if (*c.message) {
      EXPECT_EQ(platform.messages[0].text, c.message) << c.what;
    }
    // The earlier selection still floats where it was dragged, and the image is untouched.
    ASSERT_TRUE(doc().hasSelection()) << c.what;
    EXPECT_EQ(doc().selection().rect(), (PixelRect{5, 5, 15, 15})) << c.what;
    EXPECT_EQ(doc().selection().pixels, lifted) << c.what;
    // The image still equals the original although the selection has moved, because neither the
    // hole nor the moved pixels are written until the selection is finished.
    EXPECT_EQ(doc().committed(), original) << c.what;
  }
}

TEST_F(SelectionFrameTest, PasteTakesAPngOrAnyPictureTheDesktopDecodes) {
  const Bitmap32 picture = NoisePicture(7, 5, 9);
  auto png = EncodePng(picture);
  ASSERT_TRUE(png.ok());
  platform.clipboard = {{"image/png", {png->bytes.begin(), png->bytes.end()}}};
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(doc().selection().pixels, picture);

  // Another program's PNG keeps its alpha, whatever the background colour.
  testing::PngSpec translucent = testing::SpecOf(3, 1, 8, 6);
  // Three RGBA pixels with alpha 255, 128 and 0. Full alpha must come out as a plain opaque pixel,
  // and the fully transparent one must keep its colour 70, 80, 90.
  translucent.samples = {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0};
  platform.clipboard = {{"image/png", testing::MakePng(translucent)}};
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(doc().selection().pixels.pixels,
            (LargeVector<uint32_t>{MakePixel(10, 20, 30), MakePixelWithAlpha(40, 50, 60, 128),
                                   MakePixelWithAlpha(70, 80, 90, 0)}));

  // The BMP form pastes opaque, as it always has, even with an alpha mask.
  testing::BmpSpec masked{.width = 1,
                          .height = 1,
                          .bitCount = 32,
                          .compression = kBiBitfields,
                          .headerSize = 124,
                          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000u},
                          .pixels = {30, 20, 10, 0}};
  // The pixel's alpha byte is 0, so honouring the alpha mask would make it fully transparent. The
  // expected result is the opaque colour 10, 20, 30.
  platform.clipboard = {{"image/bmp", testing::MakeBmp(masked)}};
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(doc().selection().pixels.pixels, (LargeVector<uint32_t>{MakePixel(10, 20, 30)}));

  // With no form on offer, Paste has to fall back to the picture that the desktop decodes itself.
  platform.clipboard.clear();
  platform.clipboardOtherPicture = NoisePicture(3, 3, 4);
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(doc().selection().pixels, *platform.clipboardOtherPicture);
}

// A file copied in a file manager arrives as a list of URIs; Paste opens the first local file
// of it as Open would, and names the file when it cannot.
TEST_F(SelectionFrameTest, PasteOfACopiedFileReadsItsPictureAndNamesItWhenItCannot) {
  testing::TestDirectory folder{"pict-copied-"};
  // Clipboard data is raw bytes, so the text is copied as it stands, without a terminating zero.
  auto form = [](const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  const Bitmap32 picture = NoisePicture(6, 4, 3);
  // The space in the name is deliberate: the URI below spells it %20, so Paste finds the file just
  // when it undoes the percent encoding.
  const std::string bmp = (folder.path() / "copied picture.bmp").string();
  ASSERT_TRUE(WriteFileAtomically(bmp, EncodeBmp(picture, 24)->bytes).ok());
  const std::string bmpUri = "file://" + (folder.path() / "copied%20picture.bmp").string();

  // Comments and another host's or the web's files are passed over.
  platform.clipboard = {{"text/uri-list", form("# copied\r\nhttp://example.org/a.png\r\n"
                                               "file://elsewhere/b.bmp\r\n" +
                                               bmpUri + "\r\n")}};
  frame.dispatchCommand(CommandId::Paste);
  ASSERT_TRUE(doc().hasSelection());
  EXPECT_EQ(doc().selection().pixels, picture);

  // GNOME's list says "copy" first; a PNG file keeps its alpha.
  testing::PngSpec translucent = testing::SpecOf(2, 1, 8, 6);
  translucent.samples = {10, 20, 30, 255, 40, 50, 60, 128};
  const std::string png = (folder.path() / "alpha.png").string();
  ASSERT_TRUE(WriteFileAtomically(png, testing::MakePng(translucent)).ok());
  // This list has no line end after its last entry, so the final URI must be accepted without one.
  platform.clipboard = {{"x-special/gnome-copied-files", form("copy\nfile://" + png)}};
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(doc().selection().pixels.pixels,
            (LargeVector<uint32_t>{MakePixel(10, 20, 30), MakePixelWithAlpha(40, 50, 60, 128)}));

  // A picture form beside the list is the picture the copying program meant.
  platform.clipboard = {{"image/png", testing::MakePng(translucent)},
                        {"text/uri-list", form(bmpUri + "\r\n")}};
  frame.dispatchCommand(CommandId::Paste);
  // The two candidates differ in width: the PNG is 2 pixels wide and the BMP file in the list is
  // 6.
  EXPECT_EQ(doc().selection().pixels.width, 2);

  struct Refused {
    std::string list;
    std::string message;
  };
  const std::string gone = (folder.path() / "gone.bmp").string();
  // The inner braces around the stream that writes this file close it, so its text is on disk
  // before Paste reads it.
  const std::string text = (folder.path() / "notes.txt").string();
  { std::ofstream(text) << "not a picture"; }
  // Three different ends: a local file that does not exist, a local file that is no picture, and a
  // list without any local file. The last names no file, because there was none to try.
  const Refused refused[] = {
      {"file://" + gone + "\r\n",
       "Pictorine cannot open \"" + gone + "\".\n\nNo such file or directory."},
      {"file://" + text + "\r\n",
       "Pictorine cannot open \"" + text +
           "\".\n\nThe file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture."},
      {"http://example.org/a.png\r\n", "The clipboard holds no picture."},
  };
  for (const Refused& r : refused) {
    // Leaves the frame holding its own copy, which Paste would normally take. Were that copy still
    // used after the list replaced it, the paste would succeed and no message would appear.
    frame.dispatchCommand(CommandId::SelectAll);
    frame.dispatchCommand(CommandId::Copy);  // then the list replaces our copy
    platform.clipboard = {{"text/uri-list", form(r.list)}};
    platform.messages.clear();
    frame.dispatchCommand(CommandId::Paste);
    ASSERT_EQ(platform.messages.size(), 1u) << r.list;
    EXPECT_EQ(platform.messages[0].text, r.message);
    // The selection that floated before the paste still does.
    EXPECT_TRUE(doc().hasSelection()) << r.list;
    EXPECT_EQ(doc().selection().rect(), (PixelRect{0, 0, doc().width(), doc().height()}));
  }
}

// Copy keeps the one copy of the selection and encodes nothing; a program that asks for a form
// gets it encoded then, and our own paste takes the held pixels, the same pixels the BMP and
// PNG forms give back.
TEST_F(SelectionFrameTest, CopyHoldsThePixelsAndEncodesAFormOnlyWhenAsked) {
  // The area is 37 by 29 pixels.
  doc().liftSelection({3, 4, 40, 33}, LiftSource::Image);
  const Bitmap32 lifted = doc().selection().pixels;
  frame.dispatchCommand(CommandId::Copy);
  ASSERT_TRUE(platform.copied);
  EXPECT_EQ(platform.copied->pixels(), lifted);
  // The order is part of the check, as vectors are compared element by element.
  EXPECT_EQ(platform.copied->mimeTypes(), (std::vector<std::string>{"image/bmp", "image/png"}));
  // The clipboard's copy stays as it was copied while the selection changes.
  frame.dispatchCommand(CommandId::FlipHorizontal);
  EXPECT_EQ(platform.copied->pixels(), lifted);

  auto fromBmp = DecodeClipboardBmp(platform.copiedForm("image/bmp"));
  ASSERT_TRUE(fromBmp.ok());
  EXPECT_EQ(fromBmp.value(), lifted);
  auto fromPng = DecodePng(platform.copiedForm("image/png"));
  ASSERT_TRUE(fromPng.ok());
  EXPECT_EQ(fromPng->pixels, lifted);
  // A form missing from the offered list is answered with an error, not with some other encoding.
  EXPECT_FALSE(platform.copied->encode("image/jpeg").ok());

  // The selection on screen is flipped by now. Getting `lifted` back shows that the paste took the
  // held pixels and not the current selection.
  frame.dispatchCommand(CommandId::Paste);
  EXPECT_EQ(doc().selection().pixels, lifted);
}

// A copy with transparency keeps it in the PNG form; the BMP form, which other programs read
// without alpha, is composed over the background colour.
TEST_F(SelectionFrameTest, CopyKeepsAlphaInThePngFormAndComposesTheBmpForm) {
  // With nothing selected the operand is the image itself, so the translucent pixels written
  // through it are in the image when the lift below takes them.
  Operand op = doc().selectOperand();
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x)
      op.pixels->at(x, y) = MakePixelWithAlpha(static_cast<uint32_t>(x * 12), 0,
                                               static_cast<uint32_t>(y * 12), 0x40 + x);
  doc().finishOperandInPlace(op);
  doc().liftSelection({0, 0, 20, 20}, LiftSource::Image);
  const Bitmap32 lifted = doc().selection().pixels;
  // Guards the rest of the test: if the alpha had been lost in the lift, the comparisons below
  // would pass without showing anything about transparency.
  ASSERT_TRUE(HasTransparency(lifted));
  frame.dispatchCommand(CommandId::Copy);
  ASSERT_TRUE(platform.copied);
  EXPECT_EQ(platform.copied->pixels(), lifted);

  const auto png = platform.copiedForm("image/png");
  const auto header = ReadPngHeaderFields(png);
  ASSERT_TRUE(header.has_value());
  // A PNG palette holds at most 256 colours. The 20 by 20 gradient gives red and blue steps of 12,
  // up to 228, so its 400 pixels all differ and cannot be stored as indexed.
  EXPECT_EQ(header->colourType, 6);  // RGBA: 400 colours counting alpha
  const auto encoded = EncodePng(lifted);
  ASSERT_TRUE(encoded.ok());
  EXPECT_EQ(png, std::vector<uint8_t>(encoded->bytes.begin(), encoded->bytes.end()));
  auto fromBmp = DecodeClipboardBmp(platform.copiedForm("image/bmp"));
  ASSERT_TRUE(fromBmp.ok());
  // The background is white here, so the expected BMP pixels are the lifted ones blended over
  // kWhite.
  EXPECT_EQ(fromBmp.value(), FlattenOver(lifted, kWhite).composed);
}

// A read the platform ends (an owner over the cap or silent, or the user's Escape) pastes
// nothing: the error is shown unless the user cancelled, and the progress text is gone.
TEST_F(SelectionFrameTest, APasteThatTheClipboardReadEndsLeavesNoSelection) {
  struct Case {
    Error failure;
    const char* message;
  };
  // The first size is 512 shifted by 20 bits, 536870912 bytes, shown to the user as 512 MB. A null
  // message marks the case in which no message box may appear.
  const Case cases[] = {
      {ClipboardTooLargeError(uint64_t{512} << 20),
       "The picture on the clipboard is larger than 512 MB, the most Pictorine pastes."},
      {ClipboardSilentError(), "The program that holds the clipboard did not answer."},
      {ClipboardStalledError(),
       "The program that holds the clipboard stopped sending its picture."},
      {ClipboardCancelledError(), nullptr},
  };
  for (const Case& c : cases) {
    // A fresh frame has no floating selection, so one found after the paste could have come just
    // from the failed read.
    SetUp();
    platform.messages.clear();
    platform.clipboardFailure = c.failure;
    frame.dispatchCommand(CommandId::Paste);
    EXPECT_FALSE(doc().hasSelection()) << c.failure.message;
    // Asserted before the text is read, as indexing an empty message list would be undefined.
    ASSERT_EQ(platform.messages.size(), c.message ? 1u : 0u) << c.failure.message;
    if (c.message) {
      EXPECT_EQ(platform.messages[0].text, c.message);
    }
    EXPECT_EQ(frame.statusBar().text(1), "");
    EXPECT_EQ(frame.statusBar().text(3), "0,0");  // the hot spot's part keeps its text
  }
}

// Every picture form, and the desktop's picture, is read with the cap of a file, a file
// manager's two lists of copied files with 1 MiB, and the bytes received so far show in the
// status bar while the read goes on.
TEST_F(SelectionFrameTest, PasteReadsEveryFormWithTheCapOfAFile) {
  // Answers each request with "not present", so Paste goes on through its whole list of forms. The
  // limits are stored in the order of the calls.
  struct Recording : testing::ScriptedPlatform {
    std::vector<uint64_t> limits;
    // Must be set before Paste is dispatched, since calling an empty std::function throws.
    std::function<void()> duringRead;
    Result<std::optional<std::vector<uint8_t>>> clipboardData(
        std::string_view, uint64_t limit, const ClipboardProgress& progress) override {
      limits.push_back(limit);
      // Progress is reported first and `duringRead` runs next, so the status bar is sampled while
      // the read is still open and before Paste clears the text.
      progress(uint64_t{70} << 20);
      duringRead();
      return std::optional<std::vector<uint8_t>>();
    }
    Result<std::optional<Bitmap32>> clipboardPicture(uint64_t limit,
                                                     const ClipboardProgress&) override {
      limits.push_back(limit);
      return std::optional<Bitmap32>();
    }
  };
  // Declared before the frame that uses it, so it is destroyed after that frame.
  Recording recording;
  MainFrame other{recording, ScreenMetrics{}};
  other.start();
  std::string shown;
  recording.duringRead = [&] { shown = other.statusBar().text(1); };
  other.dispatchCommand(CommandId::Paste);
  constexpr uint64_t kList = uint64_t{1} << 20;
  // Six reads in order: three picture forms, the two lists of copied files with the smaller limit,
  // and last the picture decoded by the desktop.
  EXPECT_EQ(recording.limits,
            (std::vector<uint64_t>{kMaxReadFileBytes, kMaxReadFileBytes, kMaxReadFileBytes, kList,
                                   kList, kMaxReadFileBytes}));
  EXPECT_EQ(shown, "Reading the clipboard: 70 MB so far. Esc cancels.");
  EXPECT_EQ(other.statusBar().text(1), "");
  ASSERT_EQ(recording.messages.size(), 1u);
  EXPECT_EQ(recording.messages[0].text, "The clipboard holds no picture.");
}

TEST_F(SelectionFrameTest, ImageOperationsChangeOnlyTheFloatingSelection) {
  // Four by three pixels: unequal sides make the quarter turn show in the size, which becomes 3 by
  // 4.
  doc().liftSelection({0, 0, 4, 3}, LiftSource::Image);
  const Bitmap32 lifted = doc().selection().pixels;
  const int before = undoCount();
  frame.dispatchCommand(CommandId::FlipHorizontal);
  frame.dispatchCommand(CommandId::Rotate90);
  EXPECT_EQ(doc().committed(), original);
  EXPECT_EQ(undoCount(), before);
  const FloatingSelection& s = doc().selection();
  ASSERT_EQ(std::make_pair(s.width(), s.height()), std::make_pair(3, 4));
  // Once changed, the selection no longer matches the pixels it was lifted from. Dropping its
  // origin makes finishing it write the result instead of treating it as an untouched lift.
  EXPECT_EQ(s.originX, kNotLifted);
  EXPECT_FALSE(s.fillHoleOnClear);
  // Flipped, then turned clockwise: the new top-right pixel is the old top-right pixel.
  EXPECT_EQ(s.pixels.at(2, 0), lifted.at(3, 0));
  // Finishing pastes the changed selection back even though it never moved: one step.
  frame.dispatchCommand(CommandId::SelectAll);
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_EQ(doc().committed().at(2, 0), lifted.at(3, 0));
}

TEST_F(SelectionFrameTest, UndoAndRepeatFirstFinishTheSelection) {
  doc().liftSelection({0, 0, 10, 10}, LiftSource::Image);
  frame.updateMenu(PopupId::Edit);
  // No edit has been made yet, so it is the floating selection that keeps Undo available.
  EXPECT_FALSE(frame.findMenuItem(CommandId::Undo)->greyed);
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_FALSE(doc().hasSelection());
  // The selection was neither moved nor changed, so finishing it has to leave the image equal to
  // the original.
  EXPECT_EQ(doc().committed(), original);
  doc().liftSelection({0, 0, 10, 10}, LiftSource::Image);
  frame.dispatchCommand(CommandId::Repeat);
  EXPECT_FALSE(doc().hasSelection());
}

TEST_F(SelectionFrameTest, TheEditMenuGreysWhatNeedsASelectionOrAPicture) {
  const CommandId needSelection[] = {CommandId::clearSelection, CommandId::Cut, CommandId::Copy,
                                     CommandId::CopyTo, CommandId::Crop};
  frame.updateMenu(PopupId::Edit);
  for (CommandId id : needSelection) EXPECT_TRUE(frame.findMenuItem(id)->greyed);
  // Nothing has been put on the clipboard yet. Paste From stays available below because it reads a
  // file instead.
  EXPECT_TRUE(frame.findMenuItem(CommandId::Paste)->greyed);
  EXPECT_FALSE(frame.findMenuItem(CommandId::SelectAll)->greyed);
  EXPECT_FALSE(frame.findMenuItem(CommandId::PasteFrom)->greyed);
  frame.dispatchCommand(CommandId::SelectAll);
  frame.dispatchCommand(CommandId::Copy);
  frame.updateMenu(PopupId::Edit);
  for (CommandId id : needSelection) EXPECT_FALSE(frame.findMenuItem(id)->greyed);
  // The Copy above is what makes Paste available: the frame's own copy counts as a picture on the
  // clipboard.
  EXPECT_FALSE(frame.findMenuItem(CommandId::Paste)->greyed);
}

TEST_F(SelectionFrameTest, AttributesSetsTheSizeAndRefusesWhatCannotBeBuilt) {
  const auto t = AttributesDialogTemplate();
  EXPECT_EQ(t.name, "ATTRIBUTES");
  EXPECT_EQ(t.caption, "Attributes");
  testing::ExpectControls(t, {
                                 {kIdStatic, ControlKind::GroupBox, "Attributes", 10, 10, 128, 42},
                                 {kIdStatic, ControlKind::Static, "Width", 31, 20, 32, 8},
                                 {kIdStatic, ControlKind::Static, "Height", 85, 20, 32, 8},
                                 {3072, ControlKind::Edit, "", 35, 32, 25, 12},
                                 {3073, ControlKind::Edit, "", 89, 32, 25, 12},
                                 {kIdOk, ControlKind::PushButton, "OK", 10, 60, 40, 14},
                                 {kIdCancel, ControlKind::PushButton, "Cancel", 98, 60, 40, 14},
                             });
  // The script is queued before the command, because the dialog runs it while the command is being
  // dispatched.
  platform.dialogScripts["ATTRIBUTES"].push_back([](FakeDialog& d) {
    EXPECT_EQ(d.itemText(3072), "100");
    EXPECT_EQ(d.itemText(3073), "80");
    d.type(3072, "-5");
    d.click(kIdOk);  // refused with a message, still open
    // The number is positive but too large for an image. This refusal produces the second of the
    // three messages, which is counted below but not compared.
    d.type(3072, "70000");
    d.click(kIdOk);
    d.type(3072, "0");
    d.click(kIdOk);  // refused with the same message
    // After three refusals the dialog must still accept a valid size: wider than the old 100 and
    // lower than the old 80, so one resize both extends and cuts the image.
    d.type(3072, "150");
    d.type(3073, "60");
    d.click(kIdOk);
  });
  frame.dispatchCommand(CommandId::Attributes);
  ASSERT_EQ(platform.messages.size(), 3u);
  EXPECT_EQ(platform.messages[0].text, "The width and the height must be positive whole numbers.");
  EXPECT_EQ(platform.messages[2].text, "The width and the height must be positive whole numbers.");
  ASSERT_EQ(std::make_pair(doc().width(), doc().height()), std::make_pair(150, 60));
  // Columns 0 to 99 keep their pixels in the 60 rows that remain, and columns 100 to 149 are
  // filled with the background.
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 150; ++x)
      ASSERT_EQ(doc().committed().at(x, y), x < 100 ? original.at(x, y) : kWhite);
}

TEST_F(SelectionFrameTest, ClearImageFillsWithTheBackgroundAndUndoBringsItBack) {
  frame.state().paletteColors[kPaletteBackground] = 0x000000FF;  // red, as ColorRef
  frame.dispatchCommand(CommandId::ClearImage);
  // A ColorRef has red in its low byte and a pixel word has it in bits 16 to 23, so 0x000000FF
  // must arrive as 0x00FF0000. Copying the number unchanged would paint blue.
  for (PixelWord p : doc().committed().pixels) ASSERT_EQ(p, 0x00FF0000u);
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_EQ(doc().committed(), original);
}

TEST_F(SelectionFrameTest, CropOfATextBoxDrawsItsTextIntoTheCroppedImage) {
  frame.state().paletteColors[kPaletteForeground] = 0x00FF0000;  // blue, as ColorRef
  // The box is 30 by 20 pixels, the size the image must have after the crop.
  doc().liftSelection({20, 20, 50, 40}, LiftSource::TextBox);
  frame.setSelectionText("abc");
  frame.dispatchCommand(CommandId::Crop);
  ASSERT_EQ(std::make_pair(doc().width(), doc().height()), std::make_pair(30, 20));
  ASSERT_EQ(platform.textsDrawn.size(), 1u);
  // The text box began at (20, 20) in the old image. Its text must be drawn relative to the
  // cropped image, whose corner is (0, 0).
  EXPECT_EQ(platform.textsDrawn[0].box, (PixelRect{0, 0, 30, 20}));
  EXPECT_EQ(doc().committed().at(2, 0), 0x000000FFu);  // the scripted platform's ink
  EXPECT_EQ(doc().committed().at(3, 0), kWhite);
  // The surface matches the committed image when nothing floats over it, so the text box is gone
  // and its text belongs to the image.
  EXPECT_EQ(doc().surface(), doc().committed());
}

TEST_F(SelectionFrameTest, CopyToWritesTheSelectionAndLeavesTheDocumentsName) {
  const std::string path = ::testing::TempDir() + "pict-copy-to.bmp";
  doc().liftSelection({10, 5, 17, 9}, LiftSource::Image);
  const Bitmap32 lifted = doc().selection().pixels;
  // The chooser's answer has to be queued before Copy To is dispatched, since the command asks for
  // it at once.
  platform.saveAnswers.push_back(FileDialogResult{path, 1});  // 32-bit bitmap
  frame.dispatchCommand(CommandId::CopyTo);
  EXPECT_TRUE(frame.copyToSelection());
  EXPECT_EQ(doc().fileName(), "");
  EXPECT_TRUE(doc().hasSelection());
  auto bytes = ReadWholeFile(path);
  ASSERT_TRUE(bytes.ok());
  auto written = DecodeBmp(*bytes);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(written->pixels, lifted);
  std::remove(path.c_str());
  // The chooser says what it does, and never proposes the picture's own file.
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].title, "Copy To");
  // The document has no file name, so the proposal falls back to this one.
  EXPECT_EQ(platform.saveRequests[0].fileName, "untitled");
}

// A name typed with another format's extension is written in that format, whatever filter was
// left chosen; the document's own save format stays.
TEST_F(SelectionFrameTest, CopyToWritesTheFormatTheTypedNameSays) {
  const std::string path = ::testing::TempDir() + "pict-copyto.png";
  doc().liftSelection({10, 5, 17, 9}, LiftSource::Image);
  const Bitmap32 lifted = doc().selection().pixels;
  // The chosen filter says 24-bit bitmap while the typed name ends in .png, so the two disagree on
  // purpose.
  platform.saveAnswers.push_back(FileDialogResult{path, FilterIndexOf(SaveFormat::Bitmap24)});
  frame.dispatchCommand(CommandId::CopyTo);
  auto bytes = ReadWholeFile(path);
  ASSERT_TRUE(bytes.ok());
  auto written = LoadPicture(*bytes, 0);
  ASSERT_TRUE(written.ok());
  // The kind comes from loading the written bytes, so it proves the real format of the file and
  // not just its extension.
  EXPECT_EQ(written->kind, ImageFileKind::Png);
  EXPECT_EQ(written->pixels, lifted);
  // Neither the PNG that was written nor the 24-bit filter that was chosen may become the
  // document's own format.
  EXPECT_EQ(frame.files().documentSaveFormat(), SaveFormat::Bitmap32);
  EXPECT_TRUE(platform.messages.empty());
  std::remove(path.c_str());
}

TEST_F(SelectionFrameTest, PasteFromMakesAnUnmovedSelectionWhoseClearFillsItsRectangle) {
  // An empty answer stands for the user closing the chooser without picking a file.
  platform.openAnswers.push_back(std::nullopt);
  frame.dispatchCommand(CommandId::PasteFrom);  // cancelled: nothing happens
  EXPECT_FALSE(doc().hasSelection());
  EXPECT_EQ(platform.openRequests.back().title, "Paste From");
  platform.openAnswers.push_back(FileDialogResult{"/nonexistent/dir/x.bmp", 1});
  frame.dispatchCommand(CommandId::PasteFrom);
  // One message after two attempts: the missing file reported itself and the cancelled chooser
  // reported nothing.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Pictorine cannot open \"/nonexistent/dir/x.bmp\".\n\nNo such file or directory.");
  EXPECT_FALSE(doc().hasSelection());

  const std::string path = ::testing::TempDir() + "pict-paste-from.bmp";
  const Bitmap32 picture = NoisePicture(6, 4, 3);
  ASSERT_TRUE(WriteFileAtomically(path, EncodeBmp(picture, 24)->bytes).ok());
  platform.openAnswers.push_back(FileDialogResult{path, 1});
  frame.dispatchCommand(CommandId::PasteFrom);
  ASSERT_TRUE(doc().hasSelection());
  EXPECT_EQ(doc().selection().pixels, picture);
  EXPECT_EQ(doc().selection().rect(), (PixelRect{0, 0, 6, 4}));
  // Unlike a picture pasted from the clipboard, whose Clear leaves the image alone, this selection
  // counts as lifted from where it lies, so Clear fills the area beneath it.
  frame.dispatchCommand(CommandId::clearSelection);
  // The rectangle is 6 by 4 at the corner, so (5, 3) is its last pixel and must be white, while
  // (6, 3) is just outside and keeps the original.
  EXPECT_EQ(doc().committed().at(5, 3), kWhite);
  EXPECT_EQ(doc().committed().at(6, 3), original.at(6, 3));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace pict
