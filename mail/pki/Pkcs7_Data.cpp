/*
 * Takes the first child of the wrapper, which must be an OCTET STRING, and gathers its bytes into
 * content, cleared first because appendStringBytes only appends.
 */
#include "mail/pki/Pkcs7_Data.h"

#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

bool Pkcs7_Data::loadAsn(const Asn1* wrapper, LogBase& log) {
  content.clear();
  const Asn1* octets = pkcs7asn::child(wrapper, 0);
  if (!pkcs7asn::isUniversal(octets, AsnTag::octetString) || !pkcs7asn::appendStringBytes(octets, content)) {
    log.logError("PKCS7 Data -- contextSpecific child should be octets");
    return false;
  }
  log.logDataLong("dataSize", static_cast<int32_t>(content.getSize()));
  return true;
}
