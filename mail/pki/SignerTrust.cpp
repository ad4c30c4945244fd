/*
 * Judges a signer's certificate on four separate counts: validity at a given moment, permission to
 * sign mail, a match with the sender's address, and a chain to a trusted root. evaluateSignerTrust
 * decodes the certificate once and hands its first child, the signed body, to small checks that
 * find fields by position and extensions by OID. One failed count does not stop the others, and
 * weighing them is left to the caller. Times are compared as 14-digit UTC text, so both sides must
 * be in that form.
 */
#include "mail/pki/SignerTrust.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/CertChainCheck.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isContext;
using pkcs7asn::isUniversal;

namespace {

const char* const keyUsageOid = "2.5.29.15";
const char* const extendedKeyUsageOid = "2.5.29.37";
const char* const subjectAltNameOid = "2.5.29.17";
const char* const emailProtectionOid = "1.3.6.1.5.5.7.3.4";
const char* const anyExtendedKeyUsageOid = "2.5.29.37.0";
const char* const emailAddressOid = "1.2.840.113549.1.9.1";
constexpr uint32_t generalizedTimeTag = 24;

std::string textOf(const Asn1* node) {
  if (node == nullptr || !node->isPrimitive() || node->getLength() == 0) return std::string();
  return std::string(reinterpret_cast<const char*>(node->getContent()), node->getLength());
}

bool sameAddress(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  // Two empty strings do not match, so a missing sender address cannot agree with an empty name in
  // the certificate.
  return !a.empty();
}

// The value inside an extension's OCTET STRING, decoded; null when the extension is absent.
std::unique_ptr<Asn1> extensionValue(const Asn1* tbs, const char* oid, LogBase& log) {
  // The extensions sit in an explicit [3], so the list itself is the first child of the tagged
  // element.
  const Asn1* extensions = child(pkcs7asn::findContextChild(tbs, 3), 0);
  for (int i = 0; const Asn1* extension = child(extensions, i); ++i) {
    if (!pkcs7asn::oidEquals(child(extension, 0), oid)) continue;
    // The optional critical flag stands between OID and value, so the value is child 2 with it and
    // child 1 without; taking the last child covers both.
    const Asn1* value = child(extension, extension->getNumChildren() - 1);
    if (!isUniversal(value, AsnTag::octetString) || value->getLength() == 0) return nullptr;
    return std::unique_ptr<Asn1>(decodeDerToAsn(value->getContent(), value->getLength(), nullptr, log));
  }
  return nullptr;
}

// extensionValue returns null for a malformed extension as well as for an absent one. This test
// tells them apart, so that a broken usage restriction is refused rather than taken as no
// restriction.
bool hasExtension(const Asn1* tbs, const char* oid) {
  const Asn1* extensions = child(pkcs7asn::findContextChild(tbs, 3), 0);
  for (int i = 0; const Asn1* extension = child(extensions, i); ++i) {
    if (pkcs7asn::oidEquals(child(extension, 0), oid)) return true;
  }
  return false;
}

bool withinValidity(const Asn1* validity, const char* atTime) {
  char notBefore[15], notAfter[15];
  normalizeAsnTime(textOf(child(validity, 0)).c_str(), notBefore);
  normalizeAsnTime(textOf(child(validity, 1)).c_str(), notAfter);
  // With fixed-width digits from year down to second, text order is time order: "20240131235959"
  // sorts before "20240201000000". Both limits are included, and a date that could not be
  // normalized is empty and makes the result false.
  return notBefore[0] != '\0' && notAfter[0] != '\0' && std::strcmp(notBefore, atTime) <= 0 &&
         std::strcmp(atTime, notAfter) <= 0;
}

// Signing needs digitalSignature (bit 0) or nonRepudiation (bit 1) when a key usage is given.
bool keyUsageAllowsSigning(const Asn1* tbs, LogBase& log) {
  if (!hasExtension(tbs, keyUsageOid)) return true;
  std::unique_ptr<Asn1> bits = extensionValue(tbs, keyUsageOid, log);
  // The first content byte of a BIT STRING counts its unused bits, so the flags start at the
  // second.
  if (!isUniversal(bits.get(), AsnTag::bitString) || bits->getLength() < 2) return false;
  // Bit 0 is the highest one, so 0xC0 covers bits 0 and 1. Content 05 A0 gives A0 & C0 = 80 and
  // allows signing; 05 20 gives 0 and does not.
  return (bits->getContent()[1] & 0xC0) != 0;
}

bool extendedKeyUsageAllowsEmail(const Asn1* tbs, LogBase& log) {
  if (!hasExtension(tbs, extendedKeyUsageOid)) return true;
  std::unique_ptr<Asn1> purposes = extensionValue(tbs, extendedKeyUsageOid, log);
  // An undecodable extension leaves purposes null; no purpose is found then and the answer is
  // false.
  for (int i = 0; const Asn1* purpose = child(purposes.get(), i); ++i) {
    if (pkcs7asn::oidEquals(purpose, emailProtectionOid) || pkcs7asn::oidEquals(purpose, anyExtendedKeyUsageOid))
      return true;
  }
  return false;
}

bool subjectHasAddress(const Asn1* subject, const char* address) {
  // A subject is a sequence of sets of type and value pairs, and a set may hold several pairs,
  // hence two loops.
  for (int i = 0; const Asn1* set = child(subject, i); ++i) {
    for (int j = 0; const Asn1* pair = child(set, j); ++j) {
      if (pkcs7asn::oidEquals(child(pair, 0), emailAddressOid) && sameAddress(textOf(child(pair, 1)), address))
        return true;
    }
  }
  return false;
}

bool alternativeNamesHaveAddress(const Asn1* tbs, const char* address, LogBase& log) {
  std::unique_ptr<Asn1> names = extensionValue(tbs, subjectAltNameOid, log);
  for (int i = 0; const Asn1* name = child(names.get(), i); ++i) {
    // Context tag 1 is the mail address kind of a general name. The tag is implicit, so the
    // content is the address text itself.
    if (isContext(name, 1) && sameAddress(textOf(name), address)) return true;
  }
  return false;
}

void currentUtcTime(char out[15]) {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
#ifdef _WIN32
  gmtime_s(&parts, &now);
#else
  gmtime_r(&now, &parts);
#endif
  // Four year digits and five pairs make 14 characters, which with the terminator fill the buffer
  // exactly.
  std::strftime(out, 15, "%Y%m%d%H%M%S", &parts);
}

}  // namespace

void normalizeAsnTime(const char* text, char out[15]) {
  // out stays empty unless the text is exactly 12 or 14 digits and a 'Z'; forms without seconds,
  // with fractions or with a zone offset are not converted.
  out[0] = '\0';
  size_t length = std::strlen(text);
  size_t digits = 0;
  while (digits < length && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 12 && length == 13 && text[12] == 'Z') {
    // Two-digit years 50 to 99 are the 1900s.
    std::memcpy(out, text[0] >= '5' ? "19" : "20", 2);
    // "490101000000Z" becomes "20490101000000", and "500101000000Z" becomes "19500101000000".
    std::memcpy(out + 2, text, 12);
    out[14] = '\0';
  } else if (digits == 14 && length == 15 && text[14] == 'Z') {
    std::memcpy(out, text, 14);
    out[14] = '\0';
  }
}

SignerTrust evaluateSignerTrust(const DataBuffer& certificateDer, const DataBuffer* intermediates, uint32_t count,
                                const char* fromAddress, const char* atTime, LogBase& log) {
  SignerTrust trust;
  std::unique_ptr<Asn1> certificate(decodeDerToAsn(certificateDer.getData(), certificateDer.getSize(), nullptr, log));
  const Asn1* tbs = child(certificate.get(), 0);
  // For a certificate that cannot be read, the result is returned with its initial values.
  if (!isUniversal(tbs, AsnTag::sequence)) return trust;
  // The version in [0] is optional and shifts the fields after it. Counted from the serial number,
  // the validity is 3 further on and the subject 4.
  int serialIndex = isContext(child(tbs, 0), 0) ? 1 : 0;
  char moment[15];
  // A time of any length other than 14 is replaced by the current time; copying 15 bytes takes the
  // terminator along.
  if (atTime != nullptr && std::strlen(atTime) == 14)
    std::memcpy(moment, atTime, 15);
  else
    currentUtcTime(moment);
  trust.withinValidity = withinValidity(child(tbs, serialIndex + 3), moment);
  trust.emailProtection = keyUsageAllowsSigning(tbs, log) && extendedKeyUsageAllowsEmail(tbs, log);
  const char* address = fromAddress != nullptr ? fromAddress : "";
  trust.addressMatches =
      subjectHasAddress(child(tbs, serialIndex + 4), address) || alternativeNamesHaveAddress(tbs, address, log);
  // Works on the DER and the intermediates rather than on the decoded tree, whatever the checks
  // above found.
  trust.chainsToTrustedRoot = CertChainCheck::verifyServerChain(certificateDer, intermediates, count, nullptr,
                                                                ChainUsage::emailProtection, log);
  return trust;
}
