/*
 * Reads, writes, positions and measures one open file through the current SystemFiles, and turns a
 * failure there into a false or -1 result with a log entry where a log is given. The only state is
 * the handle, and its invalid value means that nothing is owned. Each file operation tests for
 * that value before it calls the system, and both close() and takeFrom() leave it behind in the
 * object that gave up the file.
 */
#include "mail/core/ZuradidHandle.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/StringBuffer.h"

namespace {

SystemFiles& files() { return SystemFiles::current(); }

void logOsError(LogBase* log, uint32_t error) {
  if (log != nullptr) log->logWindowsError(error);
}

}  // namespace

ZuradidHandle::~ZuradidHandle() { close(); }

void ZuradidHandle::close() {
  if (isOpen()) files().close(handle_);
  // Marking the handle invalid makes a second close(), such as the destructor's after an explicit
  // one, do nothing.
  handle_ = SystemFiles::invalidHandle;
}

void ZuradidHandle::takeFrom(ZuradidHandle& other) {
  // Without this test close() would close the very file that is being taken over.
  if (&other == this) return;
  close();
  handle_ = other.handle_;
  other.handle_ = SystemFiles::invalidHandle;
}

bool ZuradidHandle::seekToEnd(LogBase* log) {
  uint32_t error = 0;
  // The third argument is the origin: 2 counts from the end, 0 in setPosition from the start. When
  // no file is open the seek is skipped, so the error logged below is 0.
  if (isOpen() && files().seek(handle_, 0, 2, error)) return true;
  if (log != nullptr) {
    log->logError(LogTexts::seekEndFailed);
    logOsError(log, error);
  }
  return false;
}

bool ZuradidHandle::setPosition(int64_t position, LogBase* log) {
  uint32_t error = 0;
  if (isOpen() && files().seek(handle_, position, 0, error)) return true;
  if (log != nullptr) {
    log->logError(LogTexts::seekFailed);
    logOsError(log, error);
    log->logDataInt64("position", position);
  }
  return false;
}

bool ZuradidHandle::readBytes(void* buffer, uint32_t count, uint32_t* bytesRead, bool* endOfFile, LogBase* log) {
  uint32_t ignoredCount = 0;
  bool ignoredEnd = false;
  uint32_t& got = bytesRead != nullptr ? *bytesRead : ignoredCount;
  bool& atEnd = endOfFile != nullptr ? *endOfFile : ignoredEnd;
  got = 0;
  atEnd = false;
  if (buffer == nullptr || count == 0) {
    if (log != nullptr) log->logError(LogTexts::nullReadBuffer);
    return false;
  }
  if (!isOpen()) return false;
  uint32_t error = 0;
  if (!files().read(handle_, buffer, count, got, error)) {
    got = 0;
    // The system may report the end as an error; to the caller it is a successful read of 0 bytes.
    if (error == SystemFiles::errorHandleEof) {
      atEnd = true;
      return true;
    }
    logOsError(log, error);
    return false;
  }
  // Only an empty read marks the end. A read shorter than count does not, so callers go on until
  // endOfFile is set.
  if (got == 0) atEnd = true;
  return true;
}

bool ZuradidHandle::writeBytes(const void* data, uint64_t count, uint64_t* written, LogBase* log) {
  if (!isOpen()) {
    if (log != nullptr) log->logError(LogTexts::writeNotOpen);
    return false;
  }
  if (written != nullptr) *written = 0;
  const uint8_t* next = static_cast<const uint8_t*>(data);
  while (count != 0) {
    // 25,000,000 bytes go out as chunks of 10,000,000, 10,000,000 and 5,000,000.
    uint32_t chunk = count < writeChunkSize ? uint32_t(count) : writeChunkSize;
    uint32_t done = 0;
    uint32_t error = 0;
    // A short write fails too; the count in written then covers only the whole chunks before it.
    if (!files().write(handle_, next, chunk, done, error) || done != chunk) {
      if (log != nullptr) {
        StringBuffer text;
        text.appendWindowsErrorText(error);
        log->logData(LogTexts::writeFileError, text.getString());
      }
      return false;
    }
    next += chunk;
    count -= chunk;
    if (written != nullptr) *written += chunk;
  }
  return true;
}

int64_t ZuradidHandle::readFileSize(LogBase* log, const char* failureText) {
  if (!isOpen()) return -1;
  int64_t size = 0;
  uint32_t error = 0;
  if (!files().size(handle_, size, error)) {
    if (log != nullptr) {
      StringBuffer text;
      text.appendWindowsErrorText(error);
      log->logError(text.getString());
      log->logError(failureText);
    }
    return -1;
  }
  return size;
}

int32_t ZuradidHandle::getFileSize32(LogBase* log) {
  int64_t size = readFileSize(log, LogTexts::fileSize32Failed);
  // A size of 3,000,000,000 comes back as -1,294,967,296, so a negative result alone does not
  // prove a failure.
  return size < 0 ? -1 : int32_t(uint32_t(uint64_t(size)));
}

int64_t ZuradidHandle::getFileSize64(LogBase* log) { return readFileSize(log, LogTexts::fileSize64Failed); }
