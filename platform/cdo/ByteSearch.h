#pragma once
#include <cstddef>

// The runtime's byte searches, sixteen bytes at a time where the processor
// has the instructions for it. Under Wine the runtime's memchr, strlen and
// strstr look at one byte at a time, and parsing a message is mostly such
// searches; the server's calls of them come here (-Wl,--wrap).
class ByteSearch {
 public:
  // As memchr: the first of byte in [bytes, bytes + count); never reads
  // past the count.
  static const void* FindByte(const void* bytes, int byte, size_t count);
  // As strlen.
  static size_t TextLength(const char* text);
  // As strstr.
  static const char* FindPattern(const char* text, const char* pattern);
};
