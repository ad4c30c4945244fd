/*
 * Leaves the message untouched and resets the unwrap results, adding a log line when a signed or
 * encrypted layer is found.
 */
#include "mail/mime/LayersKeptUnwrapper.h"

#include "mail/core/LogBase.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/pki/UnwrapInfo.h"

namespace {

// Searches depth first through nested parts and stops at the first layer found.
bool hasSecurityLayer(const MimeMessage2& mime) {
  if (mime.isMultipartSigned() || mime.isEnvelopedData() || mime.isSignedData()) return true;
  for (int i = 0; i < mime.getNumParts(); ++i) {
    if (hasSecurityLayer(*mime.getPart(i))) return true;
  }
  return false;
}

}  // namespace

void LayersKeptUnwrapper::unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase& log, bool) {
  info.reset();
  if (hasSecurityLayer(mime))
    log.logInfo("S/MIME unwrapping is not available; signed and encrypted layers are kept as they are.");
}
