#pragma once

#include <algorithm>

namespace tilewright::cli {

// How the program ends, as its help text and the README tell. When files fail in different
// ways, the highest code of them is the program's.
enum ExitCode : int {
  kExitOk = 0,            // every file was handled
  kExitFileRefused = 1,   // a file was not loaded, or not editable as asked; nothing was written to it
  kExitUsage = 2,         // the command line is wrong; no file was touched
  kExitWriteFailed = 3,   // writing a file back failed
  kExitOutputFailed = 4,  // what the program printed could not be written out
};

inline int Worse(int code, int other) { return std::max(code, other); }

}  // namespace tilewright::cli
