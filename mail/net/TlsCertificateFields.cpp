#include "mail/net/TlsCertificateFields.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/pki/AsnHeader.h"

namespace {

constexpr uint8_t tagBoolean = 0x01;
constexpr uint8_t tagBitString = 0x03;
constexpr uint8_t tagOctetString = 0x04;
constexpr uint8_t tagOid = 0x06;
constexpr uint8_t tagUtcTime = 0x17;
constexpr uint8_t tagGeneralizedTime = 0x18;
constexpr uint8_t tagSequence = 0x30;
constexpr uint8_t tagVersion = 0xA0;
constexpr uint8_t tagExtensions = 0xA3;
constexpr uint8_t tagDnsName = 0x82;
constexpr uint8_t tagIpAddress = 0x87;

const uint8_t oidAltNames[] = {0x55, 0x1D, 0x11};
const uint8_t oidBasicConstraints[] = {0x55, 0x1D, 0x13};
const uint8_t rsaSignaturePrefix[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01};

// One definite-length element of a run: its identifier byte and content.
struct Element {
  uint8_t tag = 0;
  const uint8_t* start = nullptr;  // header included
  const uint8_t* content = nullptr;
  uint32_t length = 0;
  uint32_t total = 0;
};

class Reader {
 public:
  Reader(const uint8_t* bytes, uint32_t length, LogBase& log) : bytes_(bytes), length_(length), log_(log) {}

  bool atEnd() const { return at_ >= length_; }
  uint8_t peekTag() const { return atEnd() ? 0 : bytes_[at_]; }

  bool next(Element& element) {
    AsnHeader header;
    if (atEnd() || !ParseAsnHeader(bytes_ + at_, length_ - at_, header, log_, false) || header.indefinite ||
        header.contentLength > length_ - at_ - header.headerLength)
      return false;
    element.tag = bytes_[at_];
    element.start = bytes_ + at_;
    element.content = bytes_ + at_ + header.headerLength;
    element.length = header.contentLength;
    element.total = header.headerLength + header.contentLength;
    at_ += element.total;
    return true;
  }

  bool expect(uint8_t tag, Element& element) { return next(element) && element.tag == tag; }

 private:
  const uint8_t* bytes_;
  uint32_t length_;
  uint32_t at_ = 0;
  LogBase& log_;
};

int digits(const uint8_t* text, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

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
  int yearDigits = element.tag == tagUtcTime ? 2 : 4;
  if ((element.tag != tagUtcTime && element.tag != tagGeneralizedTime) || element.length != uint32_t(yearDigits + 11) ||
      element.content[element.length - 1] != 'Z')
    return false;
  const uint8_t* text = element.content;
  int year = digits(text, yearDigits);
  if (yearDigits == 2 && year >= 0) year += year < 50 ? 2000 : 1900;
  int fields[5];
  for (int i = 0; i < 5; ++i) fields[i] = digits(text + yearDigits + 2 * i, 2);
  if (year < 0 || fields[0] < 1 || fields[0] > 12 || fields[1] < 1 || fields[1] > 31 || fields[2] < 0 ||
      fields[2] > 23 || fields[3] < 0 || fields[3] > 59 || fields[4] < 0 || fields[4] > 60)
    return false;
  out = daysFromCivil(year, fields[0], fields[1]) * 86400 + fields[2] * 3600 + fields[3] * 60 + fields[4];
  return true;
}

bool sameBytes(const Element& element, const uint8_t* bytes, uint32_t length) {
  return element.length == length && std::memcmp(element.content, bytes, length) == 0;
}

}  // namespace

bool TlsCertificateFields::parse(const DataBuffer& certificate, LogBase& log) {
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
  signedPart.appendBytes(signedElement.start, signedElement.total);
  return parseSigned(signedElement.content, signedElement.length, log);
}

bool TlsCertificateFields::parseSigned(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Reader reader(bytes, length, log);
  Element element;
  if (reader.peekTag() == tagVersion && !reader.next(element)) return false;
  Element serial;
  Element algorithm;
  Element issuer;
  Element validity;
  Element subject;
  Element publicKey;
  if (!reader.next(serial) || !reader.expect(tagSequence, algorithm) || !reader.expect(tagSequence, issuer) ||
      !reader.expect(tagSequence, validity) || !reader.expect(tagSequence, subject) ||
      !reader.expect(tagSequence, publicKey)) {
    log.logError("The certificate's signed part is malformed.");
    return false;
  }
  issuerName.assign(reinterpret_cast<const char*>(issuer.start), issuer.total);
  subjectName.assign(reinterpret_cast<const char*>(subject.start), subject.total);
  Reader times(validity.content, validity.length, log);
  Element from;
  Element until;
  if (!times.next(from) || !times.next(until) || !parseTime(from, notBefore) || !parseTime(until, notAfter)) {
    log.logError("The certificate's validity period is unreadable.");
    return false;
  }
  while (!reader.atEnd()) {
    if (!reader.next(element)) return false;
    if (element.tag == tagExtensions && !parseExtensions(element.content, element.length, log)) return false;
  }
  return true;
}

bool TlsCertificateFields::parseExtensions(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Reader wrapper(bytes, length, log);
  Element list;
  if (!wrapper.expect(tagSequence, list)) return false;
  Reader extensions(list.content, list.length, log);
  while (!extensions.atEnd()) {
    Element extension;
    Element oid;
    Element value;
    if (!extensions.expect(tagSequence, extension)) return false;
    Reader parts(extension.content, extension.length, log);
    if (!parts.expect(tagOid, oid) || !parts.next(value)) return false;
    if (value.tag == tagBoolean && !parts.next(value)) return false;
    if (value.tag != tagOctetString) return false;
    if (sameBytes(oid, oidAltNames, sizeof(oidAltNames)))
      parseAltNames(value.content, value.length, log);
    else if (sameBytes(oid, oidBasicConstraints, sizeof(oidBasicConstraints)))
      parseBasicConstraints(value.content, value.length, log);
  }
  return true;
}

void TlsCertificateFields::parseAltNames(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Reader wrapper(bytes, length, log);
  Element list;
  if (!wrapper.expect(tagSequence, list)) return;
  Reader names(list.content, list.length, log);
  Element name;
  while (names.next(name)) {
    std::string value(reinterpret_cast<const char*>(name.content), name.length);
    if (name.tag == tagDnsName)
      dnsNames.push_back(value);
    else if (name.tag == tagIpAddress)
      ipAddresses.push_back(value);
  }
}

void TlsCertificateFields::parseBasicConstraints(const uint8_t* bytes, uint32_t length, LogBase& log) {
  Reader wrapper(bytes, length, log);
  Element sequence;
  if (!wrapper.expect(tagSequence, sequence)) return;
  Reader parts(sequence.content, sequence.length, log);
  Element flag;
  isCa = parts.expect(tagBoolean, flag) && flag.length == 1 && flag.content[0] != 0;
}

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
