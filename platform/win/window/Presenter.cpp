#include "platform/win/window/Presenter.h"

namespace win {

namespace {
Presenter* g_presenter = nullptr;
}

void SetPresenter(Presenter* presenter) { g_presenter = presenter; }
Presenter* GetPresenter() { return g_presenter; }

}  // namespace win
