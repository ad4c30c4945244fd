/*
 * Gives file tests a scratch file that cleans up after itself and a file service that records the
 * size of each write. CountingFiles does its work through the platform's own service, so a test
 * can install it and still get real files.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "mail/core/SystemFiles.h"
#include "mail/core/XString.h"

// A file under the test's output folder, removed when the test ends.
class ScratchFile {
 public:
  // Clears what an interrupted run may have left, so that a test can rely on the file being
  // absent. Declare this object before any handle on the file: the handle is then destroyed first,
  // and Windows does not remove open files.
  explicit ScratchFile(const std::string& name) : path_(std::string(TEST_OUTPUT_DIR) + "/" + name) {
    std::remove(path_.c_str());
  }
  ~ScratchFile() { std::remove(path_.c_str()); }
  // A copy would delete the file while the other object still uses it.
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& path() const { return path_; }
  // Replaces earlier content. The temporary stream closes at the end of the statement, so the
  // bytes are in the file on return.
  void write(const std::string& bytes) const {
    std::ofstream(path_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  // A missing file reads as an empty string, so check existence separately.
  std::string read() const {
    std::ifstream file(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

inline void setPath(XString& text, const std::string& path) { text.setFromUtf8(path.c_str()); }

// The platform's file calls, with the writes counted.
class CountingFiles : public SystemFiles {
 public:
  Handle createFile(XString& path, const OpenRequest& request, bool& wideRoute, uint32_t& error) override {
    return real().createFile(path, request, wideRoute, error);
  }
  bool getAttributes(XString& path, uint32_t& attributes, uint32_t& error) override {
    return real().getAttributes(path, attributes, error);
  }
  bool setAttributes(XString& path, uint32_t attributes) override { return real().setAttributes(path, attributes); }
  bool deleteFile(XString& path, uint32_t& error) override { return real().deleteFile(path, error); }
  bool fullPath(XString& path, XString& out) override { return real().fullPath(path, out); }
  bool currentDirectory(XString& out) override { return real().currentDirectory(out); }
  bool tempPath(XString& out) override { return real().tempPath(out); }
  void close(Handle handle) override { real().close(handle); }
  bool seek(Handle handle, int64_t distance, int origin, uint32_t& error) override {
    return real().seek(handle, distance, origin, error);
  }
  bool read(Handle handle, void* buffer, uint32_t count, uint32_t& got, uint32_t& error) override {
    return real().read(handle, buffer, count, got, error);
  }
  bool write(Handle handle, const void* data, uint32_t count, uint32_t& written, uint32_t& error) override {
    // Notes the requested size before the call, so a failed or short write is listed too.
    writes.push_back(count);
    return real().write(handle, data, count, written, error);
  }
  bool size(Handle handle, int64_t& size, uint32_t& error) override { return real().size(handle, size, error); }

  std::vector<uint32_t> writes;

 private:
  // Goes to the platform service and not the installed one, which during a test is this object and
  // would call itself without end.
  static SystemFiles& real() { return SystemFiles::platform(); }
};
