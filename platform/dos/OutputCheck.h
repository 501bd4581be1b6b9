// The end of a console program's output: a write that failed (a full disk, a
// closed pipe) must not leave the program reporting success.
#pragma once

namespace dos {

// The status of a run whose standard output could not be written (EX_IOERR),
// distinct from every status the programs give of their own.
inline constexpr int kOutputFailedStatus = 74;

// Flushes standard output. When that or any earlier write to it failed, writes
// "<program>: write error: <reason>" to standard error and answers
// kOutputFailedStatus; otherwise answers status unchanged.
int FinishOutput(const char* program, int status);

}  // namespace dos
