#include "peak_memory.h"

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "savefile/save_file.h"

namespace tilewright::bench {
namespace {

std::int64_t RunProbe(const char* self, const std::string& mode, const std::filesystem::path& path) {
  const std::string command = "'" + std::string(self) + "' --peak-memory=" + mode + " '" + path.string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  long long kib = -1;
  if (std::fscanf(pipe, "%lld", &kib) != 1) kib = -1;
  return ::pclose(pipe) == 0 ? kib : -1;
}

}  // namespace

int PeakMemoryProbe(bool load, const std::filesystem::path& path) {
  SaveFile save;
  if (load && save.OpenSave(path).Result != LoadOutcome::Kind::Loaded) return 1;
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld\n", usage.ru_maxrss);
  return 0;
}

std::int64_t PeakMemoryOfLoad(const char* self, const std::filesystem::path& path) {
  const std::int64_t empty = RunProbe(self, "empty", path);
  const std::int64_t loaded = RunProbe(self, "load", path);
  if (empty < 0 || loaded < 0) return -1;
  return loaded - empty;
}

}  // namespace tilewright::bench
