// How names and other given texts are shown: literal expectations in the shell's quoting, as
// `ls --quoting-style=shell-escape` prints the same names.
#include <gtest/gtest.h>

#include "messages/display_name.h"

namespace tilewright {
namespace {

struct Case {
  std::string Name;
  std::string Shown;
};

TEST(DisplayNameTest, ANameIsShownAsGivenUnlessThatIsUnsafeOrMisleading) {
  const Case cases[] = {
      {"world.sav", "world.sav"},
      {"My Scenario (2).scn", "My Scenario (2).scn"},
      {"it's.sav", "it's.sav"},
      {"C:\\Games\\world.sav", "C:\\Games\\world.sav"},
      {"\xC3\x84gypten \xE2\x80\x93 Nil.scn", "\xC3\x84gypten \xE2\x80\x93 Nil.scn"},
      {"-odd.sav", "-odd.sav"},
      // Control characters and bytes that are not UTF-8, each run in one $'...'.
      {"nl\nx.sav", R"('nl'$'\n''x.sav')"},
      {"\tlead.sav", R"(''$'\t''lead.sav')"},
      {"end\n", R"('end'$'\n')"},
      {"e\x1b[31mred.sav", R"('e'$'\033''[31mred.sav')"},
      {"a\r\a\b\f\v.sav", R"('a'$'\r\a\b\f\v''.sav')"},
      {std::string("nul\0.sav", 8), R"('nul'$'\000''.sav')"},
      {"del\x7F.sav", R"('del'$'\177''.sav')"},
      {"c1\xC2\x9B" "2J.sav", R"('c1'$'\302\233''2J.sav')"},  // CSI, in UTF-8
      {"nbsp\xC2\xA0.sav", "nbsp\xC2\xA0.sav"},               // printable, so as given
      {"a\xFF.sav", R"('a'$'\377''.sav')"},
      {"a\xFE.sav", R"('a'$'\376''.sav')"},
      {"\xE0\x80\xAF.sav", R"(''$'\340\200\257''.sav')"},  // overlong
      {"\xC3\n", R"(''$'\303\n')"},
      // A quote inside a quoted name, and a name that begins with one, which would otherwise
      // look like a quoted name.
      {"it's\n", R"('it'\''s'$'\n')"},
      {"'quoted'.sav", R"(''\''quoted'\''.sav')"},
      {"'", R"(''\')"},
      // A period at its end would run into the period of a sentence.
      {".", "'.'"},
      {"..", "'..'"},
      {"world.", "'world.'"},
      {"", "''"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayName(c.Name), c.Shown) << c.Name;
}

TEST(DisplayNameTest, TextEchoedInAMessageIsAlwaysQuoted) {
  const Case cases[] = {
      {"roads", "'roads'"},
      {"--force", "'--force'"},
      {"", "''"},
      {"road's", R"('road'\''s')"},
      {"r\x1b]0;x\aad", R"('r'$'\033'']0;x'$'\a''ad')"},
      {"2\xFF", R"('2'$'\377')"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellQuoted(c.Name), c.Shown) << c.Name;
}

}  // namespace
}  // namespace tilewright
