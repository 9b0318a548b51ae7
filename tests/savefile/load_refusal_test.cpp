// Files that do not load: each is refused with the right outcome, nothing is held afterwards,
// and the file is left exactly as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "savefile/save_file.h"
#include "support/outcome_printing.h"
#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::BuildSave;
using testing::PutInt16;
using testing::PutInt32;
using testing::SaveShape;
using Bytes = std::vector<std::uint8_t>;
using Kind = FailureKind;

// Name becomes the test's name through ByName. Make builds the file's bytes only when the case
// runs. Expected is the failure kind the load must give.
struct RefusalCase {
  const char* Name;
  std::function<Bytes()> Make;
  Kind Expected;
};

Bytes Built(SaveShape shape) { return BuildSave(shape).Bytes; }

Bytes Patched(SaveShape shape, const std::function<void(Bytes&)>& patch) {
  Bytes bytes = BuildSave(shape).Bytes;
  patch(bytes);
  return bytes;
}

// Callers pass a length shorter than the built file. A longer one would pad the file with zeros
// instead of cutting it.
Bytes CutAt(SaveShape shape, std::int64_t length) {
  Bytes bytes = BuildSave(shape).Bytes;
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

// Cut where `where` says, given the built file's layout.
Bytes CutWhere(SaveShape shape, const std::function<std::int64_t(const testing::BuiltSave&)>& where) {
  // `where` receives the whole built save, so a cut can be placed by that file's own offsets, such
  // as MapOffset, TileOffset or MapsEnd.
  testing::BuiltSave built = BuildSave(shape);
  built.Bytes.resize(static_cast<std::size_t>(where(built)));
  return built.Bytes;
}

// Version 50 with one counted entry, three tiles and one extra map, so two maps and nothing after
// them. The CutWhere cases cut inside this layout.
const SaveShape kTwoMaps{.Version = 50, .Count = 1, .TileCount = 3, .ExtraMaps = 1, .BytesAfter = 0};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Every case writes Make's bytes to disk, loads them, and demands the expected kind. Nothing may
// be held, no map may be reported, and the file must still hold exactly the bytes written.
TEST_P(RefusalTest, IsRefusedAndLeavesTheFileAlone) {
  const RefusalCase& c = GetParam();
  const testing::SaveOnDisk file(testing::SaveOnDisk::OfBytes{c.Make()});
  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(file.Path());
  ASSERT_FALSE(outcome.IsLoaded()) << outcome;
  EXPECT_EQ(outcome.Problem()->Kind, c.Expected) << outcome;
  EXPECT_FALSE(save.IsHeld());
  EXPECT_EQ(save.MapCount(), 0u);
  EXPECT_EQ(file.OnDisk(), file.Original());
}

// None of these carries a save's opening bytes in full: an empty file, nine bytes alone, the magic
// word in lower case, the 16-bit value at offset 8 swapped, or ten good bytes then the end.
INSTANTIATE_TEST_SUITE_P(
    NotSaveFiles, RefusalTest,
    ::testing::Values(
        RefusalCase{"empty", [] { return Bytes{}; }, Kind::NotValid},
        RefusalCase{"nine_bytes", [] { return Bytes{'C', 'I', 'V', 'I', 'L', 'I', 'Z', 'E', 0}; }, Kind::NotValid},
        RefusalCase{"magic_in_lower_case",
                    [] { return Patched({}, [](Bytes& b) { std::copy_n("civilize", 8, b.begin()); }); },
                    Kind::NotValid},
        RefusalCase{"signature_bytes_swapped", [] { return Patched({}, [](Bytes& b) { PutInt16(b, 8, 0x001A); }); },
                    Kind::NotValid},
        RefusalCase{"ten_valid_bytes_then_end", [] { return CutAt({}, 10); }, Kind::NotValid}),
    testing::ByName());

// Each file is built in the layout of LayoutVersion while its header names Version. The file
// therefore has a known layout, and the refusal comes from the version number.
INSTANTIATE_TEST_SUITE_P(
    UnknownVersions, RefusalTest,
    ::testing::Values(RefusalCase{"v41", [] { return Built({.Version = 41, .LayoutVersion = 40}); },
                                  Kind::UnknownVersion},
                      RefusalCase{"v45", [] { return Built({.Version = 45, .LayoutVersion = 44}); },
                                  Kind::UnknownVersion},
                      RefusalCase{"v48", [] { return Built({.Version = 48, .LayoutVersion = 49}); },
                                  Kind::UnknownVersion},
                      RefusalCase{"v51", [] { return Built({.Version = 51, .LayoutVersion = 50}); },
                                  Kind::UnknownVersion},
                      RefusalCase{"v0", [] { return Built({.Version = 0, .LayoutVersion = 39}); },
                                  Kind::UnknownVersion}),
    testing::ByName());

// Counts and map numbers out of range. Count 216 at v49 or 204 at v50, with two tiles, overflows,
// as does 0x7FFFFFFF at offset 29728. -1 at 29896 and -100 at 29728 are negative. Tile counts 0
// and -5 are invalid, yet -32768 overflows. One extra map of -1 is invalid, while 32767 overflows.
// 32000 written at offset 29914 of a 30000-tile file is refused as NotValid, not Overflow.
INSTANTIATE_TEST_SUITE_P(
    BadSizes, RefusalTest,
    ::testing::Values(
        RefusalCase{"v49_count216_overflows", [] { return Built({.Version = 49, .Count = 216, .TileCount = 2}); },
                    Kind::Overflow},
        RefusalCase{"v50_count204_overflows", [] { return Built({.Version = 50, .Count = 204, .TileCount = 2}); },
                    Kind::Overflow},
        RefusalCase{"v49_count_beyond_32_bits",
                    [] { return Patched({.Version = 49}, [](Bytes& b) { PutInt32(b, 29728, 0x7FFFFFFF); }); },
                    Kind::Overflow},
        RefusalCase{"v50_negative_count",
                    [] { return Patched({.Version = 50}, [](Bytes& b) { PutInt32(b, 29896, -1); }); },
                    Kind::EntryCountNegative},
        RefusalCase{"v49_negative_count_inside_file",
                    [] { return Patched({.Version = 49}, [](Bytes& b) { PutInt32(b, 29728, -100); }); },
                    Kind::EntryCountNegative},
        RefusalCase{"tile_count_0", [] { return Built({.Version = 39, .TileCount = 0}); }, Kind::TileCountInvalid},
        RefusalCase{"tile_count_negative", [] { return Built({.Version = 44, .TileCount = -5}); }, Kind::TileCountInvalid},
        RefusalCase{"tile_count_lowest_16_bit", [] { return Built({.Version = 40, .TileCount = -32768}); },
                    Kind::Overflow},
        RefusalCase{"extra_maps_minus_1", [] { return Built({.Version = 49, .TileCount = 2, .ExtraMaps = -1}); },
                    Kind::MapCountInvalid},
        RefusalCase{"extra_maps_32767", [] { return Built({.Version = 50, .TileCount = 1, .ExtraMaps = 32767}); },
                    Kind::Overflow},
        RefusalCase{"extra_maps_huge_in_small_file",
                    [] { return Patched({.Version = 50, .TileCount = 30000}, [](Bytes& b) { PutInt16(b, 29914, 32000); }); },
                    Kind::NotValid}),
    testing::ByName());

// A file that ends inside any field or block the load reads is no save file, as one too short
// for the prefix is.
INSTANTIATE_TEST_SUITE_P(
    CutShort, RefusalTest,
    ::testing::Values(
        RefusalCase{"inside_version", [] { return CutAt({}, 11); }, Kind::NotValid},
        RefusalCase{"before_v39_header", [] { return CutAt({.Version = 39}, 13432); }, Kind::NotValid},
        RefusalCase{"inside_v44_header", [] { return CutAt({.Version = 44}, 13702 + 5); }, Kind::NotValid},
        RefusalCase{"inside_v49_count", [] { return CutAt({.Version = 49}, 29730); }, Kind::NotValid},
        RefusalCase{"inside_counted_entries", [] { return CutAt({.Version = 50, .Count = 10}, 29900 + 50); },
                    Kind::NotValid},
        RefusalCase{"inside_extra_maps", [] { return CutWhere(kTwoMaps, [](auto& b) { return b.MapOffset(0) - 1; }); },
                    Kind::NotValid},
        RefusalCase{"inside_first_opaque_block",
                    [] { return CutWhere(kTwoMaps, [](auto& b) { return b.MapOffset(0) + 10; }); }, Kind::NotValid},
        RefusalCase{"inside_first_tiles", [] { return CutWhere(kTwoMaps, [](auto& b) { return b.TileOffset(0, 0) + 4; }); },
                    Kind::NotValid},
        RefusalCase{"inside_first_trailer", [] { return CutWhere(kTwoMaps, [](auto& b) { return b.MapOffset(1) - 1; }); },
                    Kind::NotValid},
        RefusalCase{"inside_last_map", [] { return CutWhere(kTwoMaps, [](auto& b) { return b.MapOffset(1) + 20; }); },
                    Kind::NotValid},
        RefusalCase{"one_byte_short_of_last_trailer",
                    [] { return CutWhere(kTwoMaps, [](auto& b) { return b.MapsEnd() - 1; }); }, Kind::NotValid},
        RefusalCase{"v39_one_byte_short_of_its_map",
                    [] { return CutWhere({.Version = 39, .TileCount = 4}, [](auto& b) { return b.MapsEnd() - 1; }); },
                    Kind::NotValid}),
    testing::ByName());

// Runs once per access mode. Each refusal must carry NotFound as its cause and name the access
// asked for, and the path must still not exist afterwards.
TEST(LoadRefusalTest, MissingFileIsNotFoundAndIsNotCreated) {
  testing::TempDir dir;
  const auto path = dir / "missing.sav";
  for (const FileAccess access : {FileAccess::ReadWrite, FileAccess::ReadOnly}) {
    SaveFile save;
    const LoadOutcome outcome = save.OpenSave(path, access);
    ASSERT_FALSE(outcome.IsLoaded());
    EXPECT_EQ(outcome.Problem()->Kind, Kind::OpenFailed);
    ASSERT_TRUE(outcome.Problem()->Cause.has_value());
    EXPECT_EQ(outcome.Problem()->Cause->Kind, SystemErrorKind::NotFound);
    EXPECT_EQ(outcome.Problem()->Access, access) << "a refusal tells what the file was to be opened for";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(save.IsHeld());
  }
}

#ifdef _WIN32
// A pipe whose other end never writes: a load that read from it would wait forever.
class SilentPipe {
 public:
  // The process id in the name keeps test processes running at once from clashing. The pipe allows
  // one instance with 64-byte buffers, and nothing ever connects to write.
  SilentPipe()
      : path_(L"\\\\.\\pipe\\tilewright-test-" + std::to_wstring(::GetCurrentProcessId())),
        server_(::CreateNamedPipeW(path_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 64, 64, 0, nullptr)) {
    EXPECT_NE(server_, INVALID_HANDLE_VALUE);
  }
  ~SilentPipe() { ::CloseHandle(server_); }
  // Copies would close the same server handle twice.
  SilentPipe(const SilentPipe&) = delete;
  SilentPipe& operator=(const SilentPipe&) = delete;
  std::filesystem::path Path() const { return path_; }

 private:
  std::wstring path_;
  HANDLE server_;
};
#endif

// A folder, a pipe that nobody writes to, and a device are each refused as NotRegularFile. If a
// load read from the pipe, this test would hang instead of failing.
TEST(LoadRefusalTest, PathsThatAreNotOrdinaryFilesAreRefusedWithoutWaiting) {
  testing::TempDir dir;
#ifdef _WIN32
  const SilentPipe pipe;
  // Windows' device names stand in every folder.
  const std::vector<std::filesystem::path> paths = {dir.Path(), pipe.Path(), "NUL", dir / "NUL"};
#else
  const auto fifo = dir / "pipe.sav";
  // mkfifo makes a named pipe with owner-only permissions under a .sav name, so the name alone
  // does not mark it as something other than a save.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::filesystem::path> paths = {dir.Path(), fifo, "/dev/null"};
#endif
  for (const auto& path : paths) {
    SaveFile save;
    const LoadOutcome outcome = save.OpenSave(path);
    ASSERT_FALSE(outcome.IsLoaded()) << path;
    EXPECT_EQ(outcome.Problem()->Kind, Kind::NotRegularFile) << path;
    EXPECT_FALSE(save.IsHeld());
  }
}

#ifdef _WIN32
TEST(LoadRefusalTest, FileMarkedReadOnlyIsRefusedAndSaysSo) {
  const testing::SaveOnDisk file(SaveShape{}, "readonly.sav");
  const std::wstring path = file.Path().wstring();
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(file.Path());
  // This read-only load runs before the attribute is cleared, so it meets the same read-only file
  // that the first load refused.
  const LoadOutcome toRead = SaveFile().OpenSave(file.Path(), FileAccess::ReadOnly);
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);  // or the folder cannot be removed
  ASSERT_FALSE(outcome.IsLoaded());
  // The cause names the read-only attribute, telling this refusal apart from a plain lack of
  // permission.
  EXPECT_EQ(outcome.Problem()->Kind, Kind::OpenFailed);
  ASSERT_TRUE(outcome.Problem()->Cause.has_value());
  EXPECT_EQ(outcome.Problem()->Cause->Kind, SystemErrorKind::MarkedReadOnly);
  EXPECT_FALSE(save.IsHeld());
  EXPECT_TRUE(toRead.IsLoaded()) << "it can still be read";
}

// The other handle asks for read access with share mode 0, so any open by SaveFile while it is
// held is refused.
TEST(LoadRefusalTest, FileHeldByAnotherProgramIsRefusedWithTheSystemsReason) {
  const testing::SaveOnDisk file(SaveShape{});
  // Another program holding the file open and sharing it with no one.
  const HANDLE other = ::CreateFileW(file.Path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(file.Path());
  ::CloseHandle(other);
  ASSERT_FALSE(outcome.IsLoaded());
  EXPECT_EQ(outcome.Problem()->Kind, Kind::OpenFailed);
  // Windows' sharing violation, which the C library would only call "Permission denied".
  ASSERT_TRUE(outcome.Problem()->Cause.has_value());
  EXPECT_EQ(outcome.Problem()->Cause->Kind, SystemErrorKind::InUse);
  // The cause keeps Windows' own error number, 32, not an errno value.
  EXPECT_EQ(outcome.Problem()->Cause->Code, 32);
  EXPECT_FALSE(save.IsHeld());

  // The same SaveFile loads the file once the other handle is closed.
  EXPECT_TRUE(save.OpenSave(file.Path()).IsLoaded()) << "once the other program lets go";
}
#else
TEST(LoadRefusalTest, FileThatCannotBeOpenedForWritingIsRefusedWithTheSystemsReason) {
  testing::TempDir dir;
  std::filesystem::path path = dir / "readonly.sav";
  testing::WriteBytes(path, BuildSave({}).Bytes);
  // Permission bits 0444 stop an open for writing only when not running as root.
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  } else {
    // Permission bits do not stop root; a read-only kernel attribute file does.
    path = "/sys/kernel/notes";
    // The test is skipped, not failed, when root has no such readable file.
    if (::access(path.c_str(), R_OK) != 0) GTEST_SKIP() << "no read-only file to try as root";
  }
  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(path);
  ASSERT_FALSE(outcome.IsLoaded());
  EXPECT_EQ(outcome.Problem()->Kind, Kind::OpenFailed);
  ASSERT_TRUE(outcome.Problem()->Cause.has_value());
  EXPECT_EQ(outcome.Problem()->Cause->Kind, SystemErrorKind::AccessDenied) << outcome;
  EXPECT_EQ(outcome.Problem()->Cause->Code, EACCES) << outcome;
  EXPECT_FALSE(save.IsHeld());
  // The read-only retry runs only on the chmod path, where the test's own file is the one refused.
  if (::geteuid() != 0) {
    EXPECT_TRUE(save.OpenSave(path, FileAccess::ReadOnly).IsLoaded()) << "it can still be read";
  }
}
#endif

// Two passes: one where every read fails and one where asking the length fails. Both must end as a
// ReadError caused by EIO.
TEST(LoadRefusalTest, AFailingDiskIsReportedWithTheSystemsReason) {
  const testing::SaveOnDisk file({.Version = 49, .ExtraMaps = 1});
  for (const bool failLength : {false, true}) {
    auto plan = std::make_shared<testing::FaultPlan>();
    plan->FailReads = !failLength;
    plan->FailLength = failLength;
    SaveFile save(std::make_shared<testing::FaultyOpener>(plan));
    const LoadOutcome outcome = save.OpenSave(file.Path());
    ASSERT_FALSE(outcome.IsLoaded());
    EXPECT_EQ(outcome.Problem()->Kind, Kind::ReadError);
    ASSERT_TRUE(outcome.Problem()->Cause.has_value());
    EXPECT_EQ(outcome.Problem()->Cause->Kind, SystemErrorKind::DeviceError);
    EXPECT_EQ(outcome.Problem()->Cause->Code, EIO);
    EXPECT_FALSE(save.IsHeld());
    // No file may stay open through the faulty opener after the failed load.
    EXPECT_EQ(plan->OpenFiles, 0);
    // The failing reads must not have led to any write.
    EXPECT_EQ(file.OnDisk(), file.Original());
  }
}

}  // namespace
}  // namespace tilewright
