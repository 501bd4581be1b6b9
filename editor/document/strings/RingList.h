#pragma once
// Circular doubly linked list of item pointers that remembers where the last
// access was, so work near the cursor costs a step or none. The base of the
// document's line list. Owns its nodes, never the items.

#include <cstddef>
#include <new>

class RingList {
 public:
  RingList() = default;
  RingList(const RingList&) = delete;
  RingList& operator=(const RingList&) = delete;
  ~RingList();

  int Count() const { return count_; }
  int CurrentIndex() const { return index_; }
  bool IsEmpty() const { return count_ == 0; }
  void* Current() const;
  // The first item, without moving where the list is: a look at line 0 from far away does
  // not make the next step near the cursor walk all the way back.
  void* Front() const { return head_ ? head_->item : nullptr; }

  // Movement: each returns the item landed on, null on an empty list.
  void* Next();
  void* Previous();
  void* First();
  void* Last();
  void* Seek(int index);

  // Insertion: 1 done, 0 when no node could be made.
  int InsertAfter(void* item);
  int InsertBefore(void* item);
  int Append(void* item);
  int InsertAt(void* item, int index);

  // Removal returns the item (the caller deletes it), null when nothing was removed.
  void* RemoveCurrent();
  void* RemoveAt(int index);

 private:
  // Nodes come from a pool: a document's list holds millions of them.
  struct Node {
    Node* previous;
    Node* next;
    void* item;

    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete(void* block, const std::nothrow_t&) noexcept;
  };

  Node* MakeNode(void* item);
  void LinkBefore(Node* node, Node* successor);

  Node* head_ = nullptr;
  Node* current_ = nullptr;
  int count_ = 0;
  int index_ = 0;
};
