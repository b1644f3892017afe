// The interface in German, French and Spanish: menus, dialogs, messages that name a file and
// the status bar's notes come from the catalogues, whole, with the file name in its place.

#include <gtest/gtest.h>

#include <string>

#include "app/command_ids.h"
#include "app/dialogs/file_count_dialog.h"
#include "app/dialogs/jpeg_dialog.h"
#include "app/main_frame.h"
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
};

const Expected kLanguages[] = {
    {Language::English, "&File", "&Image", "JPEG Settings", "Icons/Cursors/GIFs",
     "Pictorine cannot open %1.\n\nThe file is no longer there, and leaves the recent pictures.",
     "Copy To", "untitled", "Bitmap 24bpp"},
    {Language::German, "&Datei", "B&ild", "JPEG-Einstellungen", "Symbole/Mauszeiger/GIFs",
     "Pictorine kann %1 nicht öffnen.\n\nDie Datei ist nicht mehr vorhanden und wird aus den "
     "zuletzt geöffneten Bildern entfernt.",
     "Kopieren nach", "unbenannt", "Bitmap 24 Bit/Pixel"},
    {Language::French, "&Fichier", "&Image", "Paramètres JPEG", "Icônes/curseurs/GIF",
     "Pictorine ne peut pas ouvrir %1.\n\nLe fichier n’existe plus et quitte la liste des images "
     "récentes.",
     "Copier vers", "sans titre", "Bitmap 24 bits/pixel"},
    {Language::Spanish, "&Archivo", "&Imagen", "Opciones de JPEG", "Iconos/cursores/GIF",
     "Pictorine no puede abrir %1.\n\nEl archivo ya no existe y se quita de las imágenes "
     "recientes.",
     "Copiar a", "sin título", "Mapa de bits de 24 bits/píxel"},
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

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedInterfaceTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           return std::string(LanguageCode(info.param.language));
                         });

}  // namespace
}  // namespace pict
