#pragma once

#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"

// The SOCKS settings a component mixes in: which server, which protocol version and whose login.
class ClsSocksClient {
 public:
  ClsSocksClient() = default;
  virtual ~ClsSocksClient();
  ClsSocksClient(const ClsSocksClient&) = delete;
  ClsSocksClient& operator=(const ClsSocksClient&) = delete;

  void put_SocksHostname(const char* utf8) { hostname_.setFromUtf8(utf8); }
  void put_SocksPort(int port) { port_ = port; }
  // 0 means no SOCKS; 4 and 5 choose the protocol.
  void put_SocksVersion(int version) { version_ = version; }
  void put_SocksUsername(const char* utf8) { username_.setFromUtf8(utf8); }
  void put_SocksPassword(const char* utf8) { password_.setFromUtf8(utf8); }

  void getSocksHostname(StringBuffer& out) { out.setString(hostname_.getAnsi()); }
  void getSocksUsername(StringBuffer& out) { out.setString(username_.getAnsi()); }
  void getSocksPassword(StringBuffer& out) { out.setString(password_.getAnsi()); }
  int get_SocksPort() const { return port_; }
  int getSocksVersion() const { return version_; }

 private:
  int port_ = 1080;
  int version_ = 0;
  XString username_;
  XString password_;
  XString hostname_;
};
