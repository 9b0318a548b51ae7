#pragma once

#include <cstddef>

namespace tilewright::testing {

// While one lives, every allocation through operator new larger than `bytes` throws
// std::bad_alloc, as when memory runs out. Only in a test program linked with
// failing_allocations.cpp, which replaces the program's operator new.
class AllocationsFailAbove {
 public:
  explicit AllocationsFailAbove(std::size_t bytes);
  ~AllocationsFailAbove();
  AllocationsFailAbove(const AllocationsFailAbove&) = delete;
  AllocationsFailAbove& operator=(const AllocationsFailAbove&) = delete;
};

}  // namespace tilewright::testing
