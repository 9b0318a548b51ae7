/*
 * Converts between UTF-8 and UTF-16 with the system's code-page functions, each in two passes: one
 * to learn the length, one to fill a string of it.
 */
#include "window_win32/wide_text.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace tilewright::win32 {
namespace {

int Length(std::size_t size) {
  // The conversion functions take an int length, so a longer text cannot be passed.
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw std::length_error("text too long");
  return static_cast<int>(size);
}

}  // namespace

// Bytes that are not UTF-8 become U+FFFD, as they would be shown anywhere else.
std::wstring Wide(std::string_view utf8) {
  // An empty input returns early, since the conversion functions take no zero length.
  if (utf8.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Length(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Length(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace tilewright::win32
