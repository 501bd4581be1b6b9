#include "editor/document/strings/RingList.h"

#include "editor/document/strings/BlockPool.h"

#include <new>

namespace {

BlockPool& NodePool(std::size_t size) {
  static BlockPool& pool = *new BlockPool(size);
  return pool;
}

}  // namespace

void* RingList::Node::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  static_assert(alignof(Node) <= alignof(void*));
  if (!BlockPool::kPoolObjects) return ::operator new(size, std::nothrow);
  return NodePool(size).Allocate();
}

void RingList::Node::operator delete(void* block) noexcept {
  if (!BlockPool::kPoolObjects) {
    ::operator delete(block);
    return;
  }
  NodePool(sizeof(Node)).Release(block);
}

void RingList::Node::operator delete(void* block, const std::nothrow_t&) noexcept {
  operator delete(block);
}

RingList::~RingList() {
  Node* node = head_;
  for (int i = 0; i < count_; ++i) {
    Node* next = node->next;
    delete node;
    node = next;
  }
}

void* RingList::Current() const { return current_ ? current_->item : nullptr; }

void* RingList::Next() {
  if (!current_) return nullptr;
  current_ = current_->next;
  index_ = (index_ + 1) % count_;
  return current_->item;
}

void* RingList::Previous() {
  if (!current_) return nullptr;
  current_ = current_->previous;
  index_ = (index_ + count_ - 1) % count_;
  return current_->item;
}

void* RingList::First() {
  if (!head_) return nullptr;
  current_ = head_;
  index_ = 0;
  return current_->item;
}

void* RingList::Last() {
  First();
  return Previous();
}

void* RingList::Seek(int index) {
  if (count_ == 0 || index < 0 || index >= count_) return nullptr;
  if (index == index_) return current_->item;
  if (index == index_ - 1) return Previous();
  if (index == index_ + 1) return Next();
  if (index == 0) return First();
  // Walk from where we are, never around the ring: the cost is the distance.
  while (index_ > index) {
    current_ = current_->previous;
    --index_;
  }
  while (index_ < index) {
    current_ = current_->next;
    ++index_;
  }
  return current_->item;
}

RingList::Node* RingList::MakeNode(void* item) {
  Node* node = new (std::nothrow) Node{nullptr, nullptr, item};
  if (node && count_ == 0) {
    node->previous = node->next = node;
    head_ = current_ = node;
    index_ = 0;
    count_ = 1;
  }
  return node;
}

void RingList::LinkBefore(Node* node, Node* successor) {
  node->next = successor;
  node->previous = successor->previous;
  successor->previous->next = node;
  successor->previous = node;
  ++count_;
}

int RingList::InsertAfter(void* item) {
  const bool wasEmpty = count_ == 0;
  Node* node = MakeNode(item);
  if (!node) return 0;
  if (!wasEmpty) {
    LinkBefore(node, current_->next);
    current_ = node;
    ++index_;
  }
  return 1;
}

int RingList::InsertBefore(void* item) {
  const bool wasEmpty = count_ == 0;
  Node* node = MakeNode(item);
  if (!node) return 0;
  if (!wasEmpty) {
    LinkBefore(node, current_);
    if (index_ == 0) head_ = node;
    current_ = node;
  }
  return 1;
}

int RingList::Append(void* item) {
  if (count_) Last();
  return InsertAfter(item);
}

int RingList::InsertAt(void* item, int index) {
  if (index >= 0 && index < count_) {
    Seek(index);
    return InsertBefore(item);
  }
  return Append(item);
}

void* RingList::RemoveCurrent() {
  if (!current_) return nullptr;
  Node* node = current_;
  void* item = node->item;
  if (count_ == 1) {
    head_ = current_ = nullptr;
    count_ = index_ = 0;
  } else {
    node->previous->next = node->next;
    node->next->previous = node->previous;
    if (node == head_) head_ = node->next;
    current_ = node->next;
    --count_;
    index_ = index_ % count_;
  }
  delete node;
  return item;
}

void* RingList::RemoveAt(int index) {
  // Out of range removes nothing: a failed seek leaves the current node,
  // which must not be taken for the one asked for.
  if (index < 0 || index >= count_) return nullptr;
  Seek(index);
  return RemoveCurrent();
}
