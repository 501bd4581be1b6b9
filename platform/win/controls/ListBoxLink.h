// How a combo box and its list talk: the list reports to the combo instead of its parent.
#pragma once

#include "platform/win/Types.h"

namespace win::detail {

// The list's notifications (LBN_...) go to the combo box, as WM_COMMAND with the list's id.
void SetListBoxNotifyTarget(HWND list, HWND combo);
// Sent by a dropped list to its combo box: the user chose the item under the pointer, or
// clicked outside the list.
inline constexpr UINT kComboListChosen = 0x7FF0;
inline constexpr UINT kComboListCancelled = 0x7FF1;

// The dialog base units (x, y) of a font: the average width of the letters and the height.
SIZE FontBaseUnits(HFONT font);

}  // namespace win::detail
