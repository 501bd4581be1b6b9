#include "setup/flow/SetupDialogs.h"

#include <cstdlib>
#include <filesystem>

#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"
#include "setup/flow/SetupMessages.h"

namespace setup {

namespace {

constexpr int kMeter = 200;
constexpr int kStage = 203;
constexpr int kDetail = 204;
constexpr int kPrompt = 202;
constexpr int kAppFullName = 300;
constexpr int kAppAuthorName = 301;
constexpr int kAppCopyright = 302;
constexpr int kCancelQuestion = 1005;
constexpr std::size_t kNameLimit = 255;

void SetCaption(kit::Dialog& dialog, const SetupInf& inf) {
  dialog.SetText((inf.AppName() + " Setup").c_str());
}

void SetItemText(kit::Dialog& dialog, int id, const std::string& text) {
  win::SetDlgItemTextA(dialog.Handle(), id, text.c_str());
}

win::HINSTANCE Instance() {
  kit::Application* app = kit::Application::Current();
  return app ? app->Instance() : nullptr;
}

}  // namespace

void PlaceSetupDialog(kit::Dialog& dialog) {
  win::RECT r{};
  win::GetWindowRect(dialog.Handle(), &r);
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  dialog.MoveTo((win::GetSystemMetrics(win::SM_CXSCREEN) - width) / 2,
                (win::GetSystemMetrics(win::SM_CYSCREEN) - height) / 3);
}

bool ParseDirectoryName(const std::string& typed, std::string& full) {
  std::string text = typed;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(0, 1);
  if (text.empty()) return false;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  if (text == "~" || text.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return false;
    text = std::string(home) + text.substr(1);
  }
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(text, error);
  if (error) return false;
  path = path.lexically_normal();
  for (const auto& part : path)
    if (part.native().size() > kNameLimit) return false;
  full = path.string();
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return true;
}

PathDialog::PathDialog(int resourceId, int editId, const SetupInf& inf, const std::string& text)
    : kit::Dialog(static_cast<win::HWND>(nullptr), resourceId), edit_(this, editId) {
  SetCaption(*this, inf);
  PlaceSetupDialog(*this);
  edit_.SetLimit(kPathLimit);
  edit_.SetText(text.c_str());
  edit_.BindChange(this, &PathDialog::OnChange);
  OnChange(kit::Event{});
  edit_.SetFocus();
}

win::LRESULT PathDialog::OnChange(const kit::Event&) {
  if (edit_.Text().empty())
    ok_.Disable();
  else
    ok_.Enable();
  return 1;
}

InstallDirDialog::InstallDirDialog(const SetupInf& inf, const std::string& directory)
    : PathDialog(2, 201, inf, directory) {}

int InstallDirDialog::OnOk() {
  std::string full;
  if (!ParseDirectoryName(Typed(), full)) {
    win::MessageBeep(0);
    win::MessageBox(Handle(), "The directory specified is not valid!", kSetupCaption,
                    win::MB_OK | win::MB_ICONEXCLAMATION);
    FocusEdit();
    return 1;
  }
  directory_ = full;
  EndDialog(win::IDOK);
  return 1;
}

InsertDiskDialog::InsertDiskDialog(const SetupInf& inf, const std::string& prompt,
                                   const std::string& folder)
    : PathDialog(3, 205, inf, folder) {
  SetItemText(*this, kPrompt, prompt);
  win::MessageBeep(0);
}

int InsertDiskDialog::OnOk() {
  folder_ = Typed();
  EndDialog(win::IDOK);
  return 1;
}

ProgressDialog::ProgressDialog(const SetupInf& inf)
    : kit::Dialog(static_cast<win::HWND>(nullptr), 4) {
  SetCaption(*this, inf);
  PlaceSetupDialog(*this);
  SetItemText(*this, kAppFullName, inf.AppFullName());
  SetItemText(*this, kAppAuthorName, inf.AppAuthorName());
  SetItemText(*this, kAppCopyright, inf.AppCopyright());
  Bind(kShowProgmanStage, this, &ProgressDialog::OnProgmanStage);
}

void ProgressDialog::ShowProgress() {
  cancelled_ = false;
  cancel_.Enable();
  SetStage("");
  SetDetail("");
  SetPosition(0);
  SetRange(0);
  ShowModeless();
}

void ProgressDialog::SetStage(const std::string& text) { SetItemText(*this, kStage, text); }

void ProgressDialog::SetDetail(const std::string& text) { SetItemText(*this, kDetail, text); }

void ProgressDialog::SetRange(int highest) {
  win::SendDlgItemMessageA(Handle(), kMeter, win::WM_USER, static_cast<win::WPARAM>(highest), 0);
}

void ProgressDialog::SetPosition(int position) {
  win::SendDlgItemMessageA(Handle(), kMeter, win::WM_USER + 2, static_cast<win::WPARAM>(position),
                           0);
}

int ProgressDialog::AskCancel() {
  int answer = SetupMessageBox(Instance(), Handle(), kCancelQuestion, kSetupCaption,
                               win::MB_YESNO | win::MB_ICONQUESTION);
  cancelled_ = answer == win::IDYES;
  if (cancelled_) cancel_.Disable();
  return 1;
}

int ProgressDialog::OnOk() { return AskCancel(); }

int ProgressDialog::OnCancel() { return AskCancel(); }

win::LRESULT ProgressDialog::OnProgmanStage(const kit::Event&) {
  SetStage("Creating program group, program items and ");
  SetDetail("file associations. Please wait.");
  return 1;
}

}  // namespace setup
