/*
 * Answers DDE initiate, execute and terminate messages of the frame window and writes the file
 * associations. The constructor binds the handlers and takes two global atoms; the destructor
 * undoes both. A conversation starts in OnInitiate, which records the client; OnExecute serves
 * recorded clients through ExecuteCommand, and OnTerminate forgets them. Failures become status
 * bar messages through Report, and the 0 or 1 passed up decides the acknowledgement the client
 * gets.
 */
#include "editor/shell/dde/DdeServer.h"

#include <cstring>
#include <string>

#include "editor/commands/context/ContextSeams.h"
#include "editor/document/helpers/RegistryAccess.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/dde/DesktopEntry.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/kit/Window.h"
#include "platform/win/Gui.h"
#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/drop/DropFiles.h"
#include "platform/win/module/Module.h"
#include "platform/win/peer/Dde.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "platform/win/registry/Registry.h"

namespace {

constexpr char kOpenCommand[] = "[open(\"";
constexpr std::size_t kOpenLength = sizeof kOpenCommand - 1;  // seven characters
constexpr int kQueryBufferSize = 510;
// An extension in this list gets the editor's file type only when it has no type yet.
constexpr const char* kExtensions[] = {".cpp", ".c", ".hpp", ".h"};

std::string ModulePath() {
  // Room for any path: a path cut short would register a command that runs nothing.
  char buffer[4096] = "";
  win::GetModuleFileName(nullptr, buffer, sizeof buffer);
  return buffer;
}

}  // namespace

DdeServer::DdeServer(kit::Window& frameWindow, ContextFrame& frame)
    : frameWindow_(frameWindow), frame_(frame) {
  win::DragAcceptFiles(frameWindow_.Handle(), win::TRUE);
  // The atoms are kept as members because OnInitiate compares the client's request with them by
  // number.
  application_ = win::GlobalAddAtomA(kApplication);
  topic_ = win::GlobalAddAtomA(kTopic);
  frameWindow_.Bind(win::WM_DDE_INITIATE, this, &DdeServer::OnInitiate);
  frameWindow_.Bind(win::WM_DDE_EXECUTE, this, &DdeServer::OnExecute);
  frameWindow_.Bind(win::WM_DDE_TERMINATE, this, &DdeServer::OnTerminate);
}

DdeServer::~DdeServer() {
  // Each Unbind repeats the arguments of its Bind in the constructor; a handler left bound would
  // be called on a destroyed object.
  frameWindow_.Unbind(win::WM_DDE_INITIATE, this, &DdeServer::OnInitiate);
  frameWindow_.Unbind(win::WM_DDE_EXECUTE, this, &DdeServer::OnExecute);
  frameWindow_.Unbind(win::WM_DDE_TERMINATE, this, &DdeServer::OnTerminate);
  if (application_) win::GlobalDeleteAtom(application_);
  if (topic_) win::GlobalDeleteAtom(topic_);
}

void DdeServer::Report(const char* format, const std::string& argument) {
  std::string text = format;
  const std::size_t at = text.find("%s");
  // Only the first %s is replaced, and a format without one goes out unchanged.
  if (at != std::string::npos) text.replace(at, 2, argument);
  ReportStatus(frame_.StatusBar(), text.c_str(), 16);
}

int DdeServer::WriteKey(const char* key, const char* value) {
  // A failure is reported here, so callers can simply stop and return 0.
  if (RegistrySetValue(key, "", value)) return 1;
  Report("Warning: registration database update failed for key '%s'\n", key);
  return 0;
}

int DdeServer::RegisterFileAssociations() {
  const std::string program = ModulePath();
  // The command line is the program path with %1 after it; the ddeexec text puts %1 inside the
  // quotes ExecuteCommand looks for.
  const std::string command = program + " %1";
  if (!WriteKey(kFileType, "Calvoren Vexa")) return 0;
  if (!WriteKey("VexaEditor\\shell\\open\\ddeexec", "[open(\"%1\")]")) return 0;
  if (!WriteKey("VexaEditor\\shell\\open\\command", command.c_str())) return 0;
  int result = 1;
  for (const char* extension : kExtensions) {
    // Asked directly: an extension without a key is the usual case, not worth a trace.
    char bound[kQueryBufferSize] = "";
    win::LONG size = sizeof bound;
    // An extension already bound to a type, this editor's included, is left alone. With .c taken
    // and .h free, only .h is written.
    if (win::RegQueryValue(win::HKEY_CLASSES_ROOT, extension, bound, &size) == win::ERROR_SUCCESS &&
        bound[0] != '\0')
      continue;
    result = WriteKey(extension, kFileType);
    if (!result) return 0;
  }
  // The desktop's own record of the same: the editor is offered for these files, never made
  // their default.
  if (!WriteDesktopEntry(program)) {
    Report("Warning: registration database update failed for key '%s'\n",
           DesktopEntryFolder() + "/" + kDesktopEntryName);
    return 0;
  }
  // Still 1 when every extension was already bound, since then no write was needed.
  return result;
}

win::LRESULT DdeServer::OnInitiate(const kit::Event& event) {
  // Both atoms must match. Any other request gets no acknowledgement, so no conversation opens.
  if (win::LOWORD(event.lParam) != application_ || win::HIWORD(event.lParam) != topic_) return 0;
  auto client = win::HandleFromValue<win::HWND>(event.wParam);
  // References of our own, so that the client may delete the atoms of the reply.
  char name[256];
  // Adding a name that already exists returns the same atom with one more reference. If a lookup
  // fails, the reply falls back to the server's own atom.
  win::ATOM application = application_;
  win::ATOM topic = topic_;
  if (win::GlobalGetAtomNameA(application_, name, sizeof name))
    application = win::GlobalAddAtomA(name);
  if (win::GlobalGetAtomNameA(topic_, name, sizeof name)) topic = win::GlobalAddAtomA(name);
  // Recorded before the acknowledgement is sent, so that an execute arriving right after it finds
  // the client in the set.
  clients_.insert(client);
  win::SendMessageA(client, win::WM_DDE_ACK, win::HandleValue(frameWindow_.Handle()),
                    win::MAKELPARAM(application, topic));
  return 0;
}

win::LRESULT DdeServer::OnExecute(const kit::Event& event) {
  auto client = win::HandleFromValue<win::HWND>(event.wParam);
  // The high word carries the handle of the memory block with the command text.
  const win::WORD handle = win::HIWORD(event.lParam);
  auto block = win::HandleFromValue<win::HGLOBAL>(handle);
  std::string command;
  if (const auto* text = static_cast<const char*>(win::GlobalLock(block))) {
    // The length is limited by the block's size, so a text without a terminating zero is not read
    // past its end. A block that cannot be locked leaves the command empty, which then fails as
    // unknown.
    command.assign(text, strnlen(text, win::GlobalSize(block)));
    win::GlobalUnlock(block);
  }
  // A command is carried out first and then acknowledged with its result, so that a failed
  // open is never reported to the desktop as done; only an open conversation is served.
  const int done = clients_.count(client) ? ExecuteCommand(command.c_str()) : 0;
  // Also reached for a client without an open conversation; its command is reported but not run.
  if (!done) Report("Error: Failed to execute DDE command '%s'\n", command);
  // The acknowledgement returns the same handle, so the client can tell which command it answers.
  // DDE_FACK is set only on success.
  win::PostMessageA(client, win::WM_DDE_ACK, win::HandleValue(frameWindow_.Handle()),
                    win::MAKELPARAM(done ? win::DDE_FACK : 0, handle));
  return 0;
}

win::LRESULT DdeServer::OnTerminate(const kit::Event& event) {
  auto client = win::HandleFromValue<win::HWND>(event.wParam);
  // Erasing an unknown client does nothing; the terminate is answered either way.
  clients_.erase(client);
  win::PostMessageA(client, win::WM_DDE_TERMINATE, win::HandleValue(frameWindow_.Handle()),
                    event.lParam);
  return 0;
}

int DdeServer::ExecuteCommand(const char* text) {
  // The comparison is exact, case and blanks included. A null text is reported as an empty
  // command.
  if (text == nullptr || std::strncmp(text, kOpenCommand, kOpenLength) != 0) {
    Report("Warning: Unknown DDE command: %s\n", text ? text : "");
    return 0;
  }
  // In [open("a.c")] the name starts at index 7 and runs up to the next quote, which gives a.c.
  // What follows that quote is not examined.
  const char* name = text + kOpenLength;
  const char* quote = std::strchr(name, '"');
  if (quote == nullptr) {
    Report("Error: Bad DDE command: %s\n", name);
    return 0;
  }
  // Copied out before messages are pumped, so the open works on a string of its own.
  const std::string file(name, quote);
  win::SetFocus(frameWindow_.Handle());
  frame_.PumpMessages();
  // There is no return between Begin and End, so the wait cursor is ended whether or not the
  // document opened.
  BeginWaitCursor();
  const int opened = frame_.OpenDocument(file.c_str(), 0, 0);
  EndWaitCursor();
  // A minimized frame is restored even when the open failed.
  if (win::IsIconic(frameWindow_.Handle())) win::ShowWindow(frameWindow_.Handle(), win::SW_RESTORE);
  return opened ? 1 : 0;
}
