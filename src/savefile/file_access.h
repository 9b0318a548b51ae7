#pragma once

namespace tilewright {

// What a file is opened for. Files are edited in place, so they are opened for both; a file
// that is only looked at is opened for reading, so that one the user may not write can be read.
enum class FileAccess { ReadWrite, ReadOnly };

}  // namespace tilewright
