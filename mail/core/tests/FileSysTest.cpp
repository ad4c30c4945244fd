/*
 * Tests the path rules and file operations of FileSys and the reads, writes and ownership of
 * ZuradidHandle. The name tests work on strings alone, while the file tests use real files in the
 * test output folder, each removed again by a ScratchFile. Where the result would depend on the
 * machine, a fake code page, version, clock or file service is installed through ScopedService and
 * taken out at the end of the test. RecordingLog keeps the entries, so that messages and their
 * order can be compared.
 */
#include "mail/core/FileSys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeServices.h"
#include "FileTestSupport.h"
#include "RecordingLog.h"
#include "mail/core/LogTexts.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidHandle.h"

namespace {

const std::string colonText = LogTexts::colonRefused;

// The drive colon stays and a later one becomes an underscore, with its own message. Without a
// drive, as in "folder\a:b:c", both colons are replaced under a single message. A path that begins
// with a colon comes back unchanged. In the last case the first colon is at character 2 but byte
// 4, counting from zero, and is still taken as a drive colon.
TEST(FileSysNames, RefusedCharactersAreReplacedWithTheirMessages) {
  struct Case {
    const char* path;
    const char* fixed;
    std::vector<std::string> infos;
  };
  const Case cases[] = {
      {"C:\\dir\\file.txt", "C:\\dir\\file.txt", {}},
      {"C:\\dir\\name:stream.txt", "C:\\dir\\name_stream.txt", {LogTexts::furtherColonRefused}},
      {"folder\\a:b:c", "folder\\a_b_c", {colonText}},
      {":a:b", ":a:b", {}},
      {"\\\\?\\C:\\long\\x.eml", "\\\\?\\C:\\long\\x.eml", {}},
      {"a|b*c<d>e\"f",
       "a_b_c_d_e_f",
       {LogTexts::barRefused, LogTexts::asteriskRefused, LogTexts::openAngleRefused, LogTexts::closeAngleRefused,
        LogTexts::doubleQuoteRefused}},
      // Characters, not bytes, count for the drive colon's place.
      {"\xc3\xa9\xc3\xa9:\\x:y", "\xc3\xa9\xc3\xa9:\\x_y", {LogTexts::furtherColonRefused}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    XString path;
    path.setFromUtf8(c.path);
    RecordingLog log;
    FileSys::fixFilenameChars(path, &log);
    EXPECT_STREQ(path.getUtf8(), c.fixed);
    EXPECT_EQ(log.ofKind("info"), c.infos);
    if (c.infos.empty()) {
      EXPECT_TRUE(log.entries.empty());
    } else {
      // Each message comes with one data entry, and modifiedFilename closes the list. The case
      // with five refused characters thus gives five infos and six data entries. An unchanged path
      // logs nothing.
      EXPECT_EQ(log.ofKind("data").size(), c.infos.size() + 1);
      EXPECT_EQ(log.entries.back(), std::string("data modifiedFilename=") + c.fixed);
    }
  }
}

// The filename entry shows the path as it was before the replacement, so the log keeps both
// spellings, in this order.
TEST(FileSysNames, FilenameMessageFollowsEachRule) {
  XString path;
  path.setFromUtf8("C:\\dir\\name:stream.txt");
  RecordingLog log;
  FileSys::fixFilenameChars(path, &log);
  const std::vector<std::string> expected = {
      "info " + std::string(LogTexts::furtherColonRefused),
      "data filename=C:\\dir\\name:stream.txt",
      "data modifiedFilename=C:\\dir\\name_stream.txt",
  };
  EXPECT_EQ(log.entries, expected);
}

// For a server path, "\\?\UNC\" takes the place of the two leading backslashes; a drive path just
// gets "\\?\" in front. A path that already has the prefix is returned as it is, so applying the
// conversion twice does no harm.
TEST(FileSysNames, LongPathFormsOfFullPaths) {
  const struct {
    const char* full;
    const char* longForm;
  } cases[] = {
      {"\\\\server\\share\\x.eml", "\\\\?\\UNC\\server\\share\\x.eml"},
      {"C:\\x.eml", "\\\\?\\C:\\x.eml"},
      {"\\\\?\\C:\\already.eml", "\\\\?\\C:\\already.eml"},
      {"\\\\?\\UNC\\server\\share\\y", "\\\\?\\UNC\\server\\share\\y"},
  };
  for (const auto& c : cases) {
    XString full, out;
    full.setFromUtf8(c.full);
    FileSys::longPathFormOfFullPath(full, out);
    EXPECT_STREQ(out.getUtf8(), c.longForm) << c.full;
  }
}

// Length is checked whatever the version: shortPathLimit - 1 characters still go the ANSI way,
// shortPathLimit characters do not. With major version 6 the name must also survive the code page,
// as the accented e does in 1252 and the Japanese character does not. With version 4 that second
// condition falls away.
TEST(FileSysNames, AnsiRouteOnlyForShortLosslessPaths) {
  FakeCodePages codePages;  // 1252
  ScopedService<SystemCodePages> pages(codePages);
  FakeVersion version;
  ScopedService<SystemVersion> versionService(version);
  const std::string longPath(FileSys::shortPathLimit, 'a');
  const std::string almostLong(FileSys::shortPathLimit - 1, 'a');
  const struct {
    std::string path;
    uint32_t major;
    bool ansi;
  } cases[] = {
      {"C:\\caf\xc3\xa9.txt", 6, true},
      {"C:\\\xe6\x97\xa5.txt", 6, false},
      {"C:\\\xe6\x97\xa5.txt", 4, true},
      {almostLong, 6, true},
      {longPath, 6, false},
      {longPath, 4, false},
  };
  for (const auto& c : cases) {
    // The installed service points at this same object, so the new number takes effect without
    // installing it again.
    version.major = c.major;
    XString path;
    path.setFromUtf8(c.path.c_str());
    EXPECT_EQ(FileSys::takesAnsiRoute(path), c.ansi) << c.path.substr(0, 20) << " major " << c.major;
  }
}

// Forward slashes count as separators here. Removal keeps the last separator, so a path that
// already ends in one is unchanged, and a bare file name leaves an empty string.
TEST(FileSysPaths, FilenamePartAndItsRemoval) {
  XString path, part;
  path.setFromUtf8("dir/sub/file.txt");
  FileSys::getFilenamePart(path, part);
  EXPECT_STREQ(part.getUtf8(), "file.txt");
  FileSys::removeFilenamePart(path);
  EXPECT_STREQ(path.getUtf8(), "dir/sub/");

  XString bare;
  bare.setFromUtf8("file.txt");
  FileSys::removeFilenamePart(bare);
  EXPECT_STREQ(bare.getUtf8(), "");

  XString folder;
  folder.setFromUtf8("dir/sub/");
  FileSys::removeFilenamePart(folder);
  EXPECT_STREQ(folder.getUtf8(), "dir/sub/");

  XString full;
  FileSys::getFullPath(bare, full);
  XString current;
  FileSys::getCurrentDirectory(current);
  // The current and temporary folders differ between machines, so only a non-empty result can be
  // expected.
  EXPECT_GT(current.getSizeUtf8(), 0);
  XString temp;
  FileSys::getTempPath(temp);
  EXPECT_GT(temp.getSizeUtf8(), 0);
}

TEST(FileSysFiles, WholeFileWriteSizeExistenceAndDelete) {
  ScratchFile file("filesys-whole.bin");
  XString path;
  setPath(path, file.path());
  RecordingLog log;
  EXPECT_FALSE(FileSys::fileExists(path, &log));

  ASSERT_TRUE(FileSys::writeWholeFile(path, "0123456789", 10, &log));
  EXPECT_EQ(file.read(), "0123456789");
  EXPECT_TRUE(FileSys::fileExists(path, &log));
  // The size alone cannot tell an empty file from a failure, as both give 0. The ok flag separates
  // them: true after the truncation below, false once the file is deleted.
  bool ok = false;
  EXPECT_EQ(FileSys::getFileSize(path, &log, ok), 10);
  EXPECT_TRUE(ok);

  // Size 0 truncates to an empty file.
  ASSERT_TRUE(FileSys::writeFileUtf8(file.path().c_str(), nullptr, 0, &log));
  EXPECT_EQ(FileSys::getFileSizeUtf8(file.path().c_str(), &log, ok), 0);
  EXPECT_TRUE(ok);

  EXPECT_TRUE(FileSys::deleteFile(path, &log));
  EXPECT_FALSE(FileSys::fileExists(path, nullptr));
  EXPECT_EQ(FileSys::getFileSize(path, nullptr, ok), 0);
  EXPECT_FALSE(ok);
}

// A file that is already gone counts as deleted, so callers need not check first. The log entry is
// the only trace of the difference.
TEST(FileSysFiles, DeletingAMissingFileSucceedsAndIsLogged) {
  ScratchFile file("filesys-missing.bin");
  XString path;
  setPath(path, file.path());
  RecordingLog log;
  EXPECT_TRUE(FileSys::deleteFile(path, &log));
  EXPECT_TRUE(log.has("data failedToDeleteFilepath=" + file.path()));
}

// Existence covers folders as well as files, so a true result does not mean that the path can be
// opened as a file. An empty name is simply reported as missing.
TEST(FileSysFiles, MissingAndInvalidNamesDoNotExist) {
  XString empty, missingFolder, folder;
  EXPECT_FALSE(FileSys::fileExists(empty, nullptr));
  setPath(missingFolder, std::string(TEST_OUTPUT_DIR) + "/no-such-folder/file.txt");
  EXPECT_FALSE(FileSys::fileExists(missingFolder, nullptr));
  setPath(folder, TEST_OUTPUT_DIR);
  EXPECT_TRUE(FileSys::fileExists(folder, nullptr));
  EXPECT_FALSE(FileSys::fileExistsAnsi("", nullptr));
}

// The failure kind is filled in only when a log is passed: the same missing file gives 3 with one
// and 0 without. Starting from -1 shows that the call writes the value in both cases.
TEST(FileSysFiles, OpenFailuresGiveTheirKindOnlyWithALog) {
  XString missing;
  setPath(missing, std::string(TEST_OUTPUT_DIR) + "/no-such-file.bin");
  int kind = -1;
  RecordingLog log;
  EXPECT_EQ(FileSys::openFileForRead(missing, kind, &log), nullptr);
  EXPECT_EQ(kind, 3);
  EXPECT_TRUE(log.has("error " + std::string(LogTexts::failedOpenAnsi)));
  EXPECT_TRUE(log.has("data Filename=" + std::string(TEST_OUTPUT_DIR) + "/no-such-file.bin"));

  kind = -1;
  EXPECT_EQ(FileSys::openFileForRead(missing, kind, nullptr), nullptr);
  EXPECT_EQ(kind, 0);

  XString empty;
  EXPECT_EQ(FileSys::openFileForRead(empty, kind, &log), nullptr);
}

// The holder keeps the file open, so the second open hits a sharing violation and waits 50 ms
// three times before it gives up. The error is logged once, not once per attempt.
TEST(FileSysFiles, ASharingViolationIsRetriedThreeTimes) {
  ScratchFile file("filesys-shared.bin");
  file.write("held");
  XString path;
  setPath(path, file.path());
  int kind = 0;
  ZuradidHandle holder;
  ASSERT_TRUE(FileSys::openHandleForReadWrite(holder, path, true, kind, nullptr));

  FakeClock clock;
  // Installed only after the holder is open, so the recorded sleeps belong to the second open
  // alone. The fake clock also spares the test the real waiting.
  ScopedService<SystemClock> clockService(clock);
  RecordingLog log;
  ZuradidHandle second;
  EXPECT_FALSE(FileSys::openHandleForRead(second, path, kind, &log));
  EXPECT_EQ(clock.sleeps, std::vector<uint32_t>({50, 50, 50}));
  EXPECT_EQ(log.ofKind("error"), std::vector<std::string>({LogTexts::failedOpenAnsi}));
  EXPECT_EQ(kind, 3);

  // Any other error fails at once.
  clock.sleeps.clear();
  XString missing;
  setPath(missing, std::string(TEST_OUTPUT_DIR) + "/no-such-file.bin");
  EXPECT_FALSE(FileSys::openHandleForRead(second, missing, kind, &log));
  EXPECT_TRUE(clock.sleeps.empty());

  // The earlier failures left the second handle usable, so the same object can open the file once
  // the holder lets go.
  holder.close();
  EXPECT_TRUE(FileSys::openHandleForRead(second, path, kind, &log));
}

TEST(FileSysFiles, AReadOnlyFileOpensForWritingAfterItsBitIsCleared) {
  ScratchFile file("filesys-readonly.bin");
  file.write("old");
  XString path;
  setPath(path, file.path());
  uint32_t attributes = 0, error = 0;
  ASSERT_TRUE(FileSys::GetAttributes(path, attributes, error, nullptr));
  ASSERT_TRUE(FileSys::setAttributes(path, attributes | SystemFiles::attributeReadOnly));
  ASSERT_TRUE(FileSys::GetAttributes(path, attributes, error, nullptr));
  // Makes sure that the read-only bit really took hold; otherwise the write below would succeed
  // without showing anything.
  EXPECT_NE(attributes & SystemFiles::attributeReadOnly, 0u);

  // Where the system refuses the first open (always on Windows), only the cleared bit lets this through.
  EXPECT_TRUE(FileSys::writeWholeFile(path, "new", 3, nullptr));
  EXPECT_EQ(file.read(), "new");
  // Clears the bit whatever the write did with it, because on Windows the std::remove in
  // ScratchFile's destructor refuses a read-only file.
  FileSys::setAttributes(path, SystemFiles::attributeNormal);
}

// Both outputs are overwritten even on refusal: attributes gets all bits set and the stale error 7
// becomes 0, so a zero error does not mean success here.
TEST(FileSysFiles, AttributesOfAnEmptyNameAreRefused) {
  XString empty;
  uint32_t attributes = 0, error = 7;
  RecordingLog log;
  EXPECT_FALSE(FileSys::GetAttributes(empty, attributes, error, &log));
  EXPECT_EQ(attributes, 0xFFFFFFFFu);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(log.entries, std::vector<std::string>({"error " + std::string(LogTexts::attributesNoName)}));
}

// The 25,000,000 bytes reach the system as two writes of 10,000,000 and one of 5,000,000, yet the
// caller sees one call and one total.
TEST(ZuradidHandleTest, BigWritesGoInChunksOfTenMillion) {
  ScratchFile file("handle-chunks.bin");
  XString path;
  setPath(path, file.path());
  std::vector<uint8_t> data(25000000, 0x5A);
  CountingFiles counting;
  // Declared before the handle, and locals are destroyed in reverse order, so the handle goes away
  // while this service is still installed.
  ScopedService<SystemFiles> files(counting);
  ZuradidHandle handle;
  int kind = 0;
  ASSERT_TRUE(FileSys::openHandleForWrite(handle, path, kind, nullptr));
  uint64_t written = 0;
  EXPECT_TRUE(handle.writeBytes(data.data(), data.size(), &written, nullptr));
  EXPECT_EQ(written, 25000000u);
  EXPECT_EQ(counting.writes, std::vector<uint32_t>({10000000, 10000000, 5000000}));
  EXPECT_EQ(handle.getFileSize64(nullptr), 25000000);
  // A zero-length write succeeds without a system call, which is why the count below stays at
  // three.
  EXPECT_TRUE(handle.writeBytes(data.data(), 0, &written, nullptr));
  EXPECT_EQ(counting.writes.size(), 3u);
}

// Of six bytes, the first read takes four and the second asks for eight but gets two. Reading on
// at the end is no failure: the call returns true with a count of 0 and atEnd set. The flag starts
// out true, so the first check proves that the call resets it.
TEST(ZuradidHandleTest, ReadsToTheEndAndBeyond) {
  ScratchFile file("handle-read.bin");
  file.write("abcdef");
  XString path;
  setPath(path, file.path());
  ZuradidHandle handle;
  int kind = 0;
  ASSERT_TRUE(FileSys::openHandleForRead(handle, path, kind, nullptr));
  char buffer[8] = {};
  uint32_t got = 0;
  bool atEnd = true;
  ASSERT_TRUE(handle.readBytes(buffer, 4, &got, &atEnd, nullptr));
  EXPECT_EQ(got, 4u);
  EXPECT_FALSE(atEnd);
  ASSERT_TRUE(handle.readBytes(buffer, 8, &got, &atEnd, nullptr));
  EXPECT_EQ(std::string(buffer, got), "ef");
  ASSERT_TRUE(handle.readBytes(buffer, 8, &got, &atEnd, nullptr));
  EXPECT_EQ(got, 0u);
  EXPECT_TRUE(atEnd);

  RecordingLog log;
  EXPECT_FALSE(handle.readBytes(nullptr, 8, &got, &atEnd, &log));
  EXPECT_EQ(log.entries, std::vector<std::string>({"error " + std::string(LogTexts::nullReadBuffer)}));
  // The position counts from the start of the file, so 2 leads to "c" even though the reads had
  // reached the end.
  EXPECT_TRUE(handle.setPosition(2, nullptr));
  ASSERT_TRUE(handle.readBytes(buffer, 1, &got, &atEnd, nullptr));
  EXPECT_EQ(buffer[0], 'c');
  EXPECT_EQ(handle.getFileSize32(nullptr), 6);

  // From here on calls must fail cleanly: reads and writes return false and the size is -1, which
  // no real file can have.
  handle.close();
  EXPECT_FALSE(handle.isOpen());
  EXPECT_FALSE(handle.readBytes(buffer, 1, &got, &atEnd, nullptr));
  EXPECT_EQ(handle.getFileSize64(nullptr), -1);
  RecordingLog closedLog;
  EXPECT_FALSE(handle.writeBytes("x", 1, nullptr, &closedLog));
  EXPECT_EQ(closedLog.entries, std::vector<std::string>({"error " + std::string(LogTexts::writeNotOpen)}));
}

// openFileForRead returns a heap object that the caller deletes. After takeFrom that object no
// longer holds the file, so deleting it does not close the file under the new owner.
TEST(ZuradidHandleTest, OwnershipMovesWithTakeFrom) {
  ScratchFile file("handle-move.bin");
  file.write("x");
  XString path;
  setPath(path, file.path());
  int kind = 0;
  ZuradidHandle* opened = FileSys::openFileForRead(path, kind, nullptr);
  ASSERT_NE(opened, nullptr);
  ZuradidHandle mine;
  mine.takeFrom(*opened);
  EXPECT_FALSE(opened->isOpen());
  delete opened;
  EXPECT_TRUE(mine.isOpen());
  EXPECT_EQ(mine.getFileSize64(nullptr), 1);
}

// The file is sparse: only its last byte is written.
TEST(ZuradidHandleTest, SizesPastFourGibibytes) {
  ScratchFile file("handle-sparse.bin");
  XString path;
  setPath(path, file.path());
  // This is 4,294,967,306, ten more than 32 bits can count. getFileSize32 returns just the low
  // part, 10, so only the 64-bit size can be relied on for large files.
  const int64_t size = (int64_t(1) << 32) + 10;
  {
    // The block ends the handle's life before the size is asked for by path.
    ZuradidHandle handle;
    int kind = 0;
    ASSERT_TRUE(FileSys::openHandleForReadWrite(handle, path, true, kind, nullptr));
    ASSERT_TRUE(handle.setPosition(size - 1, nullptr));
    ASSERT_TRUE(handle.writeBytes("z", 1, nullptr, nullptr));
    EXPECT_EQ(handle.getFileSize64(nullptr), size);
    EXPECT_EQ(handle.getFileSize32(nullptr), 10);
  }
  bool ok = false;
  EXPECT_EQ(FileSys::getFileSize(path, nullptr, ok), size);
  EXPECT_TRUE(ok);
}

}  // namespace
