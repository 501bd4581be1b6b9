// The key state of a long loop that does not pump: the window system's pending key events are
// taken into the core (as queued messages and the present key state) while every other event
// waits for the program's next pump, so nothing is dispatched to the program meanwhile.
#pragma once

namespace qt {

void TakePendingKeyEvents();

}  // namespace qt
