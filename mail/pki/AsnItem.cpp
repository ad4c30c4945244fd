/*
 * Manages what an AsnItem holds: its tag, the kind of its content, and the memory block or child
 * list behind it. The copying setters go through copyBytes, the adopting ones through takeBlock,
 * and constructed nodes through takeChildren; each of these calls clear() before it stores
 * anything new. The content kind decides how the untyped block is read back, so kind, block and
 * count have to change together.
 */
#include "mail/pki/AsnItem.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "mail/pki/AsnTags.h"

AsnItem::~AsnItem() { clear(); }

// Pointers are nulled as they are freed, so a second call does no harm, for instance when a failed
// setter is followed by the destructor. The setters also count on the universal class and the
// primitive flag it restores.
void AsnItem::clear() {
  // Owning lists delete their nodes; list and nodes go together.
  delete children_;
  children_ = nullptr;
  std::free(block_);
  block_ = nullptr;
  constructed_ = false;
  tagClass_ = AsnClass::universal;
  tagNumber_ = 0;
  count_ = 0;
  content_ = Content::none;
  booleanValue_ = false;
}

void AsnItem::setBoolean(bool value) {
  clear();
  tagNumber_ = AsnTag::boolean;
  content_ = Content::boolean;
  booleanValue_ = value;
}

// The bytes must not lie in this node's own block, because clear() frees that before the copy is
// made.
bool AsnItem::copyBytes(uint32_t tagNumber, uint8_t tagClass, const uint8_t* bytes, uint32_t count) {
  // Tested ahead of clear(), so that a refused call keeps the old content.
  if (bytes == nullptr && count != 0) return false;
  clear();
  tagNumber_ = tagNumber;
  tagClass_ = tagClass;
  content_ = Content::bytes;
  // Empty content has the kind bytes, a null block and count 0. Going on to malloc(0) could return
  // null and be taken for a lack of memory.
  if (count == 0) return true;
  block_ = std::malloc(count);
  if (block_ == nullptr) {
    clear();
    return false;
  }
  std::memcpy(block_, bytes, count);
  count_ = count;
  return true;
}

// Keeps the content bytes as given; no sign or leading zero is interpreted here.
bool AsnItem::setInteger(const uint8_t* bytes, uint32_t count) {
  return copyBytes(AsnTag::integer, AsnClass::universal, bytes, count);
}

bool AsnItem::setOctets(const uint8_t* bytes, uint32_t count) {
  return copyBytes(AsnTag::octetString, AsnClass::universal, bytes, count);
}

bool AsnItem::setUtcTime(const uint8_t* bytes, uint32_t count) {
  return copyBytes(AsnTag::utcTime, AsnClass::universal, bytes, count);
}

bool AsnItem::setIa5(const uint8_t* bytes, uint32_t count) {
  return copyBytes(AsnTag::ia5String, AsnClass::universal, bytes, count);
}

bool AsnItem::setT61(const uint8_t* bytes, uint32_t count) {
  return copyBytes(AsnTag::t61String, AsnClass::universal, bytes, count);
}

bool AsnItem::setPrintable(const uint8_t* bytes, uint32_t count) {
  return copyBytes(AsnTag::printableString, AsnClass::universal, bytes, count);
}

bool AsnItem::setPrimitive(uint32_t tagNumber, uint8_t tagClass, const uint8_t* bytes, uint32_t count) {
  // A null pointer means empty content here, where copyBytes alone would refuse it if the count
  // were not zero.
  if (bytes == nullptr) count = 0;
  return copyBytes(tagNumber, tagClass, bytes, count);
}

// Ownership passes to the node at once and there is no failure path, so the caller must not free
// the block afterwards. A null block forces the count to 0, which keeps later loops over the
// content from reading through null.
void AsnItem::takeBlock(uint32_t tagNumber, Content kind, void* block, uint32_t count) {
  clear();
  tagNumber_ = tagNumber;
  content_ = kind;
  block_ = block;
  count_ = block != nullptr ? count : 0;
}

void AsnItem::takeOctets(uint8_t* bytes, uint32_t count) {
  takeBlock(AsnTag::octetString, Content::bytes, bytes, count);
}

void AsnItem::takeUtcTime(uint8_t* bytes, uint32_t count) { takeBlock(AsnTag::utcTime, Content::bytes, bytes, count); }

void AsnItem::takeIa5(uint8_t* bytes, uint32_t count) { takeBlock(AsnTag::ia5String, Content::bytes, bytes, count); }

void AsnItem::takeT61(uint8_t* bytes, uint32_t count) { takeBlock(AsnTag::t61String, Content::bytes, bytes, count); }

void AsnItem::takePrintable(uint8_t* bytes, uint32_t count) {
  takeBlock(AsnTag::printableString, Content::bytes, bytes, count);
}

void AsnItem::takeBits(uint8_t* bits, uint32_t bitCount) {
  takeBlock(AsnTag::bitString, Content::bits, bits, bitCount);
}

// The count is the number of arcs, not the text length: 1.2.840 has 3 arcs. The text is therefore
// read up to its NUL.
void AsnItem::takeOid(char* arcsText, uint32_t arcCount) {
  takeBlock(AsnTag::objectIdentifier, Content::arcs, arcsText, arcCount);
}

void AsnItem::takeRelativeOid(char* arcsText, uint32_t arcCount) {
  takeBlock(AsnTag::relativeOid, Content::arcs, arcsText, arcCount);
}

void AsnItem::takeUtf8(uint16_t* codeUnits, uint32_t unitCount) {
  takeBlock(AsnTag::utf8String, Content::codeUnits, codeUnits, unitCount);
}

void AsnItem::setNull() {
  clear();
  tagNumber_ = AsnTag::null;
}

// The list must not be the one this node already holds, because clear() deletes that first.
// Ownership of the nodes is switched on here, whatever the list was set to before, so that
// deleting the list frees the subtree.
bool AsnItem::takeChildren(uint32_t tagNumber, uint8_t tagClass, ExtPtrArray* children) {
  clear();
  if (children == nullptr) children = new (std::nothrow) ExtPtrArray();
  if (children == nullptr) return false;
  children->setOwnsObjects(true);
  children_ = children;
  tagNumber_ = tagNumber;
  tagClass_ = tagClass;
  content_ = Content::children;
  return true;
}

bool AsnItem::setSequence(ExtPtrArray* children) {
  return setConstructed(AsnTag::sequence, AsnClass::universal, true, children);
}

bool AsnItem::setSet(ExtPtrArray* children) { return setConstructed(AsnTag::set, AsnClass::universal, true, children); }

bool AsnItem::setConstructed(uint32_t tagNumber, uint8_t tagClass, bool constructed, ExtPtrArray* children) {
  if (!takeChildren(tagNumber, tagClass, children)) return false;
  // Set after takeChildren, whose clear() resets the flag to false.
  constructed_ = constructed;
  return true;
}

AsnItem* AsnItem::getChild(int index) const {
  if (children_ == nullptr) return nullptr;
  // The cast is unchecked, so lists given to a node may hold only AsnItem objects.
  return static_cast<AsnItem*>(children_->elementAt(index));
}

// The result tells whether the append worked, not whether the node is an identifier. An identifier
// without a block appends nothing and still returns true.
bool AsnItem::getOidText(StringBuffer& text) const {
  if (content_ != Content::arcs) return text.append("NOT AN OID");
  return block_ == nullptr || text.append(getArcsText());
}
