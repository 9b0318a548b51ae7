/*
 * Escapes text into a JSON string one UTF-8 sequence at a time, and writes a file name that is not
 * UTF-8 as an array of its bytes instead.
 */
#include "cli/json_text.h"

#include <cstdint>

#include "messages/utf8.h"

namespace tilewright::cli {

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto escape = [&](std::string& json, unsigned code) {
    json += "\\u00";
    json += kHex[(code >> 4) & 0xF];
    json += kHex[code & 0xF];
  };
  std::string json = "\"";
  while (!text.empty()) {
    const auto c = static_cast<std::uint8_t>(text.front());
    const std::size_t length = Utf8SequenceLength(text);
    // A zero length marks a byte that starts no valid sequence: it becomes U+FFFD, and only that
    // one byte is skipped, so decoding tries again from the next byte.
    if (length == 0) {
      json += "\\ufffd";
      text.remove_prefix(1);
      continue;
    }
    if (length == 2 && c == 0xC2 && static_cast<std::uint8_t>(text[1]) <= 0x9F) {
      escape(json, static_cast<std::uint8_t>(text[1]));  // a C1 control, U+0080 to U+009F
    } else if (length > 1) {
      json += text.substr(0, length);
    } else if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\t') {
      json += "\\t";
    } else if (c == '\r') {
      json += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      escape(json, c);
    } else {
      json += static_cast<char>(c);
    }
    text.remove_prefix(length);
  }
  json += '"';
  return json;
}

std::string JsonFileName(std::string_view name) {
  if (IsUtf8(name)) return JsonString(name);
  std::string json = "[";
  for (const char c : name) {
    if (json.size() > 1) json += ", ";
    json += std::to_string(static_cast<std::uint8_t>(c));
  }
  return json + "]";
}

}  // namespace tilewright::cli
