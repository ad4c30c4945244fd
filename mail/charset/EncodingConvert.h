#pragma once

#include <cstdint>

class HashConvert;
class UnicodeLookup;

// Converts text between code pages. This part holds the code-page tables: the
// decoding of a stored table and the process-wide slots that keep each table
// once it is built.
class EncodingConvert {
public:
    EncodingConvert() = default;
    virtual ~EncodingConvert() = default;

    // Decodes one stored table text into map; direction 0 is to Unicode (the
    // page's bytes as keys), any other value from Unicode. A text that does
    // not decode leaves map unchanged.
    static void decodeStoredTable(const char *text, HashConvert &map, uint8_t direction);
    // The records of the delta format (the bytes after the two letters).
    static void parseDeltaTable(const uint8_t *bytes, uint32_t length, HashConvert &map, uint8_t direction);
    // Removals and replacements of the difference format, applied to a
    // from-Unicode map.
    static void parseDifferenceTable(const uint8_t *bytes, uint32_t length, HashConvert &map);
    // Entries 1-255 of lookup from a to-Unicode map of single bytes.
    static void fillSingleByteTable(const HashConvert &map, UnicodeLookup &lookup);

    // Builds the page's table for the direction on first request and keeps it
    // for the life of the process; nothing for a page without tables. Safe to
    // call from several threads: each table is built once.
    static void loadToUnicodeTable(int codePage);
    static void loadFromUnicodeTable(int codePage);

    // The built tables; null until loaded, and for pages without them. The
    // to-Unicode table of a single-byte page is a lookup, of a multibyte page
    // a map.
    static const UnicodeLookup *toUnicodeLookup(int codePage);
    static const HashConvert *toUnicodeMap(int codePage);
    static const HashConvert *fromUnicodeMap(int codePage);
};
