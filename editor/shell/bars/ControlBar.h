#pragma once
// A child window docked to one edge of the frame (a kit margin bar) that carries control
// groups and lays them out by gravity; hover help and menu help for the status bar's
// message pane.

#include <memory>
#include <string>

#include "editor/shell/bars/PtrList.h"
#include "platform/kit/Font.h"
#include "platform/kit/Frame.h"

class BitmapStrip;
class ControlGroup;

class ControlBar : public kit::MarginBar {
 public:
  ControlBar(kit::Window* parent, int gravity, int thickness);
  ~ControlBar() override;

  int Gravity() const { return gravity_; }
  void AddGroup(ControlGroup* group);
  ControlGroup* RemoveGroup(ControlGroup* group);
  PtrList& Groups() { return groups_; }

  // Takes ownership; a null font is ignored.
  void SetFont(kit::Font* font, int redraw);
  const kit::Font* GetFont() const { return font_.get(); }
  // Take ownership; a null strip is refused (0) and the current one kept.
  int SetButtonImage(BitmapStrip* strip);
  int SetDisabledButtonImage(BitmapStrip* strip);
  const BitmapStrip* ButtonImage() const { return buttonImage_.get(); }
  const BitmapStrip* DisabledButtonImage() const { return disabledImage_.get(); }

  void SetTipsEnabled(int flag);
  void SetHelpEnabled(int flag);
  // Watches that window's WM_MENUSELECT instead; answers the window watched before.
  kit::Window* SetMenuHelpSource(kit::Window* source);
  void SetMenuHelpTarget(ControlBar* target);

  void LayoutBar();
  const win::RECT& FrameRect() const { return frame_; }
  // The keyboard focus goes back to the active document window, or the frame.
  void ReturnFocus();

  // Group items report every mouse move over their controls (control null while the left
  // button is held).
  void OnItemHover(int changed, const std::string& text, int x, int y, win::HWND control);
  win::LRESULT OnControlKeyUp(const kit::Event& e);
  win::LRESULT OnControlPressed(const kit::Event& e);
  void OnTick();

  // Tips have no window of their own: the hooks are called and do nothing.
  virtual void ShowTip(const std::string& text, int x, int y, win::HWND control);
  virtual void HideTip();
  virtual void ShowHelpText(const std::string& text);
  virtual void RestoreHelpText();

  void Show(int showCommand) override;
  using kit::Window::Show;

 protected:
  void ClassInfo(win::WNDCLASSA& wc) override;
  int OnSize(win::WPARAM kind, int width, int height) override;
  int OnMouseMove(win::WPARAM keys, int x, int y) override;
  int OnEraseBackground(win::HDC hdc) override;
  win::COLORREF BackgroundColor() override;

 private:
  void AdjustFrameRect();
  void PaintFrame(win::HDC hdc);
  void BeginTip();
  void EndTip();
  void BeginHelp();
  void EndHelp();
  void SuspendTips();
  void RestoreTips();
  win::LRESULT OnMenuSelect(const kit::Event& e);
  win::LRESULT OnParentActivate(const kit::Event& e);
  win::LRESULT OnOwnMouseMove(const kit::Event& e);

  int gravity_;
  std::unique_ptr<kit::Font> font_;
  PtrList groups_;
  std::unique_ptr<BitmapStrip> buttonImage_;
  std::unique_ptr<BitmapStrip> disabledImage_;
  win::RECT frame_{};
  int groupGap_ = 8;
  int insetX_ = 3;
  int insetY_ = 3;
  int tipX_ = 0, tipY_ = 0;
  kit::Window* menuHelpSource_ = nullptr;
  win::HWND hoveredControl_ = nullptr;
  std::string hoveredText_;
  int hoverChanged_ = 0;
  int savedTipsEnabled_ = 1;
  int tipsSuspended_ = 0;
  int tipsEnabled_ = 1;
  int helpEnabled_ = 1;
  int tipShown_ = 0;
  int helpShown_ = 0;
  int menuHelpActive_ = 0;
  int restTicks_ = 0;
  ControlBar* helpTarget_ = this;
};
