// The program's own operator new and delete, in a file of their own so that no caller is
// compiled with them in sight: the compiler would take their malloc and free for a mismatch
// with new and delete.
#include "failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> largestAllowed{std::numeric_limits<std::size_t>::max()};

}  // namespace

void* operator new(std::size_t size) {
  if (size > largestAllowed.load()) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace tilewright::testing {

AllocationsFailAbove::AllocationsFailAbove(std::size_t bytes) { largestAllowed = bytes; }

AllocationsFailAbove::~AllocationsFailAbove() { largestAllowed = std::numeric_limits<std::size_t>::max(); }

}  // namespace tilewright::testing
