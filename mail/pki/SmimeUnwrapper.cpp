#include "mail/pki/SmimeUnwrapper.h"

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/pki/UnwrapInfo.h"

namespace {

// A message wrapped more deeply than this keeps its remaining layers.
constexpr int maxPasses = 30;

std::string senderAddress(const MimeMessage2& mime) {
  ExtPtrArray addresses;
  addresses.setOwnsObjects(true);
  mime.getAddressList("From", addresses);
  auto* first = static_cast<Rfc822Address*>(addresses.elementAt(0));
  return first != nullptr ? first->getAddress() : "";
}

}  // namespace

void SmimeUnwrapper::unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase& log, bool verbose) {
  info.reset();
  fromAddress_ = senderAddress(mime);
  unwrapSecurity(mime, info, log, verbose);
}

// A layer that fails clears its flag and ends this part's loop; the flags are never set again, so a
// later success elsewhere cannot hide an earlier failure.
void SmimeUnwrapper::unwrapSecurity(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose) {
  LogContextScope scope(log, "unwrapSecurity", verbose);
  StringBuffer mailer;
  part.getHeaderFieldDecoded("X-Mailer", mailer);
  bool groupWise = mailer.containsSubstringNoCase("GroupWise");
  if (groupWise) log.logInfo("X-Mailer is GroupWise...");
  bool envelopeRemoved = false;
  for (int pass = 1; pass <= maxPasses; ++pass) {
    if (!unwrapOneLayer(part, groupWise, envelopeRemoved, info, log, verbose)) return;
  }
  log.logError("Too many security layers; the rest are kept.");
}

// True when the part took the place of a removed layer and the next pass should look at it again.
// The content of a multipart/signed part is unwrapped before it is hoisted, so the loop ends there.
bool SmimeUnwrapper::unwrapOneLayer(MimeMessage2& part, bool groupWise, bool& envelopeRemoved, UnwrapInfo& info,
                                    LogBase& log, bool verbose) {
  if (part.isMultipartSigned()) {
    log.logInfo("Unwrapping multipart/signed...");
    LogContextScope scope(log, "unwrapMultipartSigned", true);
    unwrapMultipartSigned(part, info, log, verbose);
    return false;
  }
  // In a message of that mailer, a second application/pkcs7-mime layer is signed-data whatever it says.
  if (part.isEnvelopedData() && !(groupWise && envelopeRemoved)) {
    envelopeRemoved = true;
    log.logInfo("Unwrapping enveloped (encrypted or signed)...");
    LogContextScope scope(log, "unwrapEnveloped", true);
    bool wasSigned = false;
    return unenvelopeMime(part, info, wasSigned, log, verbose);
  }
  if (part.isSignedData() || part.isEnvelopedData()) {
    log.logInfo(part.isSignedData() ? "Unwrapping signed data..." : "Unwrapping signed data (2)...");
    LogContextScope scope(log, "unwrapSignedData", true);
    return unwrapSignedData(part, info, log, verbose);
  }
  for (int i = 0; i < part.getNumParts(); ++i) {
    if (MimeMessage2* child = part.getPart(i)) unwrapSecurity(*child, info, log, verbose);
  }
  return false;
}
