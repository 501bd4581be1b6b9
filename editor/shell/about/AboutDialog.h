#pragma once
// The About box: product line, version, the program's icon enlarged with a shadow, and the
// About picture. Runs modally inside its constructor.

#include "platform/kit/Dialog.h"

class AboutDialog : public kit::Dialog {
 public:
  static constexpr int kResource = 2100;

  explicit AboutDialog(kit::Window* frame);
};
