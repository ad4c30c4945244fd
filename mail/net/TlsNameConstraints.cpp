/*
 * Reads a name constraints extension and tests names against it. parse opens the outer sequence
 * and hands each part to parseSubtrees, which sorts the bases into four lists by form and by
 * permitted or excluded; permits then runs the same test over both forms. Lists are filled while
 * reading, so a failed parse can leave some entries behind, and only an object whose parse
 * returned true should be asked.
 */
#include "mail/net/TlsNameConstraints.h"

#include "mail/net/TlsDerReader.h"

namespace {

// These are context-specific tags: the two parts are constructed [0] and [1], the name forms
// primitive [2] and [7].
constexpr uint8_t tagPermitted = 0xA0;
constexpr uint8_t tagExcluded = 0xA1;
constexpr uint8_t tagDnsName = 0x82;
constexpr uint8_t tagIpAddress = 0x87;

std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The size test comes first because the subtraction would wrap for a text shorter than the tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "example.com" holds the name itself and every name below it; ".example.com" only the names below.
bool dnsWithin(const std::string& name, const std::string& subtree) {
  std::string host = lowered(name);
  std::string base = lowered(subtree);
  // An empty base holds every name, so as an excluded subtree it refuses them all.
  if (base.empty()) return true;
  if (base[0] == '.') return host.size() > base.size() && endsWith(host, base);
  return host == base || endsWith(host, "." + base);
}

bool ipWithin(const std::string& address, const std::string& subtree) {
  // The subtree is an address and a mask of equal size, so an IPv4 address never falls in an IPv6
  // subtree.
  if (subtree.size() != 2 * address.size()) return false;
  for (size_t i = 0; i < address.size(); ++i) {
    uint8_t mask = uint8_t(subtree[address.size() + i]);
    if ((uint8_t(address[i]) & mask) != (uint8_t(subtree[i]) & mask)) return false;
  }
  return true;
}

// One refused name refuses the whole list, and an exclusion wins over a permitted subtree. An
// empty list of names passes.
template <class Within>
bool allowed(const std::vector<std::string>& names, const std::vector<std::string>& permitted,
             const std::vector<std::string>& excluded, Within within) {
  for (const std::string& name : names) {
    bool inside = permitted.empty();
    for (const std::string& subtree : permitted) inside = inside || within(name, subtree);
    if (!inside) return false;
    for (const std::string& subtree : excluded) {
      if (within(name, subtree)) return false;
    }
  }
  return true;
}

}  // namespace

bool TlsNameConstraints::parse(const uint8_t* bytes, uint32_t length, LogBase& log) {
  TlsDerReader wrapper(bytes, length, log);
  TlsDerReader::Element sequence;
  // Bytes left after the sequence make the value malformed.
  if (!wrapper.expect(TlsDerReader::tagSequence, sequence) || !wrapper.atEnd()) return false;
  TlsDerReader parts(sequence.content, sequence.length, log);
  TlsDerReader::Element subtrees;
  while (!parts.atEnd()) {
    if (!parts.next(subtrees) || (subtrees.tag != tagPermitted && subtrees.tag != tagExcluded) ||
        !parseSubtrees(subtrees.content, subtrees.length, subtrees.tag == tagPermitted, log))
      return false;
  }
  return true;
}

bool TlsNameConstraints::parseSubtrees(const uint8_t* bytes, uint32_t length, bool permitted, LogBase& log) {
  TlsDerReader reader(bytes, length, log);
  while (!reader.atEnd()) {
    TlsDerReader::Element subtree;
    TlsDerReader::Element base;
    if (!reader.expect(TlsDerReader::tagSequence, subtree)) return false;
    TlsDerReader parts(subtree.content, subtree.length, log);
    if (!parts.next(base)) return false;
    std::string value(reinterpret_cast<const char*>(base.content), base.length);
    if (base.tag == tagDnsName) {
      (permitted ? permittedDns_ : excludedDns_).push_back(value);
    } else if (base.tag == tagIpAddress) {
      // Four bytes of address and four of mask, or sixteen of each; ipWithin splits the value in
      // the middle.
      if (value.size() != 8 && value.size() != 32) return false;
      (permitted ? permittedIp_ : excludedIp_).push_back(value);
    }
  }
  return true;
}

bool TlsNameConstraints::permits(const std::vector<std::string>& dnsNames,
                                 const std::vector<std::string>& ipAddresses) const {
  return allowed(dnsNames, permittedDns_, excludedDns_, dnsWithin) &&
         allowed(ipAddresses, permittedIp_, excludedIp_, ipWithin);
}
