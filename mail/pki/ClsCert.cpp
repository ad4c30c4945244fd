/*
 * Either adopts the certificate and the list it is given or makes its own copies, so the
 * destructor can delete both the same way in either case.
 */
#include "mail/pki/ClsCert.h"

#include "mail/core/ExtPtrArray.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/XCert.h"

ClsCert::ClsCert(Certificate* cert, ExtPtrArray* xcerts, bool copy) {
  if (!copy) {
    cert_ = cert;
    xcerts_ = xcerts;
    return;
  }
  cert_ = cert != nullptr ? cert->clone() : nullptr;
  if (xcerts != nullptr) {
    xcerts_ = new ExtPtrArray;
    copyXCertList(xcerts, xcerts_);
  }
}

ClsCert::~ClsCert() {
  delete cert_;
  if (xcerts_ != nullptr) {
    xcerts_->removeAllObjects();
    delete xcerts_;
  }
}
