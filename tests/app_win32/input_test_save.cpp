// The save file of the real-input test, and the bytes it must hold after each stage of it:
//   input_test_save write PATH        writes the file (version 49, two maps of 40 x 25 tiles
//                                     that look like the game's worlds)
//   input_test_save check PATH STAGE  exit 0 when PATH holds what the stage leaves, else 1
// Stage 0: as written (an Apply undone). Stage 1, Apply: map 1 adds Road (16) to Plains,
// Grassland and Forest (terrain 1 to 3), map 2 adds Irrigation and Pollution (4 and 128) to
// Ocean (terrain 10). Stage 2, OK: map 2 removes Pollution from Grassland (terrain 2), where
// the cities have left some. Everything else stays as written.
#include <cstdio>
#include <cstring>
#include <string>

#include "support/landscape.h"
#include "support/save_builder.h"

namespace {

using tilewright::testing::BuiltSave;

constexpr std::int16_t kWidth = 40;

BuiltSave Original() {
  BuiltSave built = tilewright::testing::BuildSave(
      {.Version = 49, .TileCount = kWidth * 25, .ExtraMaps = 1, .Seed = 7, .MapWidth = kWidth});
  tilewright::testing::PaintLandscape(built, kWidth, 7);
  return built;
}

std::vector<std::uint8_t> Expected(const BuiltSave& built, int stage) {
  std::vector<std::uint8_t> bytes = built.Bytes;
  if (stage == 0) return bytes;
  for (int tile = 0; tile < built.TileCount; ++tile) {
    const int first = built.Bytes[built.TileOffset(0, tile)] & 0x0F;
    if (first >= 1 && first <= 3) bytes[built.ImprovementsOffset(0, tile)] |= 16;
    const int second = built.Bytes[built.TileOffset(1, tile)] & 0x0F;
    std::uint8_t& improvements = bytes[built.ImprovementsOffset(1, tile)];
    if (second == 10) improvements |= 4 | 128;
    if (second == 2 && stage == 2) improvements &= static_cast<std::uint8_t>(~128);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "write") == 0) {
    tilewright::testing::WriteBytes(argv[2], Original().Bytes);
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "check") == 0) {
    const BuiltSave built = Original();
    const std::vector<std::uint8_t> expected = Expected(built, std::stoi(argv[3]));
    const std::vector<std::uint8_t> found = tilewright::testing::ReadBytes(argv[2]);
    if (found == expected) return 0;
    std::size_t at = 0;
    while (at < found.size() && at < expected.size() && found[at] == expected[at]) ++at;
    std::printf("stage %s: the file differs from what it should hold at byte %zu (%zu bytes, %zu expected)%s\n",
                argv[3], at, found.size(), expected.size(), found == built.Bytes ? "; it is as written" : "");
    return 1;
  }
  std::fprintf(stderr, "usage: input_test_save write PATH | check PATH STAGE\n");
  return 2;
}
