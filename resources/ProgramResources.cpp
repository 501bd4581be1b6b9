#include "resources/ProgramResources.h"

#include <utility>

#include "platform/win/resources/Resources.h"
#include "resources/EmbeddedScripts.h"

namespace resources {

bool InstallProgramResources(std::string_view program, std::string& error) {
  win::ResourceScript script;
  for (const EmbeddedScript& embedded : EmbeddedScripts()) {
    if (program != embedded.program) continue;
    if (!script.Add(embedded.name, std::string_view(embedded.text, embedded.size), error))
      return false;
  }
  for (const EmbeddedScript& image : EmbeddedImages())
    script.AddFile(image.name, std::string_view(image.text, image.size));
  win::InstallResources(std::move(script));
  return true;
}

}  // namespace resources
