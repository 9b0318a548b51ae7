// Putting Improvements into tile records, sixteen at a time where the processor allows: byte 1 of
// each record gets its value, and no other byte changes, whatever the number of tiles left over.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "savefile/improvements_bytes.h"

namespace tilewright {
namespace {

TEST(ImprovementsBytesTest, PutsByteOneOfEveryRecordAndNothingElse) {
  std::mt19937 random(3);
  for (const std::size_t tiles : {0, 1, 15, 16, 17, 32, 33, 100}) {
    // A guard byte on each side shows any write outside the records.
    std::vector<std::uint8_t> bytes(tiles * 6 + 2);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> values(tiles);
    for (std::uint8_t& value : values) value = static_cast<std::uint8_t>(random());

    std::vector<std::uint8_t> expected = bytes;
    for (std::size_t g = 0; g < tiles; ++g) expected[1 + g * 6 + 1] = values[g];
    PutIntoRecords(bytes.data() + 1, values.data(), tiles);
    EXPECT_EQ(bytes, expected) << tiles << " tiles";
  }
}

}  // namespace
}  // namespace tilewright
