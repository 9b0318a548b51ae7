#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tilewright {

// A run of bytes that is not zeroed when it is allocated: it is always filled from the file
// first, and zeroing megabytes only to overwrite them would cost as much as the read.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::size_t size)
      : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size), capacity_(size) {}

  // Makes the buffer `size` bytes long, keeping the memory it holds when that is large enough, so
  // that one load after another reuses pages the system has already handed out: fresh pages cost
  // a fault each on first touch. The bytes are not kept.
  void Resize(std::size_t size) {
    if (size > capacity_) {
      bytes_.reset();
      bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
      capacity_ = size;
    }
    size_ = size;
  }
  // Makes the buffer `size` bytes long, keeping the bytes it holds.
  void Extend(std::size_t size) {
    if (size > capacity_) {
      auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(size);
      std::copy_n(bytes_.get(), size_, larger.get());
      bytes_ = std::move(larger);
      capacity_ = size;
    }
    size_ = size;
  }
  // Gives the memory back.
  void Release() { *this = ByteBuffer{}; }

  std::size_t size() const { return size_; }
  std::uint8_t* data() { return bytes_.get(); }
  const std::uint8_t* data() const { return bytes_.get(); }
  std::uint8_t& operator[](std::size_t at) { return bytes_[at]; }
  std::uint8_t operator[](std::size_t at) const { return bytes_[at]; }
  std::span<std::uint8_t> Span() { return {data(), size_}; }
  std::span<const std::uint8_t> Span() const { return {data(), size_}; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace tilewright
