#include "messages/display_name.h"

#include <cstdint>

#include "messages/utf8.h"

namespace tilewright {
namespace {

// Whether the sequence at the start of `text`, `length` bytes long (0 for a byte that is not
// UTF-8), must be escaped: it is no UTF-8, or a C0 control, DEL, or a C1 control (U+0080 to
// U+009F, which some terminals obey as they do ESC).
bool MustEscape(std::string_view text, std::size_t length) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (length == 0) return true;
  if (length == 1) return lead < 0x20 || lead == 0x7F;
  return length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[1]) <= 0x9F;
}

void AppendEscaped(std::string& out, std::uint8_t byte) {
  switch (byte) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\v': out += "\\v"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default:
      out += '\\';
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
  }
}

// The length of the sequence at the start of `text`, counting a byte that is not UTF-8 as one.
std::size_t StepOf(std::size_t length) { return length == 0 ? 1 : length; }

}  // namespace

std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  while (!text.empty()) {
    std::size_t length = Utf8SequenceLength(text);
    if (MustEscape(text, length)) {
      // Out of the quotes, a run of escapes in one $'...', and back in.
      quoted += "'$'";
      while (!text.empty() && MustEscape(text, length)) {
        for (std::size_t i = 0; i < StepOf(length); ++i) AppendEscaped(quoted, static_cast<std::uint8_t>(text[i]));
        text.remove_prefix(StepOf(length));
        if (!text.empty()) length = Utf8SequenceLength(text);
      }
      quoted += "''";
      continue;
    }
    if (text[0] == '\'') {
      quoted += "'\\''";
    } else {
      quoted += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  quoted += '\'';
  // After an escape or a quote at the very end, the last pair of quotes encloses nothing.
  if (quoted.size() > 2 && quoted.ends_with("''")) quoted.resize(quoted.size() - 2);
  return quoted;
}

std::string DisplayName(std::string_view name) {
  bool safe = !name.empty() && name.front() != '\'' && name.back() != '.';
  for (std::string_view rest = name; safe && !rest.empty();) {
    const std::size_t length = Utf8SequenceLength(rest);
    safe = !MustEscape(rest, length);
    rest.remove_prefix(StepOf(length));
  }
  return safe ? std::string(name) : ShellQuoted(name);
}

}  // namespace tilewright
