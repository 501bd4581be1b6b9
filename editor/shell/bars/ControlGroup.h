#pragma once
// A set of controls that a control bar places as one block: the bar gives the group a
// rectangle by the group's gravity, the group places its controls inside it. The kit keeps
// no sizer on a control, so the adding caller hands in the one the control was made with.

#include "editor/shell/bars/PtrList.h"
#include "platform/kit/Sizer.h"
#include "platform/kit/Window.h"

class BarButton;
class ControlBar;
class GroupItem;
namespace kit {
class Font;
}

class ControlGroup {
 public:
  ControlGroup(ControlBar* bar, int gravity, int framed);
  virtual ~ControlGroup();
  ControlGroup(const ControlGroup&) = delete;
  ControlGroup& operator=(const ControlGroup&) = delete;

  // 1 when added, 0 when refused (the sizer is not a plain zSizer).
  virtual int AddWindow(kit::Window* control, const kit::zSizer& sizer, const char* text);
  // With no text, the string-table text of the button's command id is its help line.
  virtual int AddButton(BarButton* button, const kit::zSizer& sizer, const char* text);
  // Each answers 0 when no item has the id, else 1.
  virtual int ShowItem(int id, int flag);
  virtual int EnableItem(int id, int flag);
  virtual int CheckItem(int id, int flag);
  virtual void Layout(win::POINT topLeft, win::POINT bottomRight) = 0;
  void SetFont(const kit::Font* font, int redraw);

  int Gravity() const { return gravity_; }
  int Framed() const { return framed_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  PtrList& Items() { return items_; }

 protected:
  GroupItem* FindItem(int id);
  int BarGravity() const;
  void HideItem(GroupItem* item);
  // Empties the items, unhooks them and leaves the bar (once).
  void LeaveBar();

  PtrList items_;
  ControlBar* bar_;
  int width_ = 0, height_ = 0;
  int x_ = 0, y_ = 0;
  int gravity_;
  int framed_;
  bool relayoutOnLeave_ = false;

 private:
  int AddItem(GroupItem* item, kit::Window* control, const kit::zSizer& sizer);
};

// Controls lined up along the bar.
class RowGroup : public ControlGroup {
 public:
  RowGroup(ControlBar* bar, int gravity, int framed);
  ~RowGroup() override;
  int AddWindow(kit::Window* control, const kit::zSizer& sizer, const char* text) override;
  int AddButton(BarButton* button, const kit::zSizer& sizer, const char* text) override;
  void Layout(win::POINT topLeft, win::POINT bottomRight) override;

 private:
  void GrowBy(const kit::zSizer& sizer);
};

// Controls stacked in one place, one shown at a time.
class ShareGroup : public ControlGroup {
 public:
  ShareGroup(ControlBar* bar, int gravity, int framed);
  ~ShareGroup() override;
  int AddWindow(kit::Window* control, const kit::zSizer& sizer, const char* text) override;
  int AddButton(BarButton* button, const kit::zSizer& sizer, const char* text) override;
  int ShowItem(int id, int flag) override;
  void Layout(win::POINT topLeft, win::POINT bottomRight) override;

 private:
  int Check(const kit::zSizer& sizer);
  void GrowBy(const kit::zSizer& sizer);
};
