#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

class LogBase;
class Output;
class ProgressMonitor;

// Base64 (RFC 4648 sections 4 and 5) and base32 (section 6) coding, quoted-printable (RFC 2045) and the
// encoded words of header values (RFC 2047). Callers make one coder per use.
// Blocks handed out come from std::malloc and are the caller's to free.
class ContentCoding {
 public:
  ContentCoding() = default;
  virtual ~ContentCoding() = default;

  int getLineLength() const { return lineLength_; }
  // Never less than 10.
  void setLineLength(int length);

  // A capacity estimate for the encoded form of byteCount bytes at the given line length.
  static int computeEncodedSize(int byteCount, int lineLength);

  // Base64 with CR LF line breaks at the line length, always ending in CR LF; nothing for no input.
  bool encodeBase64(const void* data, int count, StringBuffer& out) const;
  // The same text as encodeBase64, written into a sink 256 characters at a time; false as soon as a
  // write fails.
  bool encodeBase64ToOutput(const void* data, int count, Output& out, ProgressMonitor* monitor, LogBase& log) const;
  static bool encodeBase64NoCrLf(const void* data, int count, StringBuffer& out);
  // The URL-safe alphabet, still padded.
  static bool encodeBase64Url(const void* data, int count, StringBuffer& out);
  static bool encodeBase64Alphabet(const void* data, int count, const char* alphabet, StringBuffer& out);
  // A new NUL-terminated block of base64 without line breaks; null for no input.
  char* encodeBase64Block(const void* data, int count, int* outLength) const;

  // As decodeBase64; success is false only when outCount is missing or memory runs out.
  static uint8_t* decodeBase64Checked(const char* text, int length, int* outCount, bool* success);
  // Replaces out's content by the decoded bytes; false only when memory runs out.
  static bool decodeBase64ToDb(const char* text, int length, DataBuffer& out);
  // Appends the bytes decoded from the NUL-terminated text.
  static bool decodeBase64ToSb(StringBuffer& out, const char* text);

  static bool encodeBase32(const void* data, int count, StringBuffer& out);
  static bool decodeBase32(const char* text, int length, DataBuffer& out);

  // Quoted-printable in lines of at most the line length, soft breaks
  // included; false when the output could not take it all.
  bool encodeQp(const void* data, int count, StringBuffer& out) const;
  // A new block of the decoded bytes; null for no input. Line ends come out as CR LF.
  static uint8_t* decodeQp(const char* text, int length, int* outCount);
  // Replaces out's content; false, out unchanged, when there is nothing to decode.
  static bool decodeQpToDb(const char* text, int length, DataBuffer& out);
  // The Q encoding of RFC 2047 as a new NUL-terminated block: safe inside a display name (letters, digits
  // and "!*+-/" kept, so "," and every other special escaped), or plain.
  static char* encodeQBlock(const void* data, int count, int* outCount);
  static char* encodeQBlockPlain(const void* data, int count, int* outCount);

  // Encoded words of the bytes, which are text in the named charset. A word that would be longer than
  // 75 characters is cut, between characters, into several joined by CR LF TAB.
  static bool encodeBWord(const void* data, int count, const char* charset, StringBuffer& out);
  bool encodeQWord(const void* data, int count, const char* charset, StringBuffer& out) const;
  // One word, B or Q by charset; a value that already holds words is appended as it is.
  bool encodeRfc2047(const void* data, int count, const char* charset, StringBuffer& out) const;
  // The value cut before spaces into words, when it needs encoding; code page 0 is UTF-8.
  bool encodeBWords(const void* data, int count, int codePage, const char* charset, StringBuffer& out) const;
  bool encodeQWords(const void* data, int count, int codePage, const char* charset, StringBuffer& out) const;

  // The value with every encoded word decoded: to UTF-8 in place (tagging the buffer as UTF-8), to the
  // words' own bytes, or to UTF-8 with every "," that a word held written "_COMMA_".
  static void decodeEncodedWordsToUtf8(StringBuffer& value);
  static void decodeEncodedWordsRaw(const StringBuffer& value, DataBuffer& out);
  static void decodeEncodedWordsCommaSafe(StringBuffer& value, bool& commasEscaped);

  // Read only by the Q-word writer; callers set it directly.
  bool escapeCommas = false;

 private:
  int lineLength_ = 76;
};

// A new NUL-terminated block of the bytes of RFC 2047's Q encoding; null for no input. A length of 0 or
// less reads up to the NUL. outCount may be null.
uint8_t* decodeQ(const char* text, int length, int* outCount);

// A new block of the bytes decoded from base64 text; null for no input. Decoding stops at the first "="
// or NUL; characters outside the alphabet are skipped.
uint8_t* decodeBase64(const char* text, int length, int* outCount);
