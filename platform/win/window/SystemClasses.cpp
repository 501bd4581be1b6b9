#include "platform/win/window/SystemClasses.h"

#include "platform/win/controls/SystemClasses.h"
#include "platform/win/mdi/MdiClient.h"

namespace win::detail {

void RegisterSystemClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  mdi::RegisterClientClass();
  RegisterControlClasses();
}

}  // namespace win::detail
