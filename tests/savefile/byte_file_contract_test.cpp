// A file on disk and a file in memory answer every call alike, so what the tests and the fuzzer
// find on the one holds for the other.
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#endif

#include "savefile/disk_file.h"
#include "support/another_program.h"
#include "support/memory_file.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Makes a file holding `bytes`, opens it, and reads back what it holds.
class DiskFiles {
 public:
  // Writes the bytes into a folder below the temporary directory, creating that folder first, then
  // opens them through the disk opener. A failed open is recorded with EXPECT_TRUE rather than
  // ASSERT_TRUE, because gtest's ASSERT macros can only return from functions returning void; the
  // caller then gets nullptr.
  std::unique_ptr<ByteFile> Open(const Bytes& bytes, FileAccess access = FileAccess::ReadWrite) {
    std::filesystem::create_directories(Path().parent_path());
    testing::WriteBytes(Path(), bytes);
    OpenResult opened = DiskFileOpener()->Open(Path(), access);
    EXPECT_TRUE(opened.Succeeded());
    return opened.Succeeded() ? std::move(opened.Value()) : nullptr;
  }
  // Reads the path afresh, so it shows what reached the file on disk, not what the open ByteFile
  // may still hold.
  Bytes Holds() const { return testing::ReadBytes(Path()); }
  // The name is never written in the temporary directory. It is opened for writing, so a later
  // check can show that such an open does not create it.
  OpenResult OpenMissing() { return DiskFileOpener()->Open(dir_ / "missing.sav", FileAccess::ReadWrite); }
  bool MissingWasCreated() const { return std::filesystem::exists(dir_ / "missing.sav"); }
  // The one way to do it that every system allows while the file is held open.
  void PutAnotherFileUnderItsName(const Bytes& bytes) {
    for (const testing::TakeName& way : testing::WaysToTakeAName()) {
      if (std::string_view(way.Name) == "folder_moved_away_and_a_new_file_put_in_its_place") {
        ASSERT_TRUE(way.Act(Path(), bytes).Done);
      }
    }
  }

 private:
  // The file sits in a folder of its own, so the chosen way of taking its name can move the whole
  // folder away while the file stays open.
  std::filesystem::path Path() const { return dir_ / "folder" / "file.sav"; }
  testing::TempDir dir_;
};

class MemoryFiles {
 public:
  // Put hands back the shared bytes of the new file; they are kept so Holds sees what writes
  // through the opened file leave behind. The open's Value is taken without checking it succeeded.
  std::unique_ptr<ByteFile> Open(const Bytes& bytes, FileAccess access = FileAccess::ReadWrite) {
    bytes_ = opener_.Put("file.sav", bytes);
    return std::move(opener_.Open("file.sav", access).Value());
  }
  Bytes Holds() const { return *bytes_; }
  OpenResult OpenMissing() { return opener_.Open("missing.sav", FileAccess::ReadWrite); }
  // A read-only open that succeeds means something now carries the missing name.
  bool MissingWasCreated() { return opener_.Open("missing.sav", FileAccess::ReadOnly).Succeeded(); }
  // A second Put under the same name stands for another file taking it. bytes_ is not replaced, so
  // Holds keeps showing the first file's bytes.
  void PutAnotherFileUnderItsName(const Bytes& bytes) { opener_.Put("file.sav", bytes); }

 private:
  testing::MemoryOpener opener_;
  testing::FileBytes bytes_;
};

// Each TYPED_TEST below runs once with DiskFiles and once with MemoryFiles, reaching them only
// through files_. Both classes must therefore offer the same Open, Holds, OpenMissing,
// MissingWasCreated and PutAnotherFileUnderItsName.
template <class Files>
class ByteFileContractTest : public ::testing::Test {
 protected:
  Files files_;
};

using BothFiles = ::testing::Types<DiskFiles, MemoryFiles>;
TYPED_TEST_SUITE(ByteFileContractTest, BothFiles);

TYPED_TEST(ByteFileContractTest, ReadsWhatItHoldsAndNoMore) {
  const auto file = this->files_.Open({1, 2, 3, 4, 5});
  const FileLength length = file->Length();
  ASSERT_TRUE(length.Status.IsOk());
  EXPECT_EQ(length.Bytes, 5);

  Bytes middle(3);
  ASSERT_TRUE(file->ReadAt(1, middle).IsOk());
  EXPECT_EQ(middle, (Bytes{2, 3, 4}));
  Bytes none;
  EXPECT_TRUE(file->ReadAt(5, none).IsOk()) << "an empty read at the end";

  Bytes across(3);
  // Positions 3 and 4 exist but 5 does not. A read that would run one byte past the end reports
  // end of file, not a short read of two bytes.
  EXPECT_TRUE(file->ReadAt(3, across).IsEndOfFile());
  Bytes beyond(1);
  EXPECT_TRUE(file->ReadAt(9, beyond).IsEndOfFile());
  // A negative position is a plain failure, told apart from end of file.
  EXPECT_FALSE(file->ReadAt(-1, beyond).IsOk());
  EXPECT_FALSE(file->ReadAt(-1, beyond).IsEndOfFile());
}

TYPED_TEST(ByteFileContractTest, WritesInPlaceAndLengthensOnlyPastTheEnd) {
  const auto file = this->files_.Open({1, 2, 3, 4, 5});
  const Bytes two = {8, 9};
  ASSERT_TRUE(file->WriteAt(1, two).IsOk());
  // Flush comes before Holds, because Holds reads the path afresh and a disk file may keep written
  // bytes buffered until then.
  ASSERT_TRUE(file->Flush().IsOk());
  Bytes all(5);
  ASSERT_TRUE(file->ReadAt(0, all).IsOk());
  EXPECT_EQ(all, (Bytes{1, 8, 9, 4, 5}));
  EXPECT_EQ(this->files_.Holds(), (Bytes{1, 8, 9, 4, 5}));

  // Position 7 lies two bytes past a five-byte end. The file grows to 9 bytes, and the gap at
  // positions 5 and 6 reads as zeros.
  ASSERT_TRUE(file->WriteAt(7, two).IsOk());
  ASSERT_TRUE(file->Flush().IsOk());
  EXPECT_EQ(this->files_.Holds(), (Bytes{1, 8, 9, 4, 5, 0, 0, 8, 9}));
  EXPECT_FALSE(file->WriteAt(-2, two).IsOk());
}

TYPED_TEST(ByteFileContractTest, OpenedForReadingItReadsButWritesNothing) {
  const auto file = this->files_.Open({1, 2, 3}, FileAccess::ReadOnly);
  Bytes all(3);
  ASSERT_TRUE(file->ReadAt(0, all).IsOk());
  EXPECT_EQ(all, (Bytes{1, 2, 3}));
  const IoStatus written = file->WriteAt(0, Bytes{9});
  EXPECT_FALSE(written.IsOk());
  EXPECT_FALSE(written.IsEndOfFile());
  // Both kinds of file must give the same code, EBADF, for a write to a file opened only for
  // reading. The text is printed if they differ.
  EXPECT_EQ(written.Cause().Code, EBADF) << written.Cause().Text;
  EXPECT_EQ(this->files_.Holds(), (Bytes{1, 2, 3}));
}

TYPED_TEST(ByteFileContractTest, IsNamedByItsPathUntilAnotherFileTakesTheName) {
  const auto file = this->files_.Open({1, 2, 3});
  const NameCheck named = file->CheckStillNamed();
  ASSERT_TRUE(named.Status.IsOk());
  EXPECT_TRUE(named.StillNamed);

  // The new file holds the very same bytes, so the check cannot rest on content; it must tell the
  // open file from whatever now carries the path.
  this->files_.PutAnotherFileUnderItsName({1, 2, 3});
  const NameCheck taken = file->CheckStillNamed();
  ASSERT_TRUE(taken.Status.IsOk());
  EXPECT_FALSE(taken.StillNamed) << "the same bytes in another file are another file";
}

TYPED_TEST(ByteFileContractTest, AMissingFileIsNotFoundAndNotCreated) {
  const OpenResult opened = this->files_.OpenMissing();
  ASSERT_FALSE(opened.Succeeded());
  EXPECT_EQ(opened.Problem()->Kind, FailureKind::OpenFailed);
  ASSERT_TRUE(opened.Problem()->Cause.has_value());
  EXPECT_EQ(opened.Problem()->Cause->Kind, SystemErrorKind::NotFound);
  EXPECT_FALSE(this->files_.MissingWasCreated());
}

// Lengthens a file without writing its new bytes, so a test can reach far into it cheaply.
void LengthenSparsely(const std::filesystem::path& path, std::uintmax_t length) {
#ifdef _WIN32
  // NTFS would otherwise fill every byte before a write far out with zeros.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  // ASSERT_NE returns from this void function when the file cannot be opened, so the sparse flag
  // and the resize are skipped.
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD unused = 0;
  ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
  ::CloseHandle(file);
#endif
  // std::filesystem::resize_file fills the lengthened part with zeros, which the reads below
  // expect around the far write.
  std::filesystem::resize_file(path, length);
}

// The largest save files the format allows run past 4 GiB (32767 maps of 32767 tiles). No
// position may pass through a 32-bit number on the way, as it would through fseek's long on
// Windows.
TEST(DiskFileTest, ReadsAndWritesPast4GiB) {
  // 2^32 + 1 is 4294967297. Cut to 32 bits it would become 1, so a write meant for it would land
  // on byte 1 and change the 2 and 3 read back at the start.
  constexpr std::int64_t kFar = (std::int64_t{1} << 32) + 1;
  testing::TempDir dir;
  const auto path = dir / "large.sav";
  testing::WriteBytes(path, {1, 2, 3});
  // The length of kFar + 8 leaves room for the three-byte write at kFar, so that write does not
  // lengthen the file.
  LengthenSparsely(path, kFar + 8);

  OpenResult opened = DiskFileOpener()->Open(path, FileAccess::ReadWrite);
  ASSERT_TRUE(opened.Succeeded()) << static_cast<int>(opened.Problem()->Kind);
  ByteFile& file = *opened.Value();
  const FileLength length = file.Length();
  ASSERT_TRUE(length.Status.IsOk());
  EXPECT_EQ(length.Bytes, kFar + 8);

  ASSERT_TRUE(file.WriteAt(kFar, Bytes{7, 8, 9}).IsOk());
  ASSERT_TRUE(file.Flush().IsOk());
  Bytes around(5);
  // Reads five bytes from kFar - 1: the zero before, the 7, 8, 9 just written, and the zero after.
  ASSERT_TRUE(file.ReadAt(kFar - 1, around).IsOk());
  EXPECT_EQ(around, (Bytes{0, 7, 8, 9, 0}));
  Bytes start(3);
  ASSERT_TRUE(file.ReadAt(0, start).IsOk());
  EXPECT_EQ(start, (Bytes{1, 2, 3})) << "a position cut to 32 bits would have written here";
  Bytes across(9);
  // Nine bytes from kFar would end at kFar + 9, one past the length of kFar + 8, so the read
  // reports end of file.
  EXPECT_TRUE(file.ReadAt(kFar, across).IsEndOfFile());
}

}  // namespace
}  // namespace tilewright
