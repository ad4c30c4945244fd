/*
 * Reads and writes a store file at given offsets through POSIX calls, keeping one descriptor per
 * object. A writer opens with an exclusive lock that lasts until close, while openForReading takes
 * none. To swap in a new file durably, call sync on it before replace, which makes only the rename
 * last.
 */
#include "platform/pst/PstFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A rename lasts only once the directory that holds the name is on the disk too.
bool syncDirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // The directory of "/mail/a.pst" is "/mail", of "/a.pst" it is "/" and of "a.pst" it is ".".
  std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

}  // namespace

bool PstFile::openFile(const std::string& path, bool truncate) {
  close();
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (truncate ? O_CREAT : 0), 0666);
  if (descriptor_ < 0) return false;
  // Truncated only once no other writer holds it.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 || (truncate && ::ftruncate(descriptor_, 0) != 0)) {
    close();
    return false;
  }
  return true;
}

bool PstFile::create(const std::string& path) { return openFile(path, true); }

bool PstFile::open(const std::string& path) { return openFile(path, false); }

bool PstFile::openForReading(const std::string& path) {
  close();
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return descriptor_ >= 0;
}

void PstFile::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

bool PstFile::read(uint64_t offset, size_t size, PstBytes& out) {
  out.resize(size);
  // A call may move fewer bytes than asked, so the loop goes on from where it stopped.
  for (size_t done = 0; done < size;) {
    ssize_t count = ::pread(descriptor_, out.data() + done, size - done, static_cast<off_t>(offset + done));
    if (count < 0 && errno == EINTR) continue;
    // Zero means the end of the file, so a range that runs past it fails, with out already resized
    // and perhaps partly filled.
    if (count <= 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

bool PstFile::write(uint64_t offset, const uint8_t* data, size_t size) {
  for (size_t done = 0; done < size;) {
    ssize_t count = ::pwrite(descriptor_, data + done, size - done, static_cast<off_t>(offset + done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

bool PstFile::exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool PstFile::sync() { return descriptor_ >= 0 && ::fsync(descriptor_) == 0; }

bool PstFile::replace(const std::string& from, const std::string& to) {
  // False can also mean that the rename took place and only syncing the directory failed.
  return std::rename(from.c_str(), to.c_str()) == 0 && syncDirectoryOf(to);
}
