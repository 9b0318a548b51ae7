#include "savefile/save_file.h"

namespace tilewright {

SaveFile::SaveFile(std::shared_ptr<FileOpener> opener) : opener_(std::move(opener)) {}

LoadOutcome SaveFile::OpenSave(const std::string& File) {
  CloseSave();
  OpenResult opened = opener_->Open(File);
  if (opened.Problem) return LoadOutcome::Failed(std::move(*opened.Problem));

  LoadResult loaded = LoadMaps(*opened.File);
  if (loaded.Outcome.Result == LoadOutcome::Kind::Loaded) {
    file_ = std::move(opened.File);
    save_ = std::move(loaded.Save);
  }
  return loaded.Outcome;
}

WriteOutcome SaveFile::WriteMaps() {
  if (!file_) return WriteOutcome::Failed(MakeFailure(FailureKind::NoFileHeld));

  // Writing maps loaded earlier over a file that another program has saved since would
  // corrupt that newer save.
  bool unchanged = false;
  const IoStatus checked = CompareWithDisk(*file_, save_.Image, save_.Maps, save_.Placement, unchanged);
  if (!checked.IsOk()) return WriteOutcome::Failed(MakeFailure(FailureKind::ReadError, checked.Reason()));
  if (!unchanged) return WriteOutcome::Failed(MakeFailure(FailureKind::ChangedOnDisk));

  for (std::size_t k = 0; k < save_.Maps.size(); ++k) {
    const MapData& map = save_.Maps[k];
    IoStatus written = file_->WriteAt(save_.Placement.MapOffset(k), map.OpaqueBlock);
    if (written.IsOk()) written = file_->WriteAt(save_.Placement.TilesOffset(k), TileBytes(map.Tiles));
    if (!written.IsOk()) {
      RememberFailedWrite(save_.Image, save_.Maps);
      return WriteOutcome::Failed(MakeFailure(FailureKind::WriteError, written.Reason()));
    }
  }
  if (IoStatus flushed = file_->Flush(); !flushed.IsOk()) {
    RememberFailedWrite(save_.Image, save_.Maps);
    return WriteOutcome::Failed(MakeFailure(FailureKind::WriteError, flushed.Reason()));
  }
  RememberTiles(save_.Image, save_.Maps);
  return WriteOutcome::Success();
}

void SaveFile::CloseSave() {
  file_.reset();
  save_ = LoadedSave{};
}

}  // namespace tilewright
