// The editor's DDE server: the desktop's conversation with the application "Vexa32" on the
// topic "system", whose execute command [open("name")] opens a file in the running editor;
// and the file associations written at every start.
#pragma once

#include <set>
#include <string>

#include "platform/kit/EventHandler.h"
#include "platform/win/Types.h"

class ContextFrame;
namespace kit {
class Window;
}

class DdeServer : public kit::EventHandler {
 public:
  static constexpr const char* kApplication = "Vexa32";
  static constexpr const char* kTopic = "system";
  static constexpr const char* kFileType = "VexaEditor";

  // Accepts dropped files on the frame window and answers its DDE messages.
  DdeServer(kit::Window& frameWindow, ContextFrame& frame);
  ~DdeServer() override;

  // The registry's file type with its open commands, the extensions without a type bound to
  // it, and the desktop entry; 0 when a write failed.
  int RegisterFileAssociations();
  // Runs an execute command's text: 1 done, 0 failed.
  int ExecuteCommand(const char* text);

  win::LRESULT OnInitiate(const kit::Event& event);
  win::LRESULT OnExecute(const kit::Event& event);
  win::LRESULT OnTerminate(const kit::Event& event);

 private:
  int WriteKey(const char* key, const char* value);
  void Report(const char* format, const std::string& argument);

  kit::Window& frameWindow_;
  ContextFrame& frame_;
  win::ATOM application_ = 0;
  win::ATOM topic_ = 0;
  // The clients whose conversation is open: an execute is taken only from them.
  std::set<win::HWND> clients_;
};
