#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

// Appends BMPString bytes (UTF-16 big-endian) to the text as UTF-8; an odd last byte is dropped.
void appendUtf16BeAsUtf8(const uint8_t* bytes, uint32_t count, StringBuffer& out);
