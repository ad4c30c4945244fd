#pragma once

#include "mail/core/MkObject.h"

#include <cstdint>

class XString;

// The string of the mail library's public surface. Plain 8-bit text is in the
// process's ANSI code page. Returned pointers stay valid until the next call
// that changes or converts the text; the caller never frees them.
class MkString : public MkObject {
 public:
  MkString();
  ~MkString() override;

  void setStringU(const uint16_t* text);
  // Appends ANSI text without passing the text already held through ANSI.
  void append(const char* text);
  void clear();
  const char* getString();
  const char* getAnsi();
  const char* getUtf8();
  const uint16_t* getStringU();
  // The text itself, for the other facades.
  XString* getImpl() { return text_; }

 private:
  XString* text_;
};
