#include "mail/pki/SmimeUnwrapper.h"

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/pki/UnwrapInfo.h"

namespace {

// Layers taken off one message, however they nest: a message wrapped more deeply keeps the rest.
constexpr int layerBudget = 30;
// Parts nested inside each other as the walk goes down through the layers; the MIME parser nests no
// deeper, so only parts that came out of layers reach it.
constexpr int deepestWalk = 64;

bool isLayer(const MimeMessage2& part) {
  return part.isMultipartSigned() || part.isEnvelopedData() || part.isSignedData();
}

bool holdsLayer(const MimeMessage2& part, int depth) {
  if (isLayer(part)) return true;
  for (int i = 0; i < part.getNumParts(); ++i) {
    const MimeMessage2* child = part.getPart(i);
    if (child != nullptr && (depth >= deepestWalk || holdsLayer(*child, depth + 1))) return true;
  }
  return false;
}

std::string senderAddress(const MimeMessage2& mime) {
  ExtPtrArray addresses;
  addresses.setOwnsObjects(true);
  mime.getAddressList("From", addresses);
  auto* first = static_cast<Rfc822Address*>(addresses.elementAt(0));
  return first != nullptr ? first->getAddress() : "";
}

}  // namespace

void SmimeUnwrapper::beginMessage() {
  layersLeft_ = layerBudget;
  depth_ = 0;
  stopped_ = false;
}

// The parts of a message are unwrapped again as they become e-mail objects of their own; once a limit
// ended the message, those only report what was kept.
void SmimeUnwrapper::unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase& log, bool verbose) {
  info.reset();
  if (stopped_) {
    info.hadSecurityLayer = info.layerLimitReached = holdsLayer(mime, 0);
    return;
  }
  fromAddress_ = senderAddress(mime);
  unwrapSecurity(mime, info, log, verbose);
}

void SmimeUnwrapper::unwrapSecurity(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose) {
  if (stopped_) return;
  if (depth_ > deepestWalk) {
    if (isLayer(part) || part.getNumParts() != 0)
      stopAtLimit("Security layers are nested too deeply; the rest are kept.", info, log);
    return;
  }
  ++depth_;
  unwrapLayers(part, info, log, verbose);
  --depth_;
}

void SmimeUnwrapper::stopAtLimit(const char* why, UnwrapInfo& info, LogBase& log) {
  log.logError(why);
  stopped_ = true;
  info.layerLimitReached = true;
}

// A layer that fails clears its flag and ends this part's loop; the flags are never set again, so a
// later success elsewhere cannot hide an earlier failure.
void SmimeUnwrapper::unwrapLayers(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose) {
  LogContextScope scope(log, "unwrapSecurity", verbose);
  StringBuffer mailer;
  part.getHeaderFieldDecoded("X-Mailer", mailer);
  bool groupWise = mailer.containsSubstringNoCase("GroupWise");
  if (groupWise) log.logInfo("X-Mailer is GroupWise...");
  bool envelopeRemoved = false;
  while (unwrapOneLayer(part, groupWise, envelopeRemoved, info, log, verbose)) {
  }
}

// True when the part took the place of a removed layer and the next pass should look at it again.
// The content of a multipart/signed part is unwrapped before it is hoisted, so the loop ends there.
bool SmimeUnwrapper::unwrapOneLayer(MimeMessage2& part, bool groupWise, bool& envelopeRemoved, UnwrapInfo& info,
                                    LogBase& log, bool verbose) {
  if (isLayer(part) && layersLeft_ == 0) {
    stopAtLimit("Too many security layers; the rest are kept.", info, log);
    return false;
  }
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
