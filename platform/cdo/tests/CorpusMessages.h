#pragma once

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

// The messages of the test corpora, as "corpus/name.eml" under TESTDATA_DIR.
inline std::vector<std::string> corpusMessages() {
  std::vector<std::string> names;
  for (const char* corpus : {"cdo-messages", "email-messages", "mime-messages"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TESTDATA_DIR) / corpus)) {
      if (entry.path().extension() == ".eml")
        names.push_back(std::string(corpus) + "/" + entry.path().filename().string());
    }
  }
  return names;
}

// A test name for a corpus message: its letters and digits, the rest as '_'.
inline std::string corpusTestName(std::string name) {
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}
