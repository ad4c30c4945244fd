#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/TlsHandshakeMessage.h"

// The client's hello: version, random, suites, the null compression method, and the extensions the
// client supports (server_name when the host is a name, and an empty renegotiation_info).
class TlsClientHello : public TlsHandshakeMessage {
public:
    static constexpr int serverNameExtension = 0;
    static constexpr int renegotiationInfoExtension = 0xFF01;

    TlsClientHello() : TlsHandshakeMessage(clientHello) {}

    // Appends the whole message, header included.
    bool build(DataBuffer& out, LogBase& log) const;

    int majorVersion = 3;
    int minorVersion = 1;
    DataBuffer random;
    DataBuffer sessionId;
    DataBuffer cipherSuites;  // two bytes a suite
    DataBuffer compressionMethods;
    StringBuffer serverName;  // empty: no server_name extension

private:
    bool appendExtensions(DataBuffer& body) const;
};
