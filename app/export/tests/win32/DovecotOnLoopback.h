#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "mail/pki/tests/win32/TestStores.h"

// The tests' own Dovecot on loopback (dovecot-on-loopback.sh: implicit TLS
// only, the user "tester"), started on the host, and doveadm to read back
// what it holds. One server serves the whole test program: the first suite
// that needs it starts it, and it stops when the program ends. Its test root
// is trusted through the test stores while it runs.
namespace dovecot_on_loopback {

inline const std::string kServerDir = std::string(TEST_OUTPUT_DIR) + "/office365-dovecot";
inline const char kUser[] = "tester";
inline const char kPassword[] = "Wq7-upload-Secret";

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The output of doveadm with these arguments for the test user, dates in UTC.
inline std::string Doveadm(const std::string& arguments) {
  static int run = 0;
  const std::string out = kServerDir + "/doveadm-" + std::to_string(++run);
  ::DeleteFileA((out + ".done").c_str());
  const std::string dir = HostCommand::unixPath(kServerDir);
  const std::string command = "TZ=UTC doveadm -c '" + dir + "/dovecot.conf' " + arguments + " > '" +
                              HostCommand::unixPath(out) + "' 2>&1; echo done > '" + HostCommand::unixPath(out) +
                              ".done'";
  if (!HostCommand::start(command) || !HostCommand::waitForText(out + ".done", "done", 30000)) return "";
  return ReadFile(out);
}

// The whole of each message in the mailbox, as the server gives it back.
// The mailbox is named by a pattern: the command line that reaches the
// host passes through the ANSI code page.
inline std::vector<std::string> StoredMessages(const std::string& mailbox) {
  std::istringstream found(Doveadm("search -u tester mailbox '" + mailbox + "'"));
  std::vector<std::string> messages;
  std::string guid, uid;
  const std::string head = "text:\n";
  while (found >> guid >> uid) {
    const std::string text = Doveadm("fetch -u tester text mailbox '" + mailbox + "' uid " + uid);
    messages.push_back(text.compare(0, head.size(), head) == 0 ? text.substr(head.size()) : "not fetched: " + text);
  }
  return messages;
}

struct Server {
  bool tried = false;
  bool running = false;
  int port = 0;
  TestStores* roots = nullptr;
};

inline Server& TheServer() {
  static Server server;
  return server;
}

// Starts the server on a free port and trusts its root, once; false when
// either failed.
inline bool EnsureRunning() {
  Server& server = TheServer();
  if (server.tried) return server.running;
  server.tried = true;
  server.port = LoopbackPeer::unusedPort();
  ::DeleteFileA((kServerDir + "/ready").c_str());
  const std::string command = "bash '" + HostCommand::unixPath(SCRIPT_DIR) + "/dovecot-on-loopback.sh' '" +
                              HostCommand::unixPath(kServerDir) + "' " + std::to_string(server.port) + " '" +
                              HostCommand::unixPath(TESTDATA_DIR) + "' " + kPassword + " > '" +
                              HostCommand::unixPath(TEST_OUTPUT_DIR) + "/office365-dovecot.log' 2>&1";
  if (!HostCommand::start(command) || !HostCommand::waitForText(kServerDir + "/ready", "ready", 60000)) return false;
  DataBuffer root;
  server.roots = new TestStores;
  server.running = root.loadFileUtf8((kServerDir + "/ca.der").c_str(), nullptr) &&
                   server.roots->addCertificate(L"ROOT", CERT_SYSTEM_STORE_CURRENT_USER, root);
  return server.running;
}

inline int Port() { return TheServer().port; }

class StopAtEnd : public ::testing::Environment {
 public:
  void TearDown() override {
    Server& server = TheServer();
    if (server.tried) Doveadm("stop");
    delete server.roots;
    server.roots = nullptr;
  }
};

inline ::testing::Environment* const kStopAtEnd = ::testing::AddGlobalTestEnvironment(new StopAtEnd);

}  // namespace dovecot_on_loopback
