#include "cli/platform.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "cli/long_paths.h"
#include "cli/wildcards.h"

namespace tilewright::cli {
namespace {

std::string Utf8Of(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
  return text;
}

std::wstring WideOf(const std::string& utf8) { return PathFromArgument(utf8).wstring(); }

// `path` as the system must be given it: as it is while its full form is short enough, else
// that full form in the \\?\ form, which takes no . or .. and no / for \ (GetFullPathNameW has
// resolved those, as the ordinary form would have).
std::wstring ForTheSystem(const std::wstring& path) {
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;  // the system's own open will say what is wrong with it
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  if (full.size() <= kLongestOrdinaryPath) return path;
  return ExtendedLengthPath(full);
}

// A name in upper case, as Windows compares file names: ignoring case, in every script.
std::string Folded(std::wstring_view name) {
  if (name.empty()) return {};
  const int length = static_cast<int>(name.size());
  const int size = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(), length, nullptr, 0, nullptr,
                                   nullptr, 0);
  if (size <= 0) return Utf8Of(name);
  std::wstring upper(static_cast<std::size_t>(size), L'\0');
  ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(), length, upper.data(), size, nullptr, nullptr,
                  0);
  return Utf8Of(upper);
}

}  // namespace

// The narrow argv holds file names in the ANSI code page, which cannot spell every name.
std::vector<std::string> ProgramArguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

std::filesystem::path PathFromArgument(const std::string& argument) {
  return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

std::string ArgumentFromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path PathToOpen(const std::string& argument) {
  return std::filesystem::path(ForTheSystem(WideOf(argument)));
}

std::vector<std::string> NamesOfOperand(const std::string& operand) {
  if (!IsWildcardPattern(operand)) return {operand};
  // Only the last part of a name is a pattern, as in cmd.exe: the system finds no folder named
  // by a pattern, so "*\world.sav" matches no file.
  const std::string folder = operand.substr(0, FolderPartLength(operand));
  const std::string pattern = Folded(WideOf(operand.substr(folder.size())));

  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileExW(ForTheSystem(WideOf(folder) + L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::vector<std::pair<std::string, std::string>> matches;  // the folded name, the name as the operand gives it
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0) continue;
    // Matched here rather than by the search: the system's search also matches the short 8.3
    // names, so "*.sav" would find "world.save" through "WORLD~1.SAV".
    std::string folded = Folded(name);
    if (WildcardMatches(folded, pattern)) matches.emplace_back(std::move(folded), folder + Utf8Of(name));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);

  std::sort(matches.begin(), matches.end());
  std::vector<std::string> names;
  for (auto& match : matches) names.push_back(std::move(match.second));
  return names;
}

void PrepareConsole() { ::SetConsoleOutputCP(CP_UTF8); }

}  // namespace tilewright::cli
