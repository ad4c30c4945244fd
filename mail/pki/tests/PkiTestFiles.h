#pragma once

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"

// The certificates made by testdata/pki/make-test-certs.sh.
inline bool loadPkiTestFile(const char* name, DataBuffer& out) {
  LogNull quiet;
  std::string path = std::string(TESTDATA_DIR) + "/pki/" + name;
  return out.loadFileUtf8(path.c_str(), &quiet) && out.getSize() != 0;
}

// Whether the log's text holds the line.
inline bool logHas(LogBase& log, const char* text) {
  StringBuffer all;
  log.getLogText(all);
  return all.containsSubstring(text);
}

// How many times the log's text holds the line.
inline int logCount(LogBase& log, const char* text) {
  StringBuffer all;
  log.getLogText(all);
  std::string haystack = all.getString();
  int count = 0;
  for (size_t at = haystack.find(text); at != std::string::npos; at = haystack.find(text, at + 1)) ++count;
  return count;
}
