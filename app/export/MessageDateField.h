#pragma once

#include <string>

struct ZuradidSysTime;

// Reads the Date field of a message's header (folded lines joined); false
// when the header has none or it is no date.
bool ReadMessageDate(const std::string& message, ZuradidSysTime& date);
