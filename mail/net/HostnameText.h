#pragma once

#include "mail/core/StringBuffer.h"

// The host part of what a caller gave as a host: a leading "http://" or "https://", a path and a port are
// taken off and white space trimmed. The name itself is never changed.
void hostnameForLookup(const char* given, StringBuffer& out);

// True when the system's IPv4 parser takes the text (its answer for 255.255.255.255 counts as no address).
bool isDottedIpv4(const char* text);
