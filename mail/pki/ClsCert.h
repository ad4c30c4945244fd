#pragma once

#include "mail/core/ClsBase.h"

class Certificate;
class ExtPtrArray;

// The public component holding one certificate and, optionally, a list of XCert entries.
class ClsCert : public ClsBase {
 public:
  // With copy, holds copies of both; without, takes them over. Either may be null.
  ClsCert(Certificate* cert, ExtPtrArray* xcerts, bool copy);
  ~ClsCert() override;

  // Still owned by the component.
  Certificate* getCertificate() const { return cert_; }

 private:
  Certificate* cert_ = nullptr;
  ExtPtrArray* xcerts_ = nullptr;
};
