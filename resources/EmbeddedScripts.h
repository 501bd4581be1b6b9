// The resource scripts compiled into the programs, as the build embedded them.
#pragma once

#include <cstddef>
#include <span>

namespace resources {

struct EmbeddedScript {
  const char* program;  // the folder under resources/, e.g. "vexa32"
  const char* name;     // the path under resources/, for error messages
  const char* text;
  std::size_t size;
};

std::span<const EmbeddedScript> EmbeddedScripts();
// The pictures under resources/images/ (program "images"; name "images/<file>").
std::span<const EmbeddedScript> EmbeddedImages();

}  // namespace resources
