#pragma once
// The editor's growable byte string: the text of every document line and the
// short texts of the options and commands. Always NUL-terminated.

#include <cstddef>
#include <cstdint>

class DynString {
 public:
  DynString();
  // An empty string with room for n characters.
  explicit DynString(std::size_t n);
  // n copies of c.
  DynString(char c, std::size_t n);
  DynString(const char* text);  // NOLINT: built from literals everywhere
  // The n characters at text, in a buffer that just fits them (a loaded
  // line, which is mostly read and seldom grown).
  DynString(const char* text, std::size_t n);
  DynString(const DynString& other);
  DynString(char) = delete;  // would silently pick the reserving constructor
  ~DynString();

  static DynString Blanks(std::size_t n);

  DynString& operator=(const DynString& other);
  DynString& operator=(const char* text);
  DynString& operator=(char c);

  DynString operator+(const DynString& other) const;
  DynString operator+(const char* text) const;
  DynString operator+(char c) const;
  friend DynString operator+(const char* text, const DynString& s);
  friend DynString operator+(char c, const DynString& s);

  // Storage.
  void Resize(std::uint32_t n);
  int Reserve(std::uint32_t n);

  // Growing in place.
  void Append(const DynString& other);
  void Append(const char* text);
  void Append(char c);
  void InsertChar(char c, int position);
  void Insert(const char* text, int position);

  // Queries.
  const char* Text() const { return text_; }
  int Length() const { return static_cast<int>(length_); }
  std::uint32_t Capacity() const { return capacity_; }
  bool IsEmpty() const { return length_ == 0; }
  // Past the end this is a shared scratch byte reset to 0: writes through it are lost.
  char& operator[](int index);
  char CharAt(int index) const;
  char LastChar() const;
  bool operator==(const DynString& other) const;
  int Find(char c, int start = 0) const;
  int FindText(const char* text, int start = 0) const;
  int Count(char c) const;
  DynString Substring(int start, int count) const;

  // Changes in place.
  void ToLower();
  void ToUpper();
  void Erase(int position, int count);
  void DropLast();
  void Truncate(int n);
  void TrimRight();
  void Trim();
  void CutAtLast(char c);
  void PadRight(int n);
  void PadLeft(int n);
  void RightJustify(int n);
  void Center(int n);

 private:
  struct Tight {};
  // Exactly fitting result of a concatenation or a substring.
  DynString(Tight, const char* a, std::uint32_t na, const char* b = nullptr, std::uint32_t nb = 0);

  void Allocate(std::uint32_t n);
  void SetText(const char* text, std::uint32_t n);
  void EnsureRoom(std::uint32_t n);
  void PutBlanksInFront(std::uint32_t n);
  bool Owns(const char* p) const { return p >= text_ && p < text_ + capacity_; }

  char* text_ = nullptr;
  std::uint32_t length_ = 0;
  std::uint32_t capacity_ = 0;
};
