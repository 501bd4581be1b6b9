#pragma once
// A doubly linked list of item pointers with a sentinel node. Iterators register with the
// list, so removing the node an iterator stands on moves the iterator on instead of leaving
// it on freed memory. The list never owns or deletes its items; items are never null.

#include <cstdint>

class PtrList {
 public:
  struct Node {
    Node* next;
    Node* previous;
    void* item;
  };

  class Iterator {
   public:
    explicit Iterator(PtrList& list);
    ~Iterator();
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    // The current item, stepping past it first so that it may be removed; null at the end.
    void* Next();

   private:
    friend class PtrList;
    PtrList& list_;
    Node* current_;
    Node* registryNode_;
  };

  PtrList();
  // Attached iterators must be gone; the items still held are not freed.
  virtual ~PtrList();
  PtrList(const PtrList&) = delete;
  PtrList& operator=(const PtrList&) = delete;

  void Prepend(void* item);
  void Append(void* item);
  void InsertBefore(Node* node, void* item);
  // The node's item, or null for the sentinel (nothing changes then).
  void* Remove(Node* node);
  void* RemoveFirst() { return Remove(sentinel_.next); }
  void* RemoveLast() { return Remove(sentinel_.previous); }
  // The first node holding the item, or the sentinel.
  Node* Find(const void* item);

  Node* Head() { return sentinel_.next; }
  Node* Tail() { return sentinel_.previous; }
  Node* Sentinel() { return &sentinel_; }
  std::int32_t Count() const { return count_; }

  Node* AttachIterator(Iterator* iterator);
  void DetachIterator(Node* registryNode);

 private:
  Node sentinel_;
  std::int32_t count_ = 0;
  PtrList* iterators_ = nullptr;
};
