#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tilewright::cli {

// What differs between platforms on a command line, kept in one place: platform_posix.cpp and
// platform_windows.cpp. Arguments travel through the program as text in the platform's own
// encoding for file names: UTF-8 on Windows (read from the wide command line, so that every
// file name survives), the bytes as given elsewhere.

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The file named by an argument.
std::filesystem::path PathFromArgument(const std::string& argument);

// The argument that names `path`: the other way round.
std::string ArgumentFromPath(const std::filesystem::path& path);

// The file named by an argument, in the form the system opens it at any length: on Windows a
// path too long for the ordinary form is given in the \\?\ form (cli/long_paths.h).
std::filesystem::path PathToOpen(const std::string& argument);

// The names a FILE operand stands for. On Windows, whose shells leave wildcards to the program,
// a pattern (cli/wildcards.h) stands for the names in its folder that it matches, in the order
// of their names, leaving out hidden files: none when it matches nothing. Any other operand,
// and every operand elsewhere, stands for itself.
std::vector<std::string> NamesOfOperand(const std::string& operand);

// Lets the console show the UTF-8 that the program prints.
void PrepareConsole();

}  // namespace tilewright::cli
