#pragma once

#include "mail/core/StringBuffer.h"

#include <initializer_list>

// How a header field is written out, by its name (ignoring case), and which output code pages need care.
namespace headerkinds {

// The name equals one of the names, ignoring case.
bool isOneOf(const StringBuffer& name, std::initializer_list<const char*> names);

// Display names encoded, addresses kept raw, a fold after every address.
bool isAddress(const StringBuffer& name);
// One segment, never split at ';'.
bool isUnstructured(const StringBuffer& name);
// Written raw: never encoded or folded.
bool isNeverEncoded(const StringBuffer& name);
// Folded at blanks only.
bool isBlankFold(const StringBuffer& name);
// Content-Type and Content-Disposition.
bool isParameterised(const StringBuffer& name);

// Pages whose text is written as B words.
bool isMultiByte(int codePage);
// ISO-2022-JP and its kin, with and without the ISO-2022-CN range.
bool isIso2022Jp(int codePage);
bool isIso2022(int codePage);

}  // namespace headerkinds

// True when the text holds the bytes "(B" or "$)", the tails of ISO-2022 shift sequences.
bool hasIso2022Markers(const char* bytes, int count);
