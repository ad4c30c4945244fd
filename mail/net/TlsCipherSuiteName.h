#pragma once

#include <cstdint>
#include <string>

// The name a log gives a cipher suite, followed by CR LF; a suite without a name is written as its two
// code bytes in hex.
std::string tlsCipherSuiteName(uint16_t code);
