/*
 * Keeps the HMAC key and computes keyed digests with it, both under the object's lock. A digest
 * uses the key and hash id in force at the call, and the output is emptied beforehand.
 */
#include "mail/crypto/ClsCrypt.h"

#include "mail/crypto/Hmac.h"

void ClsCrypt::SetHmacKeyBytes(const DataBuffer& key) {
  CritSecExitor lock(*this);
  enterContextBase("SetHmacKeyBytes");
  hmacKey_.secureClear();
  hmacKey_.append(key);
  log_.leaveContext();
}

bool ClsCrypt::HmacBytes(const DataBuffer& input, DataBuffer& output) {
  CritSecExitor lock(*this);
  enterContextBase("HmacBytes");
  output.clear();
  bool success =
      Hmac::hmacDigest(input.getData(), input.getSize(), hmacKey_.getData(), hmacKey_.getSize(), hashId_, output);
  if (!success) log_.logDataLong("hashAlgorithmId", hashId_);
  logSuccessFailure(success);
  log_.leaveContext();
  return success;
}
