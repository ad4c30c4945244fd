#pragma once

#include <string>

#include <gtest/gtest.h>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"

// The fixtures of testdata/pkcs7, made by openssl (tools/make-pkcs7-fixtures).
inline void loadPkcs7Fixture(const std::string& name, DataBuffer& out) {
  LogNull log;
  std::string path = std::string(TESTDATA_DIR) + "/pkcs7/" + name;
  out.clear();
  ASSERT_TRUE(out.loadFileUtf8(path.c_str(), &log)) << path;
}

// Offset of the first occurrence of the bytes, or -1.
inline long findBytes(const DataBuffer& haystack, const std::string& needle) {
  std::string text(reinterpret_cast<const char*>(haystack.getData()), haystack.getSize());
  size_t at = text.find(needle);
  return at == std::string::npos ? -1 : static_cast<long>(at);
}

inline void flipBit(DataBuffer& buffer, long offset, uint8_t mask = 0x01) {
  ASSERT_GE(offset, 0);
  ASSERT_LT(static_cast<uint32_t>(offset), buffer.getSize());
  buffer.getData()[offset] ^= mask;
}
