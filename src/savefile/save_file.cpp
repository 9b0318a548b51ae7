#include "savefile/save_file.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "savefile/map_loader.h"

namespace tilewright {

SaveFile::SaveFile(std::shared_ptr<FileOpener> opener) : opener_(std::move(opener)) {}

LoadOutcome SaveFile::OpenSave(const std::filesystem::path& File) {
  Release(true);
  OpenResult opened = opener_->Open(File);
  if (opened.Problem) return LoadOutcome::Failed(std::move(*opened.Problem));

  LoadResult loaded = LoadMaps(*opened.File, guard_.Image());
  if (loaded.Outcome.Result != LoadOutcome::Kind::Loaded) {
    guard_.Forget(true);
    return loaded.Outcome;
  }
  try {
    const LoadedSave& save = loaded.Save;
    guard_.Watch(save.FileLength, save.Placement);
    const std::span<const std::uint8_t> improvements = guard_.ImprovementsOnDisk();
    improvements_.Resize(improvements.size());
    std::memcpy(improvements_.data(), improvements.data(), improvements.size());
    fileVersion_ = save.FileVersion;
    mapDataPos_ = save.MapDataPos;
    placement_ = save.Placement;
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
  const IoStatus checked = guard_.Check(*file_, unchanged);
  if (!checked.IsOk()) return WriteOutcome::Failed(MakeFailure(FailureKind::ReadError, checked.Reason()));
  if (!unchanged) return WriteOutcome::Failed(MakeFailure(FailureKind::ChangedOnDisk));

  // The file as it stands, with the present Improvements put in: every other byte written is
  // the one just compared with the disk.
  guard_.PutImprovements(improvements_.Span());
  const std::span<const std::uint8_t> image = guard_.OnDisk().Span();
  const auto length = static_cast<std::size_t>(placement_.WrittenLength());
  IoStatus written = IoStatus::Ok();
  for (std::size_t k = 0; k < placement_.MapCount && written.IsOk(); ++k) {
    const std::int64_t offset = placement_.MapOffset(k);
    written = file_->WriteAt(offset, image.subspan(static_cast<std::size_t>(offset), length));
  }
  if (written.IsOk()) written = file_->Flush();
  if (!written.IsOk()) {
    guard_.WriteFailed(improvements_.Span());
    return WriteOutcome::Failed(MakeFailure(FailureKind::WriteError, written.Reason()));
  }
  guard_.Written(improvements_.Span());
  return WriteOutcome::Success();
}

void SaveFile::CloseSave() { Release(false); }

void SaveFile::Release(bool keepMemory) {
  file_.reset();
  fileVersion_ = 0;
  mapDataPos_ = 0;
  placement_ = MapPlacement{};
  guard_.Forget(keepMemory);
  if (keepMemory) {
    improvements_.Resize(0);
  } else {
    improvements_.Release();
  }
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
