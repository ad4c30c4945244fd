#pragma once

#include "mail/core/StringBuffer.h"

class LogBase;

// The code page of an 8-bit header: named by a charset in the header or, failing that, in the rest of
// the message, provided the header's bytes convert from it; else UTF-8 when the bytes look like it;
// else the ANSI code page or a Latin page the bytes convert from; 0 when none fits.
int detectHeaderCodePage(const StringBuffer& header, const char* message, LogBase& log, bool verbose);
