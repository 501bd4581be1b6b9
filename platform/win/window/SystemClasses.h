// The window classes the system provides ("MDICLIENT" ...), registered before the first window.
#pragma once

namespace win::detail {

void RegisterSystemClasses();

}  // namespace win::detail
