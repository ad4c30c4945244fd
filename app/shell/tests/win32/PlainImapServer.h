/*
 * Listens on a loopback port the system picks and serves one peer at a time on a thread of its
 * own. Each peer gets a plain greeting, then its bytes are gathered under a mutex until it closes,
 * fails or stays silent for three seconds.
 */
#pragma once
#include <winsock2.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// A server that answers in the clear on a port where TLS is expected, and
// keeps every byte it was sent.
class PlainImapServer {
 public:
  PlainImapServer() {
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    // The address was bound with port 0, so the number actually given is read back here.
    int length = sizeof(address);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    ::listen(listener_, 4);
    thread_ = std::thread([this] { Serve(); });
  }
  ~PlainImapServer() {
    ::closesocket(listener_);
    // Closing the listener makes accept fail, which ends Serve; without that the join would wait
    // forever.
    thread_.join();
    ::WSACleanup();
  }
  std::string Received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
  }

  int port = 0;
  std::atomic<int> connections{0};

 private:
  void Serve() {
    for (;;) {
      SOCKET peer = ::accept(listener_, nullptr, nullptr);
      if (peer == INVALID_SOCKET) return;
      ++connections;
      const char greeting[] = "* OK IMAP4rev1 ready\r\n";
      ::send(peer, greeting, sizeof(greeting) - 1, 0);
      DWORD timeout = 3000;
      ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof(timeout));
      char buffer[4096];
      for (int got; (got = ::recv(peer, buffer, sizeof(buffer), 0)) > 0;) {
        // Held for the append only, so Received can copy the bytes while a peer is still
        // connected.
        std::lock_guard<std::mutex> lock(mutex_);
        bytes_.append(buffer, got);
      }
      ::closesocket(peer);
    }
  }

  SOCKET listener_;
  std::thread thread_;
  std::mutex mutex_;
  std::string bytes_;
};
