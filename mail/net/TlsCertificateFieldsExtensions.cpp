/*
 * Reads the extensions of a certificate into the fields that the checks in the header consult.
 * parseExtensions walks the list and passes each identifier and value to parseExtension, which
 * picks the parser for the kinds it knows. Those parsers store names, limits and usage flags in
 * the object. A false from one of them travels back up through parseExtensions and ends the whole
 * certificate parse, while an unknown critical extension only sets a flag.
 */
#include <cstring>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/net/TlsCertificateFields.h"
#include "mail/net/TlsDerReader.h"

namespace {

using Element = TlsDerReader::Element;
using Reader = TlsDerReader;

// Context-specific primitive tags [2] and [7] of the GeneralName choice.
constexpr uint8_t tagDnsName = 0x82;
constexpr uint8_t tagIpAddress = 0x87;

const uint8_t oidAltNames[] = {0x55, 0x1D, 0x11};
const uint8_t oidBasicConstraints[] = {0x55, 0x1D, 0x13};
const uint8_t oidKeyUsage[] = {0x55, 0x1D, 0x0F};
const uint8_t oidExtendedKeyUsage[] = {0x55, 0x1D, 0x25};
const uint8_t oidNameConstraints[] = {0x55, 0x1D, 0x1E};
const uint8_t oidServerAuthentication[] = {0x2B, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x01};

// Extensions that change no verdict here, whatever their criticality: key identifiers, and the
// policies, of which any is accepted.
const std::vector<std::string>& harmlessExtensions() {
  static const std::vector<std::string> oids = {std::string("\x55\x1D\x0E", 3), std::string("\x55\x1D\x23", 3),
                                                std::string("\x55\x1D\x20", 3)};
  return oids;
}

// The lengths are compared first, so memcmp stays within both arrays.
bool sameOid(const uint8_t* oid, uint32_t length, const uint8_t* known, uint32_t knownLength) {
  return length == knownLength && std::memcmp(oid, known, length) == 0;
}

// The value must be exactly one element of the tag.
bool single(const uint8_t* bytes, uint32_t length, uint8_t tag, Element& element, LogBase& log) {
  Reader reader(bytes, length, log);
  return reader.expect(tag, element) && reader.atEnd();
}

}  // namespace

// The bytes are the content of the [3] wrapper, which must hold one sequence and nothing after it.
// Extensions read before a failure stay in the fields, so a false result leaves the object half
// filled.
bool TlsCertificateFields::parseExtensions(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Element list;
  if (!single(bytes, length, TlsDerReader::tagSequence, list, log)) return false;
  Reader extensions(list.content, list.length, log);
  std::vector<std::string> seen;
  while (!extensions.atEnd()) {
    Element extension;
    Element oid;
    Element value;
    bool critical = false;
    if (!extensions.expect(TlsDerReader::tagSequence, extension)) return false;
    Reader parts(extension.content, extension.length, log);
    if (!parts.expect(TlsDerReader::tagOid, oid) || oid.length == 0 || !parts.next(value)) return false;
    // DER leaves the criticality out when it is false, so the element after the identifier may
    // already be the value. When it is a boolean, value is read again to reach the octet string.
    if (value.tag == TlsDerReader::tagBoolean) {
      if (value.length != 1) return false;
      critical = value.content[0] != 0;
      if (!parts.next(value)) return false;
    }
    if (value.tag != TlsDerReader::tagOctetString || !parts.atEnd()) return false;
    // One extension of a kind: a second could say the opposite of the first.
    std::string key(reinterpret_cast<const char*>(oid.content), oid.length);
    for (const std::string& earlier : seen) {
      if (earlier == key) return false;
    }
    seen.push_back(key);
    if (!parseExtension(oid.content, oid.length, critical, value.content, value.length, log)) return false;
  }
  return true;
}

// The object identifier is compared as encoded, so an arc of any size is told apart from every other.
bool TlsCertificateFields::parseExtension(const uint8_t* oid, uint32_t oidLength, bool critical, const uint8_t* value,
                                          uint32_t length, LogBase& log) {
  // The criticality plays no part for the kinds handled here: they are read and enforced either
  // way. It matters only for an identifier that matches nothing below.
  if (sameOid(oid, oidLength, oidAltNames, sizeof(oidAltNames))) return parseAltNames(value, length, log);
  if (sameOid(oid, oidLength, oidBasicConstraints, sizeof(oidBasicConstraints)))
    return parseBasicConstraints(value, length, log);
  if (sameOid(oid, oidLength, oidKeyUsage, sizeof(oidKeyUsage))) return parseKeyUsage(value, length, log);
  if (sameOid(oid, oidLength, oidExtendedKeyUsage, sizeof(oidExtendedKeyUsage)))
    return parseExtendedKeyUsage(value, length, log);
  if (sameOid(oid, oidLength, oidNameConstraints, sizeof(oidNameConstraints)))
    return nameConstraints.parse(value, length, log);
  std::string key(reinterpret_cast<const char*>(oid), oidLength);
  for (const std::string& harmless : harmlessExtensions()) {
    if (harmless == key) return true;
  }
  // Not a failure here: the flag leaves the verdict to whoever reads it, and an extension that is
  // not critical is ignored.
  if (critical) unknownCriticalExtension = true;
  return true;
}

// Names of other kinds, such as mail addresses and URIs, are stepped over without an error. An
// empty list is accepted and adds nothing.
bool TlsCertificateFields::parseAltNames(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Element list;
  if (!single(bytes, length, TlsDerReader::tagSequence, list, log)) return false;
  Reader names(list.content, list.length, log);
  while (!names.atEnd()) {
    Element name;
    if (!names.next(name)) return false;
    // Built with its length, so a zero byte inside a name is kept and does not cut it short.
    std::string value(reinterpret_cast<const char*>(name.content), name.length);
    if (name.tag == tagDnsName) {
      dnsNames.push_back(value);
    } else if (name.tag == tagIpAddress) {
      // An address is 4 bytes for IPv4 or 16 for IPv6; another size fails the certificate.
      if (value.size() != 4 && value.size() != 16) return false;
      ipAddresses.push_back(value);
    }
  }
  return true;
}

// Both parts are optional. An empty sequence leaves isCa false and pathLength at -1, which means
// no limit.
bool TlsCertificateFields::parseBasicConstraints(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Element sequence;
  if (!single(bytes, length, TlsDerReader::tagSequence, sequence, log)) return false;
  Reader parts(sequence.content, sequence.length, log);
  Element element;
  if (parts.peekTag() == TlsDerReader::tagBoolean) {
    if (!parts.next(element) || element.length != 1) return false;
    isCa = element.content[0] != 0;
  }
  // A set top bit in the first byte makes the integer negative, which no path length can be.
  if (parts.peekTag() == TlsDerReader::tagInteger) {
    // A limit beyond any real chain is kept as the largest one that fits.
    if (!parts.next(element) || element.length == 0 || (element.content[0] & 0x80) != 0) return false;
    uint32_t value = 0;
    // Stops once the value passes 0xFFFF, so the largest result, 0xFFFF * 256 + 255, still fits 32
    // bits. The bytes 01 00 00 give 1, 256, then 65536, which is stored as 0xFFFF.
    for (uint32_t i = 0; i < element.length && value <= 0xFFFF; ++i) value = value * 256 + element.content[i];
    pathLength = value > 0xFFFF ? 0xFFFF : int(value);
  }
  return parts.atEnd();
}

bool TlsCertificateFields::parseKeyUsage(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Element bits;
  // The first byte counts the unused bits of the last one and so cannot exceed 7.
  if (!single(bytes, length, TlsDerReader::tagBitString, bits, log) || bits.length < 1 || bits.content[0] > 7)
    return false;
  // Tells a usage of 0 from an absent extension: with the flag set and no bits, allowsKeyUsage
  // refuses every bit; without the flag it allows them.
  hasKeyUsage = true;
  // Only the first eight usage bits are kept. The content 05 A0 gives 0xA0, which is
  // digitalSignature and keyEncipherment.
  keyUsage = bits.length > 1 ? bits.content[1] : 0;
  return true;
}

bool TlsCertificateFields::parseExtendedKeyUsage(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Element list;
  if (!single(bytes, length, TlsDerReader::tagSequence, list, log)) return false;
  Reader purposes(list.content, list.length, log);
  // Set before the loop, so a list without the server purpose, even an empty one, makes
  // allowsServerAuthentication false. Other purposes are read but not kept.
  hasExtendedKeyUsage = true;
  while (!purposes.atEnd()) {
    Element purpose;
    if (!purposes.expect(TlsDerReader::tagOid, purpose)) return false;
    if (purpose.sameContent(oidServerAuthentication, sizeof(oidServerAuthentication))) serverAuthentication = true;
  }
  return true;
}
