/*
 * Gives the decoder tests a log they can inspect and two helpers for bytes. RecordingLog appends
 * each call to a list by type, so a test can compare wording and order after the decoder returns.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"

// Keeps the error and info lines a decoder writes, in order.
class RecordingLog : public LogBase {
 public:
  bool logError(const char* text) override {
    errors.push_back(text);
    return true;
  }
  bool logInfo(const char* text) override {
    infos.push_back(text);
    return true;
  }
  bool enterContext(const char* name) override {
    contexts.push_back(name);
    ++openContexts;
    return true;
  }
  bool leaveContext() override {
    --openContexts;
    return true;
  }
  bool logDataLong(const char* name, int32_t value) override {
    data.push_back(std::string(name) + "=" + std::to_string(value));
    return true;
  }
  bool logData(const char* name, const char* value) override {
    values.push_back(std::string(name) + "=" + value);
    return true;
  }
  // Matches a whole line, not a part of one.
  bool hasError(const std::string& text) const {
    for (const std::string& error : errors)
      if (error == text) return true;
    return false;
  }

  std::vector<std::string> errors;
  std::vector<std::string> infos;
  std::vector<std::string> contexts;
  std::vector<std::string> data;
  std::vector<std::string> values;
  // Entries minus exits: zero after a balanced run, while contexts still holds the names entered.
  int openContexts = 0;
};

// Takes int so that 0xFF needs no cast inside the braces; the low eight bits are kept.
inline std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int value : values) bytes.push_back(uint8_t(value));
  return bytes;
}

// Two digits per byte with single spaces between, as in 30 0A; no bytes give an empty string.
inline std::string hexOfBytes(const uint8_t* bytes, size_t count) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (size_t i = 0; i < count; ++i) {
    if (i != 0) hex.push_back(' ');
    hex.push_back(digits[bytes[i] >> 4]);
    hex.push_back(digits[bytes[i] & 15]);
  }
  return hex;
}
