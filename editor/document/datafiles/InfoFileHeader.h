#pragma once
// The 140-byte header that starts every typed data file: who wrote it, which
// kind of file it is and the version of the kind's record layout.

#include <array>
#include <span>

struct InfoFileHeader {
  static constexpr int kSize = 140;
  static constexpr char kSignature[] = "QXPRKMBWWEW";
  static constexpr char kProduct[] = "Vexa for Windows";
  static constexpr char kCompany[] = "Vexa Software Co";
  static constexpr char kNotice[] = "(C) Copyright Vexa Software Co. 1995, 1996.";

  // The header of a file of the kind, with the program's texts.
  static InfoFileHeader Make(const char* kind, const char* version);

  // The fields as stored, in disk order (the version comes before the kind).
  std::array<std::span<char>, 6> DiskFields();

  // Each field has one byte more than its width on disk, so it always ends
  // in a NUL even when the file fills the width.
  char signature[15 + 1] = {};
  char product[25 + 1] = {};
  char company[25 + 1] = {};
  char notice[50 + 1] = {};
  char kind[15 + 1] = {};
  char version[10 + 1] = {};
};
