/*
 * Offers path, attribute, size, delete, write and open services on top of SystemFiles, which makes
 * the system calls. The open functions pass their flags to openFile, which repairs a copy of the
 * path, derives the access settings and calls createFileRetry; the openHandle variants then move
 * the result into the caller's handle. getFileSize and writeWholeFile build on those opens, and
 * fileExists on GetAttributes. The Ansi and Utf8 variants only convert their path to an XString
 * first. Nothing is remembered between calls.
 */
#include "mail/core/FileSys.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OsServices.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/SystemFiles.h"
#include "mail/core/SystemVersion.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidHandle.h"

#include <cstring>

namespace {

SystemFiles& files() { return SystemFiles::current(); }

bool isMajorVersion4() { return SystemVersion::current().majorVersion() == 4; }

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The number of characters before byte offset `end` of a UTF-8 text.
int charsBefore(const char* text, int end) {
  int count = 0;
  for (int i = 0; i < end; ++i) {
    // Continuation bytes have the form 10xxxxxx and are not counted, so the bytes C3 A9 give one
    // character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void logRule(LogBase* log, const char* message, XString& path) {
  if (log == nullptr) return;
  log->logInfo(message);
  log->logData("filename", path.getUtf8());
}

void replaceAll(XString& path, char refused, const char* message, LogBase* log, bool& changed) {
  StringBuffer text(path.getUtf8());
  if (!text.containsChar(refused)) return;
  // Logged before the replacement, so the entry shows the path with this character still in it.
  logRule(log, message, path);
  text.replaceCharSimple(refused, '_');
  path.setFromUtf8(text.getString());
  changed = true;
}

int failureKindOf(uint32_t error) {
  if (error == SystemFiles::errorAccessDenied) return 1;
  if (error == SystemFiles::errorPathNotFound) return 2;
  return 3;
}

bool openIntoHandle(ZuradidHandle& handle, ZuradidHandle* opened) {
  if (opened == nullptr) return false;
  // The content moves to the caller's handle before the temporary wrapper is deleted; when the
  // open failed, the caller's handle is left untouched.
  handle.takeFrom(*opened);
  delete opened;
  return true;
}

}  // namespace

void FileSys::getFullPath(XString& path, XString& out) {
  // When the system cannot resolve the path, callers go on with the path as given.
  if (!files().fullPath(path, out)) out.copyFromX(path);
}

void FileSys::getFilenamePart(XString& path, XString& out) {
  XString full;
  getFullPath(path, full);
  const char* text = full.getUtf8();
  const char* part = text;
  for (const char* p = text; *p != '\0'; ++p) {
    // Separators are ASCII and never occur inside a multi-byte UTF-8 character, so a byte scan is
    // enough. A path ending in a separator yields an empty name.
    if (isSeparator(*p)) part = p + 1;
  }
  out.setFromUtf8(part);
}

void FileSys::removeFilenamePart(XString& path) {
  XString part;
  getFilenamePart(path, part);
  // The count comes from the full path but is cut from the path as given, so a relative path stays
  // relative: dir\a.txt loses 5 characters and keeps its separator.
  int count = part.getNumChars();
  if (count > 0) path.shortenNumChars(count);
}

void FileSys::getCurrentDirectory(XString& out) {
  if (!files().currentDirectory(out)) out.clear();
}

void FileSys::getTempPath(XString& out) {
  if (!files().tempPath(out)) out.clear();
}

void FileSys::toLongPathForm(XString& path, XString& out) {
  XString full;
  getFullPath(path, full);
  longPathFormOfFullPath(full, out);
}

void FileSys::longPathFormOfFullPath(XString& fullPath, XString& out) {
  const char* text = fullPath.getUtf8();
  // Tested first, because this prefix also starts with the two backslashes of a UNC path.
  if (std::strncmp(text, "\\\\?\\", 4) == 0) {
    out.setFromUtf8(text);
  } else if (std::strncmp(text, "\\\\", 2) == 0) {
    out.setFromUtf8("\\\\?\\UNC");
    // One of the two leading backslashes is dropped: \\server\share becomes \\?\UNC\server\share.
    out.appendUtf8(text + 1);
  } else {
    out.setFromUtf8("\\\\?\\");
    out.appendUtf8(text);
  }
}

void FileSys::fixFilenameChars(XString& path, LogBase* log) {
  bool changed = false;
  StringBuffer text(path.getUtf8());
  const char* colon = std::strchr(text.getString(), ':');
  if (colon != nullptr) {
    int index = charsBefore(text.getString(), int(colon - text.getString()));
    if (index > 7) {
      logRule(log, LogTexts::colonRefused, path);
      text.replaceCharSimple(':', '_');
      path.setFromUtf8(text.getString());
      changed = true;
    } else if (index > 0 && std::strchr(colon + 1, ':') != nullptr) {
      // The first colon stands where a drive letter's would: only the others go.
      logRule(log, LogTexts::furtherColonRefused, path);
      // The first colon is parked as a marker while the others are replaced: C:\a:b turns into
      // C_COLON_\a:b, then C_COLON_\a_b, then C:\a_b.
      text.replaceFirstOccurance(":", "_COLON_");
      text.replaceCharSimple(':', '_');
      text.replaceFirstOccurance("_COLON_", ":");
      path.setFromUtf8(text.getString());
      changed = true;
    }
  }
  // '?' stays: the long-path prefix carries one.
  replaceAll(path, '|', LogTexts::barRefused, log, changed);
  replaceAll(path, '*', LogTexts::asteriskRefused, log, changed);
  replaceAll(path, '<', LogTexts::openAngleRefused, log, changed);
  replaceAll(path, '>', LogTexts::closeAngleRefused, log, changed);
  replaceAll(path, '"', LogTexts::doubleQuoteRefused, log, changed);
  if (changed && log != nullptr) log->logData("modifiedFilename", path.getUtf8());
}

bool FileSys::takesAnsiRoute(XString& path) {
  // The Windows limit of 260 includes the terminating NUL, so 259 characters is the longest short
  // path.
  if (path.getNumChars() >= shortPathLimit) return false;
  return isMajorVersion4() || path.isAnsiLossless();
}

bool FileSys::GetAttributes(XString& path, uint32_t& attributes, uint32_t& error, LogBase* log) {
  // The value Windows itself uses for unreadable attributes; callers find it here after every
  // false return.
  attributes = 0xFFFFFFFF;
  error = 0;
  if (path.getSizeUtf8() == 0) {
    if (log != nullptr) log->logError(LogTexts::attributesNoName);
    return false;
  }
  XString copy;
  copy.copyFromX(path);
  if (!files().getAttributes(copy, attributes, error)) {
    attributes = 0xFFFFFFFF;
    return false;
  }
  return attributes != 0xFFFFFFFF;
}

bool FileSys::setAttributes(XString& path, uint32_t attributes) {
  XString copy;
  copy.copyFromX(path);
  // The same silent repair as in openFile, so both reach the same file for one path.
  fixFilenameChars(copy, nullptr);
  return files().setAttributes(copy, attributes);
}

bool FileSys::fileExists(XString& path, LogBase* log) {
  if (path.getSizeUtf8() == 0) return false;
  uint32_t attributes = 0;
  uint32_t error = 0;
  if (GetAttributes(path, attributes, error, nullptr)) return true;
  // A file that is there but cannot be examined still exists; a name the system cannot even look up
  // (not found, invalid, device not ready) does not.
  if (error == SystemFiles::errorAccessDenied || error == SystemFiles::errorSharingViolation) return true;
  if (log != nullptr) log->logWindowsError(error);
  return false;
}

bool FileSys::fileExistsAnsi(const char* path, LogBase* log) {
  XString text;
  text.setFromAnsi(path);
  return fileExists(text, log);
}

int64_t FileSys::getFileSize(XString& path, LogBase* log, bool& ok) {
  ok = false;
  int failureKind = 0;
  ZuradidHandle* handle = openFileForRead(path, failureKind, log);
  if (handle == nullptr) return 0;
  // ok separates an empty file from a failure, as both return 0. The handle is deleted before the
  // result is judged, so neither exit leaks it.
  int64_t size = handle->getFileSize64(log);
  delete handle;
  if (size < 0) return 0;
  ok = true;
  return size;
}

int64_t FileSys::getFileSizeUtf8(const char* path, LogBase* log, bool& ok) {
  XString text;
  text.setFromUtf8(path);
  return getFileSize(text, log, ok);
}

bool FileSys::deleteFile(XString& path, LogBase* log) {
  XString copy;
  copy.copyFromX(path);
  uint32_t error = 0;
  if (files().deleteFile(copy, error)) return true;
  // Here every failure returns false without a log entry, a file that was already gone included.
  if (isMajorVersion4()) return false;
  // Short paths report why; a missing file is what the caller wanted either way.
  if (path.getNumChars() <= shortPathLimit && log != nullptr) {
    log->logWindowsError(error);
    log->logData("failedToDeleteFilepath", path.getUtf8());
  }
  return error == SystemFiles::errorFileNotFound;
}

bool FileSys::deleteFileUtf8(const char* path, LogBase* log) {
  XString text;
  text.setFromUtf8(path);
  return deleteFile(text, log);
}

bool FileSys::writeWholeFile(XString& path, const void* data, uint32_t size, LogBase* log) {
  if (path.getSizeUtf8() == 0) return false;
  ZuradidHandle handle;
  int failureKind = 0;
  if (!openHandleForWrite(handle, path, failureKind, log)) {
    if (log != nullptr) {
      log->logData("filename", path.getUtf8());
      log->logError(LogTexts::writeFileOpenFailed);
    }
    return false;
  }
  // The open has already emptied or created the file, so null data or size 0 leaves an empty file
  // and counts as success.
  if (data != nullptr && size != 0 && !handle.writeBytes(data, size, nullptr, log)) {
    if (log != nullptr) {
      log->logData("filename", path.getUtf8());
      log->logError(LogTexts::writeFileWriteFailed);
    }
    return false;
  }
  return true;
}

bool FileSys::writeFileAnsi(const char* path, const void* data, uint32_t size, LogBase* log) {
  XString text;
  text.setFromAnsi(path);
  return writeWholeFile(text, data, size, log);
}

bool FileSys::writeFileUtf8(const char* path, const void* data, uint32_t size, LogBase* log) {
  XString text;
  text.setFromUtf8(path);
  return writeWholeFile(text, data, size, log);
}

ZuradidHandle* FileSys::openFile(XString& path, bool read, bool write, bool exclusive, bool hidden, bool append,
                                 int& failureKind, LogBase* log) {
  failureKind = 0;
  XString copy;
  copy.copyFromX(path);
  fixFilenameChars(copy, nullptr);
  if (copy.getSizeUtf8() == 0) return nullptr;

  uint32_t access = (read ? SystemFiles::genericRead : 0) | (write ? SystemFiles::genericWrite : 0);
  // Only opens that read and are not exclusive share the file; a write-only open shares nothing,
  // whatever exclusive says.
  uint32_t share = read && !exclusive ? SystemFiles::shareRead | SystemFiles::shareWrite : 0;
  // Reading alone needs an existing file, writing alone creates or empties it, and both together
  // keep its content and create it when missing.
  uint32_t disposition =
      !write ? SystemFiles::openExisting : (read ? SystemFiles::openAlways : SystemFiles::createAlways);
  uint32_t attributes = hidden ? SystemFiles::attributeHidden : SystemFiles::attributeNormal;

  uint32_t error = 0;
  ZuradidHandle* handle = createFileRetry(copy, access, share, disposition, attributes, error, log);
  if (handle == nullptr) {
    // A read-only file refuses writing: clear the bit and try once more.
    uint32_t current = 0;
    // Kept apart from error, which must still hold the reason of the failed open for
    // failureKindOf.
    uint32_t attributeError = 0;
    // The test runs after any failed open, reads included, and the cleared bit is not set again.
    // With a log, the first failure is already recorded even when the second attempt succeeds.
    if (GetAttributes(path, current, attributeError, nullptr) && (current & SystemFiles::attributeReadOnly) != 0 &&
        setAttributes(path, current & ~SystemFiles::attributeReadOnly))
      handle = createFileRetry(copy, access, share, disposition, attributes, error, log);
  }
  if (handle == nullptr) {
    if (log != nullptr) {
      failureKind = failureKindOf(error);
      log->logData("Filename", path.getUtf8());
    }
    return nullptr;
  }
  // Append keeps old content only when read is set too, since a write-only open starts from an
  // empty file.
  if (append) handle->seekToEnd(log);
  return handle;
}

ZuradidHandle* FileSys::openFileForRead(XString& path, int& failureKind, LogBase* log) {
  return openFile(path, true, false, false, false, false, failureKind, log);
}

ZuradidHandle* FileSys::openFileForWrite(XString& path, int& failureKind, LogBase* log) {
  return openFile(path, false, true, true, false, false, failureKind, log);
}

ZuradidHandle* FileSys::openFileForReadWrite(XString& path, bool exclusive, int& failureKind, LogBase* log) {
  return openFile(path, true, true, exclusive, false, false, failureKind, log);
}

bool FileSys::openHandleForRead(ZuradidHandle& handle, XString& path, int& failureKind, LogBase* log) {
  return openIntoHandle(handle, openFileForRead(path, failureKind, log));
}

bool FileSys::openHandleForWrite(ZuradidHandle& handle, XString& path, int& failureKind, LogBase* log) {
  return openIntoHandle(handle, openFileForWrite(path, failureKind, log));
}

bool FileSys::openHandleForReadWrite(ZuradidHandle& handle, XString& path, bool exclusive, int& failureKind,
                                     LogBase* log) {
  return openIntoHandle(handle, openFileForReadWrite(path, exclusive, failureKind, log));
}

ZuradidHandle* FileSys::createFileRetry(XString& path, uint32_t access, uint32_t share, uint32_t disposition,
                                        uint32_t attributes, uint32_t& error, LogBase* log) {
  const SystemFiles::OpenRequest request{access, share, disposition, attributes};
  bool wideRoute = false;
  error = 0;
  SystemFiles::Handle handle = files().createFile(path, request, wideRoute, error);
  // Another program holding the file for a moment (a scanner, an indexer) lets go soon.
  for (int retries = 0; handle == SystemFiles::invalidHandle && retries < sharingRetries; ++retries) {
    // Any other error ends the loop at once, so a missing file costs no delay; a persistent
    // sharing violation costs three sleeps, 150 ms.
    if (error != SystemFiles::errorSharingViolation) break;
    mkSleep(sharingRetryMs);
    handle = files().createFile(path, request, wideRoute, error);
  }
  if (handle != SystemFiles::invalidHandle) return new ZuradidHandle(handle);
  if (log != nullptr) {
    StringBuffer osError;
    osError.appendWindowsErrorText(error);
    if (wideRoute) {
      log->logError(LogTexts::failedOpenWide);
      log->logData("utf8Filename", path.getUtf8());
    } else {
      // A path on the ANSI route may be relative, so the directory it was resolved against is
      // logged with it.
      XString directory;
      getCurrentDirectory(directory);
      log->logError(LogTexts::failedOpenAnsi);
      log->logData("filename", path.getAnsi());
      log->logData("currentWorkingDirectory", directory.getUtf8());
    }
    log->logData("osErrorInfo", osError.getString());
  }
  return nullptr;
}
