#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

// Text forms of IPv4 and IPv6 addresses (address bytes in network order). Families other than IPv4 and
// IPv6 give false.
bool addressToText(int family, const uint8_t* address, StringBuffer& out);
// Strict parsing: dotted decimal for IPv4, the RFC 4291 forms for IPv6; out holds 4 or 16 bytes.
bool textToAddress(int family, const char* text, uint8_t* out);
