/*
 * Makes both certificate lists owners of their entries and puts flags and counts back to their
 * starting values.
 */
#include "mail/pki/UnwrapInfo.h"

UnwrapInfo::UnwrapInfo() {
  signerCerts.setOwnsObjects(true);
  decryptCerts.setOwnsObjects(true);
}

void UnwrapInfo::reset() {
  hadSecurityLayer = false;
  allSigsValid = true;
  allDecrypted = true;
  allSignersTrusted = true;
  layerLimitReached = false;
  numSigned = 0;
  numEncrypted = 0;
}
