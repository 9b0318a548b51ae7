#pragma once

#include <cstdint>
#include <filesystem>

namespace tilewright::bench {

// Runs in a fresh process: loads `path` when `load` is set, does nothing otherwise, and
// prints the process's peak resident memory in KiB.
int PeakMemoryProbe(bool load, const std::filesystem::path& path);

// Starts this program twice as a probe, an empty run and a load, and returns the peak
// memory the load adds, in KiB; -1 when a probe fails.
std::int64_t PeakMemoryOfLoad(const char* self, const std::filesystem::path& path);

}  // namespace tilewright::bench
