/*
 * Opens a listening TCP socket on a port the system picks and polls it with select, never
 * accepting, so a connection made earlier stays waiting.
 */
#include <winsock2.h>

#include "platform/browser/tests/win32/LoopbackListener.h"

// m_port is set last, so every early return leaves it 0 and ok() false.
LoopbackListener::LoopbackListener() : m_socket(INVALID_SOCKET) {
  WSADATA winsock = {};
  m_started = WSAStartup(MAKEWORD(2, 2), &winsock) == 0;
  if (!m_started) return;
  m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (m_socket == INVALID_SOCKET) return;
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return;
  if (listen(m_socket, 4) != 0) return;
  int length = sizeof(address);
  if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  m_port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
  if (m_socket != INVALID_SOCKET) closesocket(m_socket);
  if (m_started) WSACleanup();
}

int LoopbackListener::waitingConnections(int milliseconds) const {
  fd_set pending;
  FD_ZERO(&pending);
  FD_SET(m_socket, &pending);
  // 1500 ms becomes 1 s and 500000 microseconds.
  timeval wait = {milliseconds / 1000, (milliseconds % 1000) * 1000};
  // Winsock ignores the first argument; a listening socket turns readable when a connection waits.
  return select(0, &pending, nullptr, nullptr, &wait);
}
