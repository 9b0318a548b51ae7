/*
 * Writes one Improvements value into byte 1 of each 6-byte tile record and leaves the other bytes
 * as they are. When built with the SSSE3 path and the processor has it, groups of kTilesAtOnce
 * tiles are written with byte shuffles, 16 bytes at a time. The plain loop then finishes the tiles
 * left over, or does every tile when there is no such path.
 */
#include "savefile/improvements_bytes.h"

#include <array>

#include "savefile/save_layout.h"
#include "savefile/sixteen_at_once.h"

namespace tilewright {
namespace {

#ifdef TILEWRIGHT_SIXTEEN_AT_ONCE
using sixteen::kPieces;
using sixteen::kTilesAtOnce;
using sixteen::Load;

struct PieceMasks {
  std::array<std::array<std::int8_t, 16>, kPieces> Shuffle{};  // moves lane g's value to its byte
  std::array<std::array<std::int8_t, 16>, kPieces> Keep{};     // -1 for every byte left as it is
};

constexpr PieceMasks MasksForByteOne() {
  PieceMasks masks;
  for (std::size_t piece = 0; piece < kPieces; ++piece) {
    for (std::size_t at = 0; at < 16; ++at) {
      const std::size_t inRecords = piece * 16 + at;
      const bool improvements = inRecords % kTileRecordSize == 1;
      // A shuffle index with the high bit set makes that byte zero. With 6-byte records, byte 3 of
      // piece 1 is byte 19 of the group, which is byte 1 of record 3, so it takes lane 3 of the
      // values.
      masks.Shuffle[piece][at] = static_cast<std::int8_t>(improvements ? inRecords / kTileRecordSize : 0x80);
      masks.Keep[piece][at] = static_cast<std::int8_t>(improvements ? 0 : -1);
    }
  }
  return masks;
}

constexpr PieceMasks kByteOne = MasksForByteOne();

__attribute__((target("ssse3"))) std::size_t PutSixteenAtOnce(std::uint8_t* records, const std::uint8_t* values,
                                                               std::size_t count) {
  std::size_t tile = 0;
  for (; tile + kTilesAtOnce <= count; tile += kTilesAtOnce) {
    const __m128i these = Load(values + tile);
    std::uint8_t* at = records + tile * kTileRecordSize;
    for (std::size_t piece = 0; piece < kPieces; ++piece, at += 16) {
      const __m128i kept = _mm_and_si128(Load(at), Load(kByteOne.Keep[piece].data()));
      const __m128i put = _mm_shuffle_epi8(these, Load(kByteOne.Shuffle[piece].data()));
      // Other bytes survive through Keep's all-ones lanes; the Improvements bytes come from the
      // shuffle alone.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(kept, put));
    }
  }
  // A multiple of kTilesAtOnce; the caller's loop writes the rest from this tile on.
  return tile;
}
#endif

std::size_t PutManyAtOnce(std::uint8_t* records, const std::uint8_t* values, std::size_t count) {
#ifdef TILEWRIGHT_SIXTEEN_AT_ONCE
  if (sixteen::Available()) return PutSixteenAtOnce(records, values, count);
#endif
  (void)records;
  (void)values;
  (void)count;
  // No tile is done here, so PutIntoRecords writes every one itself.
  return 0;
}

}  // namespace

void PutIntoRecords(std::uint8_t* records, const std::uint8_t* values, std::size_t count) {
  for (std::size_t tile = PutManyAtOnce(records, values, count); tile < count; ++tile) {
    records[tile * kTileRecordSize + 1] = values[tile];
  }
}

}  // namespace tilewright
