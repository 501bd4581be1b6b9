/*
 * Lets the user give a palette colour to each syntax element in a working copy, pairs_, which
 * reaches the document type table only through Update. The constructor binds the events, fills the
 * lists and then runs the dialog itself, so the caller has nothing left to start. Picking an
 * element moves the colour list to that element's colour, picking a colour stores it in the
 * selected element, and picking a scheme overwrites the working copy.
 */
#include "editor/shell/editdialogs/options/ColorOptionsDialog.h"

#include <string>

#include "editor/shell/editdialogs/DialogFrame.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/Resources.h"

namespace {

constexpr int kFirstElementName = 900;
constexpr int kFirstColorName = 850;
constexpr int kNameLength = 25;

// The buffer starts as an empty string, so a load that writes nothing yields an empty name. It has
// room for 25 characters and the terminator.
std::string LoadName(int id) {
  char text[kNameLength + 1] = "";
  win::LoadString(kit::Application::Current() ? kit::Application::Current()->Instance() : nullptr,
                  static_cast<win::UINT>(id), text, sizeof text);
  return text;
}

}  // namespace

ColorOptionsDialog::ColorOptionsDialog(DialogFrame& frame)
    : HelpDialog(frame.DialogOwner(), kResource, kHelpId, true),
      table_(frame.DocumentTypes()),
      schemes_(this, 1404),
      colors_(this, 1403),
      elements_(this, 1402),
      update_(this, 91) {
  elements_.BindSelectionChange(this, &ColorOptionsDialog::OnElementSelected);
  colors_.BindSelectionChange(this, &ColorOptionsDialog::OnColorSelected);
  schemes_.BindSelectionChange(this, &ColorOptionsDialog::OnSchemeSelected);
  update_.BindClick(this, &ColorOptionsDialog::OnUpdateClicked);
  FillLists();
  RunModal();
}

ColorOptionsDialog::~ColorOptionsDialog() = default;

void ColorOptionsDialog::FillLists() {
  schemes_.Clear();
  for (int scheme = 0; scheme < ColorSchemes::kSchemes; ++scheme)
    schemes_.Add(LoadName(ColorSchemes::kFirstNameId + scheme).c_str());
  schemes_.Select(ColorSchemes::kUserDefined);
  elements_.Clear();
  for (int element = 0; element < ColorSchemes::kElements; ++element)
    elements_.Add(LoadName(kFirstElementName + element).c_str());
  // Must run before ShowElementColor below, which reads pairs_.
  if (table_) table_->ApplyScheme(pairs_, ColorSchemes::kUserDefined);
  colors_.Clear();
  colors_.SetTable(table_);
  for (int index = 0; index < kColors; ++index) {
    // A blank before the name, as the list shows it beside the swatch.
    const std::string text = " " + LoadName(kFirstColorName + index).substr(0, 28);
    const int item = colors_.Add(text.c_str());
    // The item carries its palette index for OnColorSelected, while ShowElementColor selects by
    // position. Both agree as long as the items stand in palette order.
    colors_.SetItemData(item, index);
  }
  elements_.Select(0);
  ShowElementColor();
}

void ColorOptionsDialog::ShowElementColor() {
  const int element = elements_.Selection();
  if (element >= 0 && element < ColorSchemes::kElements) colors_.Select(pairs_[element].first);
}

win::LRESULT ColorOptionsDialog::OnElementSelected(const kit::Event&) {
  ShowElementColor();
  return 1;
}

win::LRESULT ColorOptionsDialog::OnColorSelected(const kit::Event&) {
  const int color = colors_.Selection();
  const int element = elements_.Selection();
  if (color >= 0 && element >= 0 && element < ColorSchemes::kElements)
    pairs_[element].first = static_cast<int>(colors_.ItemData(color));
  return 1;
}

win::LRESULT ColorOptionsDialog::OnSchemeSelected(const kit::Event&) {
  const int scheme = schemes_.Selection();
  // Schemes are added in number order, so the list position is the scheme number.
  if (table_ && scheme >= 0) table_->ApplyScheme(pairs_, scheme);
  elements_.Select(0);
  ShowElementColor();
  return 1;
}

win::LRESULT ColorOptionsDialog::OnUpdateClicked(const kit::Event&) {
  Apply();
  return 1;
}

// Without a table nothing is written, but the dialog still closes with result 1.
void ColorOptionsDialog::Apply() {
  if (table_)
    for (int element = 0; element < ColorSchemes::kElements; ++element)
      table_->SetColor(element, pairs_[element].first);
  EndDialog(1);
}
