#include "mail/net/tests/LoopbackPeer.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace {

// The address is zeroed, so bind asks for port 0 and the system picks a free one; getsockname is
// what reads the chosen number back into port.
SOCKET listenOnLoopback(int& port, bool listen) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  SOCKET handle = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
  if (listen) ::listen(handle, 4);
  int length = sizeof address;
  getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return handle;
}

}  // namespace

LoopbackPeer::LoopbackPeer() { listener_ = intptr_t(listenOnLoopback(port_, true)); }

LoopbackPeer::~LoopbackPeer() {
  closeAccepted();
  closesocket(SOCKET(listener_));
}

bool LoopbackPeer::accept() {
  SOCKET handle = ::accept(SOCKET(listener_), nullptr, nullptr);
  accepted_ = handle == INVALID_SOCKET ? -1 : intptr_t(handle);
  return accepted_ != -1;
}

bool LoopbackPeer::sendAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    int sent = send(SOCKET(accepted_), bytes.data() + done, int(bytes.size() - done), 0);
    if (sent <= 0) return false;
    done += size_t(sent);
  }
  return true;
}

// One recv may bring only part of the bytes, so it loops; if 10 are wanted and the client closes
// after 4, those 4 are returned.
std::string LoopbackPeer::receive(int count) {
  std::string bytes(size_t(count), '\0');
  int done = 0;
  while (done < count) {
    int got = recv(SOCKET(accepted_), &bytes[size_t(done)], count - done, 0);
    if (got <= 0) break;
    done += got;
  }
  bytes.resize(size_t(done));
  return bytes;
}

void LoopbackPeer::closeAccepted() {
  if (accepted_ != -1) closesocket(SOCKET(accepted_));
  accepted_ = -1;
}

// Binding without listening is enough to have the system name a free port, which is released again
// before the number is returned.
int LoopbackPeer::unusedPort() {
  int port = 0;
  closesocket(listenOnLoopback(port, false));
  return port;
}
