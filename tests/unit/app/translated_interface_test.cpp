// The interface in German, French and Spanish: menus, dialogs, messages that name a file and
// the status bar's notes come from the catalogues, whole, with the file name in its place.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "app/command_ids.h"
#include "app/dialogs/file_count_dialog.h"
#include "app/dialogs/jpeg_dialog.h"
#include "app/main_frame.h"
#include "app/panels/tool_names.h"
#include "app/panels/tool_panel.h"
#include "core/translation.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"
#include "support/test_directory.h"

namespace pict {
namespace {

struct Expected {
  Language language;
  const char* fileMenu;
  const char* imageMenu;
  const char* jpegCaption;
  const char* fileCountCaption;
  const char* openFailure;  // %1 is the quoted path
  const char* copyToTitle;
  const char* untitled;
  const char* bitmap24Filter;
  const char* roundedRectangleTool;
  const char* lineWidthTip;
  const char* backslashBrushTip;
  const char* negativeWidthFailure;  // %1 is the quoted path
};

const Expected kLanguages[] = {
    {Language::English, "&File", "&Image", "JPEG Settings", "Icons/Cursors/GIFs",
     "Pictorine cannot open %1.\n\nThe file is no longer there, and leaves the recent pictures.",
     "Copy To", "untitled", "Bitmap 24bpp", "Rounded Rectangle", "Line width 3",
     "Backslash brush 5",
     "Pictorine cannot open %1.\n\nThe BMP file is damaged (its width is negative)."},
    {Language::German, "&Datei", "B&ild", "JPEG-Einstellungen", "Symbole/Mauszeiger/GIFs",
     "Pictorine kann %1 nicht öffnen.\n\nDie Datei ist nicht mehr vorhanden und wird aus den "
     "zuletzt geöffneten Bildern entfernt.",
     "Kopieren nach", "unbenannt", "Bitmap 24 Bit/Pixel", "Abgerundetes Rechteck", "Linienbreite 3",
     "Pinsel Rückstrich 5",
     "Pictorine kann %1 nicht öffnen.\n\nDie BMP-Datei ist beschädigt (die Breite ist negativ)."},
    {Language::French, "&Fichier", "&Image", "Paramètres JPEG", "Icônes/curseurs/GIF",
     "Pictorine ne peut pas ouvrir %1.\n\nLe fichier n’existe plus et quitte la liste des images "
     "récentes.",
     "Copier vers", "sans titre", "Bitmap 24 bits/pixel", "Rectangle arrondi",
     "Épaisseur de trait 3", "Pinceau barre oblique inverse 5",
     "Pictorine ne peut pas ouvrir %1.\n\nLe fichier BMP est endommagé (sa largeur est "
     "négative)."},
    {Language::Spanish, "&Archivo", "&Imagen", "Opciones de JPEG", "Iconos/cursores/GIF",
     "Pictorine no puede abrir %1.\n\nEl archivo ya no existe y se quita de las imágenes "
     "recientes.",
     "Copiar a", "sin título", "Mapa de bits de 24 bits/píxel", "Rectángulo redondeado",
     "Grosor de línea 3", "Pincel barra invertida 5",
     "Pictorine no puede abrir %1.\n\nEl archivo BMP está dañado (su ancho es negativo)."},
};

class TranslatedInterfaceTest : public ::testing::TestWithParam<Expected> {
 protected:
  void SetUp() override { SetLanguage(GetParam().language); }
  void TearDown() override { SetLanguage(Language::English); }
};

TEST_P(TranslatedInterfaceTest, MenusDialogsAndMessagesSpeakTheLanguage) {
  const Expected& e = GetParam();
  const std::vector<MenuEntry> menu = BuiltMenuLayout();
  EXPECT_EQ(menu.at(0).text, e.fileMenu);
  EXPECT_EQ(menu.at(2).text, e.imageMenu);
  EXPECT_EQ(JpegDialogTemplate().caption, e.jpegCaption);
  // Built anew for each language, not kept from the first one asked for.
  EXPECT_EQ(FileCountDialogTemplate().caption, e.fileCountCaption);

  testing::TestDirectory folder{"pict-language-"};
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  testing::StartFrame(frame);
  const std::string gone = (folder.path() / "gone.bmp").string();
  frame.openRecentFile(gone);
  frame.pumpMessages();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, Substitute(e.openFailure, {"\"" + gone + "\""}));

  // Copy To's chooser proposes "untitled" in the language too.
  frame.dispatchCommand(CommandId::SelectAll);
  platform.saveAnswers.push_back(std::nullopt);  // cancelled
  frame.dispatchCommand(CommandId::CopyTo);
  frame.pumpMessages();
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].title, e.copyToTitle);
  EXPECT_EQ(platform.saveRequests[0].fileName, e.untitled);
  EXPECT_EQ(platform.saveRequests[0].filters.at(1).description, e.bitmap24Filter);
}

// A bitmap whose header gives a width of -4: the reader refuses it with a reason whose
// pattern and whose inner clause are translated apart and joined in the language's order.
std::string NegativeWidthBmp() {
  std::string bytes(54, '\0');
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);
  put32(10, 54);          // pixel data offset
  put32(14, 40);          // info header size
  put32(18, 0xFFFFFFFC);  // width -4
  put32(22, 4);
  bytes[26] = 1;   // planes
  bytes[28] = 24;  // bits per pixel
  return bytes;
}

TEST_P(TranslatedInterfaceTest, ToolTipsAndReadersReasonsSpeakTheLanguage) {
  const Expected& e = GetParam();
  EXPECT_EQ(ToolName(ToolId::RoundedRectangle), e.roundedRectangleTool);
  EXPECT_EQ(OptionCellTip(OptionPanel::LineWidth, 3), e.lineWidthTip);
  // The brush cell is found by what it sets, not by its place in the grid.
  ToolState state;
  uint32_t backslash5 = 0;
  for (uint32_t id = 0; id < 13; ++id) {
    SetBrushFromCell(state, id);
    if (state.brushShape == BrushShape::Backslash && state.brushSize == 5) backslash5 = id;
  }
  EXPECT_EQ(OptionCellTip(OptionPanel::Brush, backslash5), e.backslashBrushTip);

  testing::TestDirectory folder{"pict-language-"};
  const std::string damaged = (folder.path() / "wide.bmp").string();
  std::ofstream(damaged, std::ios::binary) << NegativeWidthBmp();
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  testing::StartFrame(frame);
  frame.openRecentFile(damaged);
  frame.pumpMessages();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, Substitute(e.negativeWidthFailure, {"\"" + damaged + "\""}));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedInterfaceTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           return std::string(LanguageCode(info.param.language));
                         });

}  // namespace
}  // namespace pict
