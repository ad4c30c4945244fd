/*
 * Reads and writes one file at absolute offsets through a binary stream. A create or open has to
 * succeed first; after that, read and write each clear old stream errors and seek for themselves,
 * so neither depends on where the last call stopped.
 */
#include "platform/pst/PstFile.h"

#include <filesystem>

namespace {
constexpr std::ios::openmode kReadWrite = std::ios::in | std::ios::out | std::ios::binary;

// Paths arrive in UTF-8; on Windows only a wide path reaches every file name.
std::filesystem::path fromUtf8(const std::string& path) { return std::filesystem::u8path(path); }
}  // namespace

bool PstFile::create(const std::string& path) {
  close();
  stream_.open(fromUtf8(path), kReadWrite | std::ios::trunc);
  return stream_.is_open();
}

bool PstFile::open(const std::string& path) {
  close();
  // Without trunc this opens only an existing file, so a missing path gives false.
  stream_.open(fromUtf8(path), kReadWrite);
  return stream_.is_open();
}

void PstFile::close() {
  if (stream_.is_open()) stream_.close();
  stream_.clear();
}

bool PstFile::read(uint64_t offset, size_t size, PstBytes& out) {
  out.resize(size);
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(offset));
  stream_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
  // A read cut short by the end of the file gives false, though out keeps the full requested size.
  return static_cast<size_t>(stream_.gcount()) == size;
}

bool PstFile::write(uint64_t offset, const uint8_t* data, size_t size) {
  stream_.clear();
  stream_.seekp(static_cast<std::streamoff>(offset));
  stream_.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(stream_);
}

bool PstFile::flush() {
  stream_.flush();
  return static_cast<bool>(stream_);
}

bool PstFile::replace(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(fromUtf8(from), fromUtf8(to), error);
  return !error;
}
