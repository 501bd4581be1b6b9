#pragma once
// The row of picture buttons under the main frame's menu: each sends one editor command.

#include <memory>
#include <vector>

#include "editor/shell/bars/BarButton.h"
#include "editor/shell/bars/ControlGroup.h"
#include "editor/shell/bars/Toolbar.h"

class MainToolbar : public Toolbar {
 public:
  static constexpr int kImageResource = 75;
  // The same pictures greyed, for buttons that are disabled.
  static constexpr int kDisabledImageResource = 76;
  static constexpr int kButtonSize = 23;

  explicit MainToolbar(kit::Window* frame);
  ~MainToolbar() override;

  // The buttons in creation order.
  const std::vector<std::unique_ptr<BarButton>>& Buttons() const { return buttons_; }

 private:
  std::vector<std::unique_ptr<BarButton>> buttons_;
  std::vector<std::unique_ptr<ControlGroup>> groups_;
};
