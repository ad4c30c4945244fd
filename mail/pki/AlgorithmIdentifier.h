#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

#include <cstdint>

// The algorithm of a PKCS #7 structure: its OID and the parameters that the
// content ciphers and the password-based schemes read.
class AlgorithmIdentifier : public ZuradidObject {
public:
    // Dotted text.
    StringBuffer oid;
    // Password-based algorithms only.
    DataBuffer salt;
    int32_t iterationCount = 0;
    DataBuffer iv;
    // In bits: the RC2 effective key bits, or the key size of the content cipher.
    int32_t keyLength = 0;
};
