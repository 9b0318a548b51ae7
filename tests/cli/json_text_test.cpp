#include <gtest/gtest.h>

#include "cli/json_text.h"

namespace tilewright::cli {
namespace {

struct Case {
  std::string Text;
  std::string Json;
};

TEST(JsonStringTest, EscapesWhatJsonNeedsAndKeepsValidUtf8) {
  const Case cases[] = {
      {"world.sav", R"("world.sav")"},
      {"", R"("")"},
      {"say \"hi\".sav", R"("say \"hi\".sav")"},
      {"C:\\Games\\world.sav", R"("C:\\Games\\world.sav")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
      {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
      {"c1 \xC2\x80 \xC2\x9B \xC2\x9F \xC2\xA0", "\"c1 \\u0080 \\u009b \\u009f \xC2\xA0\""},  // C1 controls, then NBSP
      {"\xC3\x84gypten \xE2\x80\x93 Nil.scn", "\"\xC3\x84gypten \xE2\x80\x93 Nil.scn\""},  // Ägypten – Nil
      {"\xF0\x9F\x97\xBA.sav", "\"\xF0\x9F\x97\xBA.sav\""},                                // a map emoji
      {"\xE0\xA0\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", "\"\xE0\xA0\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\""},
      // Not UTF-8: each stray byte becomes U+FFFD.
      {"a\xFF" "b", R"("a\ufffdb")"},
      {"\xC3", R"("\ufffd")"},                                // cut short
      {"\xE2\x80", R"("\ufffd\ufffd")"},                      // cut short
      {"\xC0\xAF", R"("\ufffd\ufffd")"},                      // overlong, 2 bytes
      {"\xE0\x80\xAF", R"("\ufffd\ufffd\ufffd")"},            // overlong, 3 bytes
      {"\xE0\x9F\xBF", R"("\ufffd\ufffd\ufffd")"},            // overlong, 3 bytes, the highest
      {"\xF0\x80\x80\xAF", R"("\ufffd\ufffd\ufffd\ufffd")"},  // overlong, 4 bytes
      {"\xF0\x8F\xBF\xBF", R"("\ufffd\ufffd\ufffd\ufffd")"},  // overlong, 4 bytes, the highest
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.Text), c.Json) << c.Text;
}

// Names that are not UTF-8 stay themselves, and apart, as arrays of their bytes.
TEST(JsonStringTest, AFileNameThatIsNotUtf8IsItsBytes) {
  const Case cases[] = {
      {"world.sav", R"("world.sav")"},
      {"nl\nx.sav", R"("nl\nx.sav")"},
      {"\xC3\x84.sav", "\"\xC3\x84.sav\""},
      {"a\xFF.sav", "[97, 255, 46, 115, 97, 118]"},
      {"a\xFE.sav", "[97, 254, 46, 115, 97, 118]"},
      {"\xE0\x80\xAF", "[224, 128, 175]"},
      {"\xF0\x80\x80\xAF", "[240, 128, 128, 175]"},
      {std::string("\0\xC3", 2), "[0, 195]"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonFileName(c.Text), c.Json) << c.Text;
}

}  // namespace
}  // namespace tilewright::cli
