#include "editor/shell/bars/PtrList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int a = 1, b = 2, c = 3, d = 4;

std::vector<int> Walk(PtrList& list) {
  std::vector<int> seen;
  PtrList::Iterator it(list);
  while (void* item = it.Next()) seen.push_back(*static_cast<int*>(item));
  return seen;
}

void Empty(PtrList& list) {
  while (list.RemoveFirst()) {
  }
}

}  // namespace

TEST(PtrList, InsertsAtBothEndsAndBeforeANode) {
  PtrList list;
  list.Append(&b);
  list.Prepend(&a);
  list.Append(&d);
  list.InsertBefore(list.Tail(), &c);
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.RemoveLast(), &d);
  EXPECT_EQ(list.Remove(list.Sentinel()), nullptr);
  EXPECT_EQ(list.Count(), 3);
  Empty(list);
  EXPECT_EQ(list.RemoveFirst(), nullptr);
  EXPECT_EQ(list.Count(), 0);
}

// Removing the node that iterators stand on moves them all to its successor.
TEST(PtrList, RemovalDuringWalksKeepsEveryIteratorValid) {
  PtrList list;
  for (int* p : {&a, &b, &c, &d}) list.Append(p);
  PtrList::Iterator first(list), second(list);
  EXPECT_EQ(first.Next(), &a);
  EXPECT_EQ(second.Next(), &a);
  // Both now stand on b; the walk removes it, as a tick handler unregistering itself would.
  list.Remove(list.Find(&b));
  EXPECT_EQ(first.Next(), &c);
  EXPECT_EQ(second.Next(), &c);
  // The item just read may go too.
  list.Remove(list.Find(&c));
  EXPECT_EQ(first.Next(), &d);
  EXPECT_EQ(first.Next(), nullptr);
  EXPECT_EQ(second.Next(), &d);
  Empty(list);
}
