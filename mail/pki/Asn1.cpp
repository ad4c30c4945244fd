/*
 * Holds the storage side of an ASN.1 node: its content, children and undecoded bytes, and the
 * readers for OIDs and unsigned numbers. The length alone decides where the content lies, in the
 * inline array up to 4 bytes and in the separate buffer above that, so the setters must keep
 * length and storage in step. A constructed node needs ensureChildList() before appendChild() can
 * hand it a child.
 */
#include "mail/pki/Asn1.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "mail/pki/AsnContent.h"

Asn1::~Asn1() { clear(); }

void Asn1::clear() {
  delete content_;
  content_ = nullptr;
  delete children_;
  children_ = nullptr;
  delete rawContent_;
  rawContent_ = nullptr;
  tagClass_ = 0;
  primitive_ = true;
  indefinite_ = false;
  tagNumber_ = 0;
  length_ = 0;
  std::memset(shortContent_, 0, sizeof shortContent_);
}

const uint8_t* Asn1::getContent() const {
  if (length_ == 0) return nullptr;
  if (length_ <= shortContentSize) return shortContent_;
  return content_ != nullptr ? content_->getData() : nullptr;
}

Asn1* Asn1::getChild(int index) const {
  if (children_ == nullptr) return nullptr;
  return static_cast<Asn1*>(children_->elementAt(index));
}

void Asn1::setIdentifier(uint8_t tagClass, bool primitive, uint32_t tagNumber) {
  tagClass_ = tagClass;
  primitive_ = primitive;
  tagNumber_ = tagNumber;
}

bool Asn1::setContent(const uint8_t* bytes, uint32_t length) {
  delete content_;
  content_ = nullptr;
  // Set to zero before anything can fail, so a failed allocation leaves an empty node and not a
  // length without bytes.
  length_ = 0;
  if (bytes == nullptr || length == 0) return true;
  if (length <= shortContentSize) {
    std::memcpy(shortContent_, bytes, length);
    length_ = length;
    return true;
  }
  content_ = new (std::nothrow) DataBuffer();
  if (content_ == nullptr || !content_->appendBytes(bytes, length)) {
    delete content_;
    content_ = nullptr;
    return false;
  }
  length_ = length;
  return true;
}

void Asn1::takeContent(DataBuffer* buffer) {
  delete content_;
  content_ = nullptr;
  length_ = 0;
  if (buffer == nullptr) return;
  // A short buffer cannot simply be kept: for a length of 3, getContent() looks only in the inline
  // array.
  if (buffer->getSize() <= shortContentSize) {
    setContent(buffer->getData(), buffer->getSize());
    delete buffer;
    return;
  }
  content_ = buffer;
  length_ = buffer->getSize();
}

// Leaves the length untouched; the raw bytes are reached only through getRawContent().
bool Asn1::setRawContent(const uint8_t* bytes, uint32_t length) {
  delete rawContent_;
  rawContent_ = new (std::nothrow) DataBuffer();
  if (rawContent_ != nullptr && rawContent_->appendBytes(bytes, length)) return true;
  delete rawContent_;
  rawContent_ = nullptr;
  return false;
}

bool Asn1::ensureChildList() {
  if (children_ != nullptr) return true;
  children_ = new (std::nothrow) ExtPtrArray();
  if (children_ == nullptr) return false;
  // The list deletes its nodes, which is why appendChild() takes ownership.
  children_->setOwnsObjects(true);
  return true;
}

bool Asn1::appendChild(Asn1* node) {
  if (primitive_ || children_ == nullptr || node == nullptr) return false;
  return children_->appendPtr(node);
}

bool Asn1::getOidText(StringBuffer& text) const {
  text.clear();
  if (!isOid()) return false;
  char* arcs = nullptr;
  uint32_t count = 0;
  if (!decodeOidArcs(getContent(), length_, arcs, count)) return false;
  bool written = arcs == nullptr || text.append(arcs);
  // The arcs are released with free(), not delete.
  std::free(arcs);
  if (!written) text.clear();
  return text.getSize() > 0;
}

bool Asn1::getUnsignedContent(DataBuffer& out) const {
  const uint8_t* content = getContent();
  if (content == nullptr) return true;
  // Drops a single leading zero: 00 A0 gives A0, while a lone 00 is kept as the number zero.
  if (length_ > 1 && content[0] == 0) return out.appendBytes(content + 1, length_ - 1);
  return out.appendBytes(content, length_);
}

bool Asn1::getMpInt(mp_int* value) const {
  const uint8_t* content = getContent();
  if (content == nullptr || value == nullptr) return false;
  // The top bit is no sign here, so A0 reads as 160. The caller must have initialised value.
  return mp_from_ubin(value, content, length_) == MP_OKAY;
}
