#include "editor/document/datafiles/InfoFileHeader.h"

#include <algorithm>
#include <cstring>

namespace {

// Texts longer than the field are cut; the rest of the field stays NUL.
template <std::size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text ? text : "", N - 1);
}

}  // namespace

InfoFileHeader InfoFileHeader::Make(const char* kind, const char* version) {
  InfoFileHeader header;
  Put(header.signature, kSignature);
  Put(header.product, kProduct);
  Put(header.company, kCompany);
  Put(header.notice, kNotice);
  Put(header.kind, kind);
  Put(header.version, version);
  return header;
}

std::array<std::span<char>, 6> InfoFileHeader::DiskFields() {
  auto width = [](auto& field) { return std::span<char>(field, sizeof field - 1); };
  return {width(signature), width(product), width(company),
          width(notice),    width(version), width(kind)};
}
