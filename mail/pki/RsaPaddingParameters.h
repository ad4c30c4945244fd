#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

class Asn1;

// The parameters of RSASSA-PSS and RSAES-OAEP: the hash, the hash of the MGF1 mask, and PSS's salt
// length or OAEP's label, each with its default (SHA-1, SHA-1, 20 bytes, empty) when absent.
class RsaPaddingParameters {
 public:
  // False for parameters of another shape, another mask function, another trailer or label source.
  bool loadPssAsn(const Asn1* parameters);
  bool loadOaepAsn(const Asn1* parameters);

  StringBuffer hashOid;
  StringBuffer maskHashOid;
  uint32_t saltLength = 20;
  DataBuffer label;

 private:
  // The defaults, then the hash [0] and mask [1] a parameter SEQUENCE names; null for no parameters.
  bool loadHashes(const Asn1* parameters);
};
