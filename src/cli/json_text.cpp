#include "cli/json_text.h"

#include <cstdint>

#include "cli/utf8.h"

namespace tilewright::cli {
namespace {

constexpr std::string_view kReplacement = "\\ufffd";

}  // namespace

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  while (!text.empty()) {
    const char c = text.front();
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
      json += kReplacement;
      text.remove_prefix(1);
      continue;
    }
    if (length > 1) {
      json += text.substr(0, length);
    } else if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\t') {
      json += "\\t";
    } else if (c == '\r') {
      json += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      json += "\\u00";
      json += kHex[(c >> 4) & 0xF];
      json += kHex[c & 0xF];
    } else {
      json += c;
    }
    text.remove_prefix(length);
  }
  json += '"';
  return json;
}

}  // namespace tilewright::cli
