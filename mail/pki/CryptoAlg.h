#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

// One algorithm of a cryptographic service provider as the provider lists it.
class CryptoAlg : public ZuradidObject {
 public:
  CryptoAlg(uint32_t algId, int keyBits, const char* name);
  ~CryptoAlg() override = default;

  // Appends the OID under which encryption announces the algorithm. An unknown name appends the RC2
  // OID and answers false; an algorithm that does not encrypt appends nothing.
  bool getOid(StringBuffer& out) const;

  bool isSignatureAlg() const { return algorithmClass() == 0x2000; }
  bool isMsgEncryptAlg() const { return algorithmClass() == 0x4000; }
  bool isDataEncryptAlg() const { return algorithmClass() == 0x6000; }
  bool isHashAlg() const { return algorithmClass() == 0x8000; }
  bool isKeyExchangeAlg() const { return algorithmClass() == 0xA000; }
  bool isEncryptionAlg() const { return isDataEncryptAlg() || isMsgEncryptAlg(); }

  uint32_t algId;
  int keyBits;
  StringBuffer name;

 private:
  uint32_t algorithmClass() const { return algId & 0xE000; }
};
