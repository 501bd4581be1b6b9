// The User Input dialogs through which a macro script asks the user for one value
// (dialog 4100) or two (dialog 4200).
#pragma once

#include <memory>
#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class UserInputDialog : public HelpDialog {
 public:
  static constexpr int kOneInput = 4100;
  static constexpr int kTwoInputs = 4200;
  static constexpr int kHelpId = 86;
  static constexpr int kPrompt = 4101;
  static constexpr int kField = 4102;
  static constexpr int kFieldLimit = 121;

  // With kOneInput it runs modally at once; with another resource it is only built (the
  // base of UserInputDialog2). A null or empty prompt leaves its field disabled.
  UserInputDialog(win::HWND owner, const char* prompt, int resourceId = kOneInput);
  ~UserInputDialog() override;

  // The entered text after OK; empty after Cancel.
  const std::string& Text() const { return text_; }
  bool Accepted() const { return accepted_; }

 protected:
  virtual void OnOK();
  int OnOk() override;
  void Run();

  std::string text_;
  bool accepted_ = false;
  std::unique_ptr<kit::Button> ok_;
  std::unique_ptr<kit::StaticText> prompt_;
  std::unique_ptr<kit::Edit> field_;
};

class UserInputDialog2 : public UserInputDialog {
 public:
  static constexpr int kPrompt2 = 4201;
  static constexpr int kField2 = 4202;

  // Builds on resource 4200 and runs modally.
  UserInputDialog2(win::HWND owner, const char* prompt1, const char* prompt2);
  ~UserInputDialog2() override;

  const std::string& Text2() const { return text2_; }

 protected:
  void OnOK() override;

 private:
  std::string text2_;
  std::unique_ptr<kit::StaticText> prompt2_;
  std::unique_ptr<kit::Edit> field2_;
};
