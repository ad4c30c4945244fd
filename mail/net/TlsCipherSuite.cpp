#include "mail/net/TlsCipherSuite.h"

#include "mail/crypto/HashId.h"

namespace {

// RSA key exchange, CBC ciphers, HMAC-SHA-1; no stream ciphers are ever offered.
const TlsCipherSuite suites[] = {
    {0x0035, "RSA_WITH_AES_256_CBC_SHA", "aes", 256, 32, 16, hashIdSha1, 20},
    {0x002F, "RSA_WITH_AES_128_CBC_SHA", "aes", 128, 16, 16, hashIdSha1, 20},
    {0x000A, "RSA_WITH_3DES_EDE_CBC_SHA", "3des", 192, 24, 8, hashIdSha1, 20},
};

}  // namespace

const TlsCipherSuite* TlsCipherSuite::offered(int& count)
{
    count = int(sizeof(suites) / sizeof(suites[0]));
    return suites;
}

const TlsCipherSuite* TlsCipherSuite::find(uint16_t code)
{
    for (const TlsCipherSuite& suite : suites) {
        if (suite.code == code)
            return &suite;
    }
    return nullptr;
}
