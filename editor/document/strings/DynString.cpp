#include "editor/document/strings/DynString.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::uint32_t kMinimumBuffer = 32;
constexpr std::uint32_t kSlack = 16;

std::uint32_t LengthOf(const char* text) {
  return text ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
}

}  // namespace

DynString::DynString() {
  Allocate(kSlack);
  SetText("", 0);
}

DynString::DynString(std::size_t n) {
  Allocate(static_cast<std::uint32_t>(n) + 1);
  SetText("", 0);
}

DynString::DynString(char c, std::size_t n) {
  const auto count = static_cast<std::uint32_t>(n);
  Allocate(count + kSlack);
  std::memset(text_, c, count);
  length_ = count;
  text_[length_] = 0;
}

DynString::DynString(const char* text) {
  const std::uint32_t n = LengthOf(text);
  Allocate(n + kSlack);
  SetText(text, n);
}

DynString::DynString(const char* text, std::size_t n) {
  const auto count = static_cast<std::uint32_t>(n);
  Allocate(count + 1);
  SetText(text, count);
}

DynString::DynString(const DynString& other) {
  Allocate(other.length_ + kSlack);
  SetText(other.text_, other.length_);
}

DynString::DynString(Tight, const char* a, std::uint32_t na, const char* b, std::uint32_t nb) {
  Allocate(na + nb + 1);
  std::memcpy(text_, a, na);
  if (nb) std::memcpy(text_ + na, b, nb);
  length_ = na + nb;
  text_[length_] = 0;
}

DynString::~DynString() { delete[] text_; }

DynString DynString::Blanks(std::size_t n) { return DynString(' ', n); }

void DynString::Allocate(std::uint32_t n) {
  capacity_ = std::max(n, kMinimumBuffer);
  text_ = new char[capacity_];
}

// Callers make sure n characters fit.
void DynString::SetText(const char* text, std::uint32_t n) {
  if (n) std::memmove(text_, text, n);
  length_ = n;
  text_[length_] = 0;
}

void DynString::Resize(std::uint32_t n) {
  n = std::max(n, kMinimumBuffer);
  const std::uint32_t keep = std::min(length_, n - 1);
  char* old = text_;
  text_ = new char[n];
  std::memcpy(text_, old, keep);
  text_[keep] = 0;
  text_[n - 1] = 0;
  delete[] old;
  length_ = keep;
  capacity_ = n;
}

int DynString::Reserve(std::uint32_t n) {
  const std::uint32_t wanted = std::max({n, length_, kMinimumBuffer - 1}) + 1;
  if (capacity_ != wanted) Resize(wanted);
  return static_cast<int>(capacity_ - 1);
}

void DynString::EnsureRoom(std::uint32_t n) {
  if (capacity_ <= n) Resize(n + 1);
}

DynString& DynString::operator=(const DynString& other) {
  if (text_ == other.text_) return *this;
  if (other.length_ >= capacity_) {
    delete[] text_;
    Allocate(other.capacity_);
  }
  SetText(other.text_, other.length_);
  return *this;
}

DynString& DynString::operator=(const char* text) {
  const std::uint32_t n = LengthOf(text);
  if (n >= capacity_) {  // never true for a text inside our own buffer
    delete[] text_;
    Allocate(n + kSlack);
  }
  SetText(text ? text : "", n);
  return *this;
}

DynString& DynString::operator=(char c) {
  text_[0] = c;
  length_ = 1;
  text_[1] = 0;
  return *this;
}

DynString DynString::operator+(const DynString& other) const {
  return DynString(Tight{}, text_, length_, other.text_, other.length_);
}

DynString DynString::operator+(const char* text) const {
  return DynString(Tight{}, text_, length_, text, LengthOf(text));
}

DynString DynString::operator+(char c) const { return DynString(Tight{}, text_, length_, &c, 1); }

DynString operator+(const char* text, const DynString& s) {
  return DynString(DynString::Tight{}, text ? text : "", LengthOf(text), s.text_, s.length_);
}

DynString operator+(char c, const DynString& s) {
  return DynString(DynString::Tight{}, &c, 1, s.text_, s.length_);
}

void DynString::Append(const DynString& other) {
  const std::uint32_t added = other.length_;
  if (added == 0) return;
  const std::uint32_t total = length_ + added;
  if (capacity_ <= total) Resize(total + 1);
  // Read other.text_ only now: appending a string to itself sees the new buffer.
  std::memcpy(text_ + length_, other.text_, added);
  length_ = total;
  text_[length_] = 0;
}

void DynString::Append(const char* text) {
  const std::uint32_t added = LengthOf(text);
  if (added == 0) return;
  if (Owns(text)) {  // a resize would free it under us
    const std::string copy(text, added);
    Append(copy.c_str());
    return;
  }
  const std::uint32_t total = length_ + added;
  if (capacity_ <= total) Resize(total + 1);
  std::memcpy(text_ + length_, text, added);
  length_ = total;
  text_[length_] = 0;
}

void DynString::Append(char c) {
  if (length_ + 2 >= capacity_) Resize(capacity_ + 15);
  text_[length_++] = c;
  text_[length_] = 0;
}

void DynString::InsertChar(char c, int position) {
  const auto at = static_cast<std::uint32_t>(std::max(position, 0));
  if (length_ + 2 > capacity_) Resize(capacity_ + 16);
  if (at < length_) {
    std::memmove(text_ + at + 1, text_ + at, length_ - at);
    text_[at] = c;
  } else {
    text_[length_] = c;
  }
  ++length_;
  text_[length_] = 0;
}

void DynString::Insert(const char* text, int position) {
  const std::uint32_t added = LengthOf(text);
  if (added == 0) return;
  if (Owns(text)) {
    const std::string copy(text, added);
    Insert(copy.c_str(), position);
    return;
  }
  const auto at = static_cast<std::uint32_t>(std::max(position, 0));
  if (capacity_ <= length_ + added) Resize(capacity_ + added + 15);
  if (at < length_) {
    std::memmove(text_ + at + added, text_ + at, length_ - at);
    std::memcpy(text_ + at, text, added);
  } else {
    std::memcpy(text_ + length_, text, added);
  }
  length_ += added;
  text_[length_] = 0;
}

char& DynString::operator[](int index) {
  static char scratch;
  if (index >= 0 && static_cast<std::uint32_t>(index) < length_) return text_[index];
  scratch = 0;
  return scratch;
}

char DynString::CharAt(int index) const {
  if (index >= 0 && static_cast<std::uint32_t>(index) < length_) return text_[index];
  return 0;
}

char DynString::LastChar() const { return length_ ? text_[length_ - 1] : 0; }

bool DynString::operator==(const DynString& other) const {
  return length_ == other.length_ && std::memcmp(text_, other.text_, length_) == 0;
}

int DynString::Find(char c, int start) const {
  start = std::max(start, 0);
  if (static_cast<std::uint32_t>(start) >= length_) return -1;
  const void* hit = std::memchr(text_ + start, c, length_ - start);
  return hit ? static_cast<int>(static_cast<const char*>(hit) - text_) : -1;
}

int DynString::FindText(const char* text, int start) const {
  start = std::max(start, 0);
  if (!text || static_cast<std::uint32_t>(start) >= length_) return -1;
  const auto at = std::string_view(text_, length_).find(text, start);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int DynString::Count(char c) const {
  return static_cast<int>(std::count(text_, text_ + length_, c));
}

DynString DynString::Substring(int start, int count) const {
  start = std::max(start, 0);
  if (static_cast<std::uint32_t>(start) >= length_ || count <= 0) return DynString(Tight{}, "", 0);
  const std::uint32_t n = std::min(static_cast<std::uint32_t>(count), length_ - start);
  return DynString(Tight{}, text_ + start, n);
}

void DynString::ToLower() {
  for (std::uint32_t i = 0; i < length_; ++i)
    text_[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[i])));
}

void DynString::ToUpper() {
  for (std::uint32_t i = 0; i < length_; ++i)
    text_[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[i])));
}

void DynString::Erase(int position, int count) {
  if (position < 0 || static_cast<std::uint32_t>(position) >= length_ || count <= 0) return;
  const auto at = static_cast<std::uint32_t>(position);
  const auto n = static_cast<std::uint32_t>(count);
  if (n >= length_ - at) {
    length_ = at;
  } else {
    std::memmove(text_ + at, text_ + at + n, length_ - at - n);
    length_ -= n;
  }
  text_[length_] = 0;
}

void DynString::DropLast() {
  if (length_) text_[--length_] = 0;
}

void DynString::Truncate(int n) {
  if (n >= 0 && static_cast<std::uint32_t>(n) < length_) {
    length_ = static_cast<std::uint32_t>(n);
    text_[length_] = 0;
  }
}

void DynString::TrimRight() {
  while (length_ && text_[length_ - 1] == ' ') --length_;
  text_[length_] = 0;
}

void DynString::Trim() {
  std::uint32_t lead = 0;
  while (lead < length_ && text_[lead] == ' ') ++lead;
  if (lead) SetText(text_ + lead, length_ - lead);
  TrimRight();
}

void DynString::CutAtLast(char c) {
  std::uint32_t at = length_;
  while (at && text_[at - 1] != c) --at;
  // at is one past the last c, or 0 when there is none.
  Truncate(at ? static_cast<int>(at - 1) : 0);
}

void DynString::PutBlanksInFront(std::uint32_t n) {
  if (n == 0) return;
  EnsureRoom(length_ + n);
  std::memmove(text_ + n, text_, length_);
  std::memset(text_, ' ', n);
  length_ += n;
  text_[length_] = 0;
}

void DynString::PadRight(int n) {
  const auto width = static_cast<std::uint32_t>(std::max(n, 0));
  if (length_ > width) {
    Truncate(static_cast<int>(width));
    return;
  }
  EnsureRoom(width);
  std::memset(text_ + length_, ' ', width - length_);
  length_ = width;
  text_[length_] = 0;
}

void DynString::PadLeft(int n) {
  const auto width = static_cast<std::uint32_t>(std::max(n, 0));
  if (length_ > width)
    Truncate(static_cast<int>(width));
  else
    PutBlanksInFront(width - length_);
}

void DynString::RightJustify(int n) {
  const auto width = static_cast<std::uint32_t>(std::max(n, 0));
  if (length_ > width)
    SetText(text_ + length_ - width, width);
  else
    PutBlanksInFront(width - length_);
}

void DynString::Center(int n) {
  const auto width = static_cast<std::uint32_t>(std::max(n, 0));
  if (length_ > width) {
    Truncate(static_cast<int>(width));
    return;
  }
  PutBlanksInFront((width - length_) / 2);
  PadRight(static_cast<int>(width));
}
