#include "savefile/save_layout.h"

namespace tilewright {

std::optional<VersionLayout> LayoutForVersion(std::int16_t version) {
  switch (version) {
    case 39:
      return VersionLayout{std::nullopt, 13432, false, false};
    case 40:
    case 44:
      return VersionLayout{std::nullopt, 13702, false, false};
    case 49:
      return VersionLayout{29728, 0, true, true};
    case 50:
      return VersionLayout{29896, 0, true, true};
    default:
      return std::nullopt;
  }
}

std::int64_t MapLength(const VersionLayout& layout, std::int64_t tileCount) {
  return kMapBytesPerTile * tileCount + (layout.HasMapTrailer ? kMapTrailerSize : 0);
}

}  // namespace tilewright
