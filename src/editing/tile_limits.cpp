#include "editing/tile_limits.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "savefile/sixteen_at_once.h"

namespace tilewright {
namespace {

// The limits that a tile's record alone tells, as tables looked up rather than lists searched:
// 0xFF for each value that meets a limit, 0 for each that does not.
struct RecordLimits {
  explicit RecordLimits(const TileLimits& limits)
      : ByOwner(!limits.Owners.empty()), ByLandmass(!limits.Landmasses.empty()), River(limits.River) {
    for (const int owner : limits.Owners) {
      if (owner >= 0 && static_cast<std::size_t>(owner) < Owners.size()) Owners[static_cast<std::size_t>(owner)] = 0xFF;
    }
    for (const int landmass : limits.Landmasses) {
      if (landmass >= 0 && static_cast<std::size_t>(landmass) < Landmasses.size()) {
        Landmasses[static_cast<std::size_t>(landmass)] = 0xFF;
        LandmassSet[static_cast<std::size_t>(landmass) / 8] |= static_cast<std::uint8_t>(1u << (landmass % 8));
      }
    }
  }

  bool Any() const { return ByOwner || ByLandmass || River.has_value(); }
  bool Met(const std::uint8_t* record) const {
    if (ByOwner && Owners[static_cast<std::size_t>(record[kOwnerByte] >> kOwnerShift)] == 0) return false;
    if (ByLandmass && Landmasses[record[kLandmassByte]] == 0) return false;
    return !River || ((record[kRiverByte] & kRiverBit) != 0) == *River;
  }

  bool ByOwner;
  bool ByLandmass;
  std::optional<bool> River;
  std::array<std::uint8_t, 16> Owners{};
  std::array<std::uint8_t, 256> Landmasses{};
  // The same landmasses as a set of 256 bits, for many tiles at a time: bit v % 8 of byte v / 8.
  std::array<std::uint8_t, 32> LandmassSet{};
};

// The area's part: 0xFF for the tiles within it, a row at a time. Whether a tile lies within the
// area's columns depends only on its column and on whether its row is even or odd, so the
// patterns of two rows serve every row of the area.
void MarkArea(const MapArea& area, MapShape shape, std::size_t tileCount, std::uint8_t* within) {
  const auto width = static_cast<std::size_t>(shape.Width);
  std::array<std::vector<std::uint8_t>, 2> patterns;
  for (int parity = 0; parity < 2; ++parity) {
    std::vector<std::uint8_t>& pattern = patterns[static_cast<std::size_t>(parity)];
    for (int column = 0; column < shape.Width; ++column) {
      pattern.push_back(area.Contains({2 * column + parity, area.TopLeft.Y}) ? 0xFF : 0);
    }
  }
  const int rows = std::min(shape.Height, static_cast<int>(tileCount / width));
  for (int y = std::max(area.TopLeft.Y, 0); y <= std::min(area.BottomRight.Y, rows - 1); ++y) {
    std::memcpy(within + static_cast<std::size_t>(y) * width, patterns[static_cast<std::size_t>(y % 2)].data(), width);
  }
}

#ifdef TILEWRIGHT_SIXTEEN_AT_ONCE
using sixteen::kPieces;
using sixteen::kTilesAtOnce;
using sixteen::Load;

using PieceShuffles = std::array<std::array<std::int8_t, 16>, kPieces>;

// Sixteen records fill six pieces of 16 bytes: records 0 to 7 pieces 0 to 2, and records 8 to
// 15 pieces 3 to 5, at the same places. For each piece, the shuffle that moves byte `field` of
// each record found in it to lane `firstLane` + the record's number among its eight, or with
// `bothHalves` among all sixteen; the other lanes get 0.
constexpr PieceShuffles ShufflesTaking(std::size_t field, std::size_t firstLane, bool bothHalves) {
  PieceShuffles shuffles{};
  for (std::size_t piece = 0; piece < kPieces; ++piece) {
    for (std::int8_t& lane : shuffles[piece]) lane = -128;
    const std::size_t half = piece / (kPieces / 2);
    for (std::size_t record = 0; record < kTilesAtOnce / 2; ++record) {
      const auto at = static_cast<int>((half * kTilesAtOnce / 2 + record) * kTileRecordSize + field) -
                      static_cast<int>(piece * 16);
      if (at < 0 || at >= 16) continue;
      const std::size_t lane = firstLane + record + (bothHalves ? half * kTilesAtOnce / 2 : 0);
      shuffles[piece][lane] = static_cast<std::int8_t>(at);
    }
  }
  return shuffles;
}

constexpr PieceShuffles Merged(const PieceShuffles& one, const PieceShuffles& other) {
  PieceShuffles merged = one;
  for (std::size_t piece = 0; piece < kPieces; ++piece) {
    for (std::size_t lane = 0; lane < 16; ++lane) {
      if (other[piece][lane] >= 0) merged[piece][lane] = other[piece][lane];
    }
  }
  return merged;
}

// Two bytes a record for one shuffle: the landmass of each record of a half in lanes 0 to 7, its
// owner's byte in lanes 8 to 15. The river's byte of all sixteen records in their own lanes.
constexpr PieceShuffles kTakeLandmassAndOwner =
    Merged(ShufflesTaking(kLandmassByte, 0, false), ShufflesTaking(kOwnerByte, kTilesAtOnce / 2, false));
constexpr PieceShuffles kTakeRiver = ShufflesTaking(kRiverByte, 0, true);

// ANDs the record limits into `within` sixteen tiles at a time; returns how many tiles it
// handled, a multiple of 16. A landmass is looked up in a set of 256 bits: the byte of the set by
// its high five bits, from one of two halves of 16 bytes, and the bit by its low three.
__attribute__((target("ssse3"))) std::size_t SixteenWithin(const RecordLimits& limits, const std::uint8_t* records,
                                                            std::size_t count, std::uint8_t* within) {
  const __m128i owners = Load(limits.Owners.data());
  const __m128i setLow = Load(limits.LandmassSet.data());
  const __m128i setHigh = Load(limits.LandmassSet.data() + 16);
  const __m128i bitOfValue = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  const __m128i fourBits = _mm_set1_epi8(0x0F);
  const __m128i fiveBits = _mm_set1_epi8(0x1F);
  const __m128i fifthBit = _mm_set1_epi8(0x10);
  const __m128i threeBits = _mm_set1_epi8(0x07);
  const __m128i riverBit = _mm_set1_epi8(static_cast<char>(kRiverBit));
  const __m128i riverWanted = _mm_set1_epi8(static_cast<char>(limits.River.value_or(false) ? kRiverBit : 0));

  std::size_t tile = 0;
  for (; tile + kTilesAtOnce <= count; tile += kTilesAtOnce) {
    const std::uint8_t* at = records + tile * kTileRecordSize;
    __m128i pieces[kPieces];
    for (std::size_t piece = 0; piece < kPieces; ++piece) pieces[piece] = Load(at + piece * 16);
    __m128i met = Load(within + tile);
    if (limits.ByOwner || limits.ByLandmass) {
      __m128i halves[2];
      for (std::size_t half = 0; half < 2; ++half) {
        const std::size_t first = half * kPieces / 2;
        halves[half] = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(pieces[first], Load(kTakeLandmassAndOwner[first].data())),
                         _mm_shuffle_epi8(pieces[first + 1], Load(kTakeLandmassAndOwner[first + 1].data()))),
            _mm_shuffle_epi8(pieces[first + 2], Load(kTakeLandmassAndOwner[first + 2].data())));
      }
      if (limits.ByOwner) {
        // Shifting 16-bit lanes brings the next byte's bits in at the top; the mask drops them.
        const __m128i ownerByte = _mm_unpackhi_epi64(halves[0], halves[1]);
        const __m128i owner = _mm_and_si128(_mm_srli_epi16(ownerByte, kOwnerShift), fourBits);
        met = _mm_and_si128(met, _mm_shuffle_epi8(owners, owner));
      }
      if (limits.ByLandmass) {
        const __m128i landmass = _mm_unpacklo_epi64(halves[0], halves[1]);
        const __m128i byteOfSet = _mm_and_si128(_mm_srli_epi16(landmass, 3), fiveBits);
        const __m128i inHigh = _mm_cmpeq_epi8(_mm_and_si128(byteOfSet, fifthBit), fifthBit);
        const __m128i setByte = _mm_or_si128(_mm_and_si128(inHigh, _mm_shuffle_epi8(setHigh, byteOfSet)),
                                             _mm_andnot_si128(inHigh, _mm_shuffle_epi8(setLow, byteOfSet)));
        const __m128i bit = _mm_shuffle_epi8(bitOfValue, _mm_and_si128(landmass, threeBits));
        met = _mm_and_si128(met, _mm_cmpeq_epi8(_mm_and_si128(setByte, bit), bit));
      }
    }
    if (limits.River) {
      __m128i river = _mm_shuffle_epi8(pieces[0], Load(kTakeRiver[0].data()));
      for (std::size_t piece = 1; piece < kPieces; ++piece) {
        river = _mm_or_si128(river, _mm_shuffle_epi8(pieces[piece], Load(kTakeRiver[piece].data())));
      }
      met = _mm_and_si128(met, _mm_cmpeq_epi8(_mm_and_si128(river, riverBit), riverWanted));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(within + tile), met);
  }
  return tile;
}

// The same as SixteenWithin for thirty-two tiles at a time, where the processor has AVX2: each
// 128-bit lane does what SixteenWithin does, the low one for the first sixteen tiles and the high
// one for the next sixteen, with the same shuffles and tables in both. Not on Windows, where GCC
// keeps the stack aligned to 16 bytes only and may spill 32-byte registers to it with aligned
// stores.
#if !defined(_WIN32)
#define TILEWRIGHT_THIRTY_TWO_AT_ONCE 1
__attribute__((target("avx2"))) __m256i Broadcast(const void* at) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(at)));
}

__attribute__((target("avx2"))) std::size_t ThirtyTwoWithin(const RecordLimits& limits,
                                                             const std::uint8_t* records, std::size_t count,
                                                             std::uint8_t* within) {
  constexpr std::size_t kAtOnce = 2 * kTilesAtOnce;
  constexpr std::size_t kLaneBytes = kTilesAtOnce * kTileRecordSize;
  const __m256i owners = Broadcast(limits.Owners.data());
  const __m256i setLow = Broadcast(limits.LandmassSet.data());
  const __m256i setHigh = Broadcast(limits.LandmassSet.data() + 16);
  const __m256i bitOfValue = _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4,
                                              8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  const __m256i fourBits = _mm256_set1_epi8(0x0F);
  const __m256i fiveBits = _mm256_set1_epi8(0x1F);
  const __m256i fifthBit = _mm256_set1_epi8(0x10);
  const __m256i threeBits = _mm256_set1_epi8(0x07);
  const __m256i riverBit = _mm256_set1_epi8(static_cast<char>(kRiverBit));
  const __m256i riverWanted = _mm256_set1_epi8(static_cast<char>(limits.River.value_or(false) ? kRiverBit : 0));
  __m256i takeLandmassAndOwner[kPieces];
  __m256i takeRiver[kPieces];
  for (std::size_t piece = 0; piece < kPieces; ++piece) {
    takeLandmassAndOwner[piece] = Broadcast(kTakeLandmassAndOwner[piece].data());
    takeRiver[piece] = Broadcast(kTakeRiver[piece].data());
  }

  std::size_t tile = 0;
  for (; tile + kAtOnce <= count; tile += kAtOnce) {
    const std::uint8_t* at = records + tile * kTileRecordSize;
    __m256i pieces[kPieces];
    for (std::size_t piece = 0; piece < kPieces; ++piece) {
      pieces[piece] = _mm256_inserti128_si256(_mm256_castsi128_si256(Load(at + piece * 16)),
                                              Load(at + kLaneBytes + piece * 16), 1);
    }
    __m256i met = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(within + tile));
    if (limits.ByOwner || limits.ByLandmass) {
      __m256i halves[2];
      for (std::size_t half = 0; half < 2; ++half) {
        const std::size_t first = half * kPieces / 2;
        halves[half] = _mm256_or_si256(
            _mm256_or_si256(_mm256_shuffle_epi8(pieces[first], takeLandmassAndOwner[first]),
                            _mm256_shuffle_epi8(pieces[first + 1], takeLandmassAndOwner[first + 1])),
            _mm256_shuffle_epi8(pieces[first + 2], takeLandmassAndOwner[first + 2]));
      }
      if (limits.ByOwner) {
        const __m256i ownerByte = _mm256_unpackhi_epi64(halves[0], halves[1]);
        const __m256i owner = _mm256_and_si256(_mm256_srli_epi16(ownerByte, kOwnerShift), fourBits);
        met = _mm256_and_si256(met, _mm256_shuffle_epi8(owners, owner));
      }
      if (limits.ByLandmass) {
        const __m256i landmass = _mm256_unpacklo_epi64(halves[0], halves[1]);
        const __m256i byteOfSet = _mm256_and_si256(_mm256_srli_epi16(landmass, 3), fiveBits);
        const __m256i inHigh = _mm256_cmpeq_epi8(_mm256_and_si256(byteOfSet, fifthBit), fifthBit);
        const __m256i setByte = _mm256_blendv_epi8(_mm256_shuffle_epi8(setLow, byteOfSet),
                                                   _mm256_shuffle_epi8(setHigh, byteOfSet), inHigh);
        const __m256i bit = _mm256_shuffle_epi8(bitOfValue, _mm256_and_si256(landmass, threeBits));
        met = _mm256_and_si256(met, _mm256_cmpeq_epi8(_mm256_and_si256(setByte, bit), bit));
      }
    }
    if (limits.River) {
      __m256i river = _mm256_shuffle_epi8(pieces[0], takeRiver[0]);
      for (std::size_t piece = 1; piece < kPieces; ++piece) {
        river = _mm256_or_si256(river, _mm256_shuffle_epi8(pieces[piece], takeRiver[piece]));
      }
      met = _mm256_and_si256(met, _mm256_cmpeq_epi8(_mm256_and_si256(river, riverBit), riverWanted));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(within + tile), met);
  }
  return tile;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif
#endif

// ANDs the record limits into `within`, many tiles at a time where the processor allows.
void MarkRecordLimits(const RecordLimits& limits, const std::uint8_t* records, std::size_t count,
                      std::uint8_t* within) {
  std::size_t tile = 0;
#ifdef TILEWRIGHT_SIXTEEN_AT_ONCE
#ifdef TILEWRIGHT_THIRTY_TWO_AT_ONCE
  if (HasAvx2()) tile = ThirtyTwoWithin(limits, records, count, within);
#endif
  // The rest, or all, sixteen at a time.
  if (sixteen::Available()) {
    tile += SixteenWithin(limits, records + tile * kTileRecordSize, count - tile, within + tile);
  }
#endif
  for (; tile < count; ++tile) {
    if (!limits.Met(records + tile * kTileRecordSize)) within[tile] = 0;
  }
}

}  // namespace

bool MapArea::Contains(GameCoordinates at) const {
  if (at.Y < TopLeft.Y || at.Y > BottomRight.Y) return false;
  if (TopLeft.X <= BottomRight.X) return at.X >= TopLeft.X && at.X <= BottomRight.X;
  return at.X >= TopLeft.X || at.X <= BottomRight.X;  // across the map's edge
}

std::vector<std::uint8_t> TilesWithin(const TileLimits& limits, const ConstMapTiles& tiles,
                                      std::optional<MapShape> shape) {
  // The area first, which lets tiles in; then what each record says, which can only keep them out.
  std::vector<std::uint8_t> within(tiles.size(), limits.Area ? 0 : 0xFF);
  if (limits.Area && shape && shape->Width > 0) MarkArea(*limits.Area, *shape, tiles.size(), within.data());
  const RecordLimits recordLimits(limits);
  if (recordLimits.Any() && !within.empty()) {
    MarkRecordLimits(recordLimits, tiles.Records(), tiles.size(), within.data());
  }
  return within;
}

}  // namespace tilewright
