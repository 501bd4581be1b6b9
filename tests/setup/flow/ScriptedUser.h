// The user of the installer's tests: answers each modal dialog as it comes up, from the
// program's idle passes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/Application.h"
#include "platform/kit/EventHandler.h"
#include "platform/win/Gui.h"

namespace setuptest {

inline std::string ItemText(win::HWND dialog, int id) {
  char text[512] = {};
  win::GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// One answer to a dialog: the dialog holding `item` gets `act`.
struct DialogStep {
  int item;
  std::function<void(win::HWND)> act;
};

inline void Type(win::HWND dialog, int item, const std::string& text) {
  win::SetDlgItemTextA(dialog, item, text.c_str());
}

inline void Press(win::HWND dialog, int button) {
  win::PostMessageA(dialog, win::WM_COMMAND, static_cast<win::WPARAM>(button), 0);
}

// Answers the installer's modal dialogs as they come up, from the program's idle passes. An
// idle pass comes only once the queue is empty, so the answer before has been taken by then.
class ScriptedUser : public kit::EventHandler {
 public:
  ScriptedUser(kit::Application& app, std::vector<DialogStep> steps)
      : app_(app), steps_(steps.begin(), steps.end()), start_(std::chrono::steady_clock::now()) {
    app_.AddIdleHandler(this, &ScriptedUser::OnIdle);
  }
  ~ScriptedUser() override { app_.RemoveIdleHandler(this, &ScriptedUser::OnIdle); }
  bool Done() const { return steps_.empty(); }

 private:
  void OnIdle() {
    win::HWND dialog = kit::Application::ActiveDialog();
    if (!dialog || !win::IsWindowVisible(dialog)) return;
    bool asking = win::GetDlgItem(dialog, 201) || win::GetDlgItem(dialog, 205);
    if (!asking) return;
    if (steps_.empty() || !win::GetDlgItem(dialog, steps_.front().item) ||
        std::chrono::steady_clock::now() - start_ > std::chrono::seconds(60)) {
      ADD_FAILURE() << "a dialog the script did not expect: " << ItemText(dialog, 202);
      Press(dialog, win::IDCANCEL);
      return;
    }
    DialogStep step = steps_.front();
    steps_.pop_front();
    step.act(dialog);
  }

  kit::Application& app_;
  std::deque<DialogStep> steps_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace setuptest
