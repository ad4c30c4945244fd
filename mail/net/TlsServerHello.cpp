/*
 * Turns the body of a ServerHello into the fields the handshake continues with, and refuses one
 * that is malformed or answers something the client did not offer. The fixed fields and the
 * session id are read front to back with one running offset, and whatever is left goes to the
 * extension walk, which has each entry judged on its own. Fields are stored as they are read, so
 * after a false return some may already hold new values. The flags for seen extensions are set but
 * not cleared here, so each hello needs a fresh object.
 */
#include "mail/net/TlsServerHello.h"

#include <cstdio>
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/TlsClientHello.h"
#include "mail/net/TlsCipherSuiteName.h"
#include "mail/net/TlsWire.h"

bool TlsServerHello::parse(const uint8_t* body, uint32_t length, LogBase& log) {
  log.logInfo("Processing ServerHello...");
  if (length == 0) {
    log.logError("Zero-length ServerHello");
    return false;
  }
  LogContextScope context(log, "ServerHello", true);
  // The version and the random have fixed sizes, so this one check covers all the reads up to
  // offset 34.
  if (length < 2 + 32) {
    log.logError("ServerHello too short (1).");
    return false;
  }
  majorVersion = body[0];
  minorVersion = body[1];
  log.logDataLong("MajorVersion", majorVersion);
  log.logDataLong("MinorVersion", minorVersion);
  random.clear();
  random.appendBytes(body + 2, 32);
  uint32_t at = 34;
  if (at == length) {
    log.logError("ServerHello too short (2).");
    return false;
  }
  uint32_t idLength = body[at++];
  log.logDataLong("SessionIdLen", int32_t(idLength));
  // The offset is already past the length byte and not beyond the end, so the subtraction cannot
  // wrap. In a 40-byte body with an id length of 10, at is 35 and 5 bytes are left, so it is
  // refused.
  if (idLength > 32 || idLength > length - at) {
    log.logError("ServerHello too short (3).");
    return false;
  }
  sessionId.clear();
  sessionId.appendBytes(body + at, idLength);
  at += idLength;
  // Two suite bytes and one compression byte must follow. With an empty session id at is 35, which
  // makes 38 bytes the shortest body accepted.
  if (length - at < 3) {
    log.logError("ServerHello too short (4).");
    return false;
  }
  cipherSuite[0] = body[at];
  cipherSuite[1] = body[at + 1];
  compressionMethod = body[at + 2];
  at += 3;
  log.logData("CipherSuite", tlsCipherSuiteName(suiteCode()).c_str());
  char code[8];
  std::snprintf(code, sizeof(code), "%02x,%02x", cipherSuite[0], cipherSuite[1]);
  log.logData("CipherSuite", code);
  log.logDataLong("CompressionMethod", compressionMethod);
  // Extensions are optional, so a body that ends after the compression method is complete.
  if (at != length && !parseExtensions(body + at, length - at, log)) return false;
  log.logInfo("ServerHello is OK.");
  return true;
}

// The server may echo only what the client offered, each extension once: server_name and
// extended_master_secret empty, renegotiation_info empty on a first handshake, and point formats that
// include the uncompressed one, the only one the client sends and reads.
bool TlsServerHello::parseExtensions(const uint8_t* bytes, uint32_t length, LogBase& log) {
  // The leading count covers the bytes after itself, so a 7-byte block must start with 00 05.
  // Asking for equality rules out trailing bytes as well as missing ones.
  if (length < 2 || TlsWire::readUint16(bytes) != length - 2) {
    log.logError("ServerHello too long.");
    return false;
  }
  for (uint32_t at = 2; at < length;) {
    if (length - at < 4) {
      log.logError("ServerHello extension is truncated.");
      return false;
    }
    uint32_t type = TlsWire::readUint16(bytes + at);
    uint32_t size = TlsWire::readUint16(bytes + at + 2);
    at += 4;
    // Comparing with the bytes left, instead of adding size to the offset, keeps the data inside
    // the block and makes the loop end exactly at length.
    if (size > length - at) {
      log.logError("ServerHello extension is truncated.");
      return false;
    }
    log.logHex("Extension", type);
    if (!acceptExtension(type, bytes + at, size)) {
      log.logError("ServerHello has an extension the client did not offer.");
      return false;
    }
    at += size;
  }
  return true;
}

// Each case picks the flag for its extension and checks the body; the shared test at the end then
// refuses repeats. The flag changes only on acceptance.
bool TlsServerHello::acceptExtension(uint32_t type, const uint8_t* data, uint32_t size) {
  bool* seen = nullptr;
  bool valid = false;
  switch (type) {
    case TlsClientHello::serverNameExtension:
      seen = &sentServerName;
      valid = size == 0;
      break;
    case TlsClientHello::extendedMasterSecretExtension:
      seen = &extendedMasterSecret;
      valid = size == 0;
      break;
    case TlsClientHello::renegotiationInfoExtension:
      seen = &sentRenegotiationInfo;
      valid = size == 1 && data[0] == 0;
      break;
    case TlsClientHello::ecPointFormatsExtension:
      seen = &sentPointFormats;
      // The first byte counts the formats after it, so the shortest valid body has size 2 and a
      // count of 1. The size test comes first because it guards both the read of data[0] and the
      // search.
      valid = size >= 2 && data[0] == size - 1 &&
              std::memchr(data + 1, TlsClientHello::uncompressedPointFormat, size - 1) != nullptr;
      break;
    default:
      return false;
  }
  if (*seen || !valid) return false;
  *seen = true;
  return true;
}
