#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ExportChecker.h"
#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"

namespace {

bool traced(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  return false;
}

// Runs the work in a child process that strace watches from before its first call,
// and gives back strace's log of the writes, syncs and renames it made.
std::string traceWrites(const std::function<void()>& work, const std::string& log) {
  int go[2];
  if (pipe(go) != 0) return "";
  pid_t child = fork();
  if (child == 0) {
    char start = 0;
    close(go[1]);
    if (read(go[0], &start, 1) != 1) _exit(1);
    work();
    _exit(0);
  }
  close(go[0]);
  pid_t tracer = fork();
  if (tracer == 0) {
    std::string target = std::to_string(child);
    execlp("strace", "strace", "-qq", "-y", "-e", "trace=pwrite64,fsync,fdatasync,rename,renameat,renameat2", "-o",
           log.c_str(), "-p", target.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  for (int attempt = 0; attempt < 2000 && !traced(child) && waitpid(tracer, &status, WNOHANG) == 0; ++attempt)
    usleep(5000);
  bool watched = traced(child);
  if (!watched) kill(child, SIGKILL);
  if (write(go[1], "g", 1) != 1) kill(child, SIGKILL);
  close(go[1]);
  waitpid(child, nullptr, 0);
  waitpid(tracer, nullptr, 0);
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  return watched ? text.str() : "";
}

// One letter per call: H the header written, W one or more other writes, S the store
// file synced, D a directory synced, R a rename.
std::string callSequence(const std::string& log) {
  std::string sequence;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    bool header = line.find(">, \"!BDN") != std::string::npos;
    if (line.rfind("pwrite64(", 0) == 0 && (header || sequence.empty() || sequence.back() != 'W'))
      sequence += header ? 'H' : 'W';
    else if (line.rfind("fsync(", 0) == 0 || line.rfind("fdatasync(", 0) == 0)
      sequence += line.find(".pst") != std::string::npos ? 'S' : 'D';
    else if (line.rfind("rename", 0) == 0)
      sequence += 'R';
  }
  return sequence;
}

// Everything a commit writes is on the disk before its header is written, the header
// is on the disk before anything else is written, and a new store's name lasts once
// the commit that gave it returns.
TEST(PstDurability, CommitsSyncDataBeforeTheHeaderAndTheHeaderBeforeMore) {
  std::string directory = scratchDirectory("durable");
  std::string path = directory + "/durable.pst";
  auto work = [&path]() {
    PstStore store;
    uint32_t folder = 0;
    PstMessage message;
    message.properties = {PstProperty::text(pst::kTagSubject, "kept")};
    if (!store.create(path, "Durable") || !store.addFolder({"Inbox"}, "IPF.Note", folder) ||
        !store.addMessage(folder, message) || !store.commit())
      _exit(1);
  };
  std::string log = traceWrites(work, directory + "/strace.log");
  ASSERT_FALSE(log.empty()) << "strace could not watch the writer";
  // The new store's first commit, its rename, and the commit that adds the message.
  EXPECT_EQ(callSequence(log), "WSHSRDWSHSW") << log;
}

}  // namespace
