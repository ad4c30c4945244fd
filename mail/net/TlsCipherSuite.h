#pragma once

#include <cstdint>

// One cipher suite this client offers, and what it sets up on each side of the key block.
struct TlsCipherSuite {
    uint16_t code;
    const char* name;
    const char* algorithm;  // the cipher engine's name
    int keyBits;
    int keyBytes;
    int ivBytes;  // also the CBC block size
    int macHashId;
    int macBytes;

    // The offered suites, in the order the ClientHello lists them.
    static const TlsCipherSuite* offered(int& count);
    // Null for a suite that is not offered.
    static const TlsCipherSuite* find(uint16_t code);
};
