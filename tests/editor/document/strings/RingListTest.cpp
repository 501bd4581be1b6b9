/*
 * Checks a ring of item pointers that keeps a current position, and above all where that position
 * lands after a call. Inserting and appending make the new node current, and removing the current
 * node moves on to its successor, which for the last node is the head. Items reads the whole ring
 * in both directions and then puts the position back, so a test can check the order between two
 * steps without disturbing the second.
 */
#include "editor/document/strings/RingList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Items are the addresses of the fixture's numbers, so a result names its value.
class RingListTest : public ::testing::Test {
 protected:
  void Fill(int n) { Fill(list, n); }
  void Fill(RingList& l, int n) {
    // Valid for n up to 10, the size of values. An append leaves its new node current, so a list
    // filled with n items stands at n - 1.
    for (int i = 0; i < n; ++i) ASSERT_EQ(l.Append(&values[i]), 1);
  }
  int ValueOf(void* item) const { return item ? *static_cast<int*>(item) : -1; }
  // The items from the head forward, checked against the walk backward.
  std::vector<int> Items() { return Items(list); }
  std::vector<int> Items(RingList& list) {
    std::vector<int> forward;
    std::vector<int> backward;
    // The walks below move the current position, so it is saved here and restored by the Seek at
    // the end.
    const int keep = list.CurrentIndex();
    if (list.IsEmpty()) return forward;
    forward.push_back(ValueOf(list.First()));
    for (int i = 1; i < list.Count(); ++i) forward.push_back(ValueOf(list.Next()));
    // One step beyond the last node has to arrive at the head again.
    void* wrapped = list.Next();
    EXPECT_EQ(wrapped, list.First()) << "ring not closed";
    backward.push_back(ValueOf(list.Last()));
    for (int i = 1; i < list.Count(); ++i) backward.push_back(ValueOf(list.Previous()));
    // The backward walk read in reverse must give the forward order, which catches a node that is
    // linked correctly in one direction alone.
    EXPECT_EQ(std::vector<int>(backward.rbegin(), backward.rend()), forward);
    list.Seek(keep);
    return forward;
  }

  int values[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  RingList list;
};

TEST_F(RingListTest, EmptyListAnswersNull) {
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Previous(), nullptr);
  EXPECT_EQ(list.Seek(0), nullptr);
  EXPECT_EQ(list.RemoveCurrent(), nullptr);
  EXPECT_EQ(list.RemoveAt(0), nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CurrentIndex(), 0);
}

TEST_F(RingListTest, MovementWrapsAroundTheRing) {
  Fill(1);
  EXPECT_EQ(ValueOf(list.Next()), 0);
  EXPECT_EQ(list.CurrentIndex(), 0);
  list.Append(&values[1]);
  list.Append(&values[2]);
  list.Append(&values[3]);
  list.Append(&values[4]);
  EXPECT_EQ(ValueOf(list.First()), 0);
  EXPECT_EQ(ValueOf(list.Previous()), 4);
  EXPECT_EQ(list.CurrentIndex(), 4);
  EXPECT_EQ(ValueOf(list.Next()), 0);
  EXPECT_EQ(list.CurrentIndex(), 0);
  EXPECT_EQ(ValueOf(list.Last()), 4);
}

TEST_F(RingListTest, SeekFromAnyPlace) {
  Fill(8);
  struct Step {
    int index;
    int expected;  // -1 for null
    int indexAfter;
  };
  // The order matters: a seek starts where the one before it stopped, so the table mixes short
  // steps such as 2 to 3 with jumps such as 1 to 7. The two failed seeks leave the position at 1.
  const Step steps[] = {
      {7, 7, 7},  // Append left us here
      {6, 6, 6},   {2, 2, 2}, {3, 3, 3},  {5, 5, 5},
      {0, 0, 0},   {1, 1, 1}, {8, -1, 1},  // at the count: nothing moves
      {-1, -1, 1}, {7, 7, 7},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.index);
    EXPECT_EQ(ValueOf(list.Seek(s.index)), s.expected);
    EXPECT_EQ(list.CurrentIndex(), s.indexAfter);
    EXPECT_EQ(ValueOf(list.Current()), s.indexAfter);
  }
}

TEST_F(RingListTest, Insertion) {
  Fill(3);  // 0 1 2, current 2
  list.Seek(1);
  list.InsertAfter(&values[5]);
  EXPECT_EQ(list.CurrentIndex(), 2);
  EXPECT_EQ(Items(), (std::vector<int>{0, 1, 5, 2}));
  // The new item takes index 2 from the 5 and pushes it to 3, so the index is the same as before
  // though the current item has changed.
  list.InsertBefore(&values[6]);
  EXPECT_EQ(list.CurrentIndex(), 2);
  EXPECT_EQ(Items(), (std::vector<int>{0, 1, 6, 5, 2}));
  list.First();
  list.InsertBefore(&values[7]);  // new head
  EXPECT_EQ(ValueOf(list.Seek(0)), 7);
  EXPECT_EQ(Items(), (std::vector<int>{7, 0, 1, 6, 5, 2}));
  list.Last();
  list.InsertAfter(&values[8]);  // new last
  EXPECT_EQ(list.CurrentIndex(), 6);
  EXPECT_EQ(Items(), (std::vector<int>{7, 0, 1, 6, 5, 2, 8}));
}

TEST_F(RingListTest, InsertAtAppendsOutOfRange) {
  struct Case {
    int index;
    std::vector<int> expected;
    int currentIndex;
  };
  const Case cases[] = {
      {0, {9, 0, 1, 2}, 0},  {2, {0, 1, 9, 2}, 2}, {3, {0, 1, 2, 9}, 3},  // equal to the count
      {-1, {0, 1, 2, 9}, 3},                                              // negative
      {50, {0, 1, 2, 9}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    RingList fresh;
    Fill(fresh, 3);
    ASSERT_EQ(fresh.InsertAt(&values[9], c.index), 1);
    EXPECT_EQ(fresh.CurrentIndex(), c.currentIndex);
    EXPECT_EQ(ValueOf(fresh.Current()), 9);
    EXPECT_EQ(Items(fresh), c.expected);
  }
}

TEST_F(RingListTest, RemoveCurrent) {
  Fill(3);
  list.Seek(2);  // the last node: the head follows
  EXPECT_EQ(ValueOf(list.RemoveCurrent()), 2);
  EXPECT_EQ(list.CurrentIndex(), 0);
  EXPECT_EQ(ValueOf(list.Current()), 0);
  list.Append(&values[2]);
  list.First();  // the head: its next becomes the head
  EXPECT_EQ(ValueOf(list.RemoveCurrent()), 0);
  EXPECT_EQ(list.CurrentIndex(), 0);
  EXPECT_EQ(Items(), (std::vector<int>{1, 2}));
  list.Append(&values[3]);
  // The list is 1 2 3. Removing index 1 keeps the index and brings the 3 into its place; removing
  // that 3, now the last, sends the position back to the head, which is 1.
  list.Seek(1);  // a middle node
  EXPECT_EQ(ValueOf(list.RemoveCurrent()), 2);
  EXPECT_EQ(list.CurrentIndex(), 1);
  EXPECT_EQ(ValueOf(list.Current()), 3);
  EXPECT_EQ(ValueOf(list.RemoveCurrent()), 3);
  EXPECT_EQ(ValueOf(list.RemoveCurrent()), 1);  // the only node
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
}

TEST_F(RingListTest, RemoveAtOutOfRangeRemovesNothing) {
  Fill(4);
  list.Seek(1);
  // Unlike InsertAt, which turns a bad index into an append, removal refuses it and keeps both the
  // count and the position.
  EXPECT_EQ(list.RemoveAt(4), nullptr);
  EXPECT_EQ(list.RemoveAt(-1), nullptr);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.CurrentIndex(), 1);
  EXPECT_EQ(ValueOf(list.RemoveAt(3)), 3);
  EXPECT_EQ(Items(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
