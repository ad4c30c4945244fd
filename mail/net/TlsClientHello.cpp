#include "mail/net/TlsClientHello.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/TlsWire.h"

bool TlsClientHello::build(DataBuffer& out, LogBase& log) const
{
    LogContextScope context(log, "buildClientHello", true);
    log.logDataLong("majorVersion", majorVersion);
    log.logDataLong("minorVersion", minorVersion);
    log.logDataLong("numRandomBytes", int32_t(random.getSize()));
    log.logDataLong("sessionIdSize", int32_t(sessionId.getSize()));
    log.logDataLong("numCipherSuites", int32_t(cipherSuites.getSize()));
    log.logDataLong("numCompressionMethods", int32_t(compressionMethods.getSize()));
    DataBuffer body;
    body.appendChar(uint8_t(majorVersion));
    body.appendChar(uint8_t(minorVersion));
    body.append(random);
    body.appendChar(uint8_t(sessionId.getSize()));
    body.append(sessionId);
    TlsWire::appendUint16(body, cipherSuites.getSize());
    body.append(cipherSuites);
    body.appendChar(uint8_t(compressionMethods.getSize()));
    body.append(compressionMethods);
    return appendExtensions(body) && TlsWire::appendHandshake(out, messageType, body);
}

bool TlsClientHello::appendExtensions(DataBuffer& body) const
{
    DataBuffer extensions;
    if (serverName.getSize() != 0) {
        uint32_t nameLength = serverName.getSize();
        TlsWire::appendUint16(extensions, serverNameExtension);
        TlsWire::appendUint16(extensions, nameLength + 5);
        TlsWire::appendUint16(extensions, nameLength + 3);
        extensions.appendChar(0);  // host_name
        TlsWire::appendUint16(extensions, nameLength);
        extensions.appendSb(serverName);
    }
    TlsWire::appendUint16(extensions, renegotiationInfoExtension);
    TlsWire::appendUint16(extensions, 1);
    extensions.appendChar(0);
    return TlsWire::appendUint16(body, extensions.getSize()) && body.append(extensions);
}
