/*
 * Runs a private Dovecot for one test out of a single scratch folder. The constructor makes the
 * folder, picks two loopback ports, writes the user list and configuration, forks the server and
 * polls until both ports take connections. The destructor ends the process and removes the folder,
 * so the log and the stored mail can be read only while the object lives. The process id and the
 * folder name tell the destructor how far the constructor got.
 */
#include "mail/net/tests/posix/DovecotServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

// The unprivileged account that owns the mail folder; Dovecot refuses to deliver as root.
constexpr const char* mailAccount = "nobody";

// Tries one connection and drops it at once. A loopback port without a listener refuses
// immediately, so a failed probe costs almost nothing.
bool accepts(int port) {
  int handle = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(uint16_t(port));
  bool connected = ::connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(handle);
  return connected;
}

}  // namespace

DovecotServer::DovecotServer(bool requireClientCertificate) {
  char pattern[] = "/tmp/imap-dovecot-XXXXXX";
  if (mkdtemp(pattern) == nullptr || tlsTestCertDir().empty()) return;
  dir_ = pattern;
  // Dovecot's own unprivileged processes read the user list and reach the mail folder through it.
  chmod(dir_.c_str(), 0755);
  // The ports have to be known before the configuration is written, because its listener blocks
  // carry them, and the file has to exist before the fork.
  imapPort_ = LoopbackPeer::unusedPort();
  imapsPort_ = LoopbackPeer::unusedPort();
  writeConfiguration(requireClientCertificate);
  pid_ = fork();
  // The child becomes Dovecot; -F keeps it in the foreground, so pid_ stays the server's own id.
  // If the program can't be run, _exit leaves without the exit handlers and buffered output copied
  // from the test process.
  if (pid_ == 0) {
    std::string config = dir_ + "/dovecot.conf";
    execlp("dovecot", "dovecot", "-F", "-c", config.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  running_ = pid_ > 0 && waitUntilListening();
}

DovecotServer::~DovecotServer() {
  // A server already reaped during startup has left -1 here. Passing that to kill would signal
  // every process the test may reach.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (!dir_.empty()) commandOutput("rm -rf '" + dir_ + "'");
}

void DovecotServer::writeConfiguration(bool requireClientCertificate) const {
  const passwd* account = getpwnam(mailAccount);
  int uid = account != nullptr ? int(account->pw_uid) : 65534;
  int gid = account != nullptr ? int(account->pw_gid) : 65534;
  std::string home = dir_ + "/mail/" + user;
  commandOutput("mkdir -p '" + home + "' '" + dir_ + "/base' && chown -R " + std::to_string(uid) + ":" +
                std::to_string(gid) + " '" + dir_ + "/mail'");
  // The fields are name, password, uid, gid, an empty comment, home, and an empty shell and extra
  // part: for uid and gid 65534, tester:{PLAIN}password:65534:65534::home::.
  std::ofstream(dir_ + "/users") << user << ":{PLAIN}" << password << ":" << uid << ":" << gid << "::" << home
                                 << "::\n";
  const std::string certs = tlsTestCertDir();
  std::ofstream config(dir_ + "/dovecot.conf");
  // A value starting with < makes Dovecot take the content of the named file. The ~ in
  // mail_location is the home from the user list, and first_valid_uid is set to the account's own
  // uid because Dovecot refuses logins for lower ones.
  config << "base_dir = " << dir_ << "/base\n"
         << "state_dir = " << dir_ << "/base\n"
         << "log_path = " << dir_ << "/dovecot.log\n"
         << "protocols = imap\nlisten = 127.0.0.1\n"
         << "ssl = yes\nssl_cert = <" << certs << "/server.pem\nssl_key = <" << certs << "/server.key\n"
         << "disable_plaintext_auth = yes\nfirst_valid_uid = " << uid << "\n"
         << "mail_location = maildir:~/Maildir\nmail_save_crlf = yes\n"
         << "namespace inbox {\n  inbox = yes\n  separator = /\n}\n"
         << "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN " << dir_ << "/users\n}\n"
         << "userdb {\n  driver = passwd-file\n  args = " << dir_ << "/users\n}\n"
         << "service imap-login {\n"
         << "  inet_listener imap {\n    address = 127.0.0.1\n    port = " << imapPort_ << "\n  }\n"
         << "  inet_listener imaps {\n    address = 127.0.0.1\n    port = " << imapsPort_ << "\n    ssl = yes\n  }\n}\n"
         << "service anvil {\n  chroot =\n}\n"
         << "service stats {\n  unix_listener stats-reader {\n    mode = 0666\n  }\n"
         << "  unix_listener stats-writer {\n    mode = 0666\n  }\n}\n";
  // The test root publishes no revocation list, so none is asked for.
  if (requireClientCertificate)
    config << "ssl_ca = <" << certs << "/ca.pem\nssl_verify_client_cert = yes\nssl_require_crl = no\n"
           << "auth_ssl_require_client_cert = yes\n";
}

// Waits up to about ten seconds, 200 rounds of 50 ms, and gives up early when the server process
// ends.
bool DovecotServer::waitUntilListening() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (accepts(imapPort_) && accepts(imapsPort_)) return true;
    // This call also reaps the dead child, so its id must be forgotten: the system may give it to
    // another process.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The arguments reach the shell as they stand, so one string can hold several words, and the
// caller quotes what needs quoting.
std::string DovecotServer::doveadm(const std::string& arguments) const {
  return commandOutput("doveadm -c '" + dir_ + "/dovecot.conf' " + arguments);
}

// A log that is missing or still empty gives an empty string.
std::string DovecotServer::logText() const {
  std::ifstream in(dir_ + "/dovecot.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
