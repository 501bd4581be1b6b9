// The program's registry of document types (one tokenizer per extension with
// a profile, a default one for the rest) and its syntax colours.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/document/doctypes/ColorSchemes.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "platform/win/Types.h"

class IniFile;

// One colour of a preset scheme for the Colour Options dialog; both equal.
struct ColorPair {
  int first = 0;
  int second = 0;
};

class DocumentTypeTable {
 public:
  static constexpr const char* kSection = "Color Table";

  // Reads the colours from the options object's INI file, when there is one.
  DocumentTypeTable();
  // Reads and writes the colours in ini (none: defaults, nothing written).
  explicit DocumentTypeTable(const IniFile* ini);
  DocumentTypeTable(const DocumentTypeTable&) = delete;
  DocumentTypeTable& operator=(const DocumentTypeTable&) = delete;
  // Writes the colours back.
  virtual ~DocumentTypeTable();

  // The tokenizer for files with the extension; never none.
  SyntaxTokenizer* Find(const char* extension);
  // Drops the loaded type of the extension, so the next Find reads its
  // profile again. Documents may still point at it, so it lives on, unused,
  // until the table goes.
  void Remove(const char* extension);
  SyntaxTokenizer* DefaultTokenizer() { return defaultTokenizer_.get(); }
  int LoadedCount() const { return static_cast<int>(loaded_.size()); }

  void ReadColors();
  void WriteColors() const;
  void BuildPaletteEntries();
  void SetColor(int slot, int paletteIndex);
  // The palette index of a slot.
  int ColorOfSlot(int slot) const;
  const std::uint32_t* SlotColors() const { return slotColors_.data(); }
  void ApplyScheme(ColorPair (&out)[ColorSchemes::kElements], int scheme) const;

  win::HPALETTE Palette() const { return palette_.get(); }
  // Select a palette as a foreground palette; the one selected before.
  static win::HPALETTE SelectPalette(win::HDC dc, win::HPALETTE palette);
  static win::HPALETTE SelectPalette(win::HWND window, win::HPALETTE palette);
  // Select the table's palette and realize it; the palette selected before,
  // which the caller selects back. On a true-colour display realizing maps
  // nothing; palette-relative colours resolve through the selected palette.
  win::HPALETTE RealizeInWindow(win::HWND window) const;
  win::HPALETTE RealizeInDC(win::HDC dc) const;

 private:
  const IniFile* ini_;
  std::array<int, ColorSchemes::kElements> colorTable_{};  // INI order
  std::array<std::uint32_t, SyntaxTokenizer::kSlotCount> slotColors_{};
  std::unique_ptr<SyntaxTokenizer> defaultTokenizer_;
  struct PaletteDeleter {
    void operator()(win::HPALETTE palette) const;
  };
  std::unique_ptr<win::HPALETTE__, PaletteDeleter> palette_;
  std::vector<std::unique_ptr<SyntaxTokenizer>> loaded_;
  std::vector<std::unique_ptr<SyntaxTokenizer>> retired_;
};
