#pragma once

#include <string>
#include <string_view>

namespace tilewright::cli {

// `text` as a JSON string, quotes included: quotes, backslashes and control characters are
// escaped, UTF-8 passes through, and a byte that is not part of valid UTF-8 (a file name need
// not be) becomes U+FFFD, so the output is always valid JSON.
std::string JsonString(std::string_view text);

}  // namespace tilewright::cli
