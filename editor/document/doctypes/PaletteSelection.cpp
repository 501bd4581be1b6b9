#include "editor/document/doctypes/PaletteSelection.h"

#include <map>

namespace {
std::map<PaletteTarget, const ColorPalette*>& Selections() {
  static std::map<PaletteTarget, const ColorPalette*> selections;
  return selections;
}
}  // namespace

const ColorPalette* SelectPaletteInto(PaletteTarget target, const ColorPalette* palette) {
  auto& selections = Selections();
  const ColorPalette* before = SelectedPalette(target);
  if (palette == nullptr)
    selections.erase(target);
  else
    selections[target] = palette;
  return before;
}

const ColorPalette* SelectedPalette(PaletteTarget target) {
  const auto& selections = Selections();
  const auto found = selections.find(target);
  return found == selections.end() ? nullptr : found->second;
}
