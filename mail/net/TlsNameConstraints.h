#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LogBase;

// The DNS and IP subtrees of a CA's name constraints. Subtrees of other name forms are not kept: this
// client proves only DNS names and addresses.
class TlsNameConstraints {
 public:
  // Reads the extension's value; false when it is not well formed.
  bool parse(const uint8_t* bytes, uint32_t length, LogBase& log);
  // True when every name lies inside a permitted subtree of its form, where the form has any, and
  // outside every excluded subtree.
  bool permits(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses) const;

 private:
  bool parseSubtrees(const uint8_t* bytes, uint32_t length, bool permitted, LogBase& log);

  std::vector<std::string> permittedDns_;
  std::vector<std::string> excludedDns_;
  std::vector<std::string> permittedIp_;  // address then mask, 8 or 32 bytes
  std::vector<std::string> excludedIp_;
};
