#pragma once

#include <string>
#include <string_view>

namespace tilewright::win32 {

// The window model speaks UTF-8; Windows' wide-character functions take UTF-16. The face
// converts at its edge only, in these two functions.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace tilewright::win32
