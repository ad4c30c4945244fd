#pragma once

#include "mail/core/StringBuffer.h"

// Base of the objects parsed from free header text.
class Rfc822ParseHelp {
 public:
  Rfc822ParseHelp() = default;
  ~Rfc822ParseHelp() = default;
};

// Joins folded header lines: CR and LF are dropped, and a TAB directly after a LF becomes a space.
void unfoldHeaderText(StringBuffer& text);
