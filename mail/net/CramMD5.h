#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class DataBuffer;

// The CRAM-MD5 response of RFC 2195: the user name, a space and the lower-case hex HMAC-MD5 of the
// server's challenge under the password.
class CramMD5 {
 public:
  virtual ~CramMD5() = default;

  static void computeResponse(const char* username, const char* password, const DataBuffer& challenge,
                              StringBuffer& out);
};
