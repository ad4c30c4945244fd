#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/pki/AlgorithmIdentifier.h"
#include "mail/pki/CertificateIdentifier.h"
#include "mail/pki/RsaPaddingParameters.h"

class Asn1;
class LogBase;

// One key-transport recipient of enveloped-data: who it is for and the content key encrypted to them.
class RecipientInfo : public ZuradidObject {
 public:
  // False for a node that is no key-transport RecipientInfo.
  bool loadAsn(const Asn1* node, LogBase& log);

  CertificateIdentifier recipient;
  AlgorithmIdentifier keyEncryptionAlgorithm;
  // For a key encrypted with RSAES-OAEP: its parameters, and whether they could be read.
  RsaPaddingParameters oaep;
  bool oaepReadable = false;
  DataBuffer encryptedKey;
};
