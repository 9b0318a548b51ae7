#pragma once

#include <memory>

#include "savefile/byte_file.h"

namespace tilewright {

// The opener for real files on disk. Paths are taken whole, in any script, on every platform.
std::shared_ptr<FileOpener> DiskFileOpener();

}  // namespace tilewright
