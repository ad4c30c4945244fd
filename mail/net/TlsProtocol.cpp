/*
 * Holds the state of one TLS connection: the handshake messages, the secrets, the security
 * parameters and sequence numbers of each direction, and the data buffers. reset brings all of
 * that to its starting point, and the constructor uses it too, so new per-connection state belongs
 * there. The client certificate chain, its private key and the server name are settings that
 * outlive a reset.
 */
#include "mail/net/TlsProtocol.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/AddressText.h"
#include "mail/net/SystemSockets.h"

TlsProtocol::TlsProtocol() { reset(); }

TlsProtocol::~TlsProtocol() {
  reset();
  // reset keeps the client's key for the next connection, so it is wiped separately here.
  clientPrivateKey_.secureClear();
}

void TlsProtocol::setClientCertificate(const std::vector<DataBuffer>& chain, const DataBuffer& privateKeyDer) {
  std::vector<DataBuffer> copies(chain.size());
  for (size_t i = 0; i < chain.size(); ++i) copies[i].append(chain[i]);
  clientCertChain_.swap(copies);
  // The old key is wiped before the new one is read, so privateKeyDer must not be this object's
  // own key buffer.
  clientPrivateKey_.secureClear();
  clientPrivateKey_.append(privateKeyDer);
}

void TlsProtocol::setServerName(const char* host) {
  uint8_t address[16];
  // The server_name extension carries host names only, so an IPv4 or IPv6 address is stored as an
  // empty name.
  bool isAddress = textToAddress(addressFamilyIpv4, host, address) || textToAddress(addressFamilyIpv6, host, address);
  serverName.setString(isAddress ? "" : host);
}

void TlsProtocol::reset() {
  clearHandshakeMessages();
  preMasterSecret.secureClear();
  masterSecret.secureClear();
  // All four parameter sets are replaced, so a new handshake starts without the keys of an earlier
  // connection.
  pendingRead.reset(new TlsSecurityParams());
  pendingWrite.reset(new TlsSecurityParams());
  currentRead.reset(new TlsSecurityParams());
  currentWrite.reset(new TlsSecurityParams());
  // Record numbers count from zero on a new connection; a leftover count would make the record
  // MACs disagree with the peer.
  std::memset(writeSequence, 0, sizeof(writeSequence));
  std::memset(readSequence, 0, sizeof(readSequence));
  messageQueue.clear();
  transcript.secureClear();
  handshakeMessages.secureClear();
  handshakeCarry.secureClear();
  appData.secureClear();
  appDataDest = nullptr;
  closeNotifyReceived = false;
  ccsReceived = false;
  ccsExpected = false;
  handshakeComplete = false;
  majorVersion = 3;
  // The hello goes out in a TLS 1.0 record, which servers of every version read.
  minorVersion = tls10MinorVersion;
}

// Forgets the messages only. The secrets, the transcript and the message queue stay, and reset
// clears those itself.
void TlsProtocol::clearHandshakeMessages() {
  serverHello.reset();
  serverHelloDone = false;
  serverCertificates.reset();
  serverKeyExchange.reset();
  certificateRequest.reset();
  serverFinished.reset();
  clientHello.reset();
  clientKeyExchange.reset();
  clientFinished.reset();
}

// Zero until a certificate message is held; getServerCertDer returns false in that state.
int TlsProtocol::getServerCertCount() const { return serverCertificates ? serverCertificates->getCount() : 0; }

bool TlsProtocol::getServerCertDer(int index, DataBuffer& out) const {
  return serverCertificates && serverCertificates->getCertDer(index, out);
}

// Looks at the front message without removing it. An empty queue gives -1, which is no handshake
// type.
int TlsProtocol::nextMessageType() const { return messageQueue.empty() ? -1 : messageQueue.front()->messageType; }

void TlsProtocol::logTlsAlert(int level, int description, LogBase& log) {
  static const struct {
    int code;
    const char* name;
  } names[] = {
      {0, "close notify"},
      {10, "unexpected message"},
      {20, "bad record mac"},
      {21, "decryption failed"},
      {22, "record overflow"},
      {30, "decompression failure"},
      {40, "handshake failure"},
      {42, "bad certificate"},
      {43, "unsupported certificate"},
      {44, "certificate revoked"},
      {45, "certificate expired"},
      {46, "certificate unknown"},
      {47, "illegal parameter"},
      {48, "unknown certificate authority"},
      {49, "access denied"},
      {50, "decode error"},
      {51, "decrypt error"},
      {60, "export restriction"},
      {70, "protocol version"},
      {71, "insufficient security"},
      {80, "internal error"},
      {90, "user canceled"},
      {100, "no renegotiation"},
  };
  LogContextScope context(log, "TlsAlert", true);
  if (level == warningLevel)
    log.logData("level", "warning");
  else if (level == fatalLevel)
    log.logData("level", "fatal");
  else
    log.logDataLong("level", level);
  // A description without an entry is logged as its number: 40 gives "handshake failure", 41 gives
  // 41.
  for (const auto& entry : names) {
    if (entry.code == description) {
      log.logData("descrip", entry.name);
      return;
    }
  }
  log.logDataLong("descrip", description);
}
