#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

#include <cstdint>

class Asn1;
class LogBase;

// The algorithm of a PKCS #7 structure: its OID and the parameters that the
// content ciphers and the password-based schemes read.
class AlgorithmIdentifier : public ZuradidObject {
 public:
  // Reads the SEQUENCE { OID, parameters }. False for a node of another shape and for parameters of a
  // known cipher that do not parse; unknown algorithms load with their OID alone.
  bool loadAsn(const Asn1* node, LogBase& log);
  void logParams(LogBase& log) const;
  // The SEQUENCE for a content cipher, with its IV (and RC2 version); a new tree, the caller's, or null.
  Asn1* toAsn(LogBase& log) const;

  // Dotted text.
  StringBuffer oid;
  // Password-based algorithms only.
  DataBuffer salt;
  int32_t iterationCount = 0;
  DataBuffer iv;
  // In bits: the RC2 effective key bits, or the key size of the content cipher.
  int32_t keyLength = 0;
};
