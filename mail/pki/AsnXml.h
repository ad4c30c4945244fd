#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"

class Asn1;
class ClsXml;
class LogBase;

// The XML form of ASN.1 that certificate, name and PKCS #7 readers navigate with paths. Every text written
// into it is escaped, so no field value can add elements of its own.

// Replaces the output with the XML form of the DER. Two or more top-level elements are wrapped in one
// <sequence>. With a list, OCTET STRINGs longer than 256 bytes move to it and are written as an index.
bool decodeDerToXml(const DataBuffer& der, bool stopAfterFirstConstructed, StringBuffer& out,
                    ExtPtrArray* externalParts, LogBase& log, bool verbose);

// Replaces the output with the bits (one byte of 0 or 1 each), packed first bit highest.
void packBits(const uint8_t* bits, uint32_t count, DataBuffer& out);

// The element at the cursor as a new tree (the caller's), or null for an element the form cannot give
// back. A BMPString comes back as a UTF8String.
Asn1* xmlToAsn(ClsXml& cursor, LogBase& log);
