/*
 * Reduces a caller's host text to the bare name and recognises numeric IPv4 text.
 */
#include "mail/net/HostnameText.h"

#include <cstdint>

#include "mail/net/SystemSockets.h"

void hostnameForLookup(const char* given, StringBuffer& out) {
  out.setString(given);
  out.replaceFirstOccurance("http://", "");
  out.replaceFirstOccurance("https://", "");
  out.chopAtChar('/');
  out.chopAtChar(':');
  out.trim2();
}

bool isDottedIpv4(const char* text) {
  uint32_t address = 0;
  return text != nullptr && SystemSockets::current().parseIpv4(text, address);
}
