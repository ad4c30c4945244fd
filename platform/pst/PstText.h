#pragma once

#include <string>

#include "platform/pst/PstBytes.h"

// Store files keep text as UTF-16LE without a terminator; callers speak UTF-8.
namespace PstText {

// Invalid UTF-8 becomes U+FFFD rather than being dropped.
PstBytes toUtf16(const std::string& utf8);
// Unpaired surrogates become U+FFFD.
std::string toUtf8(const PstBytes& utf16);

}  // namespace PstText
