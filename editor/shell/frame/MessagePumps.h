// The pumps of long operations: they run every message already queued and return without
// waiting; true when WM_QUIT is next (it stays queued).
#pragma once

bool PumpMessages();
// The same, with the keymap working (keyboard-macro playback, printing): keys go through the
// command context's key filter unless a dialog is active, and then to the dialog.
bool PumpMessagesRecording();
