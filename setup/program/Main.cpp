// setup: installs the distribution whose SETUP.INF lies beside the program.
#include <cstdio>
#include <string>

#include "platform/kit/Application.h"
#include "platform/qt/QtProgram.h"
#include "platform/win/module/Module.h"
#include "resources/ProgramResources.h"
#include "setup/flow/SetupFlow.h"

namespace {

int RunInstaller(int argc, char** argv) {
  std::string error;
  if (!resources::InstallProgramResources("setup", error)) {
    std::fprintf(stderr, "setup: %s\n", error.c_str());
    return 1;
  }
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  kit::Application app(nullptr, nullptr, commandLine.c_str(), 1);
  char path[4096];
  win::GetModuleFileName(nullptr, path, sizeof path);
  std::string folder = path;
  folder.erase(folder.rfind('/') + 1);
  setup::SetupEnvironment environment;
  environment.sourceFolder = folder;
  return setup::RunSetup(app, environment);
}

}  // namespace

int main(int argc, char** argv) { return qt::RunWithQt(argc, argv, RunInstaller); }
