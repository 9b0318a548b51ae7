#include <gtest/gtest.h>

#include <set>

#include "savefile/failure.h"

namespace tilewright {
namespace {

TEST(FailureTest, EveryKindHasItsOwnNumberAndASentence) {
  std::set<int> numbers;
  for (int k = 0; k <= static_cast<int>(FailureKind::ReplacedOrRemoved); ++k) {
    const Failure failure = MakeFailure(static_cast<FailureKind>(k));
    EXPECT_TRUE(numbers.insert(failure.Number).second) << "number " << failure.Number << " used twice";
    EXPECT_EQ(failure.Description.back(), '.');
  }
  EXPECT_EQ(FailureNumber(FailureKind::NotFound), 53);
  EXPECT_EQ(FailureNumber(FailureKind::Overflow), 6);
  EXPECT_NE(MakeFailure(FailureKind::Overflow).Description.find("Overflow"), std::string::npos);
}

TEST(FailureTest, TheSystemsReasonEndsTheDescription) {
  EXPECT_EQ(MakeFailure(FailureKind::ReadError, "Input/output error").Description,
            "The file could not be read: Input/output error.");
}

}  // namespace
}  // namespace tilewright
