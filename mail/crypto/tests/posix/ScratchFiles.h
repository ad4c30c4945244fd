#pragma once

#include "../CryptoTestSupport.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace cryptotest {

// Files that a test hands to openssl and reads back, in the test's output
// folder under a name of this process; removed when the object goes.
class ScratchFiles {
 public:
  explicit ScratchFiles(const std::string& prefix) : prefix_(prefix) {}
  ~ScratchFiles() {
    for (const std::string& name : names_) std::remove(path(name).c_str());
  }
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  // Every path given out is removed at the end, whoever wrote the file.
  std::string path(const std::string& name) {
    names_.insert(name);
    return std::string(TEST_OUTPUT_DIR) + "/" + prefix_ + "-" + std::to_string(getpid()) + "-" + name;
  }

  Bytes read(const std::string& name) {
    std::ifstream file(path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream file(path(name), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::string prefix_;
  std::set<std::string> names_;
};

}  // namespace cryptotest
