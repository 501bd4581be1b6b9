#pragma once
// A control of a control group: follows its focus and reports mouse movement over it to the
// bar for hover help. ButtonItem wraps a bar button, WindowItem any other control.

#include <string>

#include "platform/kit/EventHandler.h"
#include "platform/kit/Sizer.h"
#include "platform/kit/Window.h"

class BarButton;
class ControlBar;

class GroupItem : public kit::EventHandler {
 public:
  GroupItem(kit::Window* control, const kit::zSizer& sizer, ControlBar* bar, std::string text);
  ~GroupItem() override = default;

  virtual int GetId() = 0;
  virtual void SetChecked(int flag) = 0;
  virtual void Move(int x, int y, int width, int height) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void Show();
  virtual void Hide();

  kit::Window* Control() const { return control_; }
  const std::string& HelpText() const { return text_; }
  win::RECT preferred;  // left, top, right, bottom
  int hasFocus = 0;

 private:
  win::LRESULT OnFocusChange(const kit::Event& e);
  win::LRESULT OnHover(const kit::Event& e);

  ControlBar* bar_;
  kit::Window* control_;
  std::string text_;
};

class ButtonItem : public GroupItem {
 public:
  ButtonItem(BarButton* button, const kit::zSizer& sizer, ControlBar* bar, std::string text);
  int GetId() override;
  void SetChecked(int flag) override;
  void Move(int x, int y, int width, int height) override;
  void Enable() override;
  void Disable() override;

 private:
  BarButton* button_;
};

class WindowItem : public GroupItem {
 public:
  using GroupItem::GroupItem;
  int GetId() override;
  void SetChecked(int) override {}
  void Move(int x, int y, int width, int height) override;
  void Enable() override;
  void Disable() override;
};

// The control of the most recent group-item mouse move, shared by all bars.
win::HWND& LastHoveredControl();
