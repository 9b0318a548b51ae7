#include "savefile/map_loader.h"

#include <algorithm>
#include <limits>
#include <new>

#include "savefile/save_layout.h"

namespace tilewright {
namespace {

// Ends a load early with the failure; caught at the top of LoadMaps.
struct LoadStopped {
  Failure Problem;
};

[[noreturn]] void Fail(FailureKind kind, std::optional<SystemError> cause = std::nullopt) {
  throw LoadStopped{MakeFailure(kind, std::move(cause))};
}

std::int16_t Int16At(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

std::int32_t Int32At(const std::uint8_t* bytes) {
  const std::uint32_t value = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
                              (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
  return static_cast<std::int32_t>(value);
}

// Every field the load interprets lies before the first map's data, which starts within this
// many bytes of any file the load takes: they come in one read, not one read a field.
constexpr std::int64_t kFieldsRead = kMaxMapDataPos;

// Reads the file into `image`, refusing any read that would pass its end. A file that ends before
// its own layout says is no save file, whether it ends inside the prefix or inside the last map.
class CheckedReader {
 public:
  // Reads the start of the file, where the fields are.
  CheckedReader(ByteFile& file, std::int64_t length, ByteBuffer& image) : file_(file), length_(length), image_(image) {
    image_.Resize(static_cast<std::size_t>(std::min(length, kFieldsRead)));
    ReadFromFile(0, image_.Span());
  }

  void Require(std::int64_t offset, std::int64_t size) const {
    if (offset < 0 || size < 0 || offset > length_ || size > length_ - offset) Fail(FailureKind::NotValid);
  }

  template <std::size_t N>
  std::array<std::uint8_t, N> ReadArray(std::int64_t offset) {
    Require(offset, N);
    std::array<std::uint8_t, N> bytes{};
    const auto read = static_cast<std::int64_t>(image_.size());
    if (offset + static_cast<std::int64_t>(N) <= read) {
      std::copy_n(image_.data() + offset, N, bytes.begin());
    } else {
      ReadFromFile(offset, bytes);
    }
    return bytes;
  }

  // Reads the rest of the file, after what was read already.
  void ReadAll() {
    const std::size_t read = image_.size();
    image_.Extend(static_cast<std::size_t>(length_));
    ReadFromFile(static_cast<std::int64_t>(read), image_.Span().subspan(read));
  }

 private:
  void ReadFromFile(std::int64_t offset, std::span<std::uint8_t> into) {
    if (into.empty()) return;
    const IoStatus status = file_.ReadAt(offset, into);
    if (status.IsEndOfFile()) Fail(FailureKind::NotValid);  // the file shrank meanwhile
    if (!status.IsOk()) Fail(FailureKind::ReadError, status.Cause());
  }

  ByteFile& file_;
  std::int64_t length_;
  ByteBuffer& image_;
};

std::int64_t LengthOf(ByteFile& file) {
  const FileLength length = file.Length();
  if (!length.Status.IsOk()) Fail(FailureKind::ReadError, length.Status.Cause());
  return length.Bytes;
}

// The offset of the map header, from the version table and, for the newer versions, the
// counted block before it.
std::int64_t MapHeaderOffset(const VersionLayout& layout, CheckedReader& reader) {
  if (!layout.CountedBlockOffset) return layout.FixedMapHeaderOffset;
  const std::int64_t blockOffset = *layout.CountedBlockOffset;
  const std::int32_t count = Int32At(reader.ReadArray<4>(blockOffset).data());
  const std::int64_t headerOffset = blockOffset + kCountSize + kCountedEntrySize * std::int64_t{count};
  if (headerOffset > std::numeric_limits<std::int32_t>::max() ||
      headerOffset < std::numeric_limits<std::int32_t>::min()) {
    Fail(FailureKind::Overflow);
  }
  // A negative count would move the header back over the block itself: the file is damaged.
  if (count < 0) Fail(FailureKind::EntryCountNegative);
  return headerOffset;
}

LoadedSave Load(ByteFile& file, ByteBuffer& image) {
  const std::int64_t length = LengthOf(file);
  CheckedReader reader(file, length, image);

  const auto signature = reader.ReadArray<kSignatureEnd>(0);
  if (!std::equal(kMagic.begin(), kMagic.end(), signature.begin()) || Int16At(&signature[8]) != kSignatureWord) {
    Fail(FailureKind::NotValid);
  }

  LoadedSave save;
  save.FileVersion = Int16At(reader.ReadArray<2>(kSignatureEnd).data());
  const std::optional<VersionLayout> layout = LayoutForVersion(save.FileVersion);
  if (!layout) Fail(FailureKind::UnknownVersion);

  const std::int64_t headerOffset = MapHeaderOffset(*layout, reader);
  const auto header = reader.ReadArray<kMapHeaderSize>(headerOffset);
  const std::int16_t tileCount = Int16At(&header[kTileCountOffsetInHeader]);
  std::int64_t firstMap = headerOffset + kMapHeaderSize;
  std::int16_t extraMaps = 0;
  if (layout->HasExtraMaps) {
    extraMaps = Int16At(reader.ReadArray<kExtraMapsSize>(firstMap).data());
    firstMap += kExtraMapsSize;
  }

  if (firstMap + 1 > kMaxMapDataPos) Fail(FailureKind::Overflow);
  save.MapDataPos = static_cast<std::int16_t>(firstMap + 1);

  if (extraMaps < 0) Fail(FailureKind::MapCountInvalid);
  // The lowest 16-bit value has no last tile number within 16 bits.
  if (tileCount == std::numeric_limits<std::int16_t>::min()) Fail(FailureKind::Overflow);
  if (tileCount < 1) Fail(FailureKind::TileCountInvalid);

  const std::int64_t mapCount = std::int64_t{extraMaps} + 1;
  save.Placement = MapPlacement{firstMap, tileCount, layout->HasMapTrailer, static_cast<std::size_t>(mapCount)};
  reader.Require(firstMap, mapCount * save.Placement.MapLength());
  // The number of maps itself must fit in 16 bits.
  if (mapCount > std::numeric_limits<std::int16_t>::max()) Fail(FailureKind::Overflow);

  // The rest of the file in one read: the maps lie side by side, and one large read costs far
  // less than one per block. The bytes after the last map come too, few as they are, so that the
  // check before a write-back can compare every byte of the file.
  save.FileLength = length;
  reader.ReadAll();
  return save;
}

}  // namespace

OrFailure<LoadedSave> LoadMaps(ByteFile& file, ByteBuffer& image) {
  try {
    return Load(file, image);
  } catch (LoadStopped& stopped) {
    return std::move(stopped.Problem);
  } catch (const std::bad_alloc&) {
    return MakeFailure(FailureKind::OutOfMemory);
  }
}

}  // namespace tilewright
