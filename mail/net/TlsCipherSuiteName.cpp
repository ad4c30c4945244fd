/*
 * Turns a cipher suite code into a line of text. The name comes from the table of offered suites
 * if the code is there, else from the wider table here, else the code itself is written in hex.
 * Whichever way is taken, the text ends in a carriage return and line feed, so callers need not
 * add one.
 */
#include "mail/net/TlsCipherSuiteName.h"

#include <cstdio>

#include "mail/net/TlsCipherSuite.h"

namespace {

// Mostly suites that are not offered. Codes that are in both tables, such as 0x0035, get their
// text from the offered one, so a change to their names here has no effect. The rows are searched
// one by one, so their order does not matter as long as no code appears twice.
const struct {
  uint16_t code;
  const char* name;
} names[] = {
    {0x0001, "RSA_WITH_NULL_MD5"},
    {0x0002, "RSA_WITH_NULL_SHA"},
    {0x0003, "RSA_EXPORT_WITH_RC4_40_MD5"},
    {0x0004, "RSA_WITH_RC4_128_MD5"},
    {0x0005, "RSA_WITH_RC4_128_SHA"},
    {0x0006, "RSA_EXPORT_WITH_RC2_CBC_40_MD5"},
    {0x0007, "RSA_WITH_IDEA_CBC_SHA"},
    {0x0008, "RSA_EXPORT_WITH_DES40_CBC_SHA"},
    {0x0009, "RSA_WITH_DES_CBC_SHA"},
    {0x000A, "RSA_WITH_3DES_EDE_CBC_SHA"},
    {0x000C, "DH_DSS_WITH_DES_CBC_SHA"},
    {0x000D, "DH_DSS_WITH_3DES_EDE_CBC_SHA"},
    {0x000F, "DH_RSA_WITH_DES_CBC_SHA"},
    {0x0010, "DH_RSA_WITH_3DES_EDE_CBC_SHA"},
    {0x0012, "EDH_DSS_DES_64_CBC_SHA"},
    {0x0013, "EDH_DSS_DES_192_CBC3_SHA"},
    {0x0016, "EDH_RSA_DES_192_CBC3_SHA"},
    {0x002F, "RSA_WITH_AES_128_CBC_SHA"},
    {0x0032, "DHE_DSS_WITH_AES_128_SHA"},
    {0x0033, "DHE_RSA_WITH_AES_128_SHA"},
    {0x0035, "RSA_WITH_AES_256_CBC_SHA"},
    {0x0038, "DHE_DSS_WITH_AES_256_SHA"},
    {0x0039, "DHE_RSA_WITH_AES_256_SHA"},
    {0x0041, "RSA_WITH_CAMELLIA_128_CBC_SHA"},
    {0x0044, "DHE_DSS_WITH_CAMELLIA_128_CBC_SHA"},
    {0x0045, "DHE_RSA_WITH_CAMELLIA_128_CBC_SHA"},
    {0x0062, "RSA_EXPORT1024_WITH_DES_CBC_SHA"},
    {0x0063, "DHE_DSS_EXPORT1024_WITH_DES_CBC_SHA"},
    {0x0064, "RSA_EXPORT1024_WITH_RC4_56_SHA"},
    {0x0084, "RSA_WITH_CAMELLIA_256_CBC_SHA"},
    {0x0087, "DHE_DSS_WITH_CAMELLIA_256_CBC_SHA"},
    {0x0088, "DHE_RSA_WITH_CAMELLIA_256_CBC_SHA"},
    {0xC001, "ECDH_ECDSA_WITH_NULL_SHA"},
    {0xC002, "ECDH_ECDSA_WITH_RC4_128_SHA"},
    {0xC003, "ECDH_ECDSA_WITH_DES_192_CBC3_SHA"},
    {0xC004, "ECDH_ECDSA_WITH_AES_128_CBC_SHA"},
    {0xC005, "ECDH_ECDSA_WITH_AES_256_CBC_SHA"},
    {0xC006, "ECDHE_ECDSA_WITH_NULL_SHA"},
    {0xC007, "ECDHE_ECDSA_WITH_RC4_128_SHA"},
    {0xC008, "ECDHE_ECDSA_WITH_DES_192_CBC3_SHA"},
    {0xC009, "ECDHE_ECDSA_WITH_AES_128_CBC_SHA"},
    {0xC00A, "ECDHE_ECDSA_WITH_AES_256_CBC_SHA"},
    {0xC00C, "ECDH_RSA_WITH_RC4_128_SHA"},
    {0xC00D, "ECDH_RSA_WITH_DES_192_CBC3_SHA"},
    {0xC00E, "ECDH_RSA_WITH_AES_128_CBC_SHA"},
    {0xC00F, "ECDH_RSA_WITH_AES_256_CBC_SHA"},
    {0xC011, "ECDHE_RSA_WITH_RC4_128_SHA "},
    {0xC012, "ECDHE_RSA_WITH_DES_192_CBC3_SHA"},
    {0xC013, "ECDHE_RSA_WITH_AES_128_CBC_SHA"},
    {0xC014, "ECDHE_RSA_WITH_AES_256_CBC_SHA"},
};

}  // namespace

std::string tlsCipherSuiteName(uint16_t code) {
  // The suites this client offers name themselves.
  const TlsCipherSuite* offered = TlsCipherSuite::find(code);
  // find gives null for a code that is not offered, and the search goes on below.
  if (offered != nullptr) return std::string(offered->name) + "\r\n";
  for (const auto& entry : names) {
    if (entry.code == code) return std::string(entry.name) + "\r\n";
  }
  // Two hex digits, a comma, two digits and the closing zero take 6 of the 8 bytes; a 16-bit code
  // cannot need more. 0xC02B, which neither table has, becomes c0,2b.
  char hex[8];
  std::snprintf(hex, sizeof(hex), "%02x,%02x", code >> 8, code & 0xFF);
  return std::string(hex) + "\r\n";
}
