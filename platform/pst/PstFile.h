#pragma once

#include <cstdint>
#include <string>

#include "platform/pst/PstBytes.h"

// The store file on disk, read and written at absolute offsets.
class PstFile {
 public:
  PstFile() = default;
  PstFile(const PstFile&) = delete;
  PstFile& operator=(const PstFile&) = delete;
  ~PstFile() { close(); }

  // Paths are UTF-8. While a file is open here no other writer can open it,
  // in this process or another; readers still can.
  bool create(const std::string& path);
  bool open(const std::string& path);
  // For reading only, beside a writer that may have the file open.
  bool openForReading(const std::string& path);
  void close();

  bool read(uint64_t offset, size_t size, PstBytes& out);
  bool write(uint64_t offset, const uint8_t* data, size_t size);
  bool write(uint64_t offset, const PstBytes& data) { return write(offset, data.data(), data.size()); }
  // Returns once what was written is on the disk, so that neither a killed writer
  // nor a lost machine takes it back.
  bool sync();

  static bool exists(const std::string& path);
  // Puts one file in place of another in one step, lasting once it returns: whoever
  // opens the path finds the old or the new one.
  static bool replace(const std::string& from, const std::string& to);

 private:
  bool openFile(const std::string& path, bool truncate);

  int descriptor_ = -1;
};
