/*
 * A blocking loopback TCP server for tests: it listens on a port the system picks, takes one
 * client at a time and exchanges bytes with it. Sending, receiving and closing work on the socket
 * from the last accept.
 */
#include "mail/net/tests/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The address leaves the port at 0, so bind picks a free one and getsockname reads back which.
int listenOnLoopback(int& port, bool listen) {
  int handle = socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
  if (listen) ::listen(handle, 4);
  socklen_t length = sizeof address;
  getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return handle;
}

}  // namespace

LoopbackPeer::LoopbackPeer() { listener_ = listenOnLoopback(port_, true); }

LoopbackPeer::~LoopbackPeer() {
  closeAccepted();
  close(int(listener_));
}

bool LoopbackPeer::accept() {
  accepted_ = ::accept(int(listener_), nullptr, nullptr);
  return accepted_ >= 0;
}

bool LoopbackPeer::sendAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE
    // that would end the test program. A partial send continues from done.
    ssize_t sent = send(int(accepted_), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    done += size_t(sent);
  }
  return true;
}

// Blocks until count bytes are in; if the client closes early, the result is just what arrived.
std::string LoopbackPeer::receive(int count) {
  std::string bytes(size_t(count), '\0');
  int done = 0;
  while (done < count) {
    ssize_t got = recv(int(accepted_), &bytes[size_t(done)], size_t(count - done), 0);
    if (got <= 0) break;
    done += int(got);
  }
  bytes.resize(size_t(done));
  return bytes;
}

void LoopbackPeer::closeAccepted() {
  if (accepted_ >= 0) close(int(accepted_));
  accepted_ = -1;
}

// The socket is closed before returning, so nothing reserves the port for the caller.
int LoopbackPeer::unusedPort() {
  int port = 0;
  close(listenOnLoopback(port, false));
  return port;
}
