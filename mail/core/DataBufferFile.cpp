/*
 * Loads a whole file into the buffer in place of what it held. The three public entry points turn
 * a UTF-8, ANSI or UTF-16 path into an XString and meet in loadFromPath, which opens the file,
 * asks for its size, allocates once and fills the block through readFully. The buffer is emptied
 * before the file is opened, so a failed load does not bring the old content back.
 */
#include "mail/core/DataBuffer.h"

#include "mail/core/FileSys.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidHandle.h"

#include <cstring>

namespace {

// Reads until count bytes arrived or the file ends; false on a read error.
bool readFully(ZuradidHandle& file, uint8_t* into, uint32_t count, uint32_t& got, LogBase* log) {
  got = 0;
  while (got < count) {
    uint32_t chunk = 0;
    bool atEnd = false;
    if (!file.readBytes(into + got, count - got, &chunk, &atEnd, log)) return false;
    if (atEnd) break;
    got += chunk;
  }
  return true;
}

}  // namespace

bool DataBuffer::loadFileUtf8(const char* path, LogBase* log) {
  XString text;
  text.setFromUtf8(path);
  if (text.isAnsiLossless()) return loadFileAnsiPath(text.getAnsi(), log);
  return loadFileUtf16Path(text.getUtf16(), log);
}

bool DataBuffer::loadFileAnsiPath(const char* path, LogBase* log) {
  XString text;
  text.setFromAnsi(path);
  return loadFromPath(text, true, log);
}

bool DataBuffer::loadFileUtf16Path(const uint16_t* path, LogBase* log) {
  XString text;
  text.setFromUtf16(path);
  return loadFromPath(text, false, log);
}

// The two routes differ only in what they log.
bool DataBuffer::loadFromPath(XString& path, bool ansiRoute, LogBase* log) {
  checkAlive();
  releaseBlock();
  dropData();
  borrowed_ = false;

  ZuradidHandle file;
  int failureKind = 0;
  if (!FileSys::openHandleForRead(file, path, failureKind, log)) return false;
  int64_t size = file.getFileSize64(log);
  if (size < 0) return false;
  // An empty file counts as loaded: nothing is allocated and the buffer stays empty.
  if (size == 0) return true;
  // The length field is 32 bits wide: a larger file is refused, never loaded in part.
  if (uint64_t(size) + 4 > UINT32_MAX) {
    // The sum above is taken in 64 bits so that it cannot wrap; the largest size let through is
    // 4294967291 bytes.
    if (log != nullptr) {
      log->logError(LogTexts::dataBufferTooLarge);
      log->logDataInt64("fileSize", size);
    }
    return false;
  }
  uint32_t fileSize = uint32_t(size);
  if (!reallocate(fileSize + 4)) {
    if (log != nullptr) {
      log->logError(ansiRoute ? LogTexts::dataBufferNoMemory : LogTexts::unicodeLoadNoMemory);
      log->logDataLong("fileSize", int32_t(fileSize));
    }
    return false;
  }
  // The four bytes past the content are zeroed too and are not counted in length_.
  std::memset(data_, 0, size_t(fileSize) + 4);
  uint32_t got = 0;
  bool read = readFully(file, data_, fileSize, got, log);
  // Set before the result is looked at: after a failed or short read length_ still covers the
  // whole file size, and callers must go by the return value.
  length_ = fileSize;
  if (!read) {
    if (log != nullptr) {
      if (ansiRoute) {
        XString directory;
        FileSys::getCurrentDirectory(directory);
        log->logData("filename", path.getAnsi());
        log->logData("current_dir", directory.getAnsi());
      } else {
        log->logLastWindowsError();
      }
    }
    return false;
  }
  if (got < fileSize) {
    if (log != nullptr && ansiRoute) log->logError(LogTexts::readIncomplete);
    return false;
  }
  return true;
}
