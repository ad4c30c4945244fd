/*
 * Copies the settings one by one, since copy construction and assignment are deleted; a field
 * added to the class must be added here too.
 */
#include "mail/pki/CryptoSettings2.h"

void CryptoSettings2::copyFrom(const CryptoSettings2& other) {
  providerName.setSb(other.providerName);
  keyContainer.setSb(other.keyContainer);
  flag = other.flag;
  number1 = other.number1;
  number2 = other.number2;
  number3 = other.number3;
  text1.setSb(other.text1);
  number4 = other.number4;
  number5 = other.number5;
  text2.setSb(other.text2);
}
