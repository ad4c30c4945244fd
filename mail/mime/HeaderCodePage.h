#pragma once

#include "mail/core/StringBuffer.h"

class LogBase;

// The text of the message a header came with, where a charset may be named: the text the header was
// read from and, when that holds the header alone, the body read apart from it. Neither holds a zero
// byte; an absent stretch is null.
struct HeaderMessageText {
  const char* text = nullptr;
  const char* textEnd = nullptr;
  const char* body = nullptr;
  const char* bodyEnd = nullptr;
};

// The code page of an 8-bit header: named by a charset in the header or, failing that, in the rest of
// the message, provided the header's bytes convert from it; else UTF-8 when the bytes look like it;
// else the ANSI code page or a Latin page the bytes convert from; 0 when none fits.
int detectHeaderCodePage(const StringBuffer& header, const HeaderMessageText& message, LogBase& log, bool verbose);
