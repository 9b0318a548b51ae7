#pragma once

// Sixteen tiles at a time needs SSSE3's byte shuffle, which not every x86-64 processor has; the
// program asks the processor when it runs. Elsewhere every tile goes one at a time, and this
// header defines nothing.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TILEWRIGHT_SIXTEEN_AT_ONCE 1

#include <immintrin.h>

#include <cstddef>

#include "savefile/save_layout.h"

namespace tilewright::sixteen {

inline constexpr std::size_t kTilesAtOnce = 16;
// The 16-byte pieces that sixteen tile records fill.
inline constexpr std::size_t kPieces = kTilesAtOnce * kTileRecordSize / 16;

// Whether this processor has the instructions.
inline bool Available() {
  static const bool hasShuffle = __builtin_cpu_supports("ssse3");
  return hasShuffle;
}

__attribute__((target("ssse3"))) inline __m128i Load(const void* at) {
  return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

}  // namespace tilewright::sixteen

#endif
