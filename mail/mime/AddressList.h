#pragma once

#include "mail/core/ExtPtrArray.h"

class LogBase;

// Splits a To, Cc or From value at its unquoted commas and appends one entry per address found: the
// Rfc822Address itself (asObjects) or a StringBuffer of its address text. With noDuplicates an address
// already in the output (ignoring case) is not appended again. Returns the number of addresses found,
// duplicates included; 0 for a null text.
int parseAddressList(const char* text, bool asObjects, ExtPtrArray& out, bool noDuplicates, LogBase& log);
