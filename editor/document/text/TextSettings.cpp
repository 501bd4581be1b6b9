#include "editor/document/text/TextSettings.h"

namespace {

class DefaultTextSettings final : public TextSettings {
 public:
  int TabSize() const override { return 3; }
  bool InsertMode() const override { return true; }
  bool UseTabs() const override { return false; }
};

const DefaultTextSettings kDefaults;
const TextSettings* installed = nullptr;

}  // namespace

const TextSettings& CurrentTextSettings() { return installed ? *installed : kDefaults; }

void InstallTextSettings(const TextSettings* settings) { installed = settings; }

int EffectiveTabSize() {
  const int size = CurrentTextSettings().TabSize();
  return size < 1 ? 1 : size;
}
