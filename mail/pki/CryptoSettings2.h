#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

// The signing and encryption settings a component carries. The provider and key-container names choose
// the cryptographic service provider; the other settings are only carried and copied.
class CryptoSettings2 {
 public:
  CryptoSettings2() = default;
  virtual ~CryptoSettings2() = default;
  CryptoSettings2(const CryptoSettings2&) = delete;
  CryptoSettings2& operator=(const CryptoSettings2&) = delete;

  void copyFrom(const CryptoSettings2& other);

  StringBuffer providerName;
  StringBuffer keyContainer;
  bool flag = false;
  uint32_t number1 = 0;
  uint32_t number2 = 0;
  uint32_t number3 = 0;
  StringBuffer text1;
  uint32_t number4 = 0;
  uint32_t number5 = 0;
  StringBuffer text2;
};
