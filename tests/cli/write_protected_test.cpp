// A file the user may not write, as on a read-only medium or in a folder of another user: info,
// a dry run and a picture only read it, so they work; an edit is refused before anything is read.
// A file the user may not even read is refused by each, in words for what each opens it for.
#include <gtest/gtest.h>

#include <cerrno>

#include "cli/platform.h"
#include "cli_fixture.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

// Opens files on disk, but the system refuses to open one for writing (and with `refuseReading`,
// for reading too) with the error `refusal`.
class RefusingOpener final : public FileOpener {
 public:
  RefusingOpener(int refusal, bool refuseReading) : refusal_(refusal), refuseReading_(refuseReading) {}
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    if (access == FileAccess::ReadWrite || refuseReading_) return OpenFailure(SystemErrorFromErrno(refusal_), access);
    return DiskFileOpener()->Open(path, access);
  }

 private:
  int refusal_;
  bool refuseReading_;
};

class WriteProtectedTest : public ::testing::Test {
 protected:
  WriteProtectedTest() { WriteBytes(path_, built_.Bytes); }

  CliResult Info(const std::shared_ptr<FileOpener>& files) const { return RunInProcess({"info", name_}, files); }
  CliResult DryRun(const std::shared_ptr<FileOpener>& files) const {
    return RunInProcess({"edit", name_, "--add", "road", "--on", "grassland", "--dry-run"}, files);
  }
  // A picture only reads its FILE too (the words 6 and 1 make a map of 3 x 1 tiles).
  CliResult Picture(const std::shared_ptr<FileOpener>& files) const {
    return RunInProcess({"picture", name_, "--add", "road", "--on", "grassland", "-o", pictureName_}, files);
  }
  CliResult Edit(const std::shared_ptr<FileOpener>& files) const {
    return RunInProcess({"edit", name_, "--add", "road", "--on", "grassland"}, files);
  }
  std::string RefusedWith(std::string_view words) const {
    return "tilewright-cli: An unexpected error (#70) occurred while loading " + name_ + ". " + std::string(words) +
           ".\n";
  }

  TempDir dir_;
  const BuiltSave built_ = SaveWithTiles({.Version = 39, .MapWidth = 3}, {{{2, 0}, {2, 0x10}, {1, 0}}});
  const std::filesystem::path path_ = dir_ / "locked.sav";
  const std::string name_ = cli::ArgumentFromPath(path_);
  const std::string pictureName_ = cli::ArgumentFromPath(dir_ / "locked.png");
};

TEST_F(WriteProtectedTest, InfoADryRunAndAPictureReadItAndAnEditIsRefused) {
  struct Case {
    const char* Where;
    int Refusal;
    const char* Words;
  };
  const Case cases[] = {
      {"a folder of another user", EACCES, "The file cannot be opened for both reading and writing: permission denied"},
      {"a read-only medium", EROFS, "The file cannot be opened for both reading and writing: the disk takes no writes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Where);
    const auto files = std::make_shared<RefusingOpener>(c.Refusal, false);

    const CliResult info = Info(files);
    EXPECT_EQ(info.Code, 0) << info.Err;
    EXPECT_TRUE(info.Out.starts_with(name_ + ": version 39, 1 map of 3 tiles\n")) << info.Out;

    const CliResult preview = DryRun(files);
    EXPECT_EQ(preview.Code, 0) << preview.Err;
    EXPECT_EQ(preview.Out, name_ + ": map 1: 1 tile would change\n");

    const CliResult picture = Picture(files);
    EXPECT_EQ(picture.Code, 0) << picture.Err;
    EXPECT_EQ(picture.Out, name_ + ": map 1: 1 tile would change; picture written to " + pictureName_ + "\n");

    const CliResult edit = Edit(files);
    EXPECT_EQ(edit.Code, 1);
    EXPECT_EQ(edit.Out, "");
    EXPECT_EQ(edit.Err, RefusedWith(c.Words));
    EXPECT_EQ(ReadBytes(path_), built_.Bytes);
  }
}

// What only reads the file says it could not be opened for reading, not for writing too.
TEST_F(WriteProtectedTest, AFileThatCannotBeReadIsRefusedForWhatEachCommandOpensItFor) {
  const auto files = std::make_shared<RefusingOpener>(EACCES, true);
  const std::string forReading = RefusedWith("The file cannot be opened for reading: permission denied");
  for (const CliResult& reading : {Info(files), DryRun(files), Picture(files)}) {
    EXPECT_EQ(reading.Code, 1);
    EXPECT_EQ(reading.Out, "");
    EXPECT_EQ(reading.Err, forReading);
  }
  const CliResult edit = Edit(files);
  EXPECT_EQ(edit.Code, 1);
  EXPECT_EQ(edit.Err, RefusedWith("The file cannot be opened for both reading and writing: permission denied"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "locked.png"));
  EXPECT_EQ(ReadBytes(path_), built_.Bytes);
}

}  // namespace
}  // namespace tilewright::testing
