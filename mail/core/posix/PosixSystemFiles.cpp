/*
 * Implements the Windows-style file interface on POSIX calls. A handle is simply the file
 * descriptor: createFile opens it, takes a flock that stands in for the share mode, and the other
 * handle methods cast it back to int. Failures that report a code pass errno through errorOf, so
 * callers see the interface's own error values. The single object behind platform() has no fields;
 * what lasts between calls lives in the kernel's descriptors and locks.
 */
#include "mail/core/SystemFiles.h"

#include "mail/core/XString.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// EWOULDBLOCK is what a non-blocking flock returns when another open holds a conflicting lock,
// hence the sharing violation.
uint32_t errorOf(int number) {
  switch (number) {
    case ENOENT:
      return SystemFiles::errorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return SystemFiles::errorPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return SystemFiles::errorAccessDenied;
    case EWOULDBLOCK:
      return SystemFiles::errorSharingViolation;
    default:
      return SystemFiles::errorGeneralFailure;
  }
}

// There is deliberately no O_TRUNC for createAlways: it would empty a file that another open still
// holds locked. Without either access bit the file opens read-only.
int openFlags(const SystemFiles::OpenRequest& request) {
  bool read = (request.access & SystemFiles::genericRead) != 0;
  bool write = (request.access & SystemFiles::genericWrite) != 0;
  int flags = write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
  if (request.disposition != SystemFiles::openExisting) flags |= O_CREAT;
  return flags | O_CLOEXEC;
}

// One path encoding here: the text as UTF-8, slashes as they are.
class PosixSystemFiles final : public SystemFiles {
 public:
  Handle createFile(XString& path, const OpenRequest& request, bool& wideRoute, uint32_t& error) override {
    wideRoute = false;
    int fd = ::open(path.getUtf8(), openFlags(request), 0666);
    if (fd < 0) {
      error = errorOf(errno);
      return invalidHandle;
    }
    // POSIX lets a directory be opened for reading, so it is turned away here with the same error
    // that EISDIR gives for writing.
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      error = errorAccessDenied;
      return invalidHandle;
    }
    // Windows' share modes, kept between the opens of this system: an open without sharing excludes
    // every other open, one with sharing only those without.
    int lock = request.share == 0 ? LOCK_EX : LOCK_SH;
    // LOCK_NB makes a conflict fail at once instead of waiting for the other holder. The lock
    // belongs to this open and goes when its descriptor is closed.
    if (flock(fd, lock | LOCK_NB) != 0) {
      // errno is translated before close, which may overwrite it.
      error = errorOf(errno);
      ::close(fd);
      return invalidHandle;
    }
    // Truncation waits until the lock says the file is ours to change.
    if (request.disposition == createAlways && ftruncate(fd, 0) != 0) {
      error = errorOf(errno);
      ::close(fd);
      return invalidHandle;
    }
    return fd;
  }

  bool getAttributes(XString& path, uint32_t& attributes, uint32_t& error) override {
    struct stat info;
    if (stat(path.getUtf8(), &info) != 0) {
      error = errorOf(errno);
      return false;
    }
    attributes = S_ISDIR(info.st_mode) ? attributeDirectory : 0;
    // Only the owner's write bit counts. A directory with mode 0555 reports both the directory and
    // the read-only attribute.
    if ((info.st_mode & S_IWUSR) == 0) attributes |= attributeReadOnly;
    // The normal attribute stands alone, set only when no other applies.
    if (attributes == 0) attributes = attributeNormal;
    return true;
  }

  bool setAttributes(XString& path, uint32_t attributes) override {
    struct stat info;
    if (path.getSizeUtf8() == 0 || stat(path.getUtf8(), &info) != 0) return false;
    mode_t mode = info.st_mode & 07777;
    // Read-only removes write permission for everyone, but clearing it gives write back to the
    // owner alone: 0666 becomes 0444, then 0644.
    mode = (attributes & attributeReadOnly) != 0 ? mode & ~mode_t(0222) : mode | S_IWUSR;
    return chmod(path.getUtf8(), mode) == 0;
  }

  bool deleteFile(XString& path, uint32_t& error) override {
    if (unlink(path.getUtf8()) == 0) return true;
    error = errorOf(errno);
    return false;
  }

  bool fullPath(XString& path, XString& out) override {
    const char* text = path.getUtf8();
    if (*text == '\0') return false;
    if (*text == '/') {
      out.setFromUtf8(text);
      return true;
    }
    // A relative path is joined to the current directory as text, without resolving dots or links:
    // "../a" in /home/x gives /home/x/../a.
    if (!currentDirectory(out)) return false;
    out.appendUtf8("/");
    out.appendUtf8(text);
    return true;
  }

  bool currentDirectory(XString& out) override {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr) return false;
    out.setFromUtf8(buffer);
    return true;
  }

  bool tempPath(XString& out) override {
    const char* directory = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    out.setFromUtf8(directory != nullptr && *directory != '\0' ? directory : "/tmp");
    if (!out.endsWithUtf8("/")) out.appendUtf8("/");
    return true;
  }

  void close(Handle handle) override { ::close(int(handle)); }

  bool seek(Handle handle, int64_t distance, int origin, uint32_t& error) override {
    // Origin 2 measures from the end of the file; other values measure from its start.
    if (lseek(int(handle), off_t(distance), origin == 2 ? SEEK_END : SEEK_SET) >= 0) return true;
    error = errorOf(errno);
    return false;
  }

  // At the end of the file this succeeds with got set to 0, so callers must check the count as
  // well as the result.
  bool read(Handle handle, void* buffer, uint32_t count, uint32_t& got, uint32_t& error) override {
    ssize_t result;
    do result = ::read(int(handle), buffer, count);
    while (result < 0 && errno == EINTR);
    if (result < 0) {
      error = errorOf(errno);
      return false;
    }
    got = uint32_t(result);
    return true;
  }

  // Repeats after short writes until everything is out. On failure, written still tells how many
  // bytes went before it.
  bool write(Handle handle, const void* data, uint32_t count, uint32_t& written, uint32_t& error) override {
    written = 0;
    const char* next = static_cast<const char*>(data);
    while (written < count) {
      ssize_t result = ::write(int(handle), next + written, count - written);
      if (result < 0 && errno == EINTR) continue;
      if (result <= 0) {
        error = result < 0 ? errorOf(errno) : errorGeneralFailure;
        return false;
      }
      written += uint32_t(result);
    }
    return true;
  }

  bool size(Handle handle, int64_t& size, uint32_t& error) override {
    struct stat info;
    if (fstat(int(handle), &info) != 0) {
      error = errorOf(errno);
      return false;
    }
    size = int64_t(info.st_size);
    return true;
  }
};

}  // namespace

SystemFiles& SystemFiles::platform() {
  static PosixSystemFiles files;
  return files;
}
