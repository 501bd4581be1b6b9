// Colour Options: one of the 16 palette colours for each of the ten syntax colour elements,
// one by one or from a preset scheme. Only Update writes the colour table.
#pragma once

#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "editor/shell/editdialogs/options/ColorListBox.h"
#include "platform/kit/ComboBox.h"
#include "platform/kit/Control.h"

class DialogFrame;

class ColorOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 1400;
  static constexpr int kHelpId = 63;
  static constexpr int kColors = 16;

  // Runs modally; Result() is 1 after Update.
  explicit ColorOptionsDialog(DialogFrame& frame);
  ~ColorOptionsDialog() override;

 private:
  win::LRESULT OnElementSelected(const kit::Event&);
  win::LRESULT OnColorSelected(const kit::Event&);
  win::LRESULT OnSchemeSelected(const kit::Event&);
  win::LRESULT OnUpdateClicked(const kit::Event&);
  void FillLists();
  void ShowElementColor();
  void Apply();

  DocumentTypeTable* table_;
  kit::ComboBox schemes_;
  ColorListBox colors_;
  kit::ListBox elements_;
  kit::Button update_;
  ColorPair pairs_[ColorSchemes::kElements];
};
