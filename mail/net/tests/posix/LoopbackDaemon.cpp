/*
 * Runs a helper server as a child process with a scratch folder for its files and output. Starting
 * forks, redirects output to a log in that folder, executes the program and polls its port;
 * stopping signals the process and waits for it. Configuration files have to be written before the
 * start.
 */
#include "mail/net/tests/posix/LoopbackDaemon.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool portAnswers(int port) {
  int handle = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(uint16_t(port));
  bool answered = connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(handle);
  return answered;
}

}  // namespace

LoopbackDaemon::LoopbackDaemon() {
  char pattern[] = "/tmp/mailnet-peer-XXXXXX";
  if (mkdtemp(pattern) != nullptr) folder_ = pattern;
}

// The process is stopped first, so it no longer uses the folder when that is removed.
LoopbackDaemon::~LoopbackDaemon() {
  stop();
  if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
}

std::string LoopbackDaemon::writeFile(const std::string& name, const std::string& text) {
  std::string path = folder_ + "/" + name;
  std::ofstream(path) << text;
  return path;
}

bool LoopbackDaemon::start(const std::vector<std::string>& arguments, int port) {
  pid_ = fork();
  if (pid_ == 0) {
    int output = open((folder_ + "/output.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, 1);
    dup2(output, 2);
    // Makes the child leader of a new process group, so stop can also reach processes it starts.
    setpgid(0, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // A readiness wait, not a time limit on the code under test.
  for (int tries = 0; tries < 200; ++tries) {
    if (portAnswers(port)) return true;
    // Ends the wait early when the program has exited. The child is reaped here, so stop must not
    // signal its id again.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void LoopbackDaemon::stop() {
  if (pid_ <= 0) return;
  // The negative id signals the whole group; the second call reaches the child even if it hasn't
  // formed its group yet.
  kill(-pid_, SIGTERM);
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}
