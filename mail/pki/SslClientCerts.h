#pragma once

class ExtPtrArray;

// The client certificates a connection offers in a TLS handshake; none until an owner gives a list.
class SslClientCerts {
 public:
  SslClientCerts() = default;
  virtual ~SslClientCerts();
  SslClientCerts(const SslClientCerts&) = delete;
  SslClientCerts& operator=(const SslClientCerts&) = delete;

  // The list of XCert entries; owned, may be null.
  ExtPtrArray* clientCerts = nullptr;
};
