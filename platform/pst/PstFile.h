#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/pst/PstBytes.h"

// The store file on disk, read and written at absolute offsets.
class PstFile {
 public:
  // Paths are UTF-8.
  bool create(const std::string& path);
  bool open(const std::string& path);
  void close();

  bool read(uint64_t offset, size_t size, PstBytes& out);
  bool write(uint64_t offset, const uint8_t* data, size_t size);
  bool write(uint64_t offset, const PstBytes& data) { return write(offset, data.data(), data.size()); }
  // Hands what was written to the system, so that a killed writer loses nothing of it.
  bool flush();

  // Puts one file in place of another in one step: whoever opens the path finds the old or the new one.
  static bool replace(const std::string& from, const std::string& to);

 private:
  std::fstream stream_;
};
