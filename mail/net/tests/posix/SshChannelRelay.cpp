/*
 * Carries bytes between one loopback connection and an SSH channel on a single thread. The
 * constructor listens before it starts the thread, so the port is known as soon as the object
 * exists. The thread waits for a client, then takes turns between the two directions until one
 * side ends or the destructor sets the stop flag.
 */
#include "mail/net/tests/posix/SshChannelRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "mail/core/DataBuffer.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshTransport.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// Bounds each poll, so the thread looks at the stop flag again soon even when no bytes move.
constexpr int sliceMs = 10;
constexpr uint32_t largestPiece = 32768;

bool sendAll(int client, const DataBuffer& data) {
  // send may take only part of the data, hence the loop. Empty data counts as sent, which
  // forwardToClient needs after a read that timed out.
  for (uint32_t sent = 0; sent < data.getSize();) {
    // MSG_NOSIGNAL turns a write to a closed client into an error return instead of a SIGPIPE that
    // would end the test process.
    ssize_t count = ::send(client, data.getData() + sent, data.getSize() - sent, MSG_NOSIGNAL);
    if (count <= 0) return false;
    sent += uint32_t(count);
  }
  return true;
}

}  // namespace

SshChannelRelay::SshChannelRelay(SshTransport& transport, SshChannel& channel)
    : transport_(transport), channel_(channel) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address has port 0, so the system picks a free one and getsockname reads it back. If a
  // step fails, port_ stays 0.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener_, 1) == 0 &&
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { run(); });
}

SshChannelRelay::~SshChannelRelay() {
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);
  // Joining comes before the close, so the thread cannot touch a descriptor number that has been
  // given up.
  thread_.join();
  ::close(listener_);
}

void SshChannelRelay::run() {
  pollfd waiting = {listener_, POLLIN, 0};
  while (!stopping_ && ::poll(&waiting, 1, sliceMs) == 0) {
  }
  int client = stopping_ ? -1 : ::accept(listener_, nullptr, nullptr);
  if (client < 0) return;
  for (bool open = true; open && !stopping_;) {
    pollfd incoming = {client, POLLIN, 0};
    if (::poll(&incoming, 1, sliceMs) > 0) open = forwardToChannel(client);
    bool fatal = false, aborted = false, timedOut = false;
    if (open && transport_.getSocket().waitReadable(0, sliceMs, nullptr, fatal, aborted, timedOut, log_))
      open = forwardToClient(client);
    open = open && !fatal;
  }
  ::close(client);
}

bool SshChannelRelay::forwardToChannel(int client) {
  uint8_t buffer[16384];
  ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
  if (count <= 0) {
    transport_.channelSendEof(channel_, nullptr, log_);
    return false;
  }
  return transport_.channelSendData(channel_, buffer, uint32_t(count), largestPiece, nullptr, log_);
}

// A message that is not data (a window adjust) leaves the wait to time out, which is no end of the tunnel.
bool SshChannelRelay::forwardToClient(int client) {
  DataBuffer data;
  bool eof = false;
  bool closed = false;
  SshReadStatus status;
  bool read = transport_.readChannelData(channel_, 0, 200, data, eof, closed, status, nullptr, log_);
  // Data goes out before the outcome is judged, so bytes that came together with the end of the
  // channel still reach the client.
  if (!sendAll(client, data)) return false;
  return read || (status.timedOut && !eof && !closed);
}
