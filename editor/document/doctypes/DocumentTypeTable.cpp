#include "editor/document/doctypes/DocumentTypeTable.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/doctypes/SyntaxPalette.h"
#include "editor/document/helpers/IniFile.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/paint/Painting.h"

namespace {

// The given extension cut to the three characters a type keeps.
std::string Cut(const char* extension) {
  return std::string(extension, strnlen(extension, DocumentType::kExtensionLength));
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const IniFile* OptionsIni() {
  const EditorOptions* options = EditorOptions::Instance();
  return options == nullptr ? nullptr : &options->Ini();
}

}  // namespace

DocumentTypeTable::DocumentTypeTable() : DocumentTypeTable(OptionsIni()) {}

DocumentTypeTable::DocumentTypeTable(const IniFile* ini)
    : ini_(ini),
      defaultTokenizer_(std::make_unique<SyntaxTokenizer>(slotColors_.data(), false)),
      palette_(SyntaxPalette::Create()) {
  loaded_.reserve(11);
  ReadColors();
  BuildPaletteEntries();
}

DocumentTypeTable::~DocumentTypeTable() { WriteColors(); }

SyntaxTokenizer* DocumentTypeTable::Find(const char* extension) {
  if (extension == nullptr || *extension == '\0') return defaultTokenizer_.get();
  const std::string wanted = Cut(extension);
  for (const auto& type : loaded_)
    if (strcasecmp(type->Extension(), wanted.c_str()) == 0) return type.get();
  const std::string path = ProfilePath(wanted.c_str());
  if (!FileExists(path)) return defaultTokenizer_.get();
  auto type = std::make_unique<SyntaxTokenizer>(slotColors_.data(), false);
  type->Load(path.c_str());
  // A failed load, or a record naming another extension, must still be found
  // next time, or every call would load the profile once more.
  if (strcasecmp(type->Extension(), wanted.c_str()) != 0) type->SetExtension(wanted.c_str());
  loaded_.push_back(std::move(type));
  return loaded_.back().get();
}

void DocumentTypeTable::Remove(const char* extension) {
  if (extension == nullptr) return;
  const std::string wanted = Cut(extension);
  const auto found = std::find_if(loaded_.begin(), loaded_.end(), [&wanted](const auto& type) {
    return strcasecmp(type->Extension(), wanted.c_str()) == 0;
  });
  if (found == loaded_.end()) return;
  retired_.push_back(std::move(*found));
  loaded_.erase(found);
}

void DocumentTypeTable::ReadColors() {
  for (int slot = 0; slot < ColorSchemes::kElements; ++slot) {
    const int element = ColorSchemes::kElementOfSlot[slot];
    const int classic = ColorSchemes::kPresets[ColorSchemes::kClassic][slot];
    const int value = ini_ == nullptr
                          ? classic
                          : ini_->ReadInt(kSection, ColorSchemes::kIniKeys[element], classic);
    colorTable_[element] = std::clamp(value, 0, SyntaxPalette::kEntries - 1);
  }
}

void DocumentTypeTable::WriteColors() const {
  if (ini_ == nullptr) return;
  for (int element : ColorSchemes::kWriteOrder)
    ini_->WriteInt(kSection, ColorSchemes::kIniKeys[element], colorTable_[element]);
}

void DocumentTypeTable::BuildPaletteEntries() {
  for (int slot = 0; slot < SyntaxTokenizer::kSlotCount; ++slot)
    slotColors_[slot] = win::PALETTEINDEX(static_cast<win::WORD>(ColorOfSlot(slot)));
}

void DocumentTypeTable::SetColor(int slot, int paletteIndex) {
  if (slot < 0 || slot >= SyntaxTokenizer::kSlotCount) return;
  colorTable_[ColorSchemes::kElementOfSlot[slot]] =
      std::clamp(paletteIndex, 0, SyntaxPalette::kEntries - 1);
  slotColors_[slot] = win::PALETTEINDEX(static_cast<win::WORD>(ColorOfSlot(slot)));
}

int DocumentTypeTable::ColorOfSlot(int slot) const {
  if (slot < 0 || slot >= SyntaxTokenizer::kSlotCount) return 0;
  return colorTable_[ColorSchemes::kElementOfSlot[slot]];
}

void DocumentTypeTable::ApplyScheme(ColorPair (&out)[ColorSchemes::kElements], int scheme) const {
  for (int slot = 0; slot < ColorSchemes::kElements; ++slot) {
    int index = 0;
    if (scheme == ColorSchemes::kUserDefined)
      index = ColorOfSlot(slot);
    else if (scheme >= 0 && scheme < ColorSchemes::kUserDefined)
      index = ColorSchemes::kPresets[scheme][slot];
    else
      index = ColorSchemes::kPresets[ColorSchemes::kClassic][slot];
    out[slot] = {index, index};
  }
}

void DocumentTypeTable::PaletteDeleter::operator()(win::HPALETTE palette) const {
  win::DeleteObject(palette);
}

win::HPALETTE DocumentTypeTable::SelectPalette(win::HDC dc, win::HPALETTE palette) {
  return win::SelectPalette(dc, palette, win::FALSE);
}

win::HPALETTE DocumentTypeTable::SelectPalette(win::HWND window, win::HPALETTE palette) {
  win::HDC dc = win::GetDC(window);
  win::HPALETTE before = SelectPalette(dc, palette);
  win::ReleaseDC(window, dc);
  return before;
}

win::HPALETTE DocumentTypeTable::RealizeInWindow(win::HWND window) const {
  win::HDC dc = win::GetDC(window);
  win::HPALETTE before = RealizeInDC(dc);
  win::ReleaseDC(window, dc);
  return before;
}

win::HPALETTE DocumentTypeTable::RealizeInDC(win::HDC dc) const {
  win::HPALETTE before = SelectPalette(dc, palette_.get());
  win::RealizePalette(dc);
  return before;
}
