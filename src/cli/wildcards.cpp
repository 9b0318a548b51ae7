#include "cli/wildcards.h"

#include "messages/utf8.h"

namespace tilewright::cli {
namespace {

// The length of the character at `at`; a byte that is not UTF-8 counts as one character.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const std::size_t length = Utf8SequenceLength(text.substr(at));
  return length == 0 ? 1 : length;
}

}  // namespace

bool IsWildcardPattern(std::string_view operand) {
  if (operand.starts_with("\\\\?\\") || operand.starts_with("\\\\.\\")) return false;
  return operand.find_first_of("*?") != std::string_view::npos;
}

std::size_t FolderPartLength(std::string_view operand) {
  const std::size_t separator = operand.find_last_of("\\/");
  if (separator != std::string_view::npos) return separator + 1;
  if (operand.size() >= 2 && operand[1] == ':') return 2;
  return 0;
}

bool WildcardMatches(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  // One pass over the name; on a mismatch, the last * takes one more character and the match
  // goes on from there.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t afterStar = std::string_view::npos;
  std::size_t starTook = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p;
      starTook = n;
      continue;
    }
    if (p < pattern.size()) {
      const std::size_t nameLength = CharacterLength(name, n);
      const std::size_t patternLength = CharacterLength(pattern, p);
      if (pattern[p] == '?' || name.substr(n, nameLength) == pattern.substr(p, patternLength)) {
        n += nameLength;
        p += patternLength;
        continue;
      }
    }
    if (afterStar == std::string_view::npos) return false;
    starTook += CharacterLength(name, starTook);
    n = starTook;
    p = afterStar;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace tilewright::cli
