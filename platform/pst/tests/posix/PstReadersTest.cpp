#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/pst/tests/PstFileAudit.h"
#include "ExportChecker.h"
#include "PstTestCorpus.h"
#include "platform/pst/PstStore.h"

namespace {

std::vector<CorpusMessage> joined(std::vector<CorpusMessage> first, const std::vector<CorpusMessage>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(PstReaders, NewStoreReadsBackWhole) {
  std::string path = scratchDirectory("new") + "/mailbox.pst";
  std::vector<CorpusMessage> messages = PstTestCorpus::mailbox();
  PstStore store;
  std::string error;
  ASSERT_TRUE(store.create(path, "Mailbox")) << store.error();
  ASSERT_TRUE(writeMessages(store, messages, error)) << error;
  ASSERT_TRUE(store.commit()) << store.error();
  EXPECT_EQ(checkExport(path, messages), "");
  EXPECT_EQ(auditStoreFile(path), "");
}

// Six hundred rows need a two-level row index and rows kept in a subnode.
TEST(PstReaders, CrowdedFolderReadsBackWhole) {
  std::string path = scratchDirectory("crowded") + "/crowded.pst";
  std::vector<CorpusMessage> messages = PstTestCorpus::crowdedFolder({"Inbox", "Lists"}, 600, "crowd");
  PstStore store;
  std::string error;
  ASSERT_TRUE(store.create(path, "Crowded")) << store.error();
  ASSERT_TRUE(writeMessages(store, messages, error)) << error;
  ASSERT_TRUE(store.commit()) << store.error();
  EXPECT_EQ(checkExport(path, messages), "");
}

// A folder saved as a save saves it, a commit every 64 messages, keeps every message
// while its tables grow past heap pages, row blocks and leaves of the row index.
TEST(PstReaders, FolderCommittedInBatchesReadsBackWhole) {
  std::string path = scratchDirectory("batches") + "/batches.pst";
  std::vector<CorpusMessage> messages = PstTestCorpus::crowdedFolder({"Inbox"}, 1000, "batch");
  PstStore store;
  ASSERT_TRUE(store.create(path, "Batches")) << store.error();
  std::string error;
  for (size_t first = 0; first < messages.size(); first += 64) {
    std::vector<CorpusMessage> batch(messages.begin() + first,
                                     messages.begin() + std::min(messages.size(), first + 64));
    ASSERT_TRUE(writeMessages(store, batch, error)) << error;
    ASSERT_TRUE(store.commit()) << store.error();
  }
  EXPECT_EQ(checkExport(path, messages), "");
  EXPECT_EQ(auditStoreFile(path), "");
}

// Cyrillic and Japanese subjects, some behind a prefix, keep their first character in every reader.
TEST(PstReaders, SubjectsReadBackWhole) {
  std::string path = scratchDirectory("subjects") + "/subjects.pst";
  std::vector<CorpusMessage> messages = PstTestCorpus::foreignSubjects();
  PstStore store;
  std::string error;
  ASSERT_TRUE(store.create(path, "Subjects")) << store.error();
  ASSERT_TRUE(writeMessages(store, messages, error)) << error;
  ASSERT_TRUE(store.commit()) << store.error();
  EXPECT_EQ(checkExport(path, messages), "");
}

TEST(PstReaders, ExtendingKeepsEveryEarlierMessage) {
  std::string path = scratchDirectory("extend") + "/extended.pst";
  std::vector<CorpusMessage> first = PstTestCorpus::mailbox();
  std::vector<CorpusMessage> second = PstTestCorpus::crowdedFolder({"Inbox"}, 5, "second session");
  std::vector<CorpusMessage> third = joined(PstTestCorpus::crowdedFolder({"Inbox"}, 3, "third session"),
                                            PstTestCorpus::crowdedFolder({"Projects", "Neu"}, 2, "new folder"));
  std::string error;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Extended")) << store.error();
    ASSERT_TRUE(writeMessages(store, first, error)) << error;
    ASSERT_TRUE(store.commit()) << store.error();
  }
  for (const auto* batch : {&second, &third}) {
    PstStore store;
    ASSERT_TRUE(store.open(path)) << store.error();
    uint32_t inbox = 0;
    ASSERT_TRUE(store.findFolder({"INBOX"}, inbox)) << store.error();
    ASSERT_TRUE(writeMessages(store, *batch, error)) << error;
    ASSERT_TRUE(store.commit()) << store.error();
  }
  EXPECT_EQ(checkExport(path, joined(joined(first, second), third)), "");
  EXPECT_EQ(auditStoreFile(path), "");
}

// A message taken out again leaves no row, no node and no used space behind,
// in the session that wrote it and in a later one.
TEST(PstReaders, RemovedMessagesLeaveTheFile) {
  std::string path = scratchDirectory("removed") + "/removed.pst";
  std::vector<CorpusMessage> messages = PstTestCorpus::mailbox();
  std::string error;
  std::vector<uint32_t> ids;
  std::vector<uint32_t> folders;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Removed")) << store.error();
    for (const CorpusMessage& message : messages) {
      uint32_t folder = 0, id = 0;
      ASSERT_TRUE(store.addFolder(message.folder, "IPF.Note", folder)) << store.error();
      ASSERT_TRUE(store.addMessage(folder, message.toPst(), &id)) << store.error();
      folders.push_back(folder);
      ids.push_back(id);
    }
    ASSERT_TRUE(store.removeMessage(folders[0], ids[0])) << store.error();
    EXPECT_FALSE(store.removeMessage(folders[0], ids[0]));
    ASSERT_TRUE(store.commit()) << store.error();
  }
  PstStore store;
  ASSERT_TRUE(store.open(path)) << store.error();
  ASSERT_TRUE(store.removeMessage(folders.back(), ids.back())) << store.error();
  ASSERT_TRUE(store.commit()) << store.error();
  EXPECT_EQ(checkExport(path, std::vector<CorpusMessage>(messages.begin() + 1, messages.end() - 1)), "");
  EXPECT_EQ(auditStoreFile(path), "");
}

// Most stores written by mail clients substitute the bytes of their data blocks.
// Opened again, such a store keeps doing so for every block added to it.
TEST(PstReaders, PermutedStoreReadsBackWholeAndGrows) {
  std::string path = scratchDirectory("permuted") + "/permuted.pst";
  std::vector<CorpusMessage> first = PstTestCorpus::mailbox();
  std::vector<CorpusMessage> second = joined(PstTestCorpus::crowdedFolder({"Inbox"}, 4, "added later"),
                                             PstTestCorpus::crowdedFolder({"Später"}, 2, "new folder"));
  second[0].attachments = {{"large.bin", "application/octet-stream", PstTestCorpus::patternBytes(100000, 7)}};
  std::string error;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Permuted", pst::kEncryptionPermute)) << store.error();
    ASSERT_TRUE(writeMessages(store, first, error)) << error;
    ASSERT_TRUE(store.commit()) << store.error();
  }
  ASSERT_EQ(checkExport(path, first), "");
  PstStore store;
  ASSERT_TRUE(store.open(path)) << store.error();
  ASSERT_TRUE(writeMessages(store, second, error)) << error;
  ASSERT_TRUE(store.commit()) << store.error();
  EXPECT_EQ(checkExport(path, joined(first, second)), "");
  EXPECT_EQ(auditStoreFile(path), "");
}

// Past the ranges whose free space the header maps, the file holds free maps of its
// own; a store grown across that line in two sessions stays whole and consistent.
TEST(PstReaders, StoreGrownPastTheHeadersMapsReadsBackWhole) {
  std::string path = scratchDirectory("large") + "/large.pst";
  std::vector<CorpusMessage> messages = PstTestCorpus::crowdedFolder({"Archive"}, 12, "large");
  for (size_t i = 0; i < messages.size(); ++i)
    messages[i].attachments = {{"scan.tif", "image/tiff", PstTestCorpus::patternBytes(3000000 + i * 4099, i)}};
  std::vector<CorpusMessage> first(messages.begin(), messages.begin() + 6);
  std::vector<CorpusMessage> second(messages.begin() + 6, messages.end());
  std::string error;
  {
    PstStore store;
    ASSERT_TRUE(store.create(path, "Large")) << store.error();
    ASSERT_TRUE(writeMessages(store, first, error)) << error;
    ASSERT_TRUE(store.commit()) << store.error();
  }
  PstStore store;
  ASSERT_TRUE(store.open(path)) << store.error();
  ASSERT_TRUE(writeMessages(store, second, error)) << error;
  ASSERT_TRUE(store.commit()) << store.error();
  ASSERT_GT(std::filesystem::file_size(path), 0x4400u + 129 * 0x3E000u);
  EXPECT_EQ(auditStoreFile(path), "");
  EXPECT_EQ(checkExport(path, messages), "");
}

// The child writes one message per commit and reports each commit on the pipe. It
// reopens the store now and then, so that kills also land in sessions that reuse
// space freed by earlier ones.
void writeUntilKilled(const std::string& path, const std::vector<CorpusMessage>& messages, int reportFd) {
  {
    PstStore store;
    if (!store.create(path, "Killed") || write(reportFd, "c", 1) != 1) _exit(1);
  }
  std::string error;
  for (size_t next = 0; next < messages.size();) {
    PstStore store;
    if (!store.open(path)) _exit(1);
    for (size_t end = std::min(messages.size(), next + 15); next < end; ++next)
      if (!writeMessages(store, {messages[next]}, error) || !store.commit() || write(reportFd, "m", 1) != 1) _exit(1);
  }
  _exit(0);
}

// How many messages the child had committed when it died, or -1 if it never made the store.
int runAndKill(const std::string& path, const std::vector<CorpusMessage>& messages, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    writeUntilKilled(path, messages, fds[1]);
  }
  close(fds[1]);
  char report = 0;
  if (child < 0 || read(fds[0], &report, 1) != 1 || report != 'c') {
    close(fds[0]);
    return -1;
  }
  usleep(static_cast<useconds_t>(delay.count()));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  int committed = 0;
  while (read(fds[0], &report, 1) == 1) ++committed;
  close(fds[0]);
  return committed;
}

TEST(PstReaders, KilledWriterLeavesReadableStore) {
  std::string directory = scratchDirectory("killed");
  std::vector<CorpusMessage> messages = PstTestCorpus::crowdedFolder({"Inbox"}, 100, "killed");
  for (size_t i = 0; i < messages.size(); ++i)
    messages[i].attachments = {{"part.bin", "application/octet-stream", PstTestCorpus::patternBytes(60000 + i, i)}};
  std::random_device random;
  unsigned seed = random();
  std::mt19937 pick(seed);
  std::uniform_int_distribution<int> delay(0, 500000);
  for (int round = 0; round < 6; ++round) {
    std::string path = directory + "/round" + std::to_string(round) + ".pst";
    int committed = runAndKill(path, messages, std::chrono::microseconds(delay(pick)));
    ASSERT_GE(committed, 0) << "the writer failed before the first commit";
    std::vector<CorpusMessage> kept(messages.begin(), messages.begin() + std::min<size_t>(committed, messages.size()));
    std::vector<CorpusMessage> pending;
    if (static_cast<size_t>(committed) < messages.size()) pending.push_back(messages[committed]);
    EXPECT_EQ(checkExport(path, kept, pending), "") << "seed " << seed << ", round " << round;
  }
}

}  // namespace
