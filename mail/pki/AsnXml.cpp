/*
 * Converts between DER and the XML form, with a different tree type in each direction.
 * decodeDerToXml decodes into AsnItem nodes, lets them write themselves and frees them. xmlToAsn
 * picks a builder by element name and returns an Asn1 tree, with constructedFromChildren calling
 * it again for each child element. packBits serves the writing side, where a bit string is held as
 * one byte per bit.
 */
#include "mail/pki/AsnXml.h"

#include <cstring>
#include <memory>

#include "mail/core/ClsXml.h"
#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnDecoder.h"
#include "mail/pki/AsnItem.h"
#include "mail/pki/Utf16BeText.h"

namespace {

// A UTCTime this short cannot be a time at all; the current time stands in for it.
constexpr int shortestUtcTime = 5;
constexpr uint32_t bmpStringTag = 30;

void freeNodes(ExtPtrArray* nodes) {
  nodes->removeAllObjects();
  delete nodes;
}

// Returns a new buffer that the caller has to free or pass on.
DataBuffer* decodedContent(ClsXml& cursor, const char* encoding) {
  DataBuffer* bytes = new DataBuffer();
  StringBuffer text;
  cursor.getContentSb(text);
  bytes->appendEncoded(text.getString(), encoding);
  return bytes;
}

// Fills the parent it is given and returns it; a null parent comes straight back as null. Child
// elements that xmlToAsn maps to nothing are left out, so the node can have fewer children than
// the XML element.
Asn1* constructedFromChildren(Asn1* parent, ClsXml& cursor, LogBase& log) {
  if (parent == nullptr) return nullptr;
  int count = cursor.getNumChildren();
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<ClsXml> child(cursor.getChildCursor(i));
    Asn1* node = child ? xmlToAsn(*child, log) : nullptr;
    // A node the parent did not accept still belongs to this loop and is deleted here.
    if (node != nullptr && !parent->appendChild(node)) delete node;
  }
  return parent;
}

Asn1* integerFromXml(ClsXml& cursor) {
  StringBuffer text;
  cursor.getContentSb(text);
  text.trim2();
  DataBuffer bytes;
  bytes.appendEncoded(text.getString(), "hex");
  return Asn1::newUnsignedInteger(bytes.getData(), bytes.getSize());
}

Asn1* bitsFromXml(ClsXml& cursor) {
  std::unique_ptr<DataBuffer> bytes(decodedContent(cursor, "hex"));
  return Asn1::newBitString(bytes->getData(), bytes->getSize());
}

Asn1* octetsFromXml(ClsXml& cursor) {
  std::unique_ptr<DataBuffer> bytes(decodedContent(cursor, "base64"));
  return Asn1::newOctetString(bytes->getData(), bytes->getSize());
}

Asn1* utcTimeFromXml(ClsXml& cursor) {
  if (cursor.getContentSize() < shortestUtcTime) return Asn1::newUtcTimeNow();
  return Asn1::newUtcTime(cursor.getContent());
}

Asn1* contextFromXml(ClsXml& cursor, LogBase& log) {
  uint32_t tagNumber = static_cast<uint32_t>(cursor.getAttrValueInt("tag"));
  // Mirrors what toXmlTagged writes: the value 1 means child elements, anything else a Base64
  // body.
  if (cursor.hasAttrWithValue("constructed", "1"))
    return constructedFromChildren(Asn1::newContextConstructed(tagNumber), cursor, log);
  return Asn1::newContextPrimitive(tagNumber, decodedContent(cursor, "base64"));
}

// The one universal element read back is tag 30; others give null. Its big-endian UTF-16 bytes are
// converted, and the result is a UTF8String node, not a BMPString.
Asn1* bmpStringFromXml(ClsXml& cursor) {
  if (cursor.getAttrValueInt("tag") != static_cast<int>(bmpStringTag)) return nullptr;
  std::unique_ptr<DataBuffer> bytes(decodedContent(cursor, "base64"));
  StringBuffer text;
  appendUtf16BeAsUtf8(bytes->getData(), bytes->getSize(), text);
  return Asn1::newUtf8String(text.getString());
}

}  // namespace

bool decodeDerToXml(const DataBuffer& der, bool stopAfterFirstConstructed, StringBuffer& out,
                    ExtPtrArray* externalParts, LogBase& log, bool verbose) {
  // Cleared before the first check, so a failed call leaves no text from an earlier one.
  out.clear();
  out.expectNumBytes(static_cast<int>(der.getSize()) * 2);
  if (der.getSize() == 0) {
    log.logError("Failed to decode DER -- number of bytes in DER is zero.");
    return false;
  }
  // Neither abort nor outcome is looked at after the call. Nodes kept from before a bad element
  // are still written, so a result of true means that there was something to write, not that the
  // whole input was decoded.
  bool abort = false;
  AsnRunOutcome outcome;
  ExtPtrArray* nodes =
      DecodeAsnConstructed(der.getData(), der.getSize(), 1, stopAfterFirstConstructed, abort, log, verbose, outcome);
  if (nodes == nullptr) return false;
  if (nodes->getSize() == 0) {
    log.logError("DER contains no ASN.1 nodes.");
    freeNodes(nodes);
    return false;
  }
  // Several top-level nodes are put into one sequence element so that the text has a single root;
  // a lone node is its own root.
  bool wrapped = nodes->getSize() > 1;
  if (wrapped) out.append("<sequence>");
  for (int i = 0; i < nodes->getSize(); ++i) static_cast<AsnItem*>(nodes->elementAt(i))->toXml(out, externalParts);
  if (wrapped) out.append("</sequence>");
  // Only after the loop, which reads the nodes. External parts are copies and outlast them.
  freeNodes(nodes);
  return true;
}

// Packs from the highest bit down, and any non-zero input byte counts as 1. Ten set bits give FF
// from the first eight and C0 from the other two.
void packBits(const uint8_t* bits, uint32_t count, DataBuffer& out) {
  out.clear();
  uint8_t byte = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (bits[i] != 0) byte = static_cast<uint8_t>(byte | 0x80 >> (i % 8));
    if (i % 8 == 7) {
      out.appendChar(byte);
      byte = 0;
    }
  }
  // Writes out the unfinished last byte, its low bits zero. A multiple of eight has nothing left
  // over, and a count of 0 leaves the buffer empty.
  if (count % 8 != 0) out.appendChar(byte);
}

// The caller owns the result. Null means that the element name is not listed or that the builder
// made no node.
Asn1* xmlToAsn(ClsXml& cursor, LogBase& log) {
  if (cursor.tagEquals("sequence")) return constructedFromChildren(Asn1::newSequence(), cursor, log);
  if (cursor.tagEquals("set")) return constructedFromChildren(Asn1::newSet(), cursor, log);
  if (cursor.tagEquals("null")) return Asn1::newNull();
  if (cursor.tagEquals("bool")) return Asn1::newBoolean(cursor.getContentInt() != 0);
  if (cursor.tagEquals("int")) return integerFromXml(cursor);
  if (cursor.tagEquals("bits")) return bitsFromXml(cursor);
  if (cursor.tagEquals("octets")) return octetsFromXml(cursor);
  if (cursor.tagEquals("oid")) return Asn1::newOid(cursor.getContent());
  if (cursor.tagEquals("ia5")) return Asn1::newIa5String(cursor.getContent());
  if (cursor.tagEquals("t61")) return Asn1::newT61String(cursor.getContent());
  if (cursor.tagEquals("printable")) return Asn1::newPrintableString(cursor.getContent());
  if (cursor.tagEquals("utf8")) return Asn1::newUtf8String(cursor.getContent());
  if (cursor.tagEquals("utctime")) return utcTimeFromXml(cursor);
  if (cursor.tagEquals("contextSpecific")) return contextFromXml(cursor, log);
  if (cursor.tagEquals("universal")) return bmpStringFromXml(cursor);
  return nullptr;
}
