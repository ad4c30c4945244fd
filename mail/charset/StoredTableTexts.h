#pragma once

#include "mail/core/StringBuffer.h"

#include <cstddef>

// The stored code-page tables, written by tools/codepages/generate.py. A
// stored text is a letter ("c" compressed, "x" plain) and base64; the large
// multibyte texts come in runs of constants that these functions append in
// order.
void appendStoredText932(StringBuffer& out);
void appendStoredText936(StringBuffer& out);
void appendStoredText949(StringBuffer& out);
void appendStoredText950(StringBuffer& out);
void appendStoredText51932(StringBuffer& out);
void appendStoredText51936(StringBuffer& out);
void appendStoredText51949(StringBuffer& out);
void appendStoredText1361(StringBuffer& out);

// 10001 as changes to the from-Unicode map of 932 (difference format).
extern const char* const storedText10001;

struct SingleByteStoredText {
  int codePage;
  const char* text;
};

// One text per single-byte page, serving both directions; ascending by page.
extern const SingleByteStoredText singleByteStoredTexts[];
extern const size_t singleByteStoredTextCount;
