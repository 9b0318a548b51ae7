#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tilewright {

// What Apply would do now, in words, given how many tiles it would change on each map: the
// total, and for a file of several maps each map's share, one line each, named as its tab is.
std::string ApplyPreviewText(const std::vector<std::size_t>& changedPerMap);

}  // namespace tilewright
