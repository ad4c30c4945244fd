/*
 * Holds one constant table of cipher suites and hands out pointers into it. offered gives the
 * whole table, find a single row by its code. The rows are static, so the pointers stay valid
 * while the program runs and must not be freed.
 */
#include "mail/net/TlsCipherSuite.h"

#include "mail/crypto/HashId.h"

namespace {

// Forward secrecy and AEAD first; the TLS 1.0 suites last, for servers that speak nothing newer. No
// stream cipher is ever offered.
const TlsCipherSuite suites[] = {
    {0xC02F, "ECDHE_RSA_WITH_AES_128_GCM_SHA256", "aes", 128, 16, 4, 0, 0, TlsCipherSuite::ecdheRsaKeyExchange, true,
     hashIdSha256},
    {0xC030, "ECDHE_RSA_WITH_AES_256_GCM_SHA384", "aes", 256, 32, 4, 0, 0, TlsCipherSuite::ecdheRsaKeyExchange, true,
     hashIdSha384},
    {0x009C, "RSA_WITH_AES_128_GCM_SHA256", "aes", 128, 16, 4, 0, 0, TlsCipherSuite::rsaKeyExchange, true,
     hashIdSha256},
    {0x009D, "RSA_WITH_AES_256_GCM_SHA384", "aes", 256, 32, 4, 0, 0, TlsCipherSuite::rsaKeyExchange, true,
     hashIdSha384},
    {0x003C, "RSA_WITH_AES_128_CBC_SHA256", "aes", 128, 16, 16, hashIdSha256, 32, TlsCipherSuite::rsaKeyExchange, false,
     hashIdSha256},
    {0x003D, "RSA_WITH_AES_256_CBC_SHA256", "aes", 256, 32, 16, hashIdSha256, 32, TlsCipherSuite::rsaKeyExchange, false,
     hashIdSha256},
    {0x0035, "RSA_WITH_AES_256_CBC_SHA", "aes", 256, 32, 16, hashIdSha1, 20, TlsCipherSuite::rsaKeyExchange, false, 0},
    {0x002F, "RSA_WITH_AES_128_CBC_SHA", "aes", 128, 16, 16, hashIdSha1, 20, TlsCipherSuite::rsaKeyExchange, false, 0},
    {0x000A, "RSA_WITH_3DES_EDE_CBC_SHA", "3des", 192, 24, 8, hashIdSha1, 20, TlsCipherSuite::rsaKeyExchange, false, 0},
};

}  // namespace

const TlsCipherSuite* TlsCipherSuite::offered(int& count) {
  // Taken from the array itself, so adding a row also offers the suite, with its position as its
  // rank.
  count = int(sizeof(suites) / sizeof(suites[0]));
  return suites;
}

// 0x003C finds its row, while 0xC013 has none and gives null, so a server's choice outside the
// offer can be told.
const TlsCipherSuite* TlsCipherSuite::find(uint16_t code) {
  for (const TlsCipherSuite& suite : suites) {
    if (suite.code == code) return &suite;
  }
  return nullptr;
}
