/*
 * Replaces one character throughout, directly in 7-bit text and otherwise through an XString, so
 * that multi-byte sequences stay whole.
 */
#include "mail/core/StringBuffer.h"

#include "mail/core/XString.h"

#include <cstring>

void StringBuffer::replaceCharUtf8(char a, char b) {
  checkAlive();
  if (a == '\0' || std::strchr(data_, a) == nullptr) return;
  if (is7bit(0)) {
    replaceCharSimple(a, b);
    return;
  }
  XString text;
  text.appendUtf8N(data_, length_);
  text.replaceChar(a, b);
  setString(text.getUtf8());
}
