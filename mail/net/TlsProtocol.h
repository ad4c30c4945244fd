#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/Md5.h"
#include "mail/core/StringBuffer.h"
#include "mail/crypto/Sha1.h"
#include "mail/net/TlsCertificateRequest.h"
#include "mail/net/TlsCertificates.h"
#include "mail/net/TlsClientHello.h"
#include "mail/net/TlsClientKeyExchange.h"
#include "mail/net/TlsFinished.h"
#include "mail/net/TlsSecurityParams.h"
#include "mail/net/TlsServerHello.h"
#include "mail/net/TlsServerKeyExchange.h"

struct RsaKey;
struct TlsCipherSuite;

class LogBase;
class SocketReadParams;
class TlsEndpoint;
struct TlsRawRecord;

// The client's TLS engine: the full handshake with ECDHE_RSA or RSA key exchange (no resumption), the
// record layer under it and the key schedule between them. TLS 1.2 with ECDHE_RSA suites only, unless
// older versions are allowed for a server that speaks nothing newer: then RSA key exchange is offered
// too and TLS 1.0 and 1.1 accepted, unless the server's random says it was pushed down. A server's
// request to renegotiate is declined.
class TlsProtocol {
 public:
  static constexpr int tls10MinorVersion = 1;
  static constexpr int highestMinorVersion = 3;
  static constexpr uint32_t maxFragment = 16384;

  enum AlertLevel { warningLevel = 1, fatalLevel = 2 };
  enum AlertDescription { closeNotify = 0, noRenegotiation = 100 };

  TlsProtocol();
  virtual ~TlsProtocol();
  TlsProtocol(const TlsProtocol&) = delete;
  TlsProtocol& operator=(const TlsProtocol&) = delete;

  // The host name the server_name extension carries; empty for an address.
  void setServerName(const char* host);
  // The oldest version the client accepts, TLS 1.2 unless set lower, never below TLS 1.0; below TLS 1.2,
  // RSA key exchange is offered too.
  void setLowestMinorVersion(int minor) { lowestMinorVersion_ = minor < tls10MinorVersion ? tls10MinorVersion : minor; }
  int getLowestMinorVersion() const { return lowestMinorVersion_; }
  bool handshake(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);
  // The certificate chain (DER, the client's own first) and the PKCS #1 DER of its RSA key, sent when a
  // server asks for a certificate; an empty chain answers such a server with an empty Certificate.
  void setClientCertificate(const std::vector<DataBuffer>& chain, const DataBuffer& privateKeyDer);
  // Drops every key, message, state and buffered byte of the last connection.
  void reset();

  bool sendApplicationData(const uint8_t* data, uint32_t length, TlsEndpoint& endpoint, SocketReadParams& params,
                           LogBase& log);
  bool readApplicationData(TlsEndpoint& endpoint, SocketReadParams& params, DataBuffer& out, LogBase& log,
                           bool verbose);
  bool SendAlert(int level, int description, TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool sendCloseNotifyAlert(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  static void logTlsAlert(int level, int description, LogBase& log);

  int getServerCertCount() const;
  bool getServerCertDer(int index, DataBuffer& out) const;
  bool isCloseNotifyReceived() const { return closeNotifyReceived; }
  bool isHandshakeComplete() const { return handshakeComplete; }
  // Whether the last handshake agreed on an ECDHE key exchange, which the certificate's key signs.
  bool usedEphemeralKeyExchange() const;

  // The record layer.
  bool sendRecord(const uint8_t* data, uint32_t length, int contentType, TlsEndpoint& endpoint,
                  SocketReadParams& params, LogBase& log);
  bool sendFragmented(const uint8_t* data, uint32_t length, int contentType, TlsEndpoint& endpoint,
                      SocketReadParams& params, LogBase& log);
  bool sendHandshakeMessage(const DataBuffer& message, TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool sendChangeCipherSpec(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool readTlsRecord(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose, TlsRawRecord& record);
  int ProcessTlsRecord(TlsEndpoint& endpoint, SocketReadParams& params, TlsRawRecord& record, LogBase& log,
                       bool verbose);
  int readIncomingRecords(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);

  // The key schedule.
  bool initClientHello(LogBase& log);
  bool buildClientKeyExchange(LogBase& log);
  bool computeMasterSecret(LogBase& log);
  bool deriveKeys(LogBase& log);
  bool calcFinishedVerifyData(bool asClient, LogBase& log, uint8_t* out, int& outLength);
  // The PRF of the negotiated version and suite; replaces out with n bytes.
  bool prf(const DataBuffer& secret, const char* label, const DataBuffer& seed, uint32_t n, DataBuffer& out) const;
  // The hash of every handshake message so far: MD5 and SHA-1 side by side before TLS 1.2, the PRF's
  // hash from it on.
  bool handshakeHash(DataBuffer& out) const;

  // Handshake messages.
  bool processHandshakeMessage(int type, const uint8_t* body, uint32_t length, LogBase& log);

  bool closeNotifyReceived = false;
  int majorVersion = 3;
  int minorVersion = highestMinorVersion;
  StringBuffer serverName;
  DataBuffer transcript;
  std::unique_ptr<TlsSecurityParams> pendingRead;
  std::unique_ptr<TlsSecurityParams> pendingWrite;
  DataBuffer preMasterSecret;
  DataBuffer masterSecret;
  Sha1 handshakeSha1;
  Md5 handshakeMd5;
  DataBuffer handshakeMessages;  // for the TLS 1.2 hash, whose algorithm the suite picks
  std::unique_ptr<TlsServerHello> serverHello;
  bool serverHelloDone = false;
  std::unique_ptr<TlsCertificates> serverCertificates;
  std::unique_ptr<TlsServerKeyExchange> serverKeyExchange;
  std::unique_ptr<TlsCertificateRequest> certificateRequest;
  std::unique_ptr<TlsFinished> serverFinished;
  std::unique_ptr<TlsClientHello> clientHello;
  std::unique_ptr<TlsClientKeyExchange> clientKeyExchange;
  std::unique_ptr<TlsFinished> clientFinished;
  bool handshakeComplete = false;
  std::unique_ptr<TlsSecurityParams> currentRead;
  std::unique_ptr<TlsSecurityParams> currentWrite;
  DataBuffer handshakeCarry;
  uint8_t writeSequence[8] = {};
  uint8_t readSequence[8] = {};
  std::deque<std::unique_ptr<TlsHandshakeMessage>> messageQueue;
  DataBuffer appData;
  DataBuffer* appDataDest = nullptr;  // not owned
  bool ccsReceived = false;
  bool ccsExpected = false;

 private:
  void clearHandshakeMessages();
  void restartHandshakeHashes();
  void addToHandshakeHashes(const DataBuffer& bytes);
  bool sendHashedHandshake(const DataBuffer& message, TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  int nextMessageType() const;
  bool readServerFlight(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);
  bool checkServerHello(LogBase& log);
  bool offers(const TlsCipherSuite& suite) const;
  bool checkDowngrade(LogBase& log) const;
  bool checkKeyExchangeMessages(LogBase& log) const;
  const TlsCipherSuite* negotiatedSuite() const;
  int serverHelloMinorVersion() const;
  bool loadServerRsaKey(RsaKey& key, LogBase& log) const;
  bool verifyServerKeyExchange(LogBase& log) const;
  bool buildRsaKeyExchange(TlsClientKeyExchange& message, LogBase& log);
  bool buildEcdheKeyExchange(TlsClientKeyExchange& message, LogBase& log);
  bool sendClientFlight(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool sendClientCertificate(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool sendCertificateVerify(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool signHandshake(DataBuffer& body, LogBase& log);
  bool readServerFinish(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);
  bool ensureQueued(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose, const char* failure);
  void installWrite();
  void installRead();
  int processHandshakeRecord(TlsEndpoint& endpoint, SocketReadParams& params, const DataBuffer& fragment, LogBase& log,
                             bool verbose);
  int processAlert(TlsEndpoint& endpoint, const DataBuffer& fragment, LogBase& log);
  int processChangeCipherSpec(const DataBuffer& fragment, LogBase& log);
  int processApplicationData(const DataBuffer& fragment, LogBase& log);
  bool declineRenegotiation(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
  bool protectRecord(int contentType, const uint8_t* data, uint32_t length, DataBuffer& out, LogBase& log);
  static void incrementSequence(uint8_t* sequence);

  int lowestMinorVersion_ = highestMinorVersion;
  std::vector<DataBuffer> clientCertChain_;
  DataBuffer clientPrivateKey_;
};
