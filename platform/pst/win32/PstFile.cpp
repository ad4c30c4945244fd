/*
 * Moves bytes between memory and absolute offsets of one open file through a C runtime descriptor,
 * with a few helpers that work on paths alone. Opening first closes whatever was open, and a
 * negative descriptor_ means that no file is. Reads and writes share the descriptor's single file
 * position, so each seeks before it transfers.
 */
#include "platform/pst/PstFile.h"

#include <windows.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

namespace {

// Paths arrive in UTF-8; only a wide path reaches every file name.
std::wstring widePath(const std::string& path) { return std::filesystem::u8path(path).wstring(); }

// The C runtime moves at most this much in one call.
constexpr size_t kLargestTransfer = 1u << 30;

}  // namespace

bool PstFile::openFile(const std::string& path, bool truncate) {
  close();
  // Binary mode keeps line-end translation from changing bytes and offsets. Without truncate there
  // is no _O_CREAT, so opening a missing file fails.
  int flags = _O_RDWR | _O_BINARY | _O_NOINHERIT | (truncate ? _O_CREAT | _O_TRUNC : 0);
  descriptor_ = _wsopen(widePath(path).c_str(), flags, _SH_DENYWR, _S_IREAD | _S_IWRITE);
  return descriptor_ >= 0;
}

bool PstFile::create(const std::string& path) { return openFile(path, true); }

bool PstFile::open(const std::string& path) { return openFile(path, false); }

bool PstFile::openForReading(const std::string& path) {
  close();
  // Denying nothing lets this open succeed beside a descriptor from openFile, which already holds
  // write access.
  descriptor_ = _wsopen(widePath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO);
  return descriptor_ >= 0;
}

void PstFile::close() {
  if (descriptor_ >= 0) _close(descriptor_);
  descriptor_ = -1;
}

bool PstFile::read(uint64_t offset, size_t size, PstBytes& out) {
  out.resize(size);
  if (_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) < 0) return false;
  // One call may move less than asked, so the loop goes on from done; 3 GiB takes at least three
  // calls. End of file gives 0 and fails the read, with out already resized.
  for (size_t done = 0; done < size;) {
    int count = _read(descriptor_, out.data() + done, static_cast<unsigned>(std::min(size - done, kLargestTransfer)));
    if (count <= 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

bool PstFile::write(uint64_t offset, const uint8_t* data, size_t size) {
  if (_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) < 0) return false;
  for (size_t done = 0; done < size;) {
    int count = _write(descriptor_, data + done, static_cast<unsigned>(std::min(size - done, kLargestTransfer)));
    if (count <= 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

bool PstFile::exists(const std::string& path) {
  return GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool PstFile::sync() { return descriptor_ >= 0 && _commit(descriptor_) == 0; }

bool PstFile::replace(const std::string& from, const std::string& to) {
  // No copying is allowed, so a move to another volume fails.
  return MoveFileExW(widePath(from).c_str(), widePath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
