#include "platform/win/peer/GlobalAtoms.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/peer/PeerLink.h"
#include "platform/win/peer/ProcessIdentity.h"
#include "platform/win/peer/SharedTable.h"

namespace win {

namespace {

constexpr ATOM kFirstAtom = 0xC000;
constexpr std::size_t kMaxName = 255;

// One line of the table: "<atom> <pid> <start time> <references> <name>".
struct Reference {
  ATOM atom = 0;
  peer::ProcessIdentity owner;
  unsigned count = 0;
  std::string name;
};

bool Parse(const std::string& line, Reference& out) {
  unsigned atom = 0;
  int pid = 0;
  unsigned long long started = 0;
  unsigned count = 0;
  int used = 0;
  if (std::sscanf(line.c_str(), "%x %d %llu %u %n", &atom, &pid, &started, &count, &used) < 4)
    return false;
  if (atom < kFirstAtom || atom > 0xFFFF || used <= 0) return false;
  out = {
      static_cast<ATOM>(atom), {pid, started}, count, line.substr(static_cast<std::size_t>(used))};
  return !out.name.empty();
}

std::string Format(const Reference& r) {
  char head[64];
  std::snprintf(head, sizeof head, "%04X %d %llu %u ", r.atom, r.owner.pid, r.owner.started,
                r.count);
  return head + r.name;
}

// The table's references of live processes (the rest are dropped on the next save).
std::vector<Reference> LiveReferences(peer::SharedTable& table) {
  std::vector<Reference> live;
  for (const std::string& line : table.Lines()) {
    Reference r;
    if (Parse(line, r) && r.count > 0 && peer::IsAlive(r.owner)) live.push_back(r);
  }
  return live;
}

void Store(peer::SharedTable& table, const std::vector<Reference>& refs) {
  table.Lines().clear();
  for (const Reference& r : refs) table.Lines().push_back(Format(r));
  table.Save();
}

bool ValidName(LPCSTR name) {
  if (!name || !*name) return false;
  std::size_t length = std::strlen(name);
  return length <= kMaxName && !std::strchr(name, '\n');
}

bool SameProcess(const peer::ProcessIdentity& a, const peer::ProcessIdentity& b) {
  return a.pid == b.pid && a.started == b.started;
}

}  // namespace

ATOM GlobalAddAtomA(LPCSTR name) {
  if (!ValidName(name)) return 0;
  peer::SharedTable table("atoms");
  if (!table.Ok()) return 0;
  std::vector<Reference> refs = LiveReferences(table);
  const peer::ProcessIdentity self = peer::ThisProcess();
  ATOM atom = 0;
  for (const Reference& r : refs)
    if (strcasecmp(r.name.c_str(), name) == 0) atom = r.atom;
  if (atom == 0) {
    std::vector<bool> used(0x10000 - kFirstAtom, false);
    for (const Reference& r : refs) used[r.atom - kFirstAtom] = true;
    for (std::size_t i = 0; i < used.size() && atom == 0; ++i)
      if (!used[i]) atom = static_cast<ATOM>(kFirstAtom + i);
    if (atom == 0) return 0;
  }
  bool counted = false;
  for (Reference& r : refs) {
    if (r.atom == atom && SameProcess(r.owner, self)) {
      ++r.count;
      counted = true;
    }
  }
  if (!counted) refs.push_back({atom, self, 1, name});
  Store(table, refs);
  peer::Listen();  // a process holding atoms is one a conversation may address
  return atom;
}

ATOM GlobalFindAtomA(LPCSTR name) {
  if (!ValidName(name)) return 0;
  peer::SharedTable table("atoms");
  if (!table.Ok()) return 0;
  for (const Reference& r : LiveReferences(table))
    if (strcasecmp(r.name.c_str(), name) == 0) return r.atom;
  return 0;
}

ATOM GlobalDeleteAtom(ATOM atom) {
  peer::SharedTable table("atoms");
  if (!table.Ok()) return atom;
  std::vector<Reference> refs = LiveReferences(table);
  const peer::ProcessIdentity self = peer::ThisProcess();
  // The count is the atom's, as on Windows: a deletion drops this process's reference first,
  // else one that another live process added.
  auto held = refs.end();
  for (auto it = refs.begin(); it != refs.end(); ++it) {
    if (it->atom != atom) continue;
    if (SameProcess(it->owner, self)) {
      held = it;
      break;
    }
    if (held == refs.end()) held = it;
  }
  if (held == refs.end()) return atom;
  if (--held->count == 0) refs.erase(held);
  Store(table, refs);
  return 0;
}

UINT GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  peer::SharedTable table("atoms");
  if (!table.Ok()) return 0;
  for (const Reference& r : LiveReferences(table)) {
    if (r.atom != atom) continue;
    std::size_t n = std::min(r.name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, r.name.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
  }
  buffer[0] = '\0';
  return 0;
}

}  // namespace win
