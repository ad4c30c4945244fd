#pragma once

#include "mail/core/StringBuffer.h"

#include <cstddef>

// One accepted charset name (ASCII, lower case, '_' written as '-') and the
// code page it stands for.
struct CharsetNameEntry {
  const char* name;
  int codePage;
};

// A code page the names know, with its canonical name (null when it has none).
struct CodePageNameEntry {
  int codePage;
  const char* canonicalName;
};

extern const CharsetNameEntry charsetNameTable[];
extern const size_t charsetNameTableSize;
extern const CodePageNameEntry codePageNameTable[];
extern const size_t codePageNameTableSize;

// Empties out, then writes the canonical name of the code page; false when it
// has none.
bool codePageToCharsetName(int codePage, StringBuffer& out);

// The code page of a charset name after trimming, lower-casing and reading '_'
// as '-'; "ansi" is the system's ANSI code page. 0 when the name is unknown.
int charsetNameToCodePage(const char* name);

bool isKnownCharsetName(const char* name);
