// "More Windows...": the list of every MDI child, one of which the user picks.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace qt {

// The index chosen, -1 when cancelled. Its loop is the program's queue, as a message box's.
int ChooseWindowFromList(win::HWND owner, const std::vector<std::string>& titles, int current);

}  // namespace qt
