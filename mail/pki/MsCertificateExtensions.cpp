/*
 * Fills in what a certificate's extensions say about key usage, e-mail address and extended
 * usages. loadExtensions runs once, from the constructor, parses the context's DER and passes that
 * parse to the two other loaders. Nothing is logged and no error is returned: an extension that is
 * absent or unreadable leaves its members at their defaults.
 */
#include "mail/pki/MsCertificate.h"

#include <cstring>
#include <memory>

#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnTags.h"
#include "mail/pki/ZuradidX509.h"

namespace {

// The mask leaves out 0x08 and 0x01, so a usage byte of 0xA8 is kept as 0xA0.
constexpr uint8_t keptKeyUsageBits = 0x80 | 0x40 | 0x20 | 0x10 | 0x04 | 0x02;
constexpr uint32_t rfc822NameTag = 1;

std::unique_ptr<Asn1> extensionValue(ZuradidX509& x509, const char* oid) {
  LogNull quiet;
  DataBuffer value;
  if (!x509.getExtensionDer(oid, value, quiet) || value.getSize() == 0) return nullptr;
  return std::unique_ptr<Asn1>(decodeDerToAsn(value.getData(), value.getSize(), nullptr, quiet));
}

}  // namespace

// The extensions are read from the certificate's own parse of the context's DER.
void MsCertificate::loadExtensions() {
  DataBuffer der;
  LogNull quiet;
  ZuradidX509 x509;
  if (!getDer(der, nullptr) || !x509.loadDer(der, quiet, false)) return;
  std::unique_ptr<Asn1> usage = extensionValue(x509, "2.5.29.15");
  // The content of a BIT STRING starts with its count of unused bits, so the usage bits begin at
  // index 1: content 05 A0 gives 0xA0. Two bytes are the least that has any.
  if (usage && usage->isPrimitive() && usage->getLength() >= 2) keyUsage_ = usage->getContent()[1] & keptKeyUsageBits;
  loadSubjectAltName(x509);
  loadExtendedKeyUsage(x509);
}

// Every rfc822 name replaces the one before: the last one is kept.
void MsCertificate::loadSubjectAltName(ZuradidX509& x509) {
  std::unique_ptr<Asn1> names = extensionValue(x509, "2.5.29.17");
  for (int i = 0; names && i < names->getNumChildren(); ++i) {
    Asn1* name = names->getChild(i);
    if (name == nullptr || name->getTagClass() != AsnClass::contextSpecific || name->getTagNumber() != rfc822NameTag ||
        !name->isPrimitive())
      continue;
    const uint8_t* content = name->getContent();
    // Cleared first so that a later name without content does not leave the earlier address in
    // place.
    sanEmail_.clear();
    if (content != nullptr) sanEmail_.setFromUtf8N(reinterpret_cast<const char*>(content), int(name->getLength()));
  }
}

void MsCertificate::loadExtendedKeyUsage(ZuradidX509& x509) {
  std::unique_ptr<Asn1> usages = extensionValue(x509, "2.5.29.37");
  if (!usages) return;
  // Set even when none of the listed usages is found, so a caller can tell a certificate limited
  // to other usages from one without the extension.
  extendedKeyUsagePresent_ = true;
  // Each row ties a usage to the member it sets; a new usage needs a flag and a row here.
  const struct {
    const char* oid;
    bool MsCertificate::*flag;
  } known[] = {
      {"1.3.6.1.5.5.7.3.1", &MsCertificate::serverAuthentication_},
      {"1.3.6.1.5.5.7.3.2", &MsCertificate::clientAuthentication_},
      {"1.3.6.1.5.5.7.3.3", &MsCertificate::codeSigning_},
      {"1.3.6.1.5.5.7.3.4", &MsCertificate::emailProtection_},
      {"1.3.6.1.5.5.7.3.8", &MsCertificate::timeStamping_},
  };
  for (int i = 0; i < usages->getNumChildren(); ++i) {
    StringBuffer oid;
    Asn1* child = usages->getChild(i);
    // An entry that is no object identifier is skipped and the rest still count.
    if (child == nullptr || !child->getOidText(oid)) continue;
    for (const auto& entry : known) {
      if (oid.equals(entry.oid)) this->*entry.flag = true;
    }
  }
}

// A certificate without the extension gets false for the two named usages, so callers that treat
// absence as no limit must ask hasExtendedKeyUsage too.
bool MsCertificate::usableFor(ChainUsage usage) const {
  switch (usage) {
    case ChainUsage::serverAuthentication:
      return serverAuthentication_;
    case ChainUsage::emailProtection:
      return emailProtection_;
    case ChainUsage::any:
      break;
  }
  return true;
}
