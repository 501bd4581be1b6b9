#pragma once
// The options that loading, saving and pasting read.

#include <string>

struct DocumentSettings {
  int fileRead = 1;   // 0: lines end in CR LF, 1: in LF
  int fileWrite = 1;  // the same for writing
  bool oemRead = false;
  bool oemWrite = false;
  bool fileTrim = false;  // an empty last line gets no line end
  bool insertAfterCursor = false;
  bool briefCursor = false;
  std::string backupFolder;  // with its trailing '/'; empty when there is none
};

// The settings installed, else those of the program's options object, else
// the option defaults.
DocumentSettings CurrentDocumentSettings();

// Installs settings that take the place of the options object (tests; null
// goes back). The object must outlive its installation.
void InstallDocumentSettings(const DocumentSettings* settings);
