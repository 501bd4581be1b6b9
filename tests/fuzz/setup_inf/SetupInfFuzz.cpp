// SETUP.INF: the text parsed and checked, then every row and query asked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "setup/inf/SetupInf.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setup::SetupInf inf;
  inf.ParseSetupInf(fuzz::Text(data, size));
  inf.RefusalText("SETUP.INF");
  for (std::size_t i = 0; i < inf.Files().size(); ++i) {
    inf.FileSubDirectory(static_cast<int>(i));
    inf.FileDiskLabel(static_cast<int>(i));
    inf.FindFileDirectory(inf.Files()[i].fileName);
  }
  for (const auto& disk : inf.Disks()) inf.FindDisk(disk.number);
  for (const auto& dir : inf.Dirs()) inf.FindDir(dir.number);
  std::string text;
  for (int query = -1; query < 24; ++query)
    for (int argument = -1; argument < 4; ++argument) {
      text = "README.TXT";
      inf.SetupInfQuery(query, argument, text);
    }
  return 0;
}
