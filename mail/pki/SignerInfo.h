#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/pki/CertificateIdentifier.h"
#include "mail/pki/RsaPaddingParameters.h"

class Asn1;
class LogBase;

// One signer of a signed-data message. The signed attributes are taken from this SignerInfo's own [0]
// element, wherever it stands, and kept as the DER that the signature covers (the SET OF encoding).
class SignerInfo : public ZuradidObject {
 public:
  // False for a SignerInfo whose structure is broken, including a signed attribute that must occur
  // once and occurs more often.
  bool loadAsn(const Asn1* node, LogBase& log);

  CertificateIdentifier signer;
  StringBuffer digestOid;
  StringBuffer signatureOid;
  // For an RSASSA-PSS signature: its parameters, and whether they could be read.
  RsaPaddingParameters pss;
  bool pssReadable = false;
  bool hasSignedAttributes = false;
  DataBuffer signedAttributesDer;
  bool hasMessageDigest = false;
  DataBuffer messageDigest;
  // The contentType attribute's OID, empty when it is missing.
  StringBuffer contentType;
  // UTCTime or GeneralizedTime text of the signingTime attribute; empty when it is missing.
  StringBuffer signingTime;
  DataBuffer signature;

 private:
  bool loadSignedAttributes(const Asn1* attributes, LogBase& log);
  bool readAttribute(const StringBuffer& type, const Asn1* values);
};
