#include "platform/win/commdlg/CommonDialogs.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/Backend.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/Hook.h"
#include "platform/win/print/PrinterBackend.h"
#include "platform/win/print/Printing.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowClass.h"

namespace win {

namespace {

constexpr int kFileNameBox = 1152;  // the dialog's file name box (edt1), where F1 is pressed
constexpr const char* kDialogClass = "VexaCommonDialog";

DWORD g_lastError = 0;
HWND g_running = nullptr;

using DialogStandIn = detail::CommonDialogScope;

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  return ::getcwd(buffer.data(), buffer.size()) ? buffer.data() : "/";
}

std::string Joined(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::vector<std::pair<std::string, std::string>> Filters(LPCSTR filter) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (!filter) return pairs;
  while (*filter) {
    std::string label = filter;
    filter += label.size() + 1;
    if (!*filter) break;
    std::string patterns = filter;
    filter += patterns.size() + 1;
    pairs.push_back({label, patterns});
  }
  return pairs;
}

bool HasExtension(const std::string& name) {
  std::size_t slash = name.rfind('/');
  std::size_t dot = name.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

BOOL Fail(DWORD error) {
  g_lastError = error;
  return FALSE;
}

BOOL RunFileDialog(OPENFILENAMEA* ofn, bool save) {
  g_lastError = 0;
  if (!ofn || ofn->lStructSize == 0) return Fail(CDERR_STRUCTSIZE);
  if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) return Fail(CDERR_NOHOOK);
  if (!ofn->lpstrFile || ofn->nMaxFile == 0) return Fail(FNERR_INVALIDFILENAME);

  FileDialogRequest request;
  request.owner = ofn->hwndOwner;
  request.save = save;
  request.title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
  request.folder =
      ofn->lpstrInitialDir && *ofn->lpstrInitialDir ? ofn->lpstrInitialDir : CurrentFolder();
  std::string start(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
  if (start.find_first_of("*?") == std::string::npos) request.fileName = start;
  request.filters = Filters(ofn->lpstrFilter);
  request.filterIndex = ofn->nFilterIndex > 0 ? static_cast<int>(ofn->nFilterIndex) : 1;
  request.multiSelect = !save && (ofn->Flags & OFN_ALLOWMULTISELECT);
  request.showReadOnly = !(ofn->Flags & OFN_HIDEREADONLY);
  request.readOnly = (ofn->Flags & OFN_READONLY) != 0;

  DialogStandIn dialog(ofn->hwndOwner);
  if (ofn->Flags & OFN_ENABLEHOOK)
    ofn->lpfnHook(dialog.Window(), WM_INITDIALOG, HandleValue(dialog.Box()),
                  reinterpret_cast<LPARAM>(ofn));
  if (!CurrentBackend().FileDialog(request) || request.names.empty()) return FALSE;

  std::string folder = request.chosenFolder.empty() ? request.folder : request.chosenFolder;
  std::vector<std::string> names = request.names;
  if (save && names.size() == 1 && !HasExtension(names[0]) && ofn->lpstrDefExt && *ofn->lpstrDefExt)
    names[0] += std::string(".") + ofn->lpstrDefExt;
  // The checks the flags ask for; a failed one is answered as the dialog would answer it.
  for (const std::string& name : names) {
    std::string path = Joined(folder, name);
    std::string parent = path.substr(0, path.rfind('/') + 1);
    if ((ofn->Flags & OFN_PATHMUSTEXIST) && !IsFolder(parent.empty() ? "/" : parent)) {
      CurrentBackend().MessageBox(ofn->hwndOwner, (path + "\nPath does not exist.").c_str(),
                                  request.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
    if (!save && (ofn->Flags & OFN_FILEMUSTEXIST) && !Exists(path)) {
      CurrentBackend().MessageBox(
          ofn->hwndOwner,
          (path + "\nFile not found.\nPlease verify the correct file name was given.").c_str(),
          request.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
    if (save && (ofn->Flags & OFN_OVERWRITEPROMPT) && Exists(path) &&
        CurrentBackend().MessageBox(ofn->hwndOwner,
                                    (path + " already exists.\nDo you want to replace it?").c_str(),
                                    request.title.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return FALSE;
  }

  // The result, built whole before a byte of the caller's buffer is touched.
  std::string result;
  WORD offset = 0;
  WORD extension = 0;
  if (names.size() == 1) {
    result = Joined(folder, names[0]);
    offset = static_cast<WORD>(std::min<std::size_t>(result.rfind('/') + 1, 0xFFFF));
    std::size_t dot = result.rfind('.');
    if (dot != std::string::npos && dot >= offset)
      extension = static_cast<WORD>(std::min<std::size_t>(dot + 1, 0xFFFF));
    result += '\0';
  } else {
    const char separator = (ofn->Flags & OFN_EXPLORER) ? '\0' : ' ';
    result = folder + separator;
    offset = static_cast<WORD>(std::min<std::size_t>(result.size(), 0xFFFF));
    for (const std::string& name : names) result += name + separator;
    if (separator == ' ') result.back() = '\0';
    result += '\0';
  }
  if (result.size() > ofn->nMaxFile) {
    if (ofn->nMaxFile >= 2) {
      WORD needed = static_cast<WORD>(std::min<std::size_t>(result.size(), 0xFFFF));
      ofn->lpstrFile[0] = static_cast<char>(needed & 0xFF);
      ofn->lpstrFile[1] = static_cast<char>(needed >> 8);
    }
    return Fail(FNERR_BUFFERTOOSMALL);
  }
  std::memcpy(ofn->lpstrFile, result.data(), result.size());
  ofn->nFileOffset = offset;
  ofn->nFileExtension = extension;
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
    std::string title = names.size() == 1 ? result.substr(offset, result.size() - offset - 1) : "";
    std::size_t n = std::min<std::size_t>(title.size(), ofn->nMaxFileTitle - 1);
    std::memcpy(ofn->lpstrFileTitle, title.data(), n);
    ofn->lpstrFileTitle[n] = '\0';
  }
  ofn->nFilterIndex = static_cast<DWORD>(request.chosenFilter);
  if (!(ofn->Flags & OFN_HIDEREADONLY)) {
    if (request.readOnlyChecked)
      ofn->Flags |= OFN_READONLY;
    else
      ofn->Flags &= ~OFN_READONLY;
  }
  return TRUE;
}

// The names of a DEVNAMES block: driver, device, output.
struct Names {
  std::string driver, device, output;
};

Names ReadNames(HGLOBAL block) {
  Names names;
  auto* bytes = static_cast<const char*>(GlobalLock(block));
  std::size_t size = GlobalSize(block);
  if (!bytes || size < sizeof(DEVNAMES)) return names;
  DEVNAMES header;
  std::memcpy(&header, bytes, sizeof header);
  auto at = [&](WORD offset) {
    return offset < size ? std::string(bytes + offset, strnlen(bytes + offset, size - offset)) : "";
  };
  names = {at(header.wDriverOffset), at(header.wDeviceOffset), at(header.wOutputOffset)};
  GlobalUnlock(block);
  return names;
}

HGLOBAL MakeNames(const Names& names, bool isDefault) {
  std::string strings = names.driver + '\0' + names.device + '\0' + names.output + '\0';
  HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVNAMES) + strings.size());
  auto* bytes = static_cast<char*>(GlobalLock(block));
  if (!bytes) return nullptr;
  DEVNAMES header;
  header.wDriverOffset = sizeof(DEVNAMES);
  header.wDeviceOffset = static_cast<WORD>(header.wDriverOffset + names.driver.size() + 1);
  header.wOutputOffset = static_cast<WORD>(header.wDeviceOffset + names.device.size() + 1);
  header.wDefault = isDefault ? 1 : 0;
  std::memcpy(bytes, &header, sizeof header);
  std::memcpy(bytes + sizeof header, strings.data(), strings.size());
  GlobalUnlock(block);
  return block;
}

HGLOBAL MakeMode(const std::string& device, int copies) {
  HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVMODEA));
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  if (!mode) return nullptr;
  *mode = DEVMODEA{};
  std::strncpy(mode->dmDeviceName, device.c_str(), CCHDEVICENAME - 1);
  mode->dmCopies = static_cast<SHORT>(copies);
  GlobalUnlock(block);
  return block;
}

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* ofn) { return RunFileDialog(ofn, false); }
BOOL GetSaveFileNameA(OPENFILENAMEA* ofn) { return RunFileDialog(ofn, true); }

DWORD CommDlgExtendedError() { return g_lastError; }

BOOL PrintDlgA(PRINTDLGA* pd) {
  g_lastError = 0;
  if (!pd || pd->lStructSize == 0) return Fail(CDERR_STRUCTSIZE);
  const bool setup = (pd->Flags & PD_PRINTSETUP) != 0;
  PrintDialogRequest request;
  request.owner = pd->hwndOwner;
  request.setup = setup;
  request.printers = CurrentPrinterBackend().PrinterNames();
  if (request.printers.empty()) return Fail(PDERR_NODEFAULTPRN);
  request.printer = request.printers.front();
  if (pd->Flags & PD_RETURNDEFAULT) {
    if (pd->hDevMode || pd->hDevNames) return Fail(PDERR_RETDEFFAILURE);
  } else {
    if (pd->hDevNames) {
      std::string chosen = ReadNames(pd->hDevNames).device;
      if (!chosen.empty()) request.printer = chosen;
      request.outputFile = ReadNames(pd->hDevNames).output;
    }
    request.selectionAllowed = !(pd->Flags & PD_NOSELECTION);
    request.pageNumbersAllowed = !(pd->Flags & PD_NOPAGENUMS);
    request.selection = (pd->Flags & PD_SELECTION) != 0;
    request.minPage = pd->nMinPage;
    request.maxPage = pd->nMaxPage;
    request.fromPage = pd->nFromPage == 0xFFFF ? pd->nMinPage : pd->nFromPage;
    request.toPage = pd->nToPage == 0xFFFF ? pd->nMaxPage : pd->nToPage;
    request.copies = pd->nCopies > 0 ? pd->nCopies : 1;

    DialogStandIn dialog(pd->hwndOwner);
    LPPRINTHOOKPROC hook = setup ? ((pd->Flags & PD_ENABLESETUPHOOK) ? pd->lpfnSetupHook : nullptr)
                                 : ((pd->Flags & PD_ENABLEPRINTHOOK) ? pd->lpfnPrintHook : nullptr);
    if (hook)
      hook(dialog.Window(), WM_INITDIALOG, HandleValue(dialog.Box()), reinterpret_cast<LPARAM>(pd));
    if (!CurrentBackend().PrintDialog(request)) return FALSE;
  }
  if (std::find(request.printers.begin(), request.printers.end(), request.printer) ==
      request.printers.end())
    return Fail(PDERR_PRINTERNOTFOUND);

  const bool isDefault = request.printer == request.printers.front();
  Names names{"vexa", request.printer,
              request.printer == kPdfPrinterName ? request.outputFile : std::string("CUPS")};
  if (pd->hDevNames) GlobalFree(pd->hDevNames);
  if (pd->hDevMode) GlobalFree(pd->hDevMode);
  pd->hDevNames = MakeNames(names, isDefault);
  pd->hDevMode = MakeMode(request.printer, request.copies);
  if (!setup && !(pd->Flags & PD_RETURNDEFAULT)) {
    pd->Flags &= ~(PD_SELECTION | PD_PAGENUMS);
    if (request.selection && request.selectionAllowed) pd->Flags |= PD_SELECTION;
    if (request.pageNumbers && request.pageNumbersAllowed) {
      pd->Flags |= PD_PAGENUMS;
      pd->nFromPage = static_cast<WORD>(request.fromPage);
      pd->nToPage = static_cast<WORD>(request.toPage);
    }
    pd->nCopies = static_cast<WORD>(request.copies);
  }
  pd->hDC = nullptr;
  if (pd->Flags & PD_RETURNDC)
    pd->hDC = CreateDCA(names.driver.c_str(), names.device.c_str(), names.output.c_str(), nullptr);
  return TRUE;
}

namespace detail {

BOOL CommonDialogHelpKey() {
  if (!g_running) return FALSE;
  HWND box = GetDlgItem(g_running, kFileNameBox);
  MSG msg;
  msg.hwnd = box ? box : g_running;
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_F1;
  msg.lParam = 1;
  return CallMsgFilterA(&msg, MSGF_DIALOGBOX);
}

HWND RunningCommonDialog() { return g_running; }

// The hook's WM_INITDIALOG goes to this window, and the presenter's F1 comes from its file
// name box.
CommonDialogScope::CommonDialogScope(HWND owner) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc;
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = kDialogClass;
    registered = RegisterClassA(&wc) != 0;
  }
  window_ =
      CreateWindowExA(0, kDialogClass, "", WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
  box_ = CreateWindowExA(0, kDialogClass, "", WS_CHILD, 0, 0, 0, 0, window_,
                         HandleFromValue<HMENU>(kFileNameBox), nullptr, nullptr);
  previous_ = g_running;
  g_running = window_;
}

CommonDialogScope::~CommonDialogScope() {
  g_running = previous_;
  DestroyWindow(window_);
}

}  // namespace detail

}  // namespace win
