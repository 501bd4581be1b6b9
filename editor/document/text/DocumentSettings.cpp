#include "editor/document/text/DocumentSettings.h"

#include "editor/document/options/EditorOptions.h"

namespace {
const DocumentSettings* installed = nullptr;
}

DocumentSettings CurrentDocumentSettings() {
  if (installed) return *installed;
  DocumentSettings settings;
  const EditorOptions* options = EditorOptions::Instance();
  if (!options) return settings;
  settings.fileRead = options->unixRead ? 1 : 0;
  settings.fileWrite = options->unixWrite ? 1 : 0;
  settings.oemRead = options->oemRead != 0;
  settings.oemWrite = options->oemWrite != 0;
  settings.fileTrim = options->fileTrim != 0;
  settings.insertAfterCursor = options->insertAfterCursor != 0;
  settings.briefCursor = options->briefCursor != 0;
  if (const DynString* folder = options->Folder(EditorOptions::kBackupFolder))
    settings.backupFolder = folder->Text();
  return settings;
}

void InstallDocumentSettings(const DocumentSettings* settings) { installed = settings; }
