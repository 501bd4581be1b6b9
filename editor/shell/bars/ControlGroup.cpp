/*
 * Groups place a bar's controls inside a rectangle that is passed to Layout. AddWindow and
 * AddButton wrap a control in a GroupItem owned by the group, hook its key and mouse messages to
 * the bar and update a provisional size; the control itself moves only when Layout runs. RowGroup
 * sets its items one after another, ShareGroup puts them on the same spot, and both write the
 * resulting position and size back for the bar to read. A group joins its bar during construction
 * and has to leave it in its derived destructor, while its virtual methods still work.
 */
#include "editor/shell/bars/ControlGroup.h"

#include <algorithm>

#include "editor/shell/bars/BarButton.h"
#include "editor/shell/bars/ControlBar.h"
#include "editor/shell/bars/GroupItem.h"
#include "platform/kit/Application.h"
#include "platform/kit/Font.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/resources/Resources.h"

namespace {

// Without a current application the box has no owner window. A message box is modal, so the
// refused add returns to its caller only after the user has closed it.
void Refuse(const char* text, const char* caption) {
  kit::Application* app = kit::Application::Current();
  win::MessageBox(app ? app->MainWindowHandle() : nullptr, text, caption, win::MB_ICONHAND);
}

}  // namespace

// Only joins the bar: Layout is still pure virtual while this runs, so the derived constructors
// ask for the layout once their override is in place.
ControlGroup::ControlGroup(ControlBar* bar, int gravity, int framed)
    : bar_(bar), gravity_(gravity), framed_(framed) {
  if (bar_) bar_->AddGroup(this);
}

ControlGroup::~ControlGroup() {
  relayoutOnLeave_ = false;
  LeaveBar();
}

// Items go first, while bar_ is still set for the Unbind; RemoveFirst answers null on the emptied
// list, which ends the loop. The item is deleted, not the control it wraps. A second call finds an
// empty list and a null bar_ and does nothing.
void ControlGroup::LeaveBar() {
  while (auto* item = static_cast<GroupItem*>(items_.RemoveFirst())) {
    if (bar_) item->Control()->Unbind(win::WM_KEYUP, bar_, &ControlBar::OnControlKeyUp);
    delete item;
  }
  if (!bar_) return;
  ControlBar* bar = bar_;
  bar->RemoveGroup(this);
  bar_ = nullptr;
  // The kinds of group lay the bar out again without them; the base leaves it.
  if (relayoutOnLeave_) bar->LayoutBar();
}

int ControlGroup::BarGravity() const { return bar_ ? bar_->Gravity() : kit::ZGRAV_NONE; }

int ControlGroup::AddItem(GroupItem* item, kit::Window* control, const kit::zSizer& sizer) {
  (void)sizer;
  items_.Append(item);
  if (bar_) {
    control->Bind(win::WM_KEYUP, bar_, &ControlBar::OnControlKeyUp);
    control->Bind(win::WM_KEYDOWN, bar_, &ControlBar::OnControlPressed);
    control->Bind(win::WM_LBUTTONDOWN, bar_, &ControlBar::OnControlPressed);
    control->Bind(win::WM_RBUTTONDOWN, bar_, &ControlBar::OnControlPressed);
  }
  // The frame takes one pixel on each side, so a 23-pixel side becomes 21. A zero side stays zero,
  // because Layout reads zero across the bar as a request to stretch and would take -2 for a real
  // size.
  if (framed_) {
    if (item->preferred.right != item->preferred.left) item->preferred.right -= 2;
    if (item->preferred.bottom != item->preferred.top) item->preferred.bottom -= 2;
  }
  // SetFont reaches only the items present when it is called, so a control added later has to pick
  // up the bar's font here.
  if (bar_ && bar_->GetFont())
    control->Send(win::WM_SETFONT, win::WPARAM(bar_->GetFont()->Handle()), 1);
  return 1;
}

// The gravity test comes before the item is made, so a refusal leaves the list and the control's
// bindings untouched.
int ControlGroup::AddWindow(kit::Window* control, const kit::zSizer& sizer, const char* text) {
  if (sizer.Gravity() != kit::ZGRAV_NONE) {
    Refuse("Toolbar only supports use of zSizer", "Error - ControlGroup::add");
    return 0;
  }
  return AddItem(new WindowItem(control, sizer, bar_, text ? text : ""), control, sizer);
}

int ControlGroup::AddButton(BarButton* button, const kit::zSizer& sizer, const char* text) {
  if (sizer.Gravity() != kit::ZGRAV_NONE) {
    Refuse("Toolbar only supports use of zSizer", "Error - ControlGroup::add");
    return 0;
  }
  std::string help;
  // Null and empty text both fall back to the string table. The buffer holds 200 characters and
  // the terminator; longer text is cut.
  if (text && *text) {
    help = text;
  } else {
    char buffer[201];
    kit::Application* app = kit::Application::Current();
    win::LoadString(app ? app->Instance() : nullptr, win::UINT(button->CommandId()), buffer,
                    sizeof buffer);
    help = buffer;
  }
  return AddItem(new ButtonItem(button, sizer, bar_, help), button, sizer);
}

// Asks the items in the order they were added, so the first one wins when two share an id.
GroupItem* ControlGroup::FindItem(int id) {
  PtrList::Iterator it(items_);
  while (auto* item = static_cast<GroupItem*>(it.Next()))
    if (item->GetId() == id) return item;
  return nullptr;
}

void ControlGroup::HideItem(GroupItem* item) {
  // The focus goes back before the window disappears; otherwise keystrokes could still go to a
  // control the user no longer sees.
  if (item->hasFocus && bar_) bar_->ReturnFocus();
  item->Hide();
}

int ControlGroup::ShowItem(int id, int flag) {
  GroupItem* item = FindItem(id);
  if (!item) return 0;
  // Exactly 1 shows and any other value hides, unlike EnableItem, where any nonzero value enables.
  if (flag == 1)
    item->Show();
  else
    HideItem(item);
  return 1;
}

int ControlGroup::EnableItem(int id, int flag) {
  GroupItem* item = FindItem(id);
  if (!item) return 0;
  if (flag == 0) {
    if (item->hasFocus && bar_) bar_->ReturnFocus();
    item->Disable();
  } else {
    item->Enable();
  }
  return 1;
}

int ControlGroup::CheckItem(int id, int flag) {
  GroupItem* item = FindItem(id);
  if (!item) return 0;
  // A WindowItem ignores the check, yet the answer is still 1: it only tells that the id was
  // found.
  item->SetChecked(flag);
  return 1;
}

void ControlGroup::SetFont(const kit::Font* font, int redraw) {
  if (!font) return;
  PtrList::Iterator it(items_);
  while (auto* item = static_cast<GroupItem*>(it.Next()))
    item->Control()->Send(win::WM_SETFONT, win::WPARAM(font->Handle()), win::LPARAM(redraw));
}

// Row groups.

RowGroup::RowGroup(ControlBar* bar, int gravity, int framed) : ControlGroup(bar, gravity, framed) {
  if (bar_) bar_->LayoutBar();
}

RowGroup::~RowGroup() { LeaveBar(); }

// Sizes add up along the group's own direction and take the maximum across it. Three 23 by 23
// sizers in a ZGRAV_LEFT group give 69 by 23, until Layout replaces that with the size really
// used.
void RowGroup::GrowBy(const kit::zSizer& sizer) {
  int w = sizer.Width(), h = sizer.Height();
  int barGravity = BarGravity();
  switch (gravity_) {
    case kit::ZGRAV_LEFT:
    case kit::ZGRAV_RIGHT:
      width_ += w;
      height_ = std::max(height_, h);
      break;
    case kit::ZGRAV_TOP:
    case kit::ZGRAV_BOTTOM:
      width_ = std::max(width_, w);
      height_ += h;
      break;
    default:
      // For the remaining gravities the side along the bar stays 0, and only the side across it
      // follows the largest control.
      if (barGravity <= kit::ZGRAV_RIGHT) {
        width_ = std::max(width_, w);
        height_ = 0;
      } else if (barGravity <= kit::ZGRAV_BOTTOM) {
        width_ = 0;
        height_ = std::max(height_, h);
      } else {
        width_ = std::max(width_, w);
        height_ = std::max(height_, h);
      }
  }
}

int RowGroup::AddWindow(kit::Window* control, const kit::zSizer& sizer, const char* text) {
  if (!ControlGroup::AddWindow(control, sizer, text)) return 0;
  GrowBy(sizer);
  return 1;
}

int RowGroup::AddButton(BarButton* button, const kit::zSizer& sizer, const char* text) {
  if (!ControlGroup::AddButton(button, sizer, text)) return 0;
  GrowBy(sizer);
  return 1;
}

// Offset is the running position along the bar; across it each control is centred. Both corners
// lie inside the rectangle, hence the + 1 in the spans: with T 0 and B 29, a 23-pixel-high control
// gets y = (29 - 23 + 1) / 2 = 3.
void RowGroup::Layout(win::POINT topLeft, win::POINT bottomRight) {
  int L = topLeft.x, T = topLeft.y, R = bottomRight.x, B = bottomRight.y;
  int i = framed_ ? 1 : 0;
  bool sharing = gravity_ == kit::ZGRAV_FILL || gravity_ == kit::ZGRAV_SHARE;
  int barGravity = BarGravity();
  x_ = L;
  y_ = T;
  int offset = i;
  // Past ZGRAV_BOTTOM there is no direction to line up along, so only the position is recorded;
  // items and size stay as they were.
  if (barGravity > kit::ZGRAV_BOTTOM) return;
  bool vertical = barGravity <= kit::ZGRAV_RIGHT;
  PtrList::Iterator it(items_);
  while (auto* item = static_cast<GroupItem*>(it.Next())) {
    int w = item->preferred.right - item->preferred.left;
    int h = item->preferred.bottom - item->preferred.top;
    int x, y, width, height;
    if (vertical) {
      // Zero across the bar means the full span inside the frame. If the other side is zero as
      // well, the control becomes a square of that span.
      if (w == 0) {
        w = R - L + 1 - 2 * i;
        if (h == 0) h = w;
      }
      x = L + (R - L - w + 1) / 2;
      y = T + offset;
      width = w;
      height = sharing ? B - T - 2 * i : h;
      offset += height - 1;
    } else {
      if (h == 0) {
        h = B - T + 1 - 2 * i;
        if (w == 0) w = h;
      }
      x = L + offset;
      y = T + (B - T - h + 1) / 2;
      width = sharing ? R - L - 2 * i : w;
      height = h;
      // Stepping by one less than the width makes neighbours overlap by one pixel. Unframed
      // 23-pixel buttons start at offsets 0, 22 and 44; offset ends at 66, and the + 1 after the
      // loop gives a group width of 67.
      offset += width - 1;
    }
    item->Move(x, y, width, height);
    // The placed size becomes the preferred one, so a side stretched from zero counts as a given
    // size in the next layout.
    item->preferred = win::RECT{0, 0, width, height};
  }
  if (vertical) {
    width_ = R - L;
    height_ = offset + 1;
  } else {
    width_ = offset + 1;
    height_ = B - T;
  }
}

// Share groups.

ShareGroup::ShareGroup(ControlBar* bar, int gravity, int framed)
    : ControlGroup(bar, gravity, framed) {
  relayoutOnLeave_ = true;
  if (bar_) bar_->LayoutBar();
}

ShareGroup::~ShareGroup() { LeaveBar(); }

// Along the bar, Layout uses the control's own size unless the group shares the space, so a zero
// there would leave nothing to see. Across the bar zero is allowed, since Layout stretches it.
// Runs before the base adds anything.
int ShareGroup::Check(const kit::zSizer& sizer) {
  int barGravity = BarGravity();
  bool barHorizontal = barGravity == kit::ZGRAV_TOP || barGravity == kit::ZGRAV_BOTTOM;
  bool barVertical = barGravity == kit::ZGRAV_LEFT || barGravity == kit::ZGRAV_RIGHT;
  if (sizer.Width() == 0 && gravity_ <= kit::ZGRAV_RIGHT && barHorizontal) {
    Refuse("For ZGRAV_LEFT or ZGRAV_RIGHT the control sizer must specify a width",
           "Error - ShareGroup::add");
    return 0;
  }
  if (sizer.Height() == 0 && (gravity_ == kit::ZGRAV_TOP || gravity_ == kit::ZGRAV_BOTTOM) &&
      barVertical) {
    Refuse("For ZGRAV_TOP or ZGRAV_BOTTOM the control sizer must specify a height",
           "Error - ShareGroup::add");
    return 0;
  }
  return 1;
}

// The controls lie on top of one another, so the largest of each side counts: 40 by 20 and 60 by
// 18 need 60 by 20.
void ShareGroup::GrowBy(const kit::zSizer& sizer) {
  width_ = std::max(width_, sizer.Width());
  height_ = std::max(height_, sizer.Height());
}

int ShareGroup::AddWindow(kit::Window* control, const kit::zSizer& sizer, const char* text) {
  if (!Check(sizer) || !ControlGroup::AddWindow(control, sizer, text)) return 0;
  GrowBy(sizer);
  return 1;
}

int ShareGroup::AddButton(BarButton* button, const kit::zSizer& sizer, const char* text) {
  if (!Check(sizer) || !ControlGroup::AddButton(button, sizer, text)) return 0;
  GrowBy(sizer);
  return 1;
}

int ShareGroup::ShowItem(int id, int flag) {
  if (!ControlGroup::ShowItem(id, flag)) return 0;
  if (flag != 0) {
    // This is the same first match the base call has just handled, so it is spared while the
    // others go through HideItem, which also gives back the focus if one of them holds it.
    GroupItem* shown = FindItem(id);
    PtrList::Iterator it(items_);
    while (auto* item = static_cast<GroupItem*>(it.Next()))
      if (item != shown) HideItem(item);
  }
  return 1;
}

void ShareGroup::Layout(win::POINT topLeft, win::POINT bottomRight) {
  int L = topLeft.x, T = topLeft.y, R = bottomRight.x, B = bottomRight.y;
  int i = framed_ ? 1 : 0;
  bool sharing = gravity_ == kit::ZGRAV_FILL || gravity_ == kit::ZGRAV_SHARE;
  int barGravity = BarGravity();
  x_ = L;
  y_ = T;
  width_ = R - L;
  height_ = B - T;
  PtrList::Iterator it(items_);
  // Hidden items are placed too, so ShowItem can swap controls without a new layout.
  while (auto* item = static_cast<GroupItem*>(it.Next())) {
    int pw = item->preferred.right - item->preferred.left;
    int ph = item->preferred.bottom - item->preferred.top;
    int x, y, width, height;
    if (barGravity <= kit::ZGRAV_RIGHT) {
      // With a frame, L 0 and R 99, a zero width becomes 100 - 2 = 98, and centring gives x = (99
      // - 98 + 1) / 2 = 1, one pixel inside either edge.
      width = pw ? pw : R - L + 1 - 2 * i;
      x = L + (R - L - width + 1) / 2;
      y = T + i;
      height = sharing ? B - T - 2 * i : ph;
    } else if (barGravity <= kit::ZGRAV_BOTTOM) {
      height = ph ? ph : B - T + 1 - 2 * i;
      x = L + i;
      y = T + (B - T - height + 1) / 2;
      width = sharing ? R - L - 2 * i : pw;
    } else {
      width = pw ? pw : R - L + 1 - 2 * i;
      height = ph ? ph : B - T + 1 - 2 * i;
      x = L + i;
      y = T + i;
    }
    item->Move(x, y, width, height);
    item->preferred = win::RECT{0, 0, width, height};
  }
}
