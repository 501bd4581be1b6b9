/*
 * Divides a docked strip among control groups, paints its raised frame, and tracks hovering for
 * tips and help text. A resize recomputes frame_, then LayoutBar hands out the space in list order
 * and repaints from the new positions. OnItemHover shows help at once, while the shared timer's
 * OnTick counts rest time towards a tip and notices the cursor leaving. Menus, deactivation and
 * hiding all suspend tips through one saved flag. EndTip and EndHelp test the enable flags
 * themselves, so they must run before a flag is cleared or tips are suspended.
 */
#include "editor/shell/bars/ControlBar.h"

#include "editor/shell/bars/BarColors.h"
#include "editor/shell/bars/BarDrawing.h"
#include "editor/shell/bars/BarTimer.h"
#include "editor/shell/bars/BitmapStrip.h"
#include "editor/shell/bars/ControlGroup.h"
#include "platform/kit/Application.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/Resources.h"

ControlBar::ControlBar(kit::Window* parent, int gravity, int thickness)
    : kit::MarginBar(parent, std::make_unique<kit::MarginSizer>(gravity, thickness),
                     win::WS_CLIPCHILDREN),
      gravity_(gravity),
      font_(std::make_unique<kit::Font>("Helv", 120, 400)) {
  // Must precede RegisterBarTick, which is ignored until the first user has started the timer.
  BarTimerAddUser();
  Bind(win::WM_MOUSEMOVE, this, &ControlBar::OnOwnMouseMove);
  if (parent) parent->Bind(win::WM_ACTIVATE, this, &ControlBar::OnParentActivate);
  RegisterBarTick(this, &ControlBar::OnTick);
  // The range tests here and in LayoutBar depend on the kit numbering left and right lowest, then
  // top and bottom, then fill and share. The larger inset runs along the bar's length.
  if (gravity <= kit::ZGRAV_RIGHT) {
    insetX_ = 3;
    insetY_ = 12;
  } else if (gravity <= kit::ZGRAV_BOTTOM) {
    insetX_ = 12;
    insetY_ = 3;
  }
  Show(1);
}

ControlBar::~ControlBar() {
  SetMenuHelpSource(nullptr);
  // The parent can outlive the bar, so its binding must not keep pointing at this object; the tick
  // entry goes for the same reason, before the timer user is released.
  if (Parent()) Parent()->Unbind(win::WM_ACTIVATE, this, &ControlBar::OnParentActivate);
  UnregisterBarTick(this, &ControlBar::OnTick);
  BarTimerRemoveUser();
  // Groups still on the bar forget it; their owners delete them.
  while (groups_.RemoveFirst()) {
  }
}

void ControlBar::ClassInfo(win::WNDCLASSA& wc) {
  kit::MarginBar::ClassInfo(wc);
  wc.lpszClassName = "VexaControlBar";
}

win::COLORREF ControlBar::BackgroundColor() { return GetBarColors().face; }

// Only appends: the group gets no font and no position here. List order matters, because LayoutBar
// gives space to earlier groups first.
void ControlBar::AddGroup(ControlGroup* group) {
  if (group) groups_.Append(group);
}

ControlGroup* ControlBar::RemoveGroup(ControlGroup* group) {
  PtrList::Node* node = groups_.Find(group);
  return static_cast<ControlGroup*>(groups_.Remove(node));
}

// The bar owns the font and hands each group the same pointer; groups added later are not told of
// it.
void ControlBar::SetFont(kit::Font* font, int redraw) {
  if (!font) return;
  font_.reset(font);
  PtrList::Iterator it(groups_);
  while (auto* group = static_cast<ControlGroup*>(it.Next())) group->SetFont(font, redraw);
}

int ControlBar::SetButtonImage(BitmapStrip* strip) {
  if (!strip) return 0;
  // The former strip is deleted at once, so a pointer obtained earlier from ButtonImage becomes
  // invalid.
  buttonImage_.reset(strip);
  return 1;
}

int ControlBar::SetDisabledButtonImage(BitmapStrip* strip) {
  if (!strip) return 0;
  disabledImage_.reset(strip);
  return 1;
}

void ControlBar::SetTipsEnabled(int flag) {
  // EndTip does nothing once tipsEnabled_ is 0, so a visible tip has to be ended before the flag
  // changes.
  if (!flag && tipsEnabled_) EndTip();
  tipsEnabled_ = flag;
}

void ControlBar::SetHelpEnabled(int flag) {
  if (!flag && helpEnabled_) EndHelp();
  helpEnabled_ = flag;
}

kit::Window* ControlBar::SetMenuHelpSource(kit::Window* source) {
  kit::Window* previous = menuHelpSource_;
  if (previous) previous->Unbind(win::WM_MENUSELECT, this, &ControlBar::OnMenuSelect);
  menuHelpSource_ = source;
  if (source) source->Bind(win::WM_MENUSELECT, this, &ControlBar::OnMenuSelect);
  return previous;
}

void ControlBar::SetMenuHelpTarget(ControlBar* target) {
  if (target) helpTarget_ = target;
}

// Asks the MDI client for its active child first; with no client or no child, the focus goes to
// the bar's parent.
void ControlBar::ReturnFocus() {
  win::HWND client = kit::Application::MdiClient();
  win::HWND child = client && win::IsWindow(client)
                        ? win::HWND(win::SendMessageA(client, win::WM_MDIGETACTIVE, 0, 0))
                        : nullptr;
  if (child && win::IsWindow(child)) {
    win::SetFocus(child);
    return;
  }
  if (Parent() && Parent()->Handle() && win::IsWindow(Parent()->Handle()))
    win::SetFocus(Parent()->Handle());
}

// Layout and painting.

int ControlBar::OnSize(win::WPARAM kind, int, int) {
  // A minimised window has no useful client area, so the last layout is kept.
  if (kind == win::SIZE_MINIMIZED) return 1;
  AdjustFrameRect();
  LayoutBar();
  return 1;
}

// Pushes the frame's outer edges one pixel outside the client area so that they are clipped,
// leaving the line that faces the workspace. A top bar with a 100 x 30 client gets {-1, -1, 100,
// 29}: only the bottom line, at y 29, is visible.
void ControlBar::AdjustFrameRect() {
  win::RECT c = ClientRect();
  frame_ = win::RECT{0, 0, c.right - 1, c.bottom - 1};
  switch (gravity_) {
    case kit::ZGRAV_LEFT:
      frame_.left -= 1, frame_.top -= 1, frame_.bottom += 1;
      break;
    case kit::ZGRAV_RIGHT:
      frame_.left += 1, frame_.top -= 1, frame_.bottom += 1;
      break;
    case kit::ZGRAV_TOP:
      frame_.left -= 1, frame_.top -= 1, frame_.right += 1;
      break;
    case kit::ZGRAV_BOTTOM:
      frame_.left -= 1, frame_.right += 1, frame_.bottom += 1;
      break;
    case kit::ZGRAV_FILL:
    case kit::ZGRAV_SHARE:
      frame_.left -= 1, frame_.top -= 1, frame_.right += 1, frame_.bottom += 1;
      break;
    default:
      break;
  }
}

void ControlBar::LayoutBar() {
  win::HDC dc = Display().Lock();
  // The destructor paints on every return path, after the groups have moved, because PaintFrame
  // draws their borders at the new positions. It also unlocks the display, so the context must not
  // be used beyond this scope.
  struct Paint {
    ControlBar* bar;
    win::HDC dc;
    ~Paint() {
      if (dc) bar->PaintFrame(dc);
      bar->Display().Unlock();
    }
  } paint{this, dc};

  if (frame_.right - frame_.left < 1 || frame_.bottom - frame_.top < 1) return;
  int left = frame_.left + insetX_, right = frame_.right - insetX_;
  int top = frame_.top + insetY_, bottom = frame_.bottom - insetY_;
  const int gap = groupGap_;
  int sharing = 0;
  bool stopped = false;
  PtrList::Iterator it(groups_);
  while (auto* group = static_cast<ControlGroup*>(it.Next())) {
    if (stopped) {
      // Once space has run out, later sharing groups are collapsed to an empty rectangle just
      // below the frame, outside the visible area; later groups of other gravities are not laid
      // out again.
      if (group->Gravity() == kit::ZGRAV_FILL || group->Gravity() == kit::ZGRAV_SHARE)
        group->Layout({frame_.left, frame_.bottom + 1}, {frame_.left, frame_.bottom + 1});
      continue;
    }
    int w = group->Width(), h = group->Height();
    switch (group->Gravity()) {
      case kit::ZGRAV_LEFT:
        group->Layout({left, top}, {left + w, bottom});
        // Each placed group consumes its size plus one gap from its own side. With left at 11, a
        // group 20 wide occupies 11 to 31 and the next starts at 39.
        left += w + gap;
        break;
      case kit::ZGRAV_RIGHT:
        group->Layout({right - w, top}, {right, bottom});
        right -= w + gap;
        break;
      case kit::ZGRAV_TOP:
        group->Layout({left, top}, {right, top + h});
        top += h + gap;
        break;
      case kit::ZGRAV_BOTTOM:
        group->Layout({left, bottom - h}, {right, bottom});
        bottom -= h + gap;
        break;
      case kit::ZGRAV_FILL:
      case kit::ZGRAV_SHARE:
        ++sharing;
        break;
      default:
        break;
    }
    // Checked after placing, so the group that uses up the space is still laid out itself.
    if (bottom - top < gap || right - left < gap) stopped = true;
  }
  if (stopped || sharing == 0) return;

  int shareW = 0, shareH = 0;
  if (gravity_ <= kit::ZGRAV_RIGHT) {
    shareW = right - left;
    shareH = (bottom - top + gap) / sharing;
  } else if (gravity_ <= kit::ZGRAV_BOTTOM) {
    // Each share includes a trailing gap that the last group does not need, hence the added gap.
    // From 39 to 88 with gap 8 and two groups, (49 + 8) / 2 gives 28, so each is 20 wide, at 39 to
    // 59 and 67 to 87.
    shareW = (right - left + gap) / sharing;
    shareH = bottom - top;
  } else if (gravity_ <= kit::ZGRAV_SHARE) {
    shareW = right - left;
    shareH = bottom - top;
  }
  // If either dimension is empty both become 0, which makes the size tests below hide the sharing
  // groups.
  if (shareW < 1 || shareH < 1) shareW = shareH = 0;
  if (gravity_ > kit::ZGRAV_BOTTOM) return;
  win::POINT hidden{frame_.left, frame_.bottom + 1};
  PtrList::Iterator second(groups_);
  while (auto* group = static_cast<ControlGroup*>(second.Next())) {
    if (group->Gravity() != kit::ZGRAV_FILL && group->Gravity() != kit::ZGRAV_SHARE) continue;
    if (gravity_ <= kit::ZGRAV_RIGHT) {
      // The remaining space is tested again for each group because top advances by a whole share
      // each time.
      if (bottom - top > gap && shareH > gap)
        group->Layout({left, top}, {right, top + shareH - gap});
      else
        group->Layout(hidden, hidden);
      top += shareH;
    } else {
      if (right - left > gap && shareW > gap)
        group->Layout({left, top}, {left + shareW - gap, bottom});
      else
        group->Layout(hidden, hidden);
      left += shareW;
    }
  }
}

void ControlBar::PaintFrame(win::HDC dc) {
  const BarColors& colors = GetBarColors();
  const win::RECT& f = frame_;
  // FillRect excludes the right and bottom edges, so this covers just the area inside the frame
  // line and the highlight and shadow lines.
  win::RECT inner{f.left + 2, f.top + 2, f.right - 1, f.bottom - 1};
  win::HBRUSH face = win::CreateSolidBrush(colors.face);
  win::FillRect(dc, &inner, face);
  win::DeleteObject(face);
  DrawBarLine(dc, colors.highlight,
              {{f.left + 1, f.bottom - 2}, {f.left + 1, f.top + 1}, {f.right - 1, f.top + 1}});
  DrawBarLine(dc, colors.shadow,
              {{f.left + 2, f.bottom - 1}, {f.right - 1, f.bottom - 1}, {f.right - 1, f.top + 1}});
  DrawBarLine(dc, colors.frame,
              {{f.left, f.top},
               {f.right, f.top},
               {f.right, f.bottom},
               {f.left, f.bottom},
               {f.left, f.top}});
  PtrList::Iterator it(groups_);
  while (auto* group = static_cast<ControlGroup*>(it.Next())) {
    if (!group->Framed()) continue;
    int l = group->X(), t = group->Y(), r = l + group->Width(), b = t + group->Height();
    // Shadow at the top left and highlight at the bottom right, the reverse of the bar's own
    // edges, make a framed group look sunken.
    DrawBarLine(dc, colors.shadow, {{l, b - 1}, {l, t}, {r, t}});
    DrawBarLine(dc, colors.highlight, {{l + 1, b}, {r, b}, {r, t}});
  }
}

int ControlBar::OnEraseBackground(win::HDC hdc) {
  win::RECT c = ClientRect();
  win::HBRUSH face = win::CreateSolidBrush(GetBarColors().face);
  win::FillRect(hdc, &c, face);
  win::DeleteObject(face);
  PaintFrame(hdc);
  return 1;
}

// Hover help and tips.

void ControlBar::ShowTip(const std::string&, int, int, win::HWND) {}
void ControlBar::HideTip() {}
void ControlBar::ShowHelpText(const std::string&) {}
void ControlBar::RestoreHelpText() {}

void ControlBar::BeginTip() {
  if (!tipsEnabled_) return;
  if (tipShown_) HideTip();
  if (hoveredControl_) {
    ShowTip(hoveredText_, tipX_, tipY_, hoveredControl_);
    tipShown_ = 1;
  }
}

void ControlBar::EndTip() {
  if (!tipsEnabled_ || !tipShown_) return;
  HideTip();
  // Clearing this keeps the next OnTick from treating an item change as new and restarting the
  // wait when one tip replaces another.
  hoverChanged_ = 0;
  tipShown_ = 0;
}

void ControlBar::BeginHelp() {
  if (!helpEnabled_) return;
  // The text goes to helpTarget_, which is this bar unless SetMenuHelpTarget named another.
  if (helpShown_) helpTarget_->RestoreHelpText();
  if (hoveredControl_) {
    helpTarget_->ShowHelpText(hoveredText_);
    helpShown_ = 1;
  }
}

void ControlBar::EndHelp() {
  if (!helpEnabled_ || !helpShown_) return;
  helpTarget_->RestoreHelpText();
  hoverChanged_ = 0;
  helpShown_ = 0;
}

void ControlBar::SuspendTips() {
  // Suspensions do not nest. A second one would save the 0 written by the first, and tips would
  // stay off after RestoreTips; in turn, one restore undoes any number of suspensions.
  if (tipsSuspended_) return;
  savedTipsEnabled_ = tipsEnabled_;
  tipsEnabled_ = 0;
  tipsSuspended_ = 1;
}

void ControlBar::RestoreTips() {
  if (!tipsSuspended_) return;
  tipsEnabled_ = savedTipsEnabled_;
  tipsSuspended_ = 0;
}

void ControlBar::OnItemHover(int changed, const std::string& text, int x, int y,
                             win::HWND control) {
  hoverChanged_ = changed;
  hoveredText_ = text;
  tipX_ = x;
  tipY_ = y;
  hoveredControl_ = control;
  if (!helpShown_ || changed) BeginHelp();
  // Once the cursor has rested for five ticks, moving to another item swaps the tip immediately
  // instead of waiting again.
  if (restTicks_ >= 5) {
    if (changed) EndTip();
    if (!tipShown_) BeginTip();
  }
}

void ControlBar::OnTick() {
  // An item change still pending at the tick restarts the wait, so a tip needs five further ticks,
  // about one second at 200 ms each.
  if (hoverChanged_ && restTicks_ <= 5) {
    restTicks_ = 0;
    hoverChanged_ = 0;
    return;
  }
  win::POINT cursor{};
  win::GetCursorPos(&cursor);
  win::RECT r{};
  if (Handle() && win::IsWindow(Handle())) win::GetWindowRect(Handle(), &r);
  // Without a window the rectangle stays empty and the cursor counts as outside.
  bool inside = r.right > r.left && cursor.x >= r.left && cursor.x <= r.right &&
                cursor.y >= r.top && cursor.y <= r.bottom;
  if (inside) {
    // The increment sits behind the hoveredControl_ test, so time spent over bare bar surface does
    // not count as rest.
    if (hoveredControl_ && ++restTicks_ >= 5 && !tipShown_) BeginTip();
  } else {
    // Leaving the bar is noticed here by polling the cursor position, so tip and help can linger
    // for up to one tick.
    EndTip();
    restTicks_ = 0;
    hoveredControl_ = nullptr;
    // While a menu is open the cursor is usually off the bar, and the menu's help text must
    // survive that.
    if (!menuHelpActive_) EndHelp();
  }
}

int ControlBar::OnMouseMove(win::WPARAM, int, int) { return 0; }

// Runs when the mouse is over the bar itself rather than a control. restTicks_ is kept, so after
// crossing a gap between buttons the next tip can appear at once.
win::LRESULT ControlBar::OnOwnMouseMove(const kit::Event&) {
  hoveredControl_ = nullptr;
  EndTip();
  EndHelp();
  return 0;
}

win::LRESULT ControlBar::OnControlPressed(const kit::Event&) {
  hoveredControl_ = nullptr;
  EndTip();
  // Unlike crossing a gap, a press makes the next tip wait the full time again.
  restTicks_ = 0;
  return 0;
}

win::LRESULT ControlBar::OnControlKeyUp(const kit::Event& e) {
  if (e.wParam == win::WPARAM(win::VK_RETURN) || e.wParam == win::WPARAM(win::VK_ESCAPE))
    ReturnFocus();
  return 0;
}

win::LRESULT ControlBar::OnMenuSelect(const kit::Event& e) {
  win::UINT flags = win::HIWORD(e.wParam);
  win::UINT id = win::LOWORD(e.wParam);
  // Windows sends flags 0xFFFF with a null menu handle when the menu closes; help ends and tips
  // return to their saved setting.
  if (flags == 0xFFFF && e.lParam == 0) {
    EndHelp();
    menuHelpActive_ = 0;
    if (tipsSuspended_) {
      RestoreTips();
      restTicks_ = 0;
    }
    return 0;
  }
  EndTip();
  restTicks_ = 0;
  menuHelpActive_ = 1;
  SuspendTips();
  // For a submenu the low word is a position rather than a command id, and a separator has id 0,
  // so neither is looked up and the previous text stays. A command's id doubles as its string
  // resource id.
  if (!(flags & win::MF_POPUP) && id != 0) {
    // Room for 200 characters and the terminator; LoadString cuts off longer strings.
    char text[201];
    kit::Application* app = kit::Application::Current();
    win::LoadString(app ? app->Instance() : nullptr, id, text, sizeof text);
    helpTarget_->ShowHelpText(text);
    helpShown_ = 1;
  }
  return 0;
}

win::LRESULT ControlBar::OnParentActivate(const kit::Event& e) {
  // A low word of 0 means the parent is being deactivated; any other value is an activation, by
  // mouse or otherwise.
  if (win::LOWORD(e.wParam) == 0) {
    EndTip();
    EndHelp();
    restTicks_ = 0;
    SuspendTips();
  } else {
    RestoreTips();
    restTicks_ = 0;
  }
  return 0;
}

// Hiding ends tip and help before suspending tips, while EndTip still acts; showing lifts the
// suspension, and does nothing to tips if there was none.
void ControlBar::Show(int showCommand) {
  if (showCommand == 0) {
    EndTip();
    EndHelp();
    restTicks_ = 0;
    SuspendTips();
  } else {
    RestoreTips();
  }
  kit::MarginBar::Show(showCommand);
}
