#pragma once
// Runs the real editor offscreen and drives it step by step while its own loop runs:
// each step a moment after the one before, as a user's keys and clicks come.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/vexa32/VexaEntry.h"
#include "platform/qt/QtProgram.h"
#include "platform/win/Gui.h"

namespace editor_driver {

inline std::vector<std::function<void()>>& Steps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

inline void RunStep(std::size_t index) {
  if (index >= Steps().size()) return;
  QTimer::singleShot(150, [index] {
    Steps()[index]();
    RunStep(index + 1);
  });
}

inline int Driven(int argc, char** argv) {
  RunStep(0);
  // A run that goes wrong still ends: a question left open is closed and the loop told to stop.
  QTimer::singleShot(30000, [] {
    ADD_FAILURE() << "the editor did not end";
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    win::PostQuitMessage(1);
  });
  return RunVexa(argc, argv);
}

// Starts vexa32 with the given words and runs the steps; answers the program's exit code.
inline int RunEditor(std::vector<std::string> words, std::vector<std::function<void()>> steps) {
  Steps() = std::move(steps);
  words.insert(words.begin(), "vexa32");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return qt::RunWithQt(static_cast<int>(words.size()), argv.data(), Driven);
}

inline void Command(int id) {
  win::PostMessageA(MainFrame::Instance()->Handle(), win::WM_COMMAND, static_cast<win::WPARAM>(id),
                    0);
}

// The answer to the message box that the next step opens: the button with that label.
inline void AnswerBox(const char* button) {
  std::string label = button;
  QTimer::singleShot(200, [label] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QString::fromStdString(label)) b->click();
  });
}

// Where a picture of the test goes: beside the built programs (copied to docs/ by hand).
inline std::string PicturePath(const char* name) {
  const char* dir = std::getenv("VEXA_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One test's scratch folder as the current folder, and no settings file of an earlier run:
// the editor starts as on a fresh machine and leaves nothing behind.
class EditorSession : public testing::Test {
 protected:
  explicit EditorSession(const char* tag) : tag_(tag) {}
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    folder_ = std::filesystem::temp_directory_path() /
              ("vexa32-" + std::string(tag_) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    ini_ = EditorOptions().Ini().Path();
    std::filesystem::remove(ini_);
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(folder_);
    std::filesystem::remove(ini_);
    for (const std::string& path : removed_) std::filesystem::remove(path);
  }
  // A file of one of the editor's folders (by its folder bit), removed now and after the test.
  std::string FolderFile(int folderBit, const std::string& name) {
    const EditorOptions options;
    const DynString* folder = options.Folder(folderBit);
    const std::string path = std::string(folder ? folder->Text() : "") + name;
    std::filesystem::remove(path);
    removed_.push_back(path);
    return path;
  }

  std::filesystem::path folder_;
  std::filesystem::path saved_;
  std::string ini_;

 private:
  const char* tag_;
  std::vector<std::string> removed_;
};

}  // namespace editor_driver
