#pragma once

#include <cstdint>
#include <vector>

#include "mail/net/SystemSockets.h"

class LogBase;

// getaddrinfo for a host and a port, with its failure explained in the log.
bool getAddrInfo(const char* hostname, int port, const AddressInfoRequest& request,
                 std::vector<AddressInfoEntry>& entries, LogBase& log);
void logAddrInfoList(const std::vector<AddressInfoEntry>& entries, LogBase& log);
// The entry to connect to: the first IPv4 stream entry, else the first IPv6 stream entry, else the first.
const AddressInfoEntry* chooseAddressEntry(const std::vector<AddressInfoEntry>& entries);
// The request for a host: a numeric IPv4 or IPv6 text gets its family and no name lookup.
AddressInfoRequest addressRequestFor(const char* host, bool& numericIpv4, bool& numericIpv6);
