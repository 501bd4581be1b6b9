#pragma once
// The one 200-ms timer all control bars share, and its tick registry: every registered
// (object, handler) is called on each tick, in registration order.

class ControlBar;

using BarTickHandler = void (ControlBar::*)();

// The first bar starts the timer, the last one gone stops it (and empties the registry).
void BarTimerAddUser();
void BarTimerRemoveUser();
// Both ignored when the handler is null or the timer is not running.
void RegisterBarTick(ControlBar* object, BarTickHandler handler);
void UnregisterBarTick(ControlBar* object, BarTickHandler handler);
// Bars alive now (for tests).
int BarCount();
// One tick, as the timer runs it.
void BarTimerTick();
