#pragma once

#include <cstdint>
#include <string>

class Asn1;
class DataBuffer;

// Whether two X.500 names (RDNSequences) are the same name: RDN by RDN in order, each RDN the same set
// of attribute types and values. A value of one of the directory string types (PrintableString,
// TeletexString, UniversalString, UTF8String, BMPString) is compared by its characters, whichever of
// those types holds them, without regard to case, to spaces at either end or to the length of a run of
// white space inside; any other value by its type and bytes. A name that does not decode equals only
// the same bytes.
bool sameDistinguishedName(const uint8_t* a, uint32_t aLength, const uint8_t* b, uint32_t bLength);
bool sameDistinguishedName(const DataBuffer& a, const DataBuffer& b);

// The UTF-8 text of a directory string value; false for another type or bytes that are no text of
// the type.
bool directoryStringText(const Asn1& value, std::string& utf8);
