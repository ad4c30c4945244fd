#pragma once

#include <cstdint>

#include <tommath.h>

#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/pki/AsnTags.h"

class LogBase;

// One node of an ASN.1 tree whose content stays raw bytes, as read from BER and written as DER. A
// primitive node keeps a content of up to 4 bytes inside itself and a longer one in a buffer of its own;
// a constructed node owns its children, or holds the undecoded bytes of its content instead.
class Asn1 : public ZuradidObject {
 public:
  Asn1() = default;
  Asn1(const Asn1&) = delete;
  Asn1& operator=(const Asn1&) = delete;
  ~Asn1() override;

  // Frees content, children and raw content and resets the node to an empty universal primitive.
  void clear();

  uint8_t getTagClass() const { return tagClass_; }
  bool isPrimitive() const { return primitive_; }
  bool isIndefinite() const { return indefinite_; }
  uint32_t getTagNumber() const { return tagNumber_; }
  // The content length of a primitive node.
  uint32_t getLength() const { return length_; }
  // The content of a primitive node; null when it is empty.
  const uint8_t* getContent() const;
  // The undecoded content of a constructed node read without descending into it; null when none.
  const DataBuffer* getRawContent() const { return rawContent_; }
  bool hasChildList() const { return children_ != nullptr; }
  int getNumChildren() const { return children_ != nullptr ? children_->getSize() : 0; }
  Asn1* getChild(int index) const;

  // Setting up a node, for decoders and builders.
  void setIdentifier(uint8_t tagClass, bool primitive, uint32_t tagNumber);
  void setIndefinite(bool indefinite) { indefinite_ = indefinite; }
  // Copies the content of a primitive node; false, with the node emptied, when memory runs out.
  bool setContent(const uint8_t* bytes, uint32_t length);
  // Takes the buffer over as the content of a primitive node (a short content is copied into the node
  // and the buffer deleted); null leaves the node empty.
  void takeContent(DataBuffer* buffer);
  bool setRawContent(const uint8_t* bytes, uint32_t length);
  // Gives a constructed node an empty child list unless it has one.
  bool ensureChildList();
  // Takes the node over; false, leaving it the caller's, for a primitive parent, a parent without a
  // child list, a null node or a list that cannot grow.
  bool appendChild(Asn1* node);

  bool isSequence() const { return tagNumber_ == AsnTag::sequence; }
  bool isOid() const { return tagNumber_ == AsnTag::objectIdentifier; }

  // Replaces the text with the dotted arcs of an OBJECT IDENTIFIER; false for other nodes and for
  // contents that are no valid identifier.
  bool getOidText(StringBuffer& text) const;
  // Appends the content without the leading zero byte that keeps a positive INTEGER positive.
  bool getUnsignedContent(DataBuffer& out) const;
  // Reads the content as an unsigned big-endian number; false when it is empty.
  bool getMpInt(mp_int* value) const;

  // Builders; each returns a new node (the caller's) or null. Builders of universal nodes unless said.
  static Asn1* newBoolean(bool value);
  static Asn1* newInteger(int32_t value);
  // A 0x00 byte is put in front when the first byte has bit 7 set; null for no bytes.
  static Asn1* newUnsignedInteger(const uint8_t* bytes, uint32_t count);
  static Asn1* newOctetString(const uint8_t* bytes, uint32_t count);
  // No unused bits.
  static Asn1* newBitString(const uint8_t* bytes, uint32_t count);
  // Dotted decimal arcs; null for a text that is no object identifier or whose encoding would reach
  // 512 bytes.
  static Asn1* newOid(const char* text);
  static Asn1* newNull();
  static Asn1* newSequence();
  static Asn1* newSet();
  static Asn1* newContextConstructed(uint32_t tagNumber);
  // Takes the buffer over (null for an empty content).
  static Asn1* newContextPrimitive(uint32_t tagNumber, DataBuffer* content);
  // The bytes of the text, unconverted; a null text gives an empty content.
  static Asn1* newIa5String(const char* text);
  static Asn1* newT61String(const char* text);
  static Asn1* newPrintableString(const char* text);
  static Asn1* newUtf8String(const char* text);
  // Null for a text that is no UTCTime: YYMMDDhhmm, optional seconds, then "Z" or a "+hhmm"/"-hhmm" offset.
  static Asn1* newUtcTime(const char* text);
  // The current UTC time as YYMMDDhhmmssZ.
  static Asn1* newUtcTimeNow();

  // Appends the node and its subtree; definite lengths unless the node was read indefinite and
  // allowIndefinite is set. With a trace, a line for each identifier and length is appended to it.
  bool encodeDer(DataBuffer& out, bool allowIndefinite, StringBuffer* trace, LogBase& log) const;
  static bool appendDerLength(uint32_t length, DataBuffer& out);

 private:
  static constexpr uint32_t shortContentSize = 4;

  static Asn1* newPrimitive(uint32_t tagNumber, const uint8_t* bytes, uint32_t length);
  static Asn1* newConstructed(uint8_t tagClass, uint32_t tagNumber);
  static Asn1* newText(uint32_t tagNumber, const char* text);
  bool appendIdentifier(DataBuffer& out, StringBuffer* trace) const;
  bool encodeConstructed(DataBuffer& out, bool allowIndefinite, StringBuffer* trace, LogBase& log) const;

  uint8_t tagClass_ = 0;
  bool primitive_ = true;
  bool indefinite_ = false;
  uint32_t tagNumber_ = 0;
  uint32_t length_ = 0;
  uint8_t shortContent_[shortContentSize] = {};
  DataBuffer* content_ = nullptr;
  ExtPtrArray* children_ = nullptr;
  DataBuffer* rawContent_ = nullptr;
};

// The minimal big-endian two's-complement bytes of the value; out holds at least 5 bytes. Returns the count.
int intToDerContent(int32_t value, uint8_t* out);

// Decodes the first element of the bytes into a new tree (the caller's), descending into every
// constructed element; null when there is none or any part of it fails to decode.
Asn1* decodeDerToAsn(const uint8_t* bytes, uint32_t length, StringBuffer* trace, LogBase& log);

// Decodes up to maxElements elements (0 for all) into the list, descending into constructed elements when
// descend is set and keeping their content raw otherwise. False, with the reason logged, when any element
// or anything inside it fails to decode; the list then holds what was decoded before. With a trace, a
// line for each identifier and length is appended to it.
bool decodeBerElements(const uint8_t* bytes, uint32_t length, ExtPtrArray& list, int maxElements, bool descend,
                       StringBuffer* trace, LogBase& log, uint32_t& consumed);
