/*
 * Reads a DER certificate into plain fields and answers questions about its issuer name and
 * signature algorithm. parse keeps its own copy of the bytes, splits it into signed part,
 * algorithm and signature, then hands the signed part to parseSigned, which passes the key to
 * parsePublicKey and the extensions to parseExtensions. parseSigned also leaves innerAlgorithm_
 * behind for the check that ends parse. issuedBy, signatureHashId and weakSignature work on the
 * stored fields alone, so they mean something only after parse has returned true.
 */
#include "mail/net/TlsCertificateFields.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/net/TlsDerReader.h"
#include "mail/pki/DistinguishedNameMatch.h"

namespace {

using Element = TlsDerReader::Element;
using Reader = TlsDerReader;

constexpr uint8_t tagBitString = TlsDerReader::tagBitString;
constexpr uint8_t tagInteger = TlsDerReader::tagInteger;
constexpr uint8_t tagOid = TlsDerReader::tagOid;
constexpr uint8_t tagUtcTime = TlsDerReader::tagUtcTime;
constexpr uint8_t tagGeneralizedTime = TlsDerReader::tagGeneralizedTime;
constexpr uint8_t tagSequence = TlsDerReader::tagSequence;
// Context-specific constructed tags: [0] wraps the optional version, [3] the optional extensions.
constexpr uint8_t tagVersion = 0xA0;
constexpr uint8_t tagExtensions = 0xA3;

// The part the RSA signature algorithms share; signatureHashId and weakSignature want exactly one
// more byte, which picks the algorithm.
const uint8_t rsaSignaturePrefix[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01};
const uint8_t oidRsaEncryption[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01};

// Gives -1 at the first byte that is no decimal digit, which the range checks in parseTime then
// refuse. With the counts of 2 and 4 used here the value cannot overflow.
int digits(const uint8_t* text, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Counts the year from March, so that a leap day comes last and one formula covers the month
// lengths. For 1970-01-01 the year becomes 1969, the era 4, the year of era 369, the day of year
// 306 and the day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  int64_t era = (year >= 0 ? year : year - 399) / 400;
  int64_t yearOfEra = year - era * 400;
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// UTCTime (YYMMDDHHMMSSZ) or GeneralizedTime (YYYYMMDDHHMMSSZ), as seconds since 1970.
bool parseTime(const Element& element, int64_t& out) {
  // The year's digits, ten more for the other fields and the Z make 13 bytes for UTCTime and 15
  // for GeneralizedTime, so fractions and zone offsets are refused.
  int yearDigits = element.tag == tagUtcTime ? 2 : 4;
  if ((element.tag != tagUtcTime && element.tag != tagGeneralizedTime) || element.length != uint32_t(yearDigits + 11) ||
      element.content[element.length - 1] != 'Z')
    return false;
  const uint8_t* text = element.content;
  int year = digits(text, yearDigits);
  // Two digits pivot at 50: 49 is 2049 and 50 is 1950. A -1 from digits stays negative and is
  // refused below.
  if (yearDigits == 2 && year >= 0) year += year < 50 ? 2000 : 1900;
  int fields[5];
  for (int i = 0; i < 5; ++i) fields[i] = digits(text + yearDigits + 2 * i, 2);
  // Second 60 is let through, for a leap second.
  if (year < 0 || fields[0] < 1 || fields[0] > 12 || fields[1] < 1 || fields[1] > 31 || fields[2] < 0 ||
      fields[2] > 23 || fields[3] < 0 || fields[3] > 59 || fields[4] < 0 || fields[4] > 60)
    return false;
  out = daysFromCivil(year, fields[0], fields[1]) * 86400 + fields[2] * 3600 + fields[3] * 60 + fields[4];
  return true;
}

// The bits of an unsigned big-endian number, leading zero bytes aside.
uint32_t bitLength(const uint8_t* bytes, uint32_t length) {
  while (length > 0 && bytes[0] == 0) {
    ++bytes;
    --length;
  }
  if (length == 0) return 0;
  // Eight bits for each byte below the top one, then the top one's own: a 257-byte modulus that
  // starts 00 80 loses its zero byte and gives 255 * 8 + 8 = 2048.
  uint32_t bits = (length - 1) * 8;
  for (uint8_t top = bytes[0]; top != 0; top >>= 1) ++bits;
  return bits;
}

}  // namespace

bool TlsCertificateFields::parse(const DataBuffer& certificate, LogBase& log) {
  // The readers run over this object's own copy. The name lists and extension flags are not
  // cleared here, so a new object is needed for another certificate.
  der.clear();
  der.append(certificate);
  Reader outer(der.getData(), der.getSize(), log);
  Element whole;
  Element signedElement;
  Element algorithm;
  Element signatureBits;
  if (!outer.expect(tagSequence, whole)) {
    log.logError("The certificate is not DER.");
    return false;
  }
  Reader parts(whole.content, whole.length, log);
  // A bit string starts with its count of unused bits. A signature is whole bytes, so that count
  // must be 0 and at least one byte must follow it.
  if (!parts.expect(tagSequence, signedElement) || !parts.expect(tagSequence, algorithm) ||
      !parts.expect(tagBitString, signatureBits) || signatureBits.length < 2 || signatureBits.content[0] != 0) {
    log.logError("The certificate does not hold a signed part and its signature.");
    return false;
  }
  Reader algorithmParts(algorithm.content, algorithm.length, log);
  Element oid;
  if (!algorithmParts.expect(tagOid, oid)) {
    log.logError("The certificate's signature algorithm is unreadable.");
    return false;
  }
  signatureOid.clear();
  signatureOid.appendBytes(oid.content, oid.length);
  signature.clear();
  signature.appendBytes(signatureBits.content + 1, signatureBits.length - 1);
  signedPart.clear();
  // The signature covers the element with its header, hence start and total instead of the
  // content.
  signedPart.appendBytes(signedElement.start, signedElement.total);
  // Has to run before the comparison below, because it fills innerAlgorithm_.
  if (!parseSigned(signedElement.content, signedElement.length, log)) return false;
  // The signed part names the algorithm too, so that no one can swap the outer one for another.
  if (innerAlgorithm_ != std::string(reinterpret_cast<const char*>(algorithm.start), algorithm.total)) {
    log.logError("The certificate names two different signature algorithms.");
    return false;
  }
  return true;
}

bool TlsCertificateFields::parseSigned(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Reader reader(bytes, length, log);
  Element element;
  // The version is skipped when present; a certificate that leaves it out starts with the serial
  // number.
  if (reader.peekTag() == tagVersion && !reader.next(element)) return false;
  Element serial;
  Element algorithm;
  Element issuer;
  Element validity;
  Element subject;
  Element publicKey;
  // The fields have a fixed order and || reads them from left to right, so the calls cannot be
  // rearranged. The serial number is only stepped over.
  if (!reader.next(serial) || !reader.expect(tagSequence, algorithm) || !reader.expect(tagSequence, issuer) ||
      !reader.expect(tagSequence, validity) || !reader.expect(tagSequence, subject) ||
      !reader.expect(tagSequence, publicKey)) {
    log.logError("The certificate's signed part is malformed.");
    return false;
  }
  // All three are kept with their headers: the algorithm to match the outer element byte for byte,
  // the names as complete elements for issuedBy.
  innerAlgorithm_.assign(reinterpret_cast<const char*>(algorithm.start), algorithm.total);
  issuerName.assign(reinterpret_cast<const char*>(issuer.start), issuer.total);
  subjectName.assign(reinterpret_cast<const char*>(subject.start), subject.total);
  Reader times(validity.content, validity.length, log);
  Element from;
  Element until;
  if (!times.next(from) || !times.next(until) || !parseTime(from, notBefore) || !parseTime(until, notAfter)) {
    log.logError("The certificate's validity period is unreadable.");
    return false;
  }
  // parsePublicKey opens the sequence itself, so it gets the whole element.
  if (!parsePublicKey(publicKey.start, publicKey.total, log)) {
    log.logError("The certificate's public key is unreadable.");
    return false;
  }
  // What follows the key is optional; elements other than the extensions are passed over.
  while (!reader.atEnd()) {
    if (!reader.next(element)) return false;
    if (element.tag == tagExtensions && !parseExtensions(element.content, element.length, log)) {
      log.logError("The certificate's extensions are unreadable.");
      return false;
    }
  }
  return true;
}

bool TlsCertificateFields::parsePublicKey(const uint8_t* bytes, uint32_t length, LogBase& log) {
  rsaPublicKey.clear();
  rsaKeyBits = 0;
  Reader outer(bytes, length, log);
  Element info;
  Element algorithm;
  Element keyBits;
  Element oid;
  if (!outer.expect(tagSequence, info)) return false;
  Reader parts(info.content, info.length, log);
  if (!parts.expect(tagSequence, algorithm) || !parts.expect(tagBitString, keyBits) || keyBits.length < 1) return false;
  Reader algorithmParts(algorithm.content, algorithm.length, log);
  if (!algorithmParts.expect(tagOid, oid)) return false;
  // A key of another kind is no error: the parse goes on with rsaPublicKey empty and rsaKeyBits 0.
  if (!oid.sameContent(oidRsaEncryption, sizeof(oidRsaEncryption))) return true;
  Reader key(keyBits.content + 1, keyBits.length - 1, log);
  Element numbers;
  Element modulus;
  Element exponent;
  if (keyBits.content[0] != 0 || !key.expect(tagSequence, numbers)) return false;
  Reader values(numbers.content, numbers.length, log);
  if (!values.expect(tagInteger, modulus) || !values.expect(tagInteger, exponent)) return false;
  // A zero modulus has no bits and is refused, so 0 keeps its meaning of a key that is not RSA.
  // The stored bytes leave out the bit string's unused-bits count.
  rsaKeyBits = bitLength(modulus.content, modulus.length);
  return rsaKeyBits != 0 && rsaPublicKey.appendBytes(keyBits.content + 1, keyBits.length - 1);
}

// Compares names only; it says nothing about whether the issuer's key made the signature.
bool TlsCertificateFields::issuedBy(const TlsCertificateFields& issuer) const {
  return sameDistinguishedName(reinterpret_cast<const uint8_t*>(issuerName.data()), uint32_t(issuerName.size()),
                               reinterpret_cast<const uint8_t*>(issuer.subjectName.data()),
                               uint32_t(issuer.subjectName.size()));
}

// A last byte of 11 gives SHA-256, while 2 and 4 give 0, like an algorithm without the RSA prefix.
int TlsCertificateFields::signatureHashId() const {
  if (signatureOid.getSize() != sizeof(rsaSignaturePrefix) + 1 ||
      std::memcmp(signatureOid.getData(), rsaSignaturePrefix, sizeof(rsaSignaturePrefix)) != 0)
    return 0;
  switch (signatureOid.lastByte()) {
    case 5:
      return hashIdSha1;
    case 11:
      return hashIdSha256;
    case 12:
      return hashIdSha384;
    case 13:
      return hashIdSha512;
    default:
      return 0;
  }
}

// False also for an algorithm that is not RSA. SHA-1 is reported here although signatureHashId has
// an id for it, so a non-zero id alone does not mean a strong signature.
bool TlsCertificateFields::weakSignature() const {
  if (signatureOid.getSize() != sizeof(rsaSignaturePrefix) + 1 ||
      std::memcmp(signatureOid.getData(), rsaSignaturePrefix, sizeof(rsaSignaturePrefix)) != 0)
    return false;
  uint8_t last = signatureOid.lastByte();
  return last == 2 || last == 4 || last == 5;
}
