#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

// URL form-encoding: letters and digits stay, a space becomes "+", every other byte "%XX".
bool urlEncode(const DataBuffer& bytes, StringBuffer& out);
bool urlEncodeBytes(const void* bytes, uint32_t count, StringBuffer& out);

// Appends the decoded bytes of the text. Never fails on input: bad digits decode by the same arithmetic
// as good ones, and an escape cut off by the end of the text ends the decoding.
bool urlDecode(const StringBuffer& text, DataBuffer& out);
bool urlDecodeInPlace(StringBuffer& text);
