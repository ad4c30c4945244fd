#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/AlgorithmIdentifier.h"

class Asn1;
class LogBase;

// The encrypted content of enveloped-data and encrypted-data: its type, its cipher and its bytes, which
// may come whole or cut into pieces.
class EncryptedContentInfo {
 public:
  bool loadAsn(const Asn1* node, LogBase& log);

  StringBuffer contentType;
  AlgorithmIdentifier algorithm;
  DataBuffer encryptedContent;
};
