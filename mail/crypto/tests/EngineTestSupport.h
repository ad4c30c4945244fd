/*
 * Wraps a ClsCrypt in an object that is ready to use once built, with helpers that take and return
 * byte vectors. The constructor passes algorithm, key length, key, mode and padding to the
 * component. The raw calls hand back its result as it is, null included, while encrypt and decrypt
 * build on them and turn a null into a recorded test failure with the log's text. Component and
 * log live as long as the Engine, so successive calls share their state.
 */
#pragma once

#include "mail/core/Logger.h"
#include "mail/crypto/ClsCrypt.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cryptotest {

// A component set up for one algorithm, with a log that keeps its record.
struct Engine {
  Engine(const char* algorithm, int keyBits, const Bytes& key, int mode, int scheme, const Bytes& iv = {}) {
    crypt.setCryptAlgorithm(algorithm);
    crypt.setKeyLength(keyBits);
    DataBuffer keyBuffer;
    fillBuffer(keyBuffer, key);
    crypt.setSecretKey(keyBuffer);
    crypt.setCipherMode(mode);
    crypt.setPaddingScheme(scheme);
    // With no iv given, setIV is not called, so the component keeps whatever it starts with.
    if (!iv.empty()) {
      DataBuffer ivBuffer;
      fillBuffer(ivBuffer, iv);
      crypt.setIV(ivBuffer);
    }
  }

  std::unique_ptr<DataBuffer> encryptRaw(const Bytes& plain, bool verbose = false) {
    DataBuffer in;
    fillBuffer(in, plain);
    std::unique_ptr<DataBuffer> out = crypt.encryptData(in, nullptr, log, verbose);
    EXPECT_EQ(bytesOf(in), plain) << "the caller's input must stay as it was";
    return out;
  }

  std::unique_ptr<DataBuffer> decryptRaw(const Bytes& cipherText) {
    DataBuffer in;
    fillBuffer(in, cipherText);
    return crypt.decryptData(in, log);
  }

  Bytes encrypt(const Bytes& plain) {
    std::unique_ptr<DataBuffer> out = encryptRaw(plain);
    // EXPECT does not return from the function, so the null case still has to be checked before
    // the dereference below.
    EXPECT_NE(out, nullptr) << logText();
    return out ? bytesOf(*out) : Bytes();
  }

  Bytes decrypt(const Bytes& cipherText) {
    std::unique_ptr<DataBuffer> out = decryptRaw(cipherText);
    EXPECT_NE(out, nullptr) << logText();
    return out ? bytesOf(*out) : Bytes();
  }

  std::string logText() {
    StringBuffer text;
    log.getLogText(text);
    return text.getString();
  }

  ClsCrypt crypt;
  Logger log;
};

inline Bytes joined(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace cryptotest
