#include "editing/pick_rule.h"

#include <algorithm>
#include <bit>

#include "savefile/sixteen_at_once.h"

namespace tilewright {
namespace {

constexpr int kLastSingleBitRow = kFirstImprovementFilterRow + 7;                   // 18, "Pollution"
constexpr int kLastCombinedBitsRow = kFirstImprovementFilterRow + kTransporterApplyRow;  // 21, "Transporter"

// The entries of an ImproveList that the scan of TileMatches examines: a first pass over the
// entries up to the last row of one bit, then a second pass from there, in which only the rows
// of combined bits have a test, up to the first entry past the last row. The scan stops early
// only at a match, so a tile is picked exactly when one of these entries matches it on its own.
std::vector<int> ExaminedEntries(const std::vector<int>& entries) {
  std::vector<int> examined;
  std::size_t at = 0;
  for (; at < entries.size() && entries[at] <= kLastSingleBitRow; ++at) examined.push_back(entries[at]);
  for (; at < entries.size() && entries[at] <= kLastCombinedBitsRow; ++at) {
    if (entries[at] > kLastSingleBitRow) examined.push_back(entries[at]);
  }
  return examined;
}

}  // namespace

PickRule PickRule::For(const std::vector<int>& improveEntries) {
  PickRule rule;
  for (const int entry : ExaminedEntries(improveEntries)) {
    if (entry < 0) continue;
    // A terrain row matches the tiles of its terrain, whose value is the row's number.
    if (entry < kTerrainRows) {
      rule.PickedTerrains[static_cast<std::size_t>(entry)] = 0xFF;
      continue;
    }
    // An improvement row matches the tiles that hold every bit of it: for a row of one bit, any
    // tile holding that bit, so all such rows are tested at once.
    const std::uint8_t bits = ApplyRowBits(entry - kFirstImprovementFilterRow);
    if (bits == 0) continue;
    if (std::has_single_bit(bits)) {
      rule.SingleBits = static_cast<std::uint8_t>(rule.SingleBits | bits);
      continue;
    }
    const auto known = rule.AllBits.begin() + static_cast<std::ptrdiff_t>(rule.AllBitsCount);
    if (std::find(rule.AllBits.begin(), known, bits) == known) rule.AllBits[rule.AllBitsCount++] = bits;
  }
  return rule;
}

#ifdef TILEWRIGHT_SIXTEEN_AT_ONCE
namespace {

using sixteen::kPieces;
using sixteen::kTilesAtOnce;
using sixteen::Load;

using PieceShuffles = std::array<std::array<std::int8_t, 16>, kPieces>;

// For each 16-byte piece of 16 records, the shuffle that moves bytes 0 and 1 of every record
// found in it to the record's 16-bit lane: records 0 to 7 from pieces 0 to 2, records 8 to 15
// from pieces 3 to 5. Records start at even offsets, so no such pair straddles two pieces. Lanes
// whose record lies in another piece get 0.
constexpr PieceShuffles ShufflesTakingBytesZeroAndOne() {
  PieceShuffles shuffles{};
  for (std::size_t piece = 0; piece < kPieces; ++piece) {
    const std::size_t firstRecord = piece < kPieces / 2 ? 0 : kTilesAtOnce / 2;
    for (std::size_t lane = 0; lane < kTilesAtOnce / 2; ++lane) {
      const auto at = static_cast<int>((firstRecord + lane) * kTileRecordSize) - static_cast<int>(piece * 16);
      const bool inPiece = at >= 0 && at < 16;
      shuffles[piece][2 * lane] = static_cast<std::int8_t>(inPiece ? at : -128);
      shuffles[piece][2 * lane + 1] = static_cast<std::int8_t>(inPiece ? at + 1 : -128);
    }
  }
  return shuffles;
}

constexpr PieceShuffles kTakePairs = ShufflesTakingBytesZeroAndOne();

// A tile's terrain is the bits of byte 0 that TerrainOf keeps: one AND finds it for many tiles.
constexpr std::uint8_t kTerrainBits = TerrainOf(0xFF);
constexpr bool TerrainIsTheseBits() {
  for (int byte0 = 0; byte0 < 256; ++byte0) {
    if (TerrainOf(static_cast<std::uint8_t>(byte0)) != (byte0 & kTerrainBits)) return false;
  }
  return true;
}
static_assert(TerrainIsTheseBits() && kTerrainBits < 16, "sixteen at once takes a terrain as four bits of byte 0");

template <bool kPresentInRecords, bool kLimited>
__attribute__((target("ssse3"))) ManyChanged SixteenAtOnce(const PickRule& rule, ImprovementsEdit edit,
                                                            const TileBlock& block, const std::uint8_t* within) {
  const __m128i terrains = Load(rule.PickedTerrains.data());
  const __m128i terrainBits = _mm_set1_epi16(kTerrainBits);
  const __m128i singles = _mm_set1_epi8(static_cast<char>(rule.SingleBits));
  const __m128i orMask = _mm_set1_epi8(static_cast<char>(edit.Or));
  const __m128i andMask = _mm_set1_epi8(static_cast<char>(edit.And));
  const __m128i zero = _mm_setzero_si128();
  __m128i all[kApplyRowCount];
  for (std::size_t i = 0; i < rule.AllBitsCount; ++i) all[i] = _mm_set1_epi8(static_cast<char>(rule.AllBits[i]));

  const __m128i one = _mm_set1_epi8(1);
  __m128i changedCount = zero;  // two 64-bit sums
  std::size_t tile = 0;
  for (; tile + kTilesAtOnce <= block.Count; tile += kTilesAtOnce) {
    const std::uint8_t* records = block.Records + tile * kTileRecordSize;
    // Bytes 0 and 1 of records 0 to 7 as 16-bit lanes, then of records 8 to 15.
    __m128i pairs[2] = {zero, zero};
    for (std::size_t piece = 0; piece < kPieces; ++piece) {
      const __m128i taken = _mm_shuffle_epi8(Load(records + piece * 16), Load(kTakePairs[piece].data()));
      pairs[piece / (kPieces / 2)] = _mm_or_si128(pairs[piece / (kPieces / 2)], taken);
    }
    const __m128i terrain =
        _mm_packus_epi16(_mm_and_si128(pairs[0], terrainBits), _mm_and_si128(pairs[1], terrainBits));
    __m128i present;
    if constexpr (kPresentInRecords) {
      present = _mm_packus_epi16(_mm_srli_epi16(pairs[0], 8), _mm_srli_epi16(pairs[1], 8));
      if (block.Kept != nullptr) _mm_storeu_si128(reinterpret_cast<__m128i*>(block.Kept + tile), present);
    } else {
      present = Load(block.Present + tile);
    }

    __m128i picked = _mm_shuffle_epi8(terrains, terrain);
    const __m128i noSingle = _mm_cmpeq_epi8(_mm_and_si128(present, singles), zero);
    picked = _mm_or_si128(picked, _mm_andnot_si128(noSingle, _mm_cmpeq_epi8(zero, zero)));
    for (std::size_t i = 0; i < rule.AllBitsCount; ++i) {
      picked = _mm_or_si128(picked, _mm_cmpeq_epi8(_mm_and_si128(present, all[i]), all[i]));
    }
    if constexpr (kLimited) picked = _mm_and_si128(picked, Load(within + tile));
    const __m128i changedValue = _mm_and_si128(_mm_or_si128(present, orMask), andMask);
    const __m128i next = _mm_or_si128(_mm_and_si128(picked, changedValue), _mm_andnot_si128(picked, present));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block.Next + tile), next);
    const __m128i changedLanes = _mm_andnot_si128(_mm_cmpeq_epi8(next, present), one);
    changedCount = _mm_add_epi64(changedCount, _mm_sad_epu8(changedLanes, zero));
  }
  const std::size_t changed = static_cast<std::size_t>(_mm_cvtsi128_si64(changedCount)) +
                              static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(changedCount, changedCount)));
  return {tile, changed};
}

}  // namespace
#endif

ManyChanged ChangeManyAtOnce(const PickRule& rule, ImprovementsEdit edit, const TileBlock& block,
                             const std::uint8_t* within) {
#ifdef TILEWRIGHT_SIXTEEN_AT_ONCE
  if (sixteen::Available()) {
    if (within != nullptr) {
      return block.Present == nullptr ? SixteenAtOnce<true, true>(rule, edit, block, within)
                                      : SixteenAtOnce<false, true>(rule, edit, block, within);
    }
    return block.Present == nullptr ? SixteenAtOnce<true, false>(rule, edit, block, within)
                                    : SixteenAtOnce<false, false>(rule, edit, block, within);
  }
#endif
  (void)rule;
  (void)edit;
  (void)block;
  (void)within;
  return {};
}

}  // namespace tilewright
