// The macro run-time against a document with no edit window: the handler fixture's context
// with a keyboard-macro recorder, the macro commands in the table and a frame that lists the
// Standard Output window's lines.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "editor/automation/macros/EditorMacro.h"
#include "editor/automation/macros/KeyMacroRecorder.h"
#include "editor/automation/macros/MacroCommands.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

// The Standard Output window: its lines, and the document's text when each line came.
class OutputList : public FakeOutputWindow {
 public:
  bool AddOutputLine(const char* text) override {
    lines.emplace_back(text);
    if (watched != nullptr) textWhenWritten.push_back(watched->LineAt(0).Text());
    return true;
  }
  void ClearWithBanner() override {
    lines.clear();
    ++clears;
  }
  void ShowAndFocus(int showCommand) override { shownWith = showCommand; }
  const TextDocument* watched = nullptr;
  std::vector<std::string> lines;
  std::vector<std::string> textWhenWritten;
  int clears = 0;
  int shownWith = -1;
};

class MacroFrame : public FakeFrame {
 public:
  ContextOutputWindow* StandardOutput(ContextPane*) override { return &output; }
  bool PumpMessagesRecording() override {
    ++recordingPumps;
    return false;
  }
  void SetRecordIndicator(bool on) override { recordIndicator = on; }
  OutputList output;
  int recordingPumps = 0;
  bool recordIndicator = false;
};

class MacroTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    macroFrame_.window = frame_.window;
    context_->frame = &macroFrame_;
    context_->recorder = std::make_unique<KeyMacroRecorder>(*context_);
    InstallMacroCommands();
  }
  void TearDown() override {
    context_->frame = &frame_;
    HandlerTest::TearDown();
  }
  KeyMacroRecorder& Recorder() { return *KeyMacroRecorder::Of(*context_); }
  // Writes a script into the scratch folder and answers its path.
  std::string Script(const std::string& body, const char* name = "test.qm") {
    const std::string path = temp_.File(name);
    std::ofstream(path) << body;
    return path;
  }
  // Runs a script body; the engine's result.
  int RunBody(const std::string& body) {
    EditorMacro macro(*context_);
    const int result = macro.RunScript(Script(body).c_str());
    errors_ = macro.HasErrors();
    warnings_ = macro.HasWarnings();
    return result;
  }
  std::vector<std::string>& Output() { return macroFrame_.output.lines; }
  std::string Joined() {
    std::string all;
    for (const std::string& line : Output()) all += line + "|";
    return all;
  }

  MacroFrame macroFrame_;
  bool errors_ = false;
  bool warnings_ = false;
};
