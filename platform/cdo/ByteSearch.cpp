/*
 * Finds bytes, text lengths and patterns, the first two 16 bytes at a time where SSE2 is compiled
 * in and byte by byte otherwise. FindPattern builds on the other two: TextLength bounds the search
 * and FindByte jumps between places where the first byte matches.
 */
#include "platform/cdo/ByteSearch.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const void* ByteSearch::FindByte(const void* bytes, int byte, size_t count) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  const auto wanted = static_cast<unsigned char>(byte);
#if defined(__SSE2__)
  const __m128i pattern = _mm_set1_epi8(static_cast<char>(wanted));
  for (; count >= 16; at += 16, count -= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(block, pattern));
    // Bit n of the mask stands for byte n, so the lowest set bit is the first match.
    if (found != 0) return at + __builtin_ctz(found);
  }
#endif
  // Takes the tail of under 16 bytes, or the whole range without SSE2.
  for (; count > 0; ++at, --count) {
    if (*at == wanted) return at;
  }
  return nullptr;
}

// Reads whole aligned blocks, which never cross into a page the text does
// not reach; the bytes of the first block before the text are masked off.
size_t ByteSearch::TextLength(const char* text) {
#if defined(__SSE2__)
  const uintptr_t start = reinterpret_cast<uintptr_t>(text);
  const char* block = reinterpret_cast<const char*>(start & ~uintptr_t{15});
  const __m128i zero = _mm_setzero_si128();
  int found = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(block)), zero));
  // With the text 5 bytes into its block and the NUL at byte 8, bit 8 moves to bit 3, which is the
  // length.
  found >>= start & 15;
  if (found != 0) return static_cast<size_t>(__builtin_ctz(found));
  for (;;) {
    block += 16;
    found = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(block)), zero));
    if (found != 0) return static_cast<size_t>(block + __builtin_ctz(found) - text);
  }
#else
  const char* end = text;
  while (*end != '\0') ++end;
  return static_cast<size_t>(end - text);
#endif
}

const char* ByteSearch::FindPattern(const char* text, const char* pattern) {
  if (*pattern == '\0') return text;
  const size_t patternLength = TextLength(pattern);
  const char* const end = text + TextLength(text);
  for (const char* at = text; static_cast<size_t>(end - at) >= patternLength; ++at) {
    // Only starts where the whole pattern still fits are searched: 5 bytes of text and a pattern
    // of 2 leave 4. The loop condition keeps this subtraction from wrapping.
    at = static_cast<const char*>(FindByte(at, *pattern, static_cast<size_t>(end - at) - patternLength + 1));
    if (at == nullptr) return nullptr;
    if (std::memcmp(at, pattern, patternLength) == 0) return at;
  }
  return nullptr;
}
