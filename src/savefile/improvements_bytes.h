#pragma once

#include <cstddef>
#include <cstdint>

namespace tilewright {

// Writes values[g] into byte 1 (Improvements) of tile record g, for `count` records of 6 bytes
// starting at `records`; no other byte is touched. Sixteen tiles at a time where the processor
// allows.
void PutIntoRecords(std::uint8_t* records, const std::uint8_t* values, std::size_t count);

}  // namespace tilewright
