#pragma once

#include <filesystem>

namespace tilewright::bench {

// Reads exactly the byte ranges that loading a version 50 save file reads, then writes exactly
// the ranges that a write-back writes, with plain C library calls and no parsing beyond the two
// size words needed to know the ranges. The yardstick for the whole edit. With
// `rereadBeforeWrite`, it also reads the file from its start to the end of the last map once
// more before writing, as the edit does to make sure no other program changed the file.
void RawReadThenWrite(const std::filesystem::path& path, bool rereadBeforeWrite);

}  // namespace tilewright::bench
