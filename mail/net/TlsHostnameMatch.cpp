/*
 * Decides whether a certificate speaks for a host. The host is first tried as an address, and that
 * choice is final: addresses are compared as raw bytes with the IP entries, names as lowered text
 * with the DNS entries. The common name is a fallback for certificates that list neither.
 */
#include "mail/net/TlsHostnameMatch.h"

#include <string>

#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/net/AddressText.h"
#include "mail/net/PublicSuffixes.h"
#include "mail/net/SystemSockets.h"
#include "mail/net/TlsCertificateFields.h"
#include "mail/pki/ZuradidX509.h"

namespace {

// Only ASCII letters change, whatever the locale. One trailing dot goes, so "Example.com." equals
// "example.com".
std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

bool namePatternMatches(const std::string& pattern, const std::string& host) {
  std::string wanted = lowered(pattern);
  std::string name = lowered(host);
  // A NUL would end the name early for anyone reading it as C text.
  if (wanted.empty() || name.empty() || wanted.find('\0') != std::string::npos) return false;
  if (wanted.compare(0, 2, "*.") != 0) return wanted == name;
  // The wildcard covers exactly one label, and never every name of a registry.
  std::string suffix = wanted.substr(1);
  size_t firstDot = name.find('.');
  return firstDot != std::string::npos && firstDot > 0 && name.substr(firstDot) == suffix &&
         !PublicSuffixes::isPublicSuffix(suffix.substr(1));
}

// The result is 4 or 16 binary bytes, so different spellings of one address, such as "::1" and
// "0:0:0:0:0:0:0:1", compare equal.
bool addressOf(const char* host, std::string& out) {
  uint8_t bytes[16];
  if (textToAddress(addressFamilyIpv4, host, bytes)) {
    out.assign(reinterpret_cast<const char*>(bytes), 4);
    return true;
  }
  if (textToAddress(addressFamilyIpv6, host, bytes)) {
    out.assign(reinterpret_cast<const char*>(bytes), 16);
    return true;
  }
  return false;
}

bool commonNameMatches(const TlsCertificateFields& certificate, const std::string& host, LogBase& log) {
  ZuradidX509 x509;
  XString commonName;
  if (!x509.loadDer(certificate.der, log, false) || !x509.getSubjectCN(commonName, log)) return false;
  const StringBuffer* text = commonName.getUtf8Sb();
  // Built with its size, so that a NUL inside the name survives for namePatternMatches to refuse.
  std::string name(text->getString(), text->getSize());
  // A common name is matched whole, never as a pattern.
  return name.find('*') == std::string::npos && namePatternMatches(name, host);
}

}  // namespace

bool tlsCertificateNamesHost(const TlsCertificateFields& certificate, const char* host, LogBase& log) {
  std::string address;
  if (addressOf(host, address)) {
    for (const std::string& entry : certificate.ipAddresses) {
      if (entry == address) return true;
    }
    // An address never falls through to the DNS entries or the common name.
    return false;
  }
  for (const std::string& entry : certificate.dnsNames) {
    if (namePatternMatches(entry, host)) return true;
  }
  return certificate.dnsNames.empty() && certificate.ipAddresses.empty() && commonNameMatches(certificate, host, log);
}
