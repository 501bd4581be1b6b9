#pragma once
// Spell Options: the rule options and the main dictionary, chosen among the dictionary files
// of the qSpell folder (and the one installed with the program). OK writes the section
// Spelling when something was changed.

#include <string>
#include <vector>

#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"

class MainStatusBar;
class SpellChecker;

class SpellOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3800;
  static constexpr int kHelpId = 83;

  SpellOptionsDialog(kit::Window* owner, SpellChecker& checker, MainStatusBar* statusBar);
  // Runs modally; true when OK was pressed after a change.
  bool Run();
  bool Changed() const { return result_; }

  // The stored name of a dictionary file; false (reported by the error convention) when the
  // file cannot be opened or is not a dictionary.
  static bool ReadDictionaryName(const std::string& path, std::string& name,
                                 MainStatusBar* statusBar);

 protected:
  int OnCommand(int id) override;
  int OnOk() override;
  int OnCancel() override;

 private:
  struct Entry {
    std::string fileName;
    std::string name;
  };
  void FillList();
  void InitValues();
  void SetAsDefault();
  win::LRESULT OnSelect(const kit::Event&);
  win::LRESULT OnDoubleClick(const kit::Event&);
  win::LRESULT OnBoxClicked(const kit::Event&);

  MainStatusBar* statusBar_;
  SpellChecker& checker_;
  kit::CheckBox capitals_{this, 3905};
  kit::CheckBox numbers_{this, 3804};
  kit::CheckBox html_{this, 3909};
  kit::CheckBox character_{this, 3803};
  kit::CheckBox english_{this, 3907};
  kit::CheckBox underscore_{this, 3908};
  kit::Button setDefault_{this, 3802};
  DeletableList list_{this, 3906};
  std::vector<Entry> entries_;  // the list's item data: an index into these
  bool changed_ = false;
  int chosen_ = -1;
  bool result_ = false;
};
