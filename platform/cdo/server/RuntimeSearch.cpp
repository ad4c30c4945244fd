#include "platform/cdo/ByteSearch.h"

// The linker sends the server's calls of the runtime's byte searches here
// (-Wl,--wrap).
extern "C" {
void* __wrap_memchr(const void* bytes, int byte, size_t count) {
  return const_cast<void*>(ByteSearch::FindByte(bytes, byte, count));
}
size_t __wrap_strlen(const char* text) { return ByteSearch::TextLength(text); }
char* __wrap_strstr(const char* text, const char* pattern) {
  return const_cast<char*>(ByteSearch::FindPattern(text, pattern));
}
}
