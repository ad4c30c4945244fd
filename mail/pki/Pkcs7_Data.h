#pragma once

#include "mail/core/DataBuffer.h"

class Asn1;
class LogBase;

// PKCS #7 data: content with no protection of its own.
class Pkcs7_Data {
 public:
  virtual ~Pkcs7_Data() = default;

  // The [0] wrapper of the ContentInfo.
  bool loadAsn(const Asn1* wrapper, LogBase& log);

  DataBuffer content;
};
