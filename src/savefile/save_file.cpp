#include "savefile/save_file.h"

#include "savefile/map_loader.h"

namespace tilewright {

SaveFile::SaveFile(std::shared_ptr<FileOpener> opener) : opener_(std::move(opener)) {}

LoadOutcome SaveFile::OpenSave(const std::filesystem::path& file, FileAccess access) {
  Release(true);
  OpenResult opened = opener_->Open(file, access);
  if (const Failure* problem = opened.Problem()) return LoadOutcome::Failed(*problem);

  const OrFailure<LoadedSave> loaded = LoadMaps(*opened.Value(), maps_.Image());
  if (const Failure* problem = loaded.Problem()) {
    maps_.Clear(true);
    return LoadOutcome::Failed(*problem);
  }
  try {
    const LoadedSave& save = loaded.Value();
    maps_.Loaded(save.Placement);
    guard_.Watch(save.FileLength);
    fileVersion_ = save.FileVersion;
    mapDataPos_ = save.MapDataPos;
  } catch (const std::bad_alloc&) {
    CloseSave();
    return LoadOutcome::Failed(MakeFailure(FailureKind::OutOfMemory));
  }
  file_ = std::move(opened.Value());
  access_ = access;
  return LoadOutcome::Loaded(static_cast<std::int16_t>(maps_.Placement().MapCount));
}

WriteOutcome SaveFile::WriteMaps() {
  if (!file_) return WriteOutcome::Failed(MakeFailure(FailureKind::NoFileHeld));
  if (access_ == FileAccess::ReadOnly) return WriteOutcome::Failed(MakeFailure(FailureKind::OpenedForReading));
  const MapPlacement& placement = maps_.Placement();
  // The maps cannot change shape through this class; should that ever break, writing them
  // would spill over the next map or past the bytes read.
  if (maps_.OnDisk().size() < static_cast<std::size_t>(placement.MapsEnd())) {
    return WriteOutcome::Failed(MakeFailure(FailureKind::MapsOutOfShape));
  }

  // Writing maps loaded earlier over a file that another program has saved since would
  // corrupt that newer save. Each piece the check finds unchanged gets the present Improvements
  // put in while it is in the processor's cache; once the whole check has passed, the bytes hold
  // the file as it stands with the present Improvements put in: every other byte written is the
  // one just compared with the disk.
  std::optional<Failure> refused =
      guard_.Check(*file_, maps_, [this](std::int64_t from, std::int64_t to) { maps_.PutImprovements(from, to); });
  // The check read the file this program holds. If another program has since put a new file
  // under its name, or removed it, the write would reach a file the user can no longer see:
  // asked last, right before the write, so that as little time as can be is left for that.
  if (!refused) {
    const NameCheck named = file_->CheckStillNamed();
    if (!named.Status.IsOk()) refused = MakeFailure(FailureKind::ReadError, named.Status.Cause());
    else if (!named.StillNamed) refused = MakeFailure(FailureKind::ReplacedOrRemoved);
  }
  if (refused) {
    maps_.TakeImprovementsOut();
    return WriteOutcome::Failed(std::move(*refused));
  }

  const std::span<const std::uint8_t> bytes = maps_.OnDisk().Span();
  const auto length = static_cast<std::size_t>(placement.WrittenLength());
  IoStatus written = IoStatus::Ok();
  for (std::size_t k = 0; k < placement.MapCount && written.IsOk(); ++k) {
    const std::int64_t offset = placement.MapOffset(k);
    written = file_->WriteAt(offset, bytes.subspan(static_cast<std::size_t>(offset), length));
  }
  if (written.IsOk()) written = file_->Flush();
  if (!written.IsOk()) {
    try {
      guard_.WriteFailed(maps_.PresentImprovements());
    } catch (const std::bad_alloc&) {
      // Without the values meant, any byte the write reached counts as changed by another
      // program: the next write-back refuses rather than risk a newer save.
    }
    maps_.TakeImprovementsOut();
    return WriteOutcome::Failed(MakeFailure(FailureKind::WriteError, written.Cause()));
  }
  maps_.Written();
  guard_.Written();
  return WriteOutcome::Success();
}

void SaveFile::CloseSave() { Release(false); }

void SaveFile::Release(bool keepMemory) {
  file_.reset();
  fileVersion_ = 0;
  mapDataPos_ = 0;
  guard_.Forget(keepMemory);
  maps_.Clear(keepMemory);
}

MapTiles SaveFile::Tiles(std::size_t map) { return maps_.Tiles(map); }

ConstMapTiles SaveFile::Tiles(std::size_t map) const { return maps_.Tiles(map); }

std::span<const std::uint8_t> SaveFile::OpaqueBlock(std::size_t map) const { return maps_.OpaqueBlock(map); }

std::span<const std::uint8_t> SaveFile::MapHeader() const {
  if (!file_) return {};
  // The load read every byte, the header included: it lies right before the first map, or before
  // ExtraMaps where the version has that word.
  const std::optional<VersionLayout> layout = LayoutForVersion(fileVersion_);
  const std::int64_t extraMaps = layout && layout->HasExtraMaps ? kExtraMapsSize : 0;
  const std::int64_t offset = maps_.Placement().FirstMapOffset - extraMaps - kMapHeaderSize;
  return maps_.OnDisk().Span().subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(kMapHeaderSize));
}

}  // namespace tilewright
