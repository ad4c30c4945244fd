/*
 * Runs the client side of the handshake in three steps: read the server's flight up to
 * ServerHelloDone, send the client's flight up to Finished, then check the server's
 * ChangeCipherSpec and Finished. Incoming messages reach these steps through messageQueue, which
 * readIncomingRecords fills. The handshake hashes must take in the messages in the order they
 * crossed the wire, since the master secret, the client's signature and both Finished messages can
 * depend on them. New keys wait in pendingWrite and pendingRead, and each direction switches to
 * them at its own ChangeCipherSpec.
 */
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsEndpoint.h"
#include "mail/net/TlsProtocol.h"

namespace {

// Takes the first queued message when it has the class's type.
template <class Message>
std::unique_ptr<Message> dequeue(std::deque<std::unique_ptr<TlsHandshakeMessage>>& queue, int type) {
  // The type test is what makes the static_cast below valid. On a mismatch the message stays
  // queued and the caller gets null.
  if (queue.empty() || queue.front()->messageType != type) return nullptr;
  std::unique_ptr<Message> message(static_cast<Message*>(queue.front().release()));
  queue.pop_front();
  return message;
}

}  // namespace

bool TlsProtocol::handshake(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose) {
  handshakeComplete = false;
  clearHandshakeMessages();
  messageQueue.clear();
  transcript.secureClear();
  handshakeCarry.secureClear();
  closeNotifyReceived = false;
  ccsReceived = false;
  ccsExpected = false;
  // The hashes must be empty before the ClientHello goes out, as it is the first message they
  // cover.
  restartHandshakeHashes();

  DataBuffer hello;
  if (!initClientHello(log) || !clientHello->build(hello, log)) {
    log.logError("Failed to build ClientHello");
    return false;
  }
  if (!sendHashedHandshake(hello, endpoint, params, log)) {
    log.logError("Failed to send ClientHello");
    return false;
  }
  // Each step needs what the one before left behind, so the first failure stops the chain.
  // handshakeComplete is then still false from the top.
  bool ok = readServerFlight(endpoint, params, log, verbose) && sendClientFlight(endpoint, params, log) &&
            readServerFinish(endpoint, params, log, verbose);
  if (!ok) {
    clearHandshakeMessages();
    return false;
  }
  log.logInfo("Handshake completed successfully.");
  handshakeComplete = true;
  return true;
}

// Returns at once when a message is already waiting, since one read may queue several. A read that
// succeeds without completing a message just goes round again; a count of zero or less, or a
// close_notify, ends the wait with the caller's error text.
bool TlsProtocol::ensureQueued(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose,
                               const char* failure) {
  while (messageQueue.empty()) {
    int count = readIncomingRecords(endpoint, params, log, verbose);
    if (count <= 0 || closeNotifyReceived) {
      log.logError(failure);
      return false;
    }
  }
  return true;
}

// ServerHello must come first. Certificate, ServerKeyExchange and CertificateRequest are then
// taken in whatever order they arrive, until a message of another type ends the loop.
bool TlsProtocol::readServerFlight(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose) {
  if (!ensureQueued(endpoint, params, log, verbose, "Failed to read incoming handshake messages. (1)")) return false;
  serverHello = dequeue<TlsServerHello>(messageQueue, TlsHandshakeMessage::serverHello);
  if (!serverHello) {
    log.logError("Expected ServerHello but did not receive it.");
    return false;
  }
  if (!checkServerHello(log)) return false;
  for (;;) {
    if (!ensureQueued(endpoint, params, log, verbose, "Failed to read incoming handshake messages. (2)")) return false;
    if (nextMessageType() == TlsHandshakeMessage::certificate) {
      if (serverCertificates) log.logInfo("Server sent more than one Certificate message during handshake.");
      // A repeated Certificate replaces the earlier one, so the last one sent is the one used.
      serverCertificates = dequeue<TlsCertificates>(messageQueue, TlsHandshakeMessage::certificate);
    } else if (nextMessageType() == TlsHandshakeMessage::serverKeyExchange && !serverKeyExchange) {
      // Only the first ServerKeyExchange is taken. A second one falls through to the break and
      // fails the ServerHelloDone test.
      serverKeyExchange = dequeue<TlsServerKeyExchange>(messageQueue, TlsHandshakeMessage::serverKeyExchange);
    } else if (nextMessageType() == TlsHandshakeMessage::certificateRequest) {
      if (certificateRequest)
        log.logInfo("Server sent more than one ServerCertificateRequest message during handshake.");
      certificateRequest = dequeue<TlsCertificateRequest>(messageQueue, TlsHandshakeMessage::certificateRequest);
    } else {
      break;
    }
  }
  // The client may answer only once the server has finished its flight.
  if (nextMessageType() != TlsHandshakeMessage::serverHelloDone || messageQueue.size() != 1) {
    log.logError("Expected ServerHelloDone but did not receive it.");
    return false;
  }
  // Only the ServerHelloDone is left in the queue here, as the size test has just shown.
  messageQueue.clear();
  if (!checkKeyExchangeMessages(log)) return false;
  serverHelloDone = true;
  log.logInfo("OK to ServerHelloDone!");
  // The server's flight is hashed here in one go, after the ClientHello and before anything the
  // client sends next. Clearing the transcript afterwards keeps these bytes from being hashed
  // twice.
  addToHandshakeHashes(transcript);
  transcript.secureClear();
  return true;
}

// Stores the negotiated version only after every test has passed; prf, handshakeHash and
// signHandshake choose their algorithms by it. With the lowest minor version at 1, versions 3.1 to
// 3.3 pass; with the default of 3, only 3.3 does.
bool TlsProtocol::checkServerHello(LogBase& log) {
  if (serverHello->majorVersion != 3 || serverHello->minorVersion < lowestMinorVersion_ ||
      serverHello->minorVersion > highestMinorVersion) {
    log.logError("The server chose a protocol version that is not enabled.");
    return false;
  }
  if (!checkDowngrade(log)) return false;
  const TlsCipherSuite* suite = TlsCipherSuite::find(serverHello->suiteCode());
  // A suite can be in the table and still not have been offered, such as an RSA key exchange suite
  // when only TLS 1.2 is enabled.
  if (suite == nullptr || !offers(*suite)) {
    log.logError("Unsupported cipher suite.");
    return false;
  }
  if (suite->needsTls12() && serverHello->minorVersion < 3) {
    log.logError("The server chose a cipher suite its protocol version does not have.");
    return false;
  }
  if (serverHello->compressionMethod != 0) {
    log.logError("The server chose a compression method that was not offered.");
    return false;
  }
  majorVersion = serverHello->majorVersion;
  minorVersion = serverHello->minorVersion;
  return true;
}

// A server that speaks TLS 1.2 or newer marks its random when it answers with an older version; a client
// that offered TLS 1.2 seeing the mark knows someone changed its hello on the way.
bool TlsProtocol::checkDowngrade(LogBase& log) const {
  if (serverHello->minorVersion >= highestMinorVersion) return true;
  static const char sentinel[] = "DOWNGRD";
  // The mark fills the last 8 bytes of the 32-byte random, from offset 24: seven letters and one
  // final byte.
  const uint8_t* tail = serverHello->random.getData() + 24;
  // A final byte of 0 or 1 completes the mark; "DOWNGRD" followed by 2 counts as ordinary random
  // data.
  if (std::memcmp(tail, sentinel, 7) != 0 || tail[7] > 1) return true;
  log.logError("The server's random shows that the connection was downgraded.");
  return false;
}

// An ECDHE suite's key comes only in a ServerKeyExchange; an RSA suite's only in the certificate.
bool TlsProtocol::checkKeyExchangeMessages(LogBase& log) const {
  // The suite cannot be null here, because checkServerHello has already found it in the table.
  bool ephemeral = negotiatedSuite()->keyExchange == TlsCipherSuite::ecdheRsaKeyExchange;
  if (!serverCertificates || serverCertificates->getCount() == 0) {
    log.logError("The server sent no certificate.");
    return false;
  }
  // Fails in both mismatched cases: ECDHE without a ServerKeyExchange, and RSA with one.
  if (ephemeral != (serverKeyExchange != nullptr)) {
    log.logError(ephemeral ? "Expected ServerKeyExchange but did not receive it."
                           : "Unexpected ServerKeyExchange for RSA key exchange.");
    return false;
  }
  return true;
}

bool TlsProtocol::usedEphemeralKeyExchange() const {
  const TlsCipherSuite* suite = negotiatedSuite();
  return suite != nullptr && suite->keyExchange == TlsCipherSuite::ecdheRsaKeyExchange;
}

// Looked up afresh from the ServerHello on each call, so it is null until one has been received.
const TlsCipherSuite* TlsProtocol::negotiatedSuite() const {
  return serverHello ? TlsCipherSuite::find(serverHello->suiteCode()) : nullptr;
}

bool TlsProtocol::sendClientFlight(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log) {
  if (!sendClientCertificate(endpoint, params, log)) return false;
  DataBuffer keyExchange;
  if (!buildClientKeyExchange(log) || !clientKeyExchange->build(keyExchange)) {
    log.logError("Failed to build ClientKeyExchange");
    return false;
  }
  if (!sendHashedHandshake(keyExchange, endpoint, params, log)) {
    log.logError("Failed to send ClientKeyExchange");
    return false;
  }
  // The ClientKeyExchange must already be hashed, because the extended master secret covers the
  // messages up to and including it.
  if (!computeMasterSecret(log)) return false;
  // An empty Certificate has no key to prove, so CertificateVerify follows only when a chain was
  // sent.
  if (certificateRequest && !clientCertChain_.empty() && !sendCertificateVerify(endpoint, params, log)) return false;
  if (!sendChangeCipherSpec(endpoint, params, log)) {
    log.logError("Failed to send ChangeCipherSpec");
    return false;
  }
  if (!deriveKeys(log)) {
    log.logError("Failed to derive keys.");
    return false;
  }
  // ChangeCipherSpec has gone out under the old write state; from here on records use the new
  // keys, starting with Finished.
  installWrite();
  clientFinished.reset(new TlsFinished());
  DataBuffer finishedMessage;
  // Computed before the Finished message is added to the hashes, so it covers everything earlier
  // but not itself.
  if (!calcFinishedVerifyData(true, log, clientFinished->verifyData, clientFinished->verifyDataLength) ||
      !clientFinished->build(finishedMessage)) {
    log.logError("Failed to build client Finished message");
    return false;
  }
  // Sending also hashes the client's Finished, which the server's verify data must cover.
  bool sent = sendHashedHandshake(finishedMessage, endpoint, params, log);
  finishedMessage.secureClear();
  if (!sent) log.logError("Failed to send client Finished message.");
  return sent;
}

bool TlsProtocol::readServerFinish(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose) {
  // Marks the only stretch of the handshake in which a ChangeCipherSpec is due. A handshake
  // message queued before it arrives is an error.
  ccsExpected = true;
  while (!ccsReceived) {
    int count = readIncomingRecords(endpoint, params, log, verbose);
    if (count <= 0 || !messageQueue.empty() || closeNotifyReceived) {
      log.logError("Did not receive the expected ChangeCipherSpec.");
      return false;
    }
  }
  ccsExpected = false;
  // Must come before the next read, as the server's Finished arrives under the new keys.
  installRead();
  if (!ensureQueued(endpoint, params, log, verbose, "Failed to read incoming handshake messages. (4)")) return false;
  serverFinished = dequeue<TlsFinished>(messageQueue, TlsHandshakeMessage::finished);
  if (!serverFinished || !messageQueue.empty()) {
    log.logError("Expected FINISHED message from server, but received something else.");
    return false;
  }
  uint8_t expected[TlsFinished::maxVerifyData];
  int expectedLength = 0;
  // The hashes now run from the ClientHello to the client's Finished. The server's own Finished is
  // not in them, and the transcript is cleared below without being hashed.
  if (!calcFinishedVerifyData(false, log, expected, expectedLength)) {
    log.logError("Failed to calculate expected FINISHED verify data.");
    return false;
  }
  transcript.secureClear();
  if (!serverFinished->matches(expected, expectedLength)) {
    log.logError("Verify data in Server FINISHED message is invalid.");
    return false;
  }
  return true;
}

// A fresh object replaces the moved one because deriveKeys uses the pending pointers without a
// null test. The sequence number restarts at zero with each new set of keys.
void TlsProtocol::installWrite() {
  currentWrite = std::move(pendingWrite);
  pendingWrite.reset(new TlsSecurityParams());
  std::memset(writeSequence, 0, sizeof(writeSequence));
}

// Kept apart from installWrite because the two directions change keys at different moments.
void TlsProtocol::installRead() {
  currentRead = std::move(pendingRead);
  pendingRead.reset(new TlsSecurityParams());
  std::memset(readSequence, 0, sizeof(readSequence));
}

// The message must be complete with its handshake header, as both the hashes and the peer see
// these same bytes.
bool TlsProtocol::sendHashedHandshake(const DataBuffer& message, TlsEndpoint& endpoint, SocketReadParams& params,
                                      LogBase& log) {
  addToHandshakeHashes(message);
  return sendHandshakeMessage(message, endpoint, params, log);
}
