#include <memory>

#include "mail/core/LogBase.h"
#include "mail/net/TlsProtocol.h"

namespace {

// Parses the body into a new message of the given class; null, with the reason logged, when it does not
// parse.
template <class Message>
std::unique_ptr<TlsHandshakeMessage> parsed(const uint8_t* body, uint32_t length, LogBase& log)
{
    std::unique_ptr<Message> message(new Message());
    if (!message->parse(body, length, log))
        return nullptr;
    return std::unique_ptr<TlsHandshakeMessage>(message.release());
}

}  // namespace

bool TlsProtocol::processHandshakeMessage(int type, const uint8_t* body, uint32_t length, LogBase& log)
{
    bool bodiless = type == TlsHandshakeMessage::helloRequest || type == TlsHandshakeMessage::serverHelloDone;
    if (!bodiless && length == 0) {
        log.logDataLong("EmptyMessageType", type);
        log.logError("Empty handshake message.");
        return false;
    }
    if (!TlsHandshakeMessage::logTypeName("MessageType", type, log))
        return false;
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
    case TlsHandshakeMessage::certificateRequest:
        message = parsed<TlsCertificateRequest>(body, length, log);
        break;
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
    if (!message)
        return false;
    messageQueue.push_back(std::move(message));
    return true;
}
