/*
 * Empties and deletes the owned certificate list, if there is one.
 */
#include "mail/pki/SslClientCerts.h"

#include "mail/core/ExtPtrArray.h"

SslClientCerts::~SslClientCerts() {
  if (clientCerts == nullptr) return;
  clientCerts->removeAllObjects();
  delete clientCerts;
  clientCerts = nullptr;
}
