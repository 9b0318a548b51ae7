#pragma once

#include <cstddef>
#include <string_view>

namespace tilewright::cli {

// Wildcards in FILE operands, which the program expands itself on Windows: its shells pass
// `*.scn` on as it was typed. Rules on text alone, so they are tested on every platform; the
// folder is read in platform_windows.cpp.

// Whether `operand` is a pattern: it holds * or ?. A name in the \\?\ or \\.\ form is none,
// whatever it holds: that form asks Windows to take the path literally.
bool IsWildcardPattern(std::string_view operand);

// The length of the folder part of `operand`: up to and including its last \ or /, else the
// drive of a drive-relative name ("C:*.sav"), else 0. Only the rest is matched against the
// folder's names; the folder part itself is taken as written.
std::size_t FolderPartLength(std::string_view operand);

// Whether `name` matches `pattern`, both UTF-8 and already folded to one case: * stands for any
// run of characters, ? for exactly one, anything else for itself. "*.*" matches every name,
// with or without a dot, as it always has on Windows.
bool WildcardMatches(std::string_view name, std::string_view pattern);

}  // namespace tilewright::cli
