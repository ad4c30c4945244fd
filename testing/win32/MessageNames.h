#pragma once

#include <string>

namespace wintest {

// The name of a window message for reports: "WM_SIZE" for the common ones,
// "WM_USER+0x2" or "WM_APP+0x10" in the private ranges, the number in hex
// otherwise.
std::string messageName(unsigned message);

}  // namespace wintest
