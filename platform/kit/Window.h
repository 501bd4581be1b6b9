// The kit's window base: the handle-to-object map, the dispatch from a message to bound
// handlers, then to the virtual slots, then to default processing.
#pragma once

#include <memory>
#include <string>

#include "platform/kit/Bindings.h"
#include "platform/kit/EventHandler.h"
#include "platform/win/window/WindowClass.h"

namespace kit {

class DisplayContext;
class Layout;

enum class MouseButton { Left, Right };

class Window : public EventHandler {
 public:
  Window();
  ~Window() override;

  win::HWND Handle() const { return hwnd_; }
  // The kit object of a window, or nullptr (also for a window the kit does not manage).
  static Window* FromHandle(win::HWND hwnd);

  // Makes the window with the class that ClassInfo describes. False when it was not made.
  bool Create(win::DWORD exStyle, const char* text, win::DWORD style, int x, int y, int width,
              int height, win::HWND parent, int id);

  // The object is deleted when its window is destroyed (once no slot of it runs any more).
  void SetDeleteWithWindow(bool on) { deleteWithWindow_ = on; }
  bool DeletesWithWindow() const { return deleteWithWindow_; }

  // Operations.
  virtual void Show(int showCommand);
  void Show() { Show(5); }
  void ShowWithoutActivation() { Show(8); }
  void Hide() { Show(0); }
  void Enable();
  void Disable();
  void SetText(const char* text);
  std::string Text() const;
  void Move(int x, int y, int width, int height, bool repaint = true);
  win::RECT ClientRect() const;
  void Invalidate(bool erase = true);
  void Update();
  void SetFocus();
  void Destroy();
  win::LRESULT Send(win::UINT message, win::WPARAM wParam = 0, win::LPARAM lParam = 0);
  bool Post(win::UINT message, win::WPARAM wParam = 0, win::LPARAM lParam = 0);

  // Handlers of other objects (or this one) on this window.
  template <class T>
  BindingId Bind(win::UINT message, T* object, win::LRESULT (T::*fn)(const Event&)) {
    return Bindings::Add(hwnd_, BindKind::Message, message, object, fn);
  }
  // A registered message by its name; 0 when the name could not be registered.
  template <class T>
  BindingId BindRegistered(const char* name, T* object, win::LRESULT (T::*fn)(const Event&)) {
    win::UINT id = RegisterMessage(name);
    return id ? Bind(id, object, fn) : 0;
  }
  template <class T>
  bool Unbind(win::UINT message, T* object, win::LRESULT (T::*fn)(const Event&)) {
    return Bindings::Remove(hwnd_, BindKind::Message, message, object, AsHandler(fn));
  }

  // The window's display-context object (the paint's while it paints).
  DisplayContext& Display();

  // The layout of this window's children, applied on every size change but a minimise.
  Layout& GetLayout();
  void SetLayout(std::unique_ptr<Layout> layout);
  bool HasLayout() const { return layout_ != nullptr; }
  // Applies the layout to the client area now.
  void Relayout();

  // A parent's colour request for this control (WM_CTLCOLOR...): the brush to paint its
  // background with, nullptr for the default.
  virtual win::HBRUSH ColorRequest(win::HDC hdc);

  // Placed by a layout: moves the window there.
  virtual void Resize(const win::RECT& rect);

  // The whole dispatch of one message; a class may replace it and call this one for the rest.
  virtual win::LRESULT WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

 protected:
  // Slots: non-zero means handled, 0 default processing.
  virtual win::LRESULT DefaultProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  // The class of windows made by Create (name, style, cursor, icon, background).
  virtual void ClassInfo(win::WNDCLASSA& wc);
  virtual int OnSize(win::WPARAM kind, int width, int height);
  virtual int OnMove(int x, int y);
  // Non-zero refuses the close.
  virtual int OnClose();
  virtual int OnCommand(int id);
  virtual int OnControlNotify(int id, int code, win::HWND control);
  virtual int OnMouseMove(win::WPARAM keys, int x, int y);
  virtual int OnButtonDown(MouseButton button, win::WPARAM keys, int x, int y);
  virtual int OnButtonUp(MouseButton button, win::WPARAM keys, int x, int y);
  virtual int OnDoubleClick(MouseButton button, win::WPARAM keys, int x, int y);
  virtual int OnFocus(bool gained, win::HWND other);
  virtual int OnEraseBackground(win::HDC hdc);
  // The colour the kit's erase fills with.
  virtual win::COLORREF BackgroundColor();
  // -1 refuses the creation.
  virtual int OnCreate(const void* createStruct);
  // The display context is the paint's; answer 0 to let default painting validate the area.
  virtual int OnPaint(DisplayContext& display);
  // Messages without a slot of the window base: kinds of windows add their slots here.
  virtual bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                            win::LRESULT& result);

  // Takes over a window made elsewhere (a dialog item, a dialog): its procedure is replaced
  // by the kit's and the old one becomes the default procedure.
  bool Subclass(win::HWND hwnd);
  win::WNDPROC OldProc() const { return oldProc_; }
  static win::UINT RegisterMessage(const char* name);

  // The kit's window procedure; classes a kit window registers use it.
  static win::LRESULT Procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                win::LPARAM lParam);
  // Registers the class once (by name); false when that failed.
  static bool EnsureClass(const win::WNDCLASSA& wc);
  // The next window made by this thread belongs to this object (Create and the MDI child
  // use it for the messages sent while the window is being made).
  void ExpectWindow();

 private:
  friend class WindowMapAccess;
  void Attach(win::HWND hwnd);
  void Detach();
  win::LRESULT Deliver(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  bool RunSlot(win::UINT message, win::WPARAM wParam, win::LPARAM lParam, win::LRESULT& result);
  win::LRESULT Paint();

  win::HWND hwnd_ = nullptr;
  win::WNDPROC oldProc_ = nullptr;
  bool deleteWithWindow_ = false;
  bool deletePending_ = false;
  bool destructing_ = false;
  int depth_ = 0;  // slots of this object running now
  std::shared_ptr<bool> alive_;
  std::unique_ptr<DisplayContext> display_;
  std::unique_ptr<Layout> layout_;
};

}  // namespace kit
