// The S/MIME unwrapper on arbitrary messages: no fault, and no signer trusted, since the fuzzing build
// has no system chain engine to vouch for one.

#include <cstdio>
#include <cstdlib>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/pki/SmimeUnwrapper.h"
#include "mail/pki/UnwrapInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DataBuffer message;
  message.appendBytes(data, static_cast<uint32_t>(size));
  MimeMessage2 mime;
  LogNull log;
  mime.loadMimeDb(message, log, false);
  UnwrapInfo info;
  SmimeUnwrapper unwrapper;
  unwrapper.unwrapAllSecurity(mime, info, log, false);
  if (info.numSigned != 0 && info.allSignersTrusted) {
    std::fprintf(stderr, "a signer was trusted without a chain\n");
    std::abort();
  }
  return 0;
}
