/*
 * Serializes a ClientHello from fields its caller has filled in beforehand. The fixed fields go
 * into a scratch body in wire order, appendExtensions adds the extension block behind them, and
 * the handshake header comes last because it states the length of the finished body. The helpers
 * work the same way from the inside out: each part is built in its own buffer and measured before
 * its length is written, so no length is patched afterwards.
 */
#include "mail/net/TlsClientHello.h"

#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/TlsSignatureScheme.h"
#include "mail/net/TlsWire.h"

bool TlsClientHello::build(DataBuffer& out, LogBase& log) const {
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
  // The session id and the compression list have one-byte lengths, so each must stay below 256
  // bytes. The suites have a two-byte length that counts bytes, so three suites send 6.
  body.appendChar(uint8_t(sessionId.getSize()));
  body.append(sessionId);
  TlsWire::appendUint16(body, cipherSuites.getSize());
  body.append(cipherSuites);
  body.appendChar(uint8_t(compressionMethods.getSize()));
  body.append(compressionMethods);
  // The message reaches out only after the extensions were added.
  return appendExtensions(body) && TlsWire::appendHandshake(out, messageType, body);
}

namespace {

// Empty data is valid: the extension is then just its type and a zero length, four bytes, as
// extended_master_secret is sent.
void appendExtension(DataBuffer& extensions, int type, const DataBuffer& data) {
  TlsWire::appendUint16(extensions, uint32_t(type));
  TlsWire::appendUint16(extensions, data.getSize());
  extensions.append(data);
}

// A list behind a two-byte length, as the groups and signature schemes are sent.
void appendCodeList(DataBuffer& extensions, int type, const uint32_t* codes, int count) {
  DataBuffer data;
  // The length counts bytes, not codes: two groups give 4, and the extension data is then 6 bytes
  // long.
  TlsWire::appendUint16(data, uint32_t(2 * count));
  for (int i = 0; i < count; ++i) TlsWire::appendUint16(data, codes[i]);
  appendExtension(extensions, type, data);
}

void appendSignatureAlgorithms(DataBuffer& extensions) {
  int count = 0;
  const TlsSignatureScheme* schemes = TlsSignatureScheme::offered(count);
  std::vector<uint32_t> codes;
  for (int i = 0; i < count; ++i) codes.push_back(schemes[i].code);
  appendCodeList(extensions, TlsClientHello::signatureAlgorithmsExtension, codes.data(), count);
}

}  // namespace

bool TlsClientHello::appendExtensions(DataBuffer& body) const {
  DataBuffer extensions;
  if (serverName.getSize() != 0) {
    uint32_t nameLength = serverName.getSize();
    DataBuffer data;
    // The list length also covers the name type byte and the name's own two-byte length. An
    // 11-byte host gives 14 here and 16 bytes of data.
    TlsWire::appendUint16(data, nameLength + 3);
    data.appendChar(0);  // host_name
    TlsWire::appendUint16(data, nameLength);
    data.appendSb(serverName);
    appendExtension(extensions, serverNameExtension, data);
  }
  // The order states the client's preference.
  const uint32_t groups[] = {x25519Group, secp256r1Group};
  appendCodeList(extensions, supportedGroupsExtension, groups, 2);
  DataBuffer formats;
  formats.appendChar(1);
  formats.appendChar(uncompressedPointFormat);
  appendExtension(extensions, ecPointFormatsExtension, formats);
  appendSignatureAlgorithms(extensions);
  appendExtension(extensions, extendedMasterSecretExtension, DataBuffer());
  DataBuffer emptyRenegotiation;
  // A single zero byte is the length of an empty value, which is what a first handshake sends.
  emptyRenegotiation.appendChar(0);
  appendExtension(extensions, renegotiationInfoExtension, emptyRenegotiation);
  return TlsWire::appendUint16(body, extensions.getSize()) && body.append(extensions);
}
