#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

// Base64 (RFC 4648 sections 4 and 5) and base32 (section 6) coding. Callers make one coder per use.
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

    // Read only by the Q-word writer; callers set it directly.
    bool escapeCommas = false;

private:
    int lineLength_ = 76;
};

// A new block of the bytes decoded from base64 text; null for no input. Decoding stops at the first "="
// or NUL; characters outside the alphabet are skipped.
uint8_t* decodeBase64(const char* text, int length, int* outCount);
