/*
 * Links nodes in a ring closed by a sentinel, so inserting and removing need no special case for
 * an empty list or its ends. Live iterators are kept in a second PtrList, which Remove consults
 * before it frees a node.
 */
#include "editor/shell/bars/PtrList.h"

PtrList::PtrList() : sentinel_{&sentinel_, &sentinel_, nullptr} {}

PtrList::~PtrList() {
  delete iterators_;
  sentinel_.next = sentinel_.previous = &sentinel_;
}

void PtrList::InsertBefore(Node* node, void* item) {
  Node* added = new Node{node, node->previous, item};
  node->previous->next = added;
  node->previous = added;
  ++count_;
}

void PtrList::Prepend(void* item) { InsertBefore(sentinel_.next, item); }

void PtrList::Append(void* item) { InsertBefore(&sentinel_, item); }

void* PtrList::Remove(Node* node) {
  // Find answers the sentinel for an unknown item, so its result can be passed here directly.
  if (!node || node == &sentinel_) return nullptr;
  if (iterators_) {
    for (Node* at = iterators_->Head(); at != iterators_->Sentinel(); at = at->next) {
      auto* iterator = static_cast<Iterator*>(at->item);
      if (iterator->current_ == node) iterator->current_ = node->next;
    }
  }
  node->previous->next = node->next;
  node->next->previous = node->previous;
  void* item = node->item;
  delete node;
  --count_;
  return item;
}

PtrList::Node* PtrList::Find(const void* item) {
  Node* node = sentinel_.next;
  while (node != &sentinel_ && node->item != item) node = node->next;
  return node;
}

PtrList::Node* PtrList::AttachIterator(Iterator* iterator) {
  // Made on first use; creating it in the constructor would recurse without end, as the registry
  // is a PtrList itself.
  if (!iterators_) iterators_ = new PtrList;
  iterators_->Prepend(iterator);
  return iterators_->Head();
}

void PtrList::DetachIterator(Node* registryNode) {
  if (iterators_) iterators_->Remove(registryNode);
}

PtrList::Iterator::Iterator(PtrList& list)
    : list_(list), current_(list.Head()), registryNode_(list.AttachIterator(this)) {}

PtrList::Iterator::~Iterator() { list_.DetachIterator(registryNode_); }

void* PtrList::Iterator::Next() {
  void* item = current_->item;
  // The sentinel's null item stops the advance, so further calls at the end keep answering null.
  if (item) current_ = current_->next;
  return item;
}
