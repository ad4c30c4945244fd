/*
 * Loads a whole file into a string and decodes it by its byte-order mark. createFromFile cleans
 * the path, checks the size and allocates, then leaves the reading to loadFromFile, which opens
 * and measures the file itself. The bytes are read directly into the block behind the present
 * text, and the length is raised only once all of them have arrived. A failed read therefore
 * leaves the earlier text in place.
 */
#include "mail/core/StringBuffer.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/FileSys.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidHandle.h"

#include <climits>
#include <new>

namespace zuradid {

namespace {

constexpr int maxPathBytes = 999;
constexpr int fileHeadroom = 200;

// A "file:///" link names a local path; Windows links write the drive's colon as "|".
void cleanPath(XString& path, XString& out) {
  const char* utf8 = path.getUtf8();
  StringBuffer text;
  text.appendN(utf8, path.getSizeUtf8() < maxPathBytes ? path.getSizeUtf8() : maxPathBytes);
  if (text.beginsWithIgnoreCase("file:///")) text.removeChunk(0, 8);
  text.replaceCharSimple('|', ':');
  out.setFromUtf8(text.getString());
}

// Reads until count bytes arrived or the file ends; false on a read error.
bool readFully(ZuradidHandle& file, char* into, uint32_t count, uint32_t& got) {
  got = 0;
  while (got < count) {
    uint32_t chunk = 0;
    bool atEnd = false;
    if (!file.readBytes(into + got, count - got, &chunk, &atEnd, nullptr)) return false;
    // The call that reports the end adds nothing to got.
    if (atEnd) break;
    got += chunk;
  }
  // Also true when the file ended early, so the caller has to compare got with count.
  return true;
}

}  // namespace

StringBuffer* StringBuffer::createFromFile(XString& path, LogBase* log) {
  XString cleaned;
  cleanPath(path, cleaned);
  bool ok = false;
  int64_t size = FileSys::getFileSizeUtf8(cleaned.getUtf8(), log, ok);
  if (!ok) return nullptr;
  // Added in 64 bits; the largest size let through is INT32_MAX - 200, so the narrowing to int
  // below loses nothing.
  if (size + fileHeadroom > INT32_MAX) {
    if (log != nullptr) log->logError(LogTexts::fileTooLarge);
    return nullptr;
  }
  StringBuffer* text = new (std::nothrow) StringBuffer(int(size) + fileHeadroom);
  if (text == nullptr) {
    if (log != nullptr) log->logError(LogTexts::fileTooLargeBuffer);
    return nullptr;
  }
  // loadFromFile does no link cleaning of its own, so it gets the cleaned path. On success the new
  // buffer belongs to the caller.
  if (!text->loadFromFile(cleaned, log)) {
    delete text;
    return nullptr;
  }
  return text;
}

bool StringBuffer::loadFromFile(XString& path, LogBase* log) {
  checkAlive();
  ZuradidHandle file;
  int failureKind = 0;
  if (!FileSys::openHandleForRead(file, path, failureKind, log)) return false;
  int64_t size = file.getFileSize64(log);
  // An empty file counts as success and leaves the text as it was.
  if (size == 0) return true;
  if (size < 0) {
    if (log != nullptr) {
      log->logData("filename", path.getAnsi());
      log->logError(LogTexts::stringSizeFailed);
    }
    return false;
  }
  // The length is a signed 32-bit number: a larger file is refused, never loaded in part.
  if (size > INT32_MAX - 4 - int64_t(length_) || !expectNumBytes(int(size) + 4)) {
    if (log != nullptr) {
      log->logError(LogTexts::stringNoMemory);
      log->logDataInt64("fileSize", size);
    }
    return false;
  }
  uint32_t fileSize = uint32_t(size);
  uint32_t got = 0;
  if (!readFully(file, data_ + length_, fileSize, got)) {
    // The read may have overwritten the terminator, while length_ still has its old value; writing
    // the zero again restores the earlier text.
    data_[length_] = '\0';
    if (log != nullptr) {
      log->logData("filename", path.getAnsi());
      log->logError(LogTexts::stringReadFailed);
    }
    return false;
  }
  // The file delivered less than its measured size, for instance because it was shortened
  // meanwhile; the part that was read is discarded.
  if (got < fileSize) {
    data_[length_] = '\0';
    if (log != nullptr) {
      log->logData("filesize", intToStaticString(int32_t(fileSize)));
      log->logData("bytes_received", intToStaticString(int32_t(got)));
      log->logData("filename", path.getAnsi());
      log->logError(LogTexts::readIncomplete);
    }
    return false;
  }
  setLength(length_ + int(fileSize));
  decodeByteOrderMark();
  return true;
}

// A UTF-16 text, mark included, goes to the engine whole; a UTF-8 mark is dropped.
void StringBuffer::decodeByteOrderMark() {
  // Plain char may be signed, and a negative value would never equal 0xFF, so the marks are
  // compared as unsigned bytes.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data_);
  int fromPage = 0;
  if (length_ >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    fromPage = 1200;
  else if (length_ >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
    fromPage = 1201;
  if (fromPage != 0) {
    // bytes points into this string's own block, so the output needs its own buffer until the
    // conversion is done.
    DataBuffer converted;
    EncodingConvert().EncConvert(fromPage, 65001, bytes, uint32_t(length_), converted);
    clear();
    appendDataBuffer(converted);
  } else if (length_ > 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    removeChunk(0, 3);
  }
}

}  // namespace zuradid
