#include "savefile/save_file.h"

#include <stdexcept>
#include <string>

#include "savefile/map_loader.h"

namespace tilewright {

SaveFile::SaveFile(std::shared_ptr<FileOpener> opener) : opener_(std::move(opener)) {}

LoadOutcome SaveFile::OpenSave(const std::filesystem::path& File) {
  CloseSave();
  OpenResult opened = opener_->Open(File);
  if (opened.Problem) return LoadOutcome::Failed(std::move(*opened.Problem));

  LoadResult loaded = LoadMaps(*opened.File);
  if (loaded.Outcome.Result != LoadOutcome::Kind::Loaded) return loaded.Outcome;
  try {
    LoadedSave& save = loaded.Save;
    const MapPlacement& at = save.Placement;
    improvements_ = ByteBuffer(at.MapCount * static_cast<std::size_t>(at.TileCount));
    std::size_t tile = 0;
    for (std::size_t k = 0; k < at.MapCount; ++k) {
      const std::uint8_t* record = save.Image.data() + at.TilesOffset(k) + 1;
      for (std::int64_t g = 0; g < at.TileCount; ++g, record += kTileRecordSize) improvements_[tile++] = *record;
    }
    fileVersion_ = save.FileVersion;
    mapDataPos_ = save.MapDataPos;
    placement_ = at;
    guard_ = ChangedOnDiskGuard(std::move(save.Image), save.FileLength, at);
  } catch (const std::bad_alloc&) {
    CloseSave();
    return LoadOutcome::Failed(MakeFailure(FailureKind::OutOfMemory));
  }
  file_ = std::move(opened.File);
  return loaded.Outcome;
}

WriteOutcome SaveFile::WriteMaps() {
  if (!file_) return WriteOutcome::Failed(MakeFailure(FailureKind::NoFileHeld));
  // The maps cannot change shape through this class; should that ever break, writing them
  // would spill over the next map or the bytes after the last one.
  if (guard_.OnDisk().size() != static_cast<std::size_t>(placement_.MapsEnd()) ||
      improvements_.size() != placement_.MapCount * TileCount()) {
    return WriteOutcome::Failed(MakeFailure(FailureKind::MapsOutOfShape));
  }

  // Writing maps loaded earlier over a file that another program has saved since would
  // corrupt that newer save.
  bool unchanged = false;
  const IoStatus checked = guard_.ReadBack(*file_, readBack_, unchanged);
  if (!checked.IsOk()) return WriteOutcome::Failed(MakeFailure(FailureKind::ReadError, checked.Reason()));
  if (!unchanged) return WriteOutcome::Failed(MakeFailure(FailureKind::ChangedOnDisk));

  // The file as it stands, with the present Improvements put in: every other byte written is
  // the one just read back.
  std::size_t tile = 0;
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    std::uint8_t* record = readBack_.data() + placement_.TilesOffset(k) + 1;
    for (std::int64_t g = 0; g < placement_.TileCount; ++g, record += kTileRecordSize) *record = improvements_[tile++];
  }

  const auto length = static_cast<std::size_t>(placement_.WrittenLength());
  IoStatus written = IoStatus::Ok();
  for (std::size_t k = 0; k < placement_.MapCount && written.IsOk(); ++k) {
    const std::int64_t offset = placement_.MapOffset(k);
    written = file_->WriteAt(offset, readBack_.Span().subspan(static_cast<std::size_t>(offset), length));
  }
  if (written.IsOk()) written = file_->Flush();
  if (!written.IsOk()) {
    guard_.WriteFailed(improvements_.Span());
    return WriteOutcome::Failed(MakeFailure(FailureKind::WriteError, written.Reason()));
  }
  guard_.Written(readBack_);
  return WriteOutcome::Success();
}

void SaveFile::CloseSave() {
  file_.reset();
  fileVersion_ = 0;
  mapDataPos_ = 0;
  placement_ = MapPlacement{};
  guard_ = ChangedOnDiskGuard{};
  improvements_ = ByteBuffer{};
  readBack_ = ByteBuffer{};
}

const std::uint8_t* SaveFile::RecordsOf(std::size_t map) const {
  if (map >= placement_.MapCount) throw std::out_of_range("no map " + std::to_string(map));
  return guard_.OnDisk().data() + placement_.TilesOffset(map);
}

MapTiles SaveFile::Tiles(std::size_t map) {
  return MapTiles(RecordsOf(map), improvements_.data() + map * TileCount(), TileCount());
}

ConstMapTiles SaveFile::Tiles(std::size_t map) const {
  return ConstMapTiles(RecordsOf(map), improvements_.data() + map * TileCount(), TileCount());
}

std::span<const std::uint8_t> SaveFile::OpaqueBlock(std::size_t map) const {
  const std::uint8_t* start = RecordsOf(map) - kOpaqueBytesPerTile * placement_.TileCount;
  return {start, static_cast<std::size_t>(kOpaqueBytesPerTile * placement_.TileCount)};
}

}  // namespace tilewright
