#pragma once

#include "mail/core/DataBuffer.h"

// One incoming record, its fragment already decrypted and checked.
struct TlsRawRecord {
  enum ContentType { changeCipherSpec = 20, alert = 21, handshake = 22, applicationData = 23 };

  void clear() {
    contentType = majorVersion = minorVersion = 0;
    fragment.secureClear();
  }

  int contentType = 0;
  int majorVersion = 0;
  int minorVersion = 0;
  DataBuffer fragment;
};
