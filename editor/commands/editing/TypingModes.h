// Text settings changed for the length of one command: typing that must insert whatever
// the insert mode, and tabs forced on or off.
#pragma once

#include "editor/document/text/TextSettings.h"

class TypingModeScope : public TextSettings {
 public:
  enum Tabs { kKeepTabs, kTabsOn, kTabsOff };

  TypingModeScope(bool forceInsert, Tabs tabs)
      : outer_(CurrentTextSettings()), forceInsert_(forceInsert), tabs_(tabs) {
    InstallTextSettings(this);
  }
  ~TypingModeScope() override { InstallTextSettings(&outer_); }
  TypingModeScope(const TypingModeScope&) = delete;
  TypingModeScope& operator=(const TypingModeScope&) = delete;

  int TabSize() const override { return outer_.TabSize(); }
  bool InsertMode() const override { return forceInsert_ || outer_.InsertMode(); }
  bool UseTabs() const override { return tabs_ == kKeepTabs ? outer_.UseTabs() : tabs_ == kTabsOn; }

 private:
  const TextSettings& outer_;
  bool forceInsert_;
  Tabs tabs_;
};
