#pragma once

#include <cstdint>

class LogBase;
class XString;
class ZuradidHandle;

// The library's file services. Paths are XString values or NUL-terminated strings in the named encoding;
// every log argument may be null, and nothing is logged then. Open failures come back as a failure kind:
// 0 none or not reported (no log given), 1 access denied, 2 path not found, 3 any other error.
class FileSys {
 public:
  static constexpr int shortPathLimit = 260;

  // Path services; they take paths unchanged.
  static void getFullPath(XString& path, XString& out);
  static void getFilenamePart(XString& path, XString& out);
  static void removeFilenamePart(XString& path);
  static void getCurrentDirectory(XString& out);
  static void getTempPath(XString& out);
  // \\?\ before a full path, \\?\UNC\ before a full UNC path; a path already in that form is kept.
  static void toLongPathForm(XString& path, XString& out);
  static void longPathFormOfFullPath(XString& fullPath, XString& out);
  // Replaces the characters Windows refuses in names, logging each rule that applied.
  static void fixFilenameChars(XString& path, LogBase* log);

  // True when a path goes to the system's ANSI calls: short and ANSI-lossless, or any short path on a
  // major-version-4 system. Every other path takes the wide calls in its long-path form.
  static bool takesAnsiRoute(XString& path);

  static bool GetAttributes(XString& path, uint32_t& attributes, uint32_t& error, LogBase* log);
  static bool setAttributes(XString& path, uint32_t attributes);
  static bool fileExists(XString& path, LogBase* log);
  static bool fileExistsAnsi(const char* path, LogBase* log);
  static int64_t getFileSize(XString& path, LogBase* log, bool& ok);
  static int64_t getFileSizeUtf8(const char* path, LogBase* log, bool& ok);
  static bool deleteFile(XString& path, LogBase* log);
  static bool deleteFileUtf8(const char* path, LogBase* log);
  static bool writeWholeFile(XString& path, const void* data, uint32_t size, LogBase* log);
  static bool writeFileAnsi(const char* path, const void* data, uint32_t size, LogBase* log);
  static bool writeFileUtf8(const char* path, const void* data, uint32_t size, LogBase* log);

  // Each returns a new handle owned by the caller, or null.
  static ZuradidHandle* openFile(XString& path, bool read, bool write, bool exclusive, bool hidden, bool append,
                                 int& failureKind, LogBase* log);
  static ZuradidHandle* openFileForRead(XString& path, int& failureKind, LogBase* log);
  static ZuradidHandle* openFileForWrite(XString& path, int& failureKind, LogBase* log);
  static ZuradidHandle* openFileForReadWrite(XString& path, bool exclusive, int& failureKind, LogBase* log);
  // The same, leaving the file in the caller's handle (which closes what it held before).
  static bool openHandleForRead(ZuradidHandle& handle, XString& path, int& failureKind, LogBase* log);
  static bool openHandleForWrite(ZuradidHandle& handle, XString& path, int& failureKind, LogBase* log);
  static bool openHandleForReadWrite(ZuradidHandle& handle, XString& path, bool exclusive, int& failureKind,
                                     LogBase* log);

  // Opens through the system, retrying on sharing violations: at most 4 calls, 50 ms apart.
  static ZuradidHandle* createFileRetry(XString& path, uint32_t access, uint32_t share, uint32_t disposition,
                                        uint32_t attributes, uint32_t& error, LogBase* log);

  static constexpr int sharingRetries = 3;
  static constexpr uint32_t sharingRetryMs = 50;
};
