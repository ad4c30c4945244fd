#pragma once

#include <string>

#include "mail/mime/SecurityUnwrapper.h"
#include "mail/pki/SystemCerts.h"

class DataBuffer;
class Pkcs7;

// Removes the S/MIME layers of a parsed message in place: a multipart/signed part is verified and
// replaced by what was signed, an application/pkcs7-mime part is decrypted (or verified, for opaque
// signed-data) and replaced by the MIME it carried. A layer that does not verify or decrypt never fails
// the load: the record says so. Whether the signers are trusted is recorded apart from the signatures.
class SmimeUnwrapper : public SecurityUnwrapper {
 public:
  SmimeUnwrapper() { beginMessage(); }

  void beginMessage() override;
  void unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase& log, bool verbose) override;

  // The search for keys and certificates; it keeps the system stores it opened between messages.
  SystemCerts& systemCerts() { return certs_; }

 private:
  void unwrapSecurity(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose);
  void unwrapLayers(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose);
  void stopAtLimit(const char* why, UnwrapInfo& info, LogBase& log);
  bool unwrapOneLayer(MimeMessage2& part, bool groupWise, bool& envelopeRemoved, UnwrapInfo& info, LogBase& log,
                      bool verbose);
  void unwrapMultipartSigned(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose);
  bool verifyDetached(MimeMessage2& part, MimeMessage2& signature, UnwrapInfo& info, LogBase& log, bool verbose);
  bool unwrapSignedData(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose);
  bool unenvelopeMime(MimeMessage2& part, UnwrapInfo& info, bool& wasSigned, LogBase& log, bool verbose);
  void replaceWithUnenveloped(MimeMessage2& part, const DataBuffer& content, LogBase& log, bool verbose);
  void recordSigners(Pkcs7& pkcs7, bool verified, bool keepCerts, UnwrapInfo& info, LogBase& log);
  void recordSystemSigners(int known, bool verified, UnwrapInfo& info, LogBase& log);

  SystemCerts certs_;
  // What is left of the message's layer budget, how deeply the walk is nested now, and whether a limit
  // ended the unwrap of this message; shared by every record made while the message is read.
  int layersLeft_ = 0;
  int depth_ = 0;
  bool stopped_ = false;
  // The sender's address, against which each signer's certificate is checked.
  std::string fromAddress_;
};
