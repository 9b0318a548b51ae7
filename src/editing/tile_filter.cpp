/*
 * Works out a request's change once per map: the pick rule from the ImproveList, the Or/And edit
 * from the ApplyList and the add/remove choice, and, only when limits exist, one byte per tile
 * marking the tiles within them. operator() answers for one tile. ApplyTo changes a block sixteen
 * tiles at a time through ChangeManyAtOnce and then does the rest one by one. NextOn runs that
 * same path into a buffer of its own, so a preview matches Apply.
 */
#include "editing/tile_filter.h"

#include "editing/improvement_rows.h"

namespace tilewright {
namespace {

ImprovementsEdit EditFor(std::uint8_t mask, AddOrRemove choice) {
  if (choice == AddOrRemove::Add) return {mask, 0xFF};
  // Remove clears the mask's bits: mask 0x0C gives And 0xF3, so 0x1D becomes 0x11. Add sets them
  // with And 0xFF.
  return {0, static_cast<std::uint8_t>(~mask)};
}

}  // namespace

std::uint8_t ImprovementMask(const std::vector<int>& entries) {
  std::uint8_t mask = 0;
  for (int entry : entries) mask = static_cast<std::uint8_t>(mask | ApplyRowBits(entry));
  return mask;
}

bool TileMatches(const std::vector<int>& entries, const TileRecord& tile) {
  return PickRule::For(entries).Picks(tile.Terrain, tile.Improvements);
}

ImprovementsChange::ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask,
                                       AddOrRemove choice)
    : rule_(PickRule::For(improveEntries)), edit_(EditFor(mask, choice)) {}

ImprovementsChange::ImprovementsChange(const Request& request, const ConstMapTiles& tiles,
                                       std::optional<MapShape> shape)
    : ImprovementsChange(request.ImproveRows, ImprovementMask(request.ApplyRows), request.Choice) {
  // Worked out only when a limit is given: a request without one costs what it always did.
  if (!request.Where.None()) within_ = TilesWithin(request.Where, tiles, shape);
}

std::uint8_t ImprovementsChange::operator()(std::size_t tile, std::uint8_t byte0, std::uint8_t improvements) const {
  // within_ is indexed by tile, so `tile` must belong to the map this change was built for.
  if (!within_.empty() && within_[tile] == 0) return improvements;
  if (!rule_.Picks(byte0, improvements)) return improvements;
  return static_cast<std::uint8_t>((improvements | edit_.Or) & edit_.And);
}

std::size_t ImprovementsChange::ApplyTo(const TileBlock& block) const {
  const ManyChanged many = ChangeManyAtOnce(rule_, edit_, block, within_.empty() ? nullptr : within_.data());
  std::size_t changed = many.Changed;
  for (std::size_t tile = many.Handled; tile < block.Count; ++tile) {
    const std::uint8_t* record = block.Records + tile * kTileRecordSize;
    // The current Improvements come from Present when it is given, else from byte 1 of the record;
    // Kept, when given, receives that starting value.
    const std::uint8_t present = block.Present != nullptr ? block.Present[tile] : record[1];
    if (block.Kept != nullptr) block.Kept[tile] = present;
    const std::uint8_t next = (*this)(tile, record[0], present);
    changed += next != present;
    block.Next[tile] = next;
  }
  return changed;
}

std::size_t ImprovementsChange::CountOn(const ConstMapTiles& tiles) const { return NextOn(tiles).Changed; }

ImprovementsChange::Next ImprovementsChange::NextOn(const ConstMapTiles& tiles) const {
  // Many tiles at a time, as Apply changes them, into a buffer of its own.
  Next next{std::vector<std::uint8_t>(tiles.size()), 0};
  next.Changed = tiles.WouldChange([this](const TileBlock& block) { return ApplyTo(block); }, next.Improvements.data());
  return next;
}

}  // namespace tilewright
