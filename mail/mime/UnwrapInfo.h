#pragma once

#include "mail/core/ZuradidObject.h"

// What removing the S/MIME layers of a message found.
class UnwrapInfo : public ZuradidObject {
public:
    void reset()
    {
        securityLayerFound = false;
        allSignaturesValid = true;
        allDecrypted = true;
        numSignedParts = 0;
        numEncryptedParts = 0;
    }

    bool securityLayerFound = false;
    bool allSignaturesValid = true;
    bool allDecrypted = true;
    int numSignedParts = 0;
    int numEncryptedParts = 0;
};
