#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tilewright::testing {

// Names each case of a parameterised test after its `Name` field.
struct ByName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
    return param.param.Name;
  }
};

}  // namespace tilewright::testing
