#pragma once

#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/Logger.h"

namespace pkitest {

// The fixtures of testdata/pkcs7.
inline void loadFixture(const std::string& name, DataBuffer& out) {
  LogNull log;
  std::string path = std::string(TESTDATA_DIR) + "/pkcs7/" + name;
  ASSERT_TRUE(out.loadFileUtf8(path.c_str(), &log)) << path;
}

// A person's certificate and PKCS #1 private key.
struct PkiParty {
  DataBuffer certificate;
  DataBuffer key;
  explicit PkiParty(const std::string& who) {
    loadFixture(who + ".cer", certificate);
    loadFixture(who + ".key", key);
  }
};

inline std::string logText(Logger& log) {
  StringBuffer text;
  log.getLogText(text);
  return text.getString();
}

// The name of a provider only the system's message functions can use.
constexpr const char* systemOnlyProvider = "Crypto-Pro GOST R 34.10-2012 Cryptographic Service Provider";

}  // namespace pkitest
