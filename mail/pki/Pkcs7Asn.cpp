/*
 * Null-tolerant helpers for walking a decoded ASN.1 tree. Lookups return null and tests return
 * false for a missing node, so callers can chain them down a path and check the end result once.
 */
#include "mail/pki/Pkcs7Asn.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/Asn1.h"

namespace pkcs7asn {

const Asn1* child(const Asn1* node, int index) {
  if (node == nullptr || node->isPrimitive() || index < 0 || index >= node->getNumChildren()) return nullptr;
  return node->getChild(index);
}

bool isUniversal(const Asn1* node, uint32_t tagNumber) {
  return node != nullptr && node->getTagClass() == AsnClass::universal && node->getTagNumber() == tagNumber;
}

bool isContext(const Asn1* node, uint32_t tagNumber) {
  return node != nullptr && node->getTagClass() == AsnClass::contextSpecific && node->getTagNumber() == tagNumber;
}

const Asn1* findContextChild(const Asn1* node, uint32_t tagNumber) {
  // child returns null past the last element, which ends the loop.
  for (int i = 0; const Asn1* item = child(node, i); ++i) {
    if (isContext(item, tagNumber)) return item;
  }
  return nullptr;
}

bool oidEquals(const Asn1* node, const char* oid) {
  StringBuffer text;
  return isUniversal(node, AsnTag::objectIdentifier) && node->getOidText(text) && text.equals(oid);
}

// Appends to out without clearing it, and a failure can leave earlier pieces there. The outer
// node's tag is not checked, so an implicitly tagged string works too; nested pieces must be octet
// strings.
bool appendStringBytes(const Asn1* node, DataBuffer& out) {
  if (node == nullptr) return false;
  if (node->isPrimitive()) return node->getLength() == 0 || out.appendBytes(node->getContent(), node->getLength());
  if (!node->hasChildList()) return false;
  for (int i = 0; i < node->getNumChildren(); ++i) {
    const Asn1* piece = node->getChild(i);
    if (!isUniversal(piece, AsnTag::octetString) || !appendStringBytes(piece, out)) return false;
  }
  return true;
}

bool encodeNode(const Asn1* node, DataBuffer& out, LogBase& log) {
  out.clear();
  return node != nullptr && node->encodeDer(out, false, nullptr, log);
}

}  // namespace pkcs7asn
