/*
 * Looks up the addresses of a host and picks the one to connect to. addressRequestFor prepares the
 * request, getAddrInfo runs it and fills the entries, and chooseAddressEntry selects one. Nothing
 * is kept here between the calls.
 */
#include "mail/net/AddressInfo.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/AddressText.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketStartup.h"

bool getAddrInfo(const char* hostname, int port, const AddressInfoRequest& request,
                 std::vector<AddressInfoEntry>& entries, LogBase& log) {
  SocketStartup& startup = SocketStartup::current();
  if (!startup.startupWSA(log)) return false;
  if (!startup.addressInfoAvailable()) {
    log.logError("No getaddrinfo function.");
    return false;
  }
  // The port goes over as decimal text, which fits the lookupNumericService flag that
  // addressRequestFor sets.
  StringBuffer portText;
  portText.appendInt(port);
  int code = SystemSockets::current().getAddressInfo(hostname, portText.getString(), request, entries);
  if (code == 0) return true;
  log.logError("Failed to get host address info. (3)");
  logSocketError(code, log);
  log.logData("hostOrIpAddr", hostname);
  log.logDataLong("port", port);
  log.logInfo("Versions of Windows earlier than Windows XP are limited to handling IPv4 only");
  log.logInfo(
      "On Windows Server 2003 and Windows XP, IPv6 addresses are returned only if IPv6 is installed on "
      "the local computer.");
  return false;
}

void logAddrInfoList(const std::vector<AddressInfoEntry>& entries, LogBase& log) {
  LogContextScope list(log, "AddrInfoList", true);
  for (const AddressInfoEntry& entry : entries) {
    LogContextScope item(log, "AddrInfo", true);
    log.logDataLong("ai_flags", entry.flags);
    log.logDataLong("ai_family", entry.family);
    log.logDataLong("ai_socktype", entry.socketType);
    log.logDataLong("ai_protocol", entry.protocol);
    log.logDataLong("ai_addrlen", entry.addressLength);
    log.logData("ai_canonname", entry.hasCanonicalName ? entry.canonicalName.c_str() : "(NULL)");
  }
}

// The outer loop runs over families, so list order counts only within one: IPv6 stream, IPv4
// datagram, IPv4 stream gives the third entry. The result points into the vector and is valid only
// while that is unchanged.
const AddressInfoEntry* chooseAddressEntry(const std::vector<AddressInfoEntry>& entries) {
  for (int family : {addressFamilyIpv4, addressFamilyIpv6}) {
    for (const AddressInfoEntry& entry : entries) {
      if (entry.family == family && entry.socketType == socketTypeStream) return &entry;
    }
  }
  return entries.empty() ? nullptr : &entries.front();
}

// Both flags are set on every call and at most one is true. The parsed bytes are thrown away; only
// the family matters. A null host parses as neither, so like a name it leaves the request's family
// at its default.
AddressInfoRequest addressRequestFor(const char* host, bool& numericIpv4, bool& numericIpv6) {
  AddressInfoRequest request;
  request.flags = lookupNumericService;
  request.socketType = socketTypeStream;
  uint8_t bytes[16];
  numericIpv4 = textToAddress(addressFamilyIpv4, host, bytes);
  numericIpv6 = !numericIpv4 && textToAddress(addressFamilyIpv6, host, bytes);
  if (numericIpv4 || numericIpv6) {
    request.family = numericIpv4 ? addressFamilyIpv4 : addressFamilyIpv6;
    request.flags |= lookupNumericHost;
  }
  return request;
}
