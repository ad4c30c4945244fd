/*
 * Helpers for tests that read vectors from text files: lines are split into fields, and hex fields
 * are turned into raw bytes and back. loadCodingVectors chains them to build its records from the
 * core test data.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Blank lines are dropped and a trailing carriage return is cut; a file that cannot be opened
// gives an empty list, not an error.
inline std::vector<std::string> readLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A lone "-" stands for an empty field, since splitting at whitespace cannot produce one.
inline std::vector<std::string> splitFields(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> fields;
  for (std::string field; stream >> field;) fields.push_back(field == "-" ? std::string() : field);
  return fields;
}

// An odd last digit is ignored: "0aff1" gives the two bytes 0a and ff.
inline std::string bytesFromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

inline std::string hexOf(const void* data, size_t length) {
  static const char digits[] = "0123456789abcdef";
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  std::string hex;
  for (size_t i = 0; i < length; ++i) {
    hex.push_back(digits[bytes[i] >> 4]);
    hex.push_back(digits[bytes[i] & 15]);
  }
  return hex;
}

// The differential vectors made by tools/make-coding-vectors with Python's hashlib, zlib and base64.
struct CodingVector {
  std::string data;
  std::string md5Hex;
  std::string crcHex;
  std::string base64;
  std::string base64Lines;  // line ends as "|"
  std::string base32;
};

inline std::vector<CodingVector> loadCodingVectors() {
  std::vector<CodingVector> vectors;
  for (const std::string& line : readLines(std::string(TESTDATA_DIR) + "/core/coding-vectors.txt")) {
    std::vector<std::string> f = splitFields(line);
    // A line without exactly six fields is skipped silently, so a malformed file shows up only as
    // fewer vectors.
    if (f.size() == 6) vectors.push_back({bytesFromHex(f[0]), f[1], f[2], f[3], f[4], f[5]});
  }
  return vectors;
}
