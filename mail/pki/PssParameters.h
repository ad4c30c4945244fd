#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class Asn1;

// The parameters of an RSASSA-PSS signature algorithm: the hash, the hash of the MGF1 mask and the
// salt length, each with its default (SHA-1, SHA-1, 20 bytes) when absent.
class PssParameters {
 public:
  // False for parameters of another shape, another mask function or another trailer.
  bool loadAsn(const Asn1* parameters);

  StringBuffer hashOid;
  StringBuffer maskHashOid;
  uint32_t saltLength = 20;
};
