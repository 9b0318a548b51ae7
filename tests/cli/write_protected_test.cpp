// A file the user may not write, as on a read-only medium or in a folder of another user: info,
// a dry run and a picture only read it, so they work; an edit is refused before anything is read.
#include <gtest/gtest.h>

#include <cerrno>

#include "cli/platform.h"
#include "cli_fixture.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

// Opens files on disk for reading; opening one for writing is refused, as the system would.
class WriteProtectedOpener final : public FileOpener {
 public:
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    if (access == FileAccess::ReadWrite) {
      return OpenResult{nullptr, MakeFailure(FailureKind::AccessDenied, SystemErrorFromErrno(EACCES))};
    }
    return DiskFileOpener()->Open(path, access);
  }
};

TEST(WriteProtectedTest, InfoADryRunAndAPictureReadItAndAnEditIsRefused) {
  TempDir dir;
  const BuiltSave built = SaveWithTiles({.Version = 39, .MapWidth = 3}, {{{2, 0}, {2, 0x10}, {1, 0}}});
  const auto path = dir / "locked.sav";
  WriteBytes(path, built.Bytes);
  const std::string name = cli::ArgumentFromPath(path);
  const auto files = std::make_shared<WriteProtectedOpener>();

  const CliResult info = RunInProcess({"info", name}, files);
  EXPECT_EQ(info.Code, 0) << info.Err;
  EXPECT_TRUE(info.Out.starts_with(name + ": version 39, 1 map of 3 tiles\n")) << info.Out;

  const CliResult preview = RunInProcess({"edit", name, "--add", "road", "--on", "grassland", "--dry-run"}, files);
  EXPECT_EQ(preview.Code, 0) << preview.Err;
  EXPECT_EQ(preview.Out, name + ": map 1: 1 tile would change\n");

  // A picture only reads its FILE too (the words 6 and 1 make a map of 3 x 1 tiles).
  const auto pictureName = cli::ArgumentFromPath(dir / "locked.png");
  const CliResult picture =
      RunInProcess({"picture", name, "--add", "road", "--on", "grassland", "-o", pictureName}, files);
  EXPECT_EQ(picture.Code, 0) << picture.Err;
  EXPECT_EQ(picture.Out, name + ": map 1: 1 tile would change; picture written to " + pictureName + "\n");

  const CliResult edit = RunInProcess({"edit", name, "--add", "road", "--on", "grassland"}, files);
  EXPECT_EQ(edit.Code, 1);
  EXPECT_EQ(edit.Out, "");
  EXPECT_EQ(edit.Err, "tilewright-cli: An unexpected error (#70) occurred while loading " + name +
                          ". The file cannot be opened for both reading and writing: permission denied.\n");
  EXPECT_EQ(ReadBytes(path), built.Bytes);
}

}  // namespace
}  // namespace tilewright::testing
