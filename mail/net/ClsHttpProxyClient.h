#pragma once

#include "mail/core/XString.h"

// The HTTP proxy settings a component mixes in: the proxy, and the login and method it asks for.
class ClsHttpProxyClient {
 public:
  ClsHttpProxyClient() = default;
  virtual ~ClsHttpProxyClient();
  ClsHttpProxyClient(const ClsHttpProxyClient&) = delete;
  ClsHttpProxyClient& operator=(const ClsHttpProxyClient&) = delete;

  // "Basic" or "NTLM"; empty lets the proxy's first answer decide.
  void put_HttpProxyAuthMethod(const char* utf8) { authMethod_.setFromUtf8(utf8); }
  void put_HttpProxyUsername(const char* utf8) { username_.setFromUtf8(utf8); }
  void put_HttpProxyPassword(const char* utf8) { password_.setFromUtf8(utf8); }
  void put_HttpProxyDomain(const char* utf8) { domain_.setFromUtf8(utf8); }
  void put_HttpProxyHostname(const char* utf8) { hostname_.setFromUtf8(utf8); }
  void put_HttpProxyPort(int port) { port_ = port; }

  void getHttpProxyAuthMethod(XString& out) { out.copyFromX(authMethod_); }
  void getHttpProxyUsername(XString& out) { out.copyFromX(username_); }
  void getHttpProxyPassword(XString& out) { out.copyFromX(password_); }
  void getHttpProxyDomain(XString& out) { out.copyFromX(domain_); }
  void getHttpProxyHostname(XString& out) { out.copyFromX(hostname_); }
  int getHttpProxyPort() const { return port_; }
  bool isHttpProxyConfigured();

 private:
  XString authMethod_;
  XString username_;
  XString password_;
  XString domain_;
  XString hostname_;
  int port_ = 80;
};
