#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"

// Keeps every entry as a "kind name=value" line (errors and infos as "kind text").
class RecordingLog : public LogBase {
 public:
  bool logError(const char* text) override { return record("error " + std::string(text)); }
  bool logInfo(const char* text) override { return record("info " + std::string(text)); }
  bool logData(const char* name, const char* value) override {
    return record("data " + std::string(name) + "=" + (value != nullptr ? value : ""));
  }
  bool logDataLong(const char* name, int32_t value) override {
    return record("long " + std::string(name) + "=" + std::to_string(value));
  }
  bool logDataInt64(const char* name, int64_t value) override {
    return record("int64 " + std::string(name) + "=" + std::to_string(value));
  }

  bool has(const std::string& entry) const { return std::find(entries.begin(), entries.end(), entry) != entries.end(); }
  // The entries of one kind, in order.
  std::vector<std::string> ofKind(const std::string& kind) const {
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
      if (entry.compare(0, kind.size() + 1, kind + " ") == 0) found.push_back(entry.substr(kind.size() + 1));
    }
    return found;
  }

  // Every entry, one per line, for a failure message.
  std::string joined() const {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    return text;
  }

  std::vector<std::string> entries;

 private:
  bool record(const std::string& entry) {
    entries.push_back(entry);
    return true;
  }
};
