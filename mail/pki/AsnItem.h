#pragma once

#include <cstdint>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

// One node of a decoded ASN.1 tree whose content is already typed: bits unpacked, object identifiers as
// dotted arcs, UTF8String text as UTF-16 code units, booleans as values. A constructed node owns its children.
//
// Blocks handed to the take operations come from std::malloc; the node frees them with std::free.
class AsnItem : public ZuradidObject {
 public:
  enum class Content : uint8_t { none, boolean, bytes, bits, arcs, codeUnits, children };

  AsnItem() = default;
  AsnItem(const AsnItem&) = delete;
  AsnItem& operator=(const AsnItem&) = delete;
  ~AsnItem() override;

  // Each of these first releases what the node held. The copying ones return false, with the node
  // released, when memory runs out; a null pointer with a non-zero count leaves the node untouched.
  void setBoolean(bool value);
  bool setInteger(const uint8_t* bytes, uint32_t count);
  bool setOctets(const uint8_t* bytes, uint32_t count);
  bool setUtcTime(const uint8_t* bytes, uint32_t count);
  bool setIa5(const uint8_t* bytes, uint32_t count);
  bool setT61(const uint8_t* bytes, uint32_t count);
  bool setPrintable(const uint8_t* bytes, uint32_t count);
  void takeOctets(uint8_t* bytes, uint32_t count);
  void takeUtcTime(uint8_t* bytes, uint32_t count);
  void takeIa5(uint8_t* bytes, uint32_t count);
  void takeT61(uint8_t* bytes, uint32_t count);
  void takePrintable(uint8_t* bytes, uint32_t count);
  // One byte, 0 or 1, per bit.
  void takeBits(uint8_t* bits, uint32_t bitCount);
  // The arcs as NUL-terminated dotted decimal text, and their number.
  void takeOid(char* arcsText, uint32_t arcCount);
  void takeRelativeOid(char* arcsText, uint32_t arcCount);
  void takeUtf8(uint16_t* codeUnits, uint32_t unitCount);
  void setNull();
  // The node takes the list (and its nodes) over; with none it gets an empty list. False, with the node
  // released, when no list can be made.
  bool setSequence(ExtPtrArray* children);
  bool setSet(ExtPtrArray* children);
  bool setConstructed(uint32_t tagNumber, uint8_t tagClass, bool constructed, ExtPtrArray* children);
  bool setPrimitive(uint32_t tagNumber, uint8_t tagClass, const uint8_t* bytes, uint32_t count);

  // Frees the content and children and resets the node to an empty universal primitive.
  void clear();

  bool isConstructed() const { return constructed_; }
  uint8_t getTagClass() const { return tagClass_; }
  uint32_t getTagNumber() const { return tagNumber_; }
  // In the unit of the content: bytes, bits, arcs or code units; 0 for booleans, nulls and constructed nodes.
  uint32_t getCount() const { return count_; }
  Content getContentKind() const { return content_; }

  // Typed views of the content; null when the node holds another kind.
  const uint8_t* getBytes() const { return content_ == Content::bytes ? static_cast<const uint8_t*>(block_) : nullptr; }
  const uint8_t* getBits() const { return content_ == Content::bits ? static_cast<const uint8_t*>(block_) : nullptr; }
  const char* getArcsText() const { return content_ == Content::arcs ? static_cast<const char*>(block_) : nullptr; }
  const uint16_t* getCodeUnits() const {
    return content_ == Content::codeUnits ? static_cast<const uint16_t*>(block_) : nullptr;
  }
  bool getBoolean() const { return content_ == Content::boolean && booleanValue_; }

  int getNumChildren() const { return children_ != nullptr ? children_->getSize() : 0; }
  AsnItem* getChild(int index) const;

  // Appends the dotted arcs of an OBJECT IDENTIFIER or RELATIVE-OID, or "NOT AN OID" for any other node.
  bool getOidText(StringBuffer& text) const;

  // Appends the node and its subtree in the XML form (AsnXml.h); OCTET STRINGs longer than 256 bytes go
  // to the list when one is given.
  void toXml(StringBuffer& out, ExtPtrArray* externalParts) const;
  // The class-named form, <contextSpecific tag=".." constructed="..">, used for nodes without a name.
  void toXmlTagged(StringBuffer& out, ExtPtrArray* externalParts) const;

 private:
  void childrenToXml(StringBuffer& out, ExtPtrArray* externalParts) const;
  bool contentFitsTag() const;
  bool toXmlNamed(StringBuffer& out, ExtPtrArray* externalParts) const;
  void octetsToXml(StringBuffer& out, ExtPtrArray* externalParts) const;
  bool copyBytes(uint32_t tagNumber, uint8_t tagClass, const uint8_t* bytes, uint32_t count);
  void takeBlock(uint32_t tagNumber, Content kind, void* block, uint32_t count);
  bool takeChildren(uint32_t tagNumber, uint8_t tagClass, ExtPtrArray* children);

  bool constructed_ = false;
  uint8_t tagClass_ = 0;
  uint32_t tagNumber_ = 0;
  uint32_t count_ = 0;
  Content content_ = Content::none;
  bool booleanValue_ = false;
  void* block_ = nullptr;
  ExtPtrArray* children_ = nullptr;
};
