#include "editor/document/text/DocumentSettings.h"

#include "editor/document/options/EditorOptions.h"
#include "tests/editor/document/helpers/HelpersFixture.h"

namespace {

class DocumentSettingsTest : public HelpersFixture {};

TEST_F(DocumentSettingsTest, TheOptionsObjectUnlessSettingsAreInstalled) {
  EXPECT_EQ(CurrentDocumentSettings().fileWrite, 1);  // the defaults without options
  EXPECT_EQ(CurrentDocumentSettings().backupFolder, "");
  {
    EditorOptions options(ProgramIn("prog"));
    options.unixRead = 0;
    options.unixWrite = 0;
    options.oemRead = 1;
    options.fileTrim = 1;
    options.insertAfterCursor = 1;
    const DocumentSettings settings = CurrentDocumentSettings();
    EXPECT_EQ(settings.fileRead, 0);
    EXPECT_EQ(settings.fileWrite, 0);
    EXPECT_TRUE(settings.oemRead);
    EXPECT_FALSE(settings.oemWrite);
    EXPECT_TRUE(settings.fileTrim);
    EXPECT_TRUE(settings.insertAfterCursor);
    EXPECT_EQ(settings.backupFolder, options.Folder(EditorOptions::kBackupFolder)->Text());
    EXPECT_EQ(settings.backupFolder.substr(settings.backupFolder.size() - 8), "qbackup/");

    DocumentSettings mine;
    mine.fileWrite = 1;
    InstallDocumentSettings(&mine);
    EXPECT_EQ(CurrentDocumentSettings().fileWrite, 1);
    InstallDocumentSettings(nullptr);
  }
  EXPECT_EQ(CurrentDocumentSettings().fileRead, 1);
}

}  // namespace
