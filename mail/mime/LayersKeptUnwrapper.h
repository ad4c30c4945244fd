#pragma once

#include "mail/mime/SecurityUnwrapper.h"

// The unwrapper used while the library has no S/MIME layer: signed and encrypted layers stay in the
// message as they are, and the log says so when there are any.
class LayersKeptUnwrapper : public SecurityUnwrapper {
 public:
  void unwrapAllSecurity(MimeMessage2& mime, UnwrapInfo& info, LogBase& log, bool verbose) override;
};
