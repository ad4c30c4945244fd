/*
 * Builds the CRAM-MD5 answer by keying an HMAC with the password over the challenge bytes exactly
 * as passed in, then writing the digest as hex. The text is appended, so out must be empty on
 * entry if it is to hold the response alone.
 */
#include "mail/net/CramMD5.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/crypto/Hmac.h"

void CramMD5::computeResponse(const char* username, const char* password, const DataBuffer& challenge,
                              StringBuffer& out) {
  uint8_t digest[Hmac::md5Length];
  Hmac::hmacMd5(password, std::strlen(password), challenge.getData(), challenge.getSize(), digest);
  static const char hexDigits[] = "0123456789abcdef";
  out.append(username);
  out.append(" ");
  for (uint8_t byte : digest) {
    // High half first: byte 0xA7 becomes "a7", and 0x05 keeps its leading zero as "05".
    out.appendChar(hexDigits[byte >> 4]);
    out.appendChar(hexDigits[byte & 15]);
  }
}
