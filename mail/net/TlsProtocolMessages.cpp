#include <memory>

#include "mail/core/LogBase.h"
#include "mail/net/TlsProtocol.h"

namespace {

// Parses the body into a new message of the given class; null, with the reason logged, when it does not
// parse.
template <class Message>
std::unique_ptr<TlsHandshakeMessage> parsed(const uint8_t* body, uint32_t length, LogBase& log) {
  std::unique_ptr<Message> message(new Message());
  if (!message->parse(body, length, log)) return nullptr;
  return std::unique_ptr<TlsHandshakeMessage>(message.release());
}

}  // namespace

bool TlsProtocol::processHandshakeMessage(int type, const uint8_t* body, uint32_t length, LogBase& log) {
  bool bodiless = type == TlsHandshakeMessage::helloRequest || type == TlsHandshakeMessage::serverHelloDone;
  if (!bodiless && length == 0) {
    log.logDataLong("EmptyMessageType", type);
    log.logError("Empty handshake message.");
    return false;
  }
  if (!TlsHandshakeMessage::logTypeName("MessageType", type, log)) return false;
  std::unique_ptr<TlsHandshakeMessage> message;
  switch (type) {
    case TlsHandshakeMessage::serverHelloDone:
      if (length != 0) {
        log.logError("ServerHelloDone is not empty.");
        return false;
      }
      message.reset(new TlsHandshakeMessage(type));
      break;
    case TlsHandshakeMessage::serverHello:
      message = parsed<TlsServerHello>(body, length, log);
      break;
    case TlsHandshakeMessage::certificate:
      message = parsed<TlsCertificates>(body, length, log);
      break;
    case TlsHandshakeMessage::certificateRequest: {
      std::unique_ptr<TlsCertificateRequest> request(new TlsCertificateRequest());
      if (request->parse(body, length, serverHelloMinorVersion() >= 3, log)) message = std::move(request);
      break;
    }
    case TlsHandshakeMessage::finished:
      message = parsed<TlsFinished>(body, length, log);
      break;
    case TlsHandshakeMessage::serverKeyExchange:
      message = parsed<TlsServerKeyExchange>(body, length, log);
      break;
    default:
      // A client takes none of the client's own messages from its peer.
      log.logError("Unexpected handshake message from the server.");
      return false;
  }
  if (!message) return false;
  messageQueue.push_back(std::move(message));
  return true;
}

// The version the server's hello names, which shapes the messages after it; they may be read before
// the hello itself has been taken from the queue and checked.
int TlsProtocol::serverHelloMinorVersion() const {
  if (serverHello) return serverHello->minorVersion;
  for (const auto& message : messageQueue) {
    if (message->messageType == TlsHandshakeMessage::serverHello)
      return static_cast<const TlsServerHello&>(*message).minorVersion;
  }
  return minorVersion;
}
