#pragma once

#include <string>
#include <string_view>

namespace tilewright {

// How a file name, or any other text the user gave, appears in what the program prints as text:
// never split over two lines, no control character reaching the terminal, and never mistaken
// for another name. The quoted form is the shell's (as `ls` prints names): single quotes, with
// each control character or byte that is not UTF-8 written as $'\n', $'\033', $'\377', so a
// quoted name pasted into a POSIX shell names the same file.

// `text` quoted in that form, always.
std::string ShellQuoted(std::string_view text);

// `name` as given when that is safe to print; quoted when it holds a control character or a
// byte that is not UTF-8, begins with a quote (so a name as given never looks like a quoted
// one), ends with a period (the end of a sentence follows it in the messages) or is empty.
std::string DisplayName(std::string_view name);

}  // namespace tilewright
