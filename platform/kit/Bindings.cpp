/*
 * Keeps the bound handlers of each window and runs them when an event arrives. One static table
 * holds the records by window, in binding order, and a second map from id to window, so a record
 * can be found by its id alone. Handlers may bind, move or remove records while Run is calling
 * them; so removal marks the record and drops its id, and Compact erases marked records once no
 * dispatch is under way.
 */
#include "platform/kit/Bindings.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kit {

namespace {

struct Record {
  BindingId id;
  BindKind kind;
  win::UINT code;
  EventHandler* object;
  HandlerFn fn;
  bool removed;
};

struct Table {
  std::map<win::HWND, std::vector<Record>> byWindow;
  std::map<BindingId, win::HWND> where;
  BindingId next = 1;
  int running = 0;  // dispatches under way: removals only mark records until they end
  bool dirty = false;
};

Table& TheTable() {
  static Table table;
  return table;
}

void Compact() {
  Table& t = TheTable();
  // Nested dispatches count too, so the erasing waits until the outermost Run has ended.
  if (t.running > 0 || !t.dirty) return;
  for (auto it = t.byWindow.begin(); it != t.byWindow.end();) {
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Record& r) { return r.removed; }),
               list.end());
    it = list.empty() ? t.byWindow.erase(it) : std::next(it);
  }
  t.dirty = false;
}

// The vector keeps its size, so callers can mark while they iterate; they call Compact themselves
// afterwards.
void MarkRemoved(Record& r) {
  Table& t = TheTable();
  r.removed = true;
  t.where.erase(r.id);
  t.dirty = true;
}

// The pointer holds only until the next push_back on that list or the next Compact that erases.
Record* Find(BindingId id) {
  Table& t = TheTable();
  auto w = t.where.find(id);
  if (w == t.where.end()) return nullptr;
  auto list = t.byWindow.find(w->second);
  if (list == t.byWindow.end()) return nullptr;
  for (Record& r : list->second)
    if (r.id == id && !r.removed) return &r;
  return nullptr;
}

}  // namespace

// No record outlives its object, so Run has no dangling object to call.
EventHandler::~EventHandler() { Bindings::RemoveAllOf(this); }

win::LRESULT EventHandler::HandleEvent(const Event&) { return 0; }

BindingId Bindings::Add(win::HWND target, BindKind kind, win::UINT code, EventHandler* object,
                        HandlerFn fn) {
  if (!target || !object || !fn) return 0;
  Table& t = TheTable();
  // The same handler bound twice gets two records and runs twice per event.
  BindingId id = t.next++;
  t.byWindow[target].push_back(Record{id, kind, code, object, fn, false});
  t.where[id] = target;
  return id;
}

bool Bindings::Remove(BindingId id) {
  Record* r = Find(id);
  if (!r) return false;
  MarkRemoved(*r);
  Compact();
  return true;
}

bool Bindings::Remove(win::HWND target, BindKind kind, win::UINT code, EventHandler* object,
                      HandlerFn fn) {
  Table& t = TheTable();
  auto list = t.byWindow.find(target);
  if (list == t.byWindow.end()) return false;
  for (Record& r : list->second) {
    if (!r.removed && r.kind == kind && r.code == code && r.object == object && r.fn == fn) {
      MarkRemoved(r);
      Compact();
      return true;
    }
  }
  return false;
}

bool Bindings::Move(BindingId id, win::HWND newTarget) {
  Record* r = Find(id);
  if (!r || !newTarget) return false;
  // Copied before the marking, so the copy goes on as a live record; it joins the end of the new
  // window's order.
  Record moved = *r;
  MarkRemoved(*r);  // r may dangle from here on: the vectors below can grow
  Table& t = TheTable();
  t.byWindow[newTarget].push_back(moved);
  // MarkRemoved has dropped the id, so it is entered again with the new window.
  t.where[id] = newTarget;
  Compact();
  return true;
}

void Bindings::RemoveAllOf(EventHandler* object) {
  Table& t = TheTable();
  for (auto& [hwnd, list] : t.byWindow)
    for (Record& r : list)
      if (!r.removed && r.object == object) MarkRemoved(r);
  Compact();
}

void Bindings::ForgetWindow(win::HWND target) {
  Table& t = TheTable();
  auto list = t.byWindow.find(target);
  if (list == t.byWindow.end()) return;
  for (Record& r : list->second)
    if (!r.removed) MarkRemoved(r);
  Compact();
}

int Bindings::Count(win::HWND target, BindKind kind, win::UINT code) {
  Table& t = TheTable();
  auto list = t.byWindow.find(target);
  if (list == t.byWindow.end()) return 0;
  return static_cast<int>(std::count_if(list->second.begin(), list->second.end(), [&](auto& r) {
    return !r.removed && r.kind == kind && r.code == code;
  }));
}

bool Bindings::Run(win::HWND target, BindKind kind, win::UINT code, const Event& event,
                   win::LRESULT& result) {
  Table& t = TheTable();
  auto found = t.byWindow.find(target);
  if (found == t.byWindow.end()) return false;
  // Ids of the records bound now; each is looked up again before its call, since an earlier
  // handler may remove it, move it or destroy the window.
  std::vector<BindingId> ids;
  for (const Record& r : found->second)
    if (!r.removed && r.kind == kind && r.code == code) ids.push_back(r.id);
  if (ids.empty()) return false;
  bool handled = false;
  ++t.running;
  for (BindingId id : ids) {
    Record* r = Find(id);
    if (!r || t.where[id] != target) continue;
    // Copied out of the record, because the handler may bind another one and move the vector that
    // r points into.
    EventHandler* object = r->object;
    HandlerFn fn = r->fn;
    win::LRESULT answer = (object->*fn)(event);
    // Answers 5, 0 and 7 leave 7 in result; if they are 0 throughout, result is not touched.
    if (answer) {
      handled = true;
      result = answer;
    }
  }
  --t.running;
  Compact();
  return handled;
}

}  // namespace kit
