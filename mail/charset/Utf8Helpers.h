#pragma once

#include <cstdint>

class DataBuffer;

// True when the 1 to 4 bytes form one well-formed UTF-8 sequence. The
// three-byte forms of U+D800-U+DFFF pass: text from older mail carries them.
bool isValidUtf8Sequence(const uint8_t* bytes, int length);

// Length of the UTF-8 sequence at the head of bytes: the whole sequence when it
// is well formed, 1 when it is not, and the available count when it is cut.
int utf8SequenceLength(const uint8_t* bytes, int available);

// UTF-8 to 32-bit code points, appended lowest byte first (LE) or highest byte
// first (BE). False at the first ill-formed or cut sequence, keeping what was
// appended before it.
bool utf8ToUtf32LE(const DataBuffer& in, DataBuffer& out);
bool utf8ToUtf32BE(const DataBuffer& in, DataBuffer& out);

// 32-bit little-endian code points to UTF-8; a value of 0x200000 or more is
// written as U+FFFD. False only for an input of 1 to 3 bytes.
bool utf32ToUtf8(const DataBuffer& in, DataBuffer& out);

// Decodes the character at the head of bytes (available >= 1) into codePoint:
// returns its length 1 to 4, -1 for an illegal sequence, -2 when the input
// ends inside it. Four-byte sequences give U+10000-U+10FFFF; encoded
// surrogates (ED A0 80 ...) are accepted as in isValidUtf8Sequence.
int decodeUtf8Char(const uint8_t* bytes, int available, uint32_t& codePoint);
