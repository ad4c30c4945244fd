/*
 * Carries out file operations through Win32: opening, attributes, deletion, path lookup and input
 * or output on handles. Calls that open, delete or touch attributes first rewrite the caller's
 * path with backslashes, then pick an ANSI or a wide system call, the latter usually with the long
 * path form. Major-version-4 systems get ANSI calls for attribute changes, deletion and path
 * lookup. Where a method has an error output, it is set only on failure, so callers must look at
 * the result first.
 */
#include "mail/core/SystemFiles.h"

#include "mail/core/FileSys.h"
#include "mail/core/SystemVersion.h"
#include "mail/core/XString.h"
#include "mail/core/win32/WindowsCalls.h"

#include <windows.h>

namespace {

// Counted in characters, so a wide buffer of this length takes 4096 bytes of stack. Longer results
// are refused, not cut short.
constexpr DWORD resultBufferChars = 2048;

bool isMajorVersion4() { return SystemVersion::current().majorVersion() == 4; }

// wchar_t is 16 bits wide on Windows, so UTF-16 text can be passed without conversion.
const wchar_t* wide(XString& path) { return reinterpret_cast<const wchar_t*>(path.getUtf16()); }

// The system's calls take backslashes only.
void toBackslashes(XString& path) { path.replaceChar('/', '\\'); }

void longForm(XString& path, XString& out) { FileSys::toLongPathForm(path, out); }

// Maps the Windows failure value to the portable constant, so callers can test for it without
// Windows headers.
SystemFiles::Handle fromWindows(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? SystemFiles::invalidHandle : reinterpret_cast<SystemFiles::Handle>(handle);
}

HANDLE toWindows(SystemFiles::Handle handle) { return reinterpret_cast<HANDLE>(handle); }

class WindowsSystemFiles final : public SystemFiles {
 public:
  Handle createFile(XString& path, const OpenRequest& request, bool& wideRoute, uint32_t& error) override {
    toBackslashes(path);
    HANDLE handle;
    // Chosen after the slashes are converted and before the file is opened, so the caller learns
    // the route even when opening fails.
    wideRoute = !FileSys::takesAnsiRoute(path);
    if (!wideRoute) {
      handle = mkCreateFile(path.getAnsi(), request.access, request.share, nullptr, request.disposition,
                            request.attributes, nullptr);
    } else {
      XString longPath;
      longForm(path, longPath);
      handle = CreateFileW(wide(longPath), request.access, request.share, nullptr, request.disposition,
                           request.attributes, nullptr);
    }
    if (handle == INVALID_HANDLE_VALUE) error = GetLastError();
    return fromWindows(handle);
  }

  bool getAttributes(XString& path, uint32_t& attributes, uint32_t& error) override {
    toBackslashes(path);
    DWORD result;
    if (FileSys::takesAnsiRoute(path)) {
      result = mkGetFileAttributes(path.getAnsi());
    } else {
      XString longPath;
      longForm(path, longPath);
      result = GetFileAttributesW(wide(longPath));
    }
    // This one value marks failure; the caller's attributes then stay as they were.
    if (result == INVALID_FILE_ATTRIBUTES) {
      error = GetLastError();
      return false;
    }
    attributes = result;
    return true;
  }

  bool setAttributes(XString& path, uint32_t attributes) override {
    toBackslashes(path);
    if (isMajorVersion4()) return mkSetFileAttributes(path.getAnsi(), attributes);
    // An empty path goes to the system as it is, without passing through the long form.
    if (path.getSizeUtf8() == 0) return SetFileAttributesW(wide(path), attributes) != FALSE;
    XString longPath;
    longForm(path, longPath);
    return SetFileAttributesW(wide(longPath), attributes) != FALSE;
  }

  bool deleteFile(XString& path, uint32_t& error) override {
    toBackslashes(path);
    BOOL deleted;
    if (isMajorVersion4()) {
      deleted = DeleteFileA(path.getAnsi());
    } else if (path.getNumChars() <= FileSys::shortPathLimit) {
      deleted = DeleteFileW(wide(path));
    } else {
      // Long UNC paths take the same long form as every other call.
      XString longPath;
      longForm(path, longPath);
      deleted = DeleteFileW(wide(longPath));
    }
    if (!deleted) error = GetLastError();
    return deleted != FALSE;
  }

  // Resolves against the current directory and does not check that the file exists. No slash
  // conversion is needed first, because the system call does it itself.
  bool fullPath(XString& path, XString& out) override {
    if (isMajorVersion4()) {
      char buffer[resultBufferChars];
      DWORD length = GetFullPathNameA(path.getAnsi(), resultBufferChars, buffer, nullptr);
      if (length == 0 || length >= resultBufferChars) return false;
      out.setFromAnsi(buffer);
      return true;
    }
    wchar_t buffer[resultBufferChars];
    DWORD length = GetFullPathNameW(wide(path), resultBufferChars, buffer, nullptr);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed, terminator included. A path of 2047 characters returns 2047 and fits exactly, while
    // one of 2048 returns 2049 and is refused.
    if (length == 0 || length >= resultBufferChars) return false;
    out.setFromUtf16(reinterpret_cast<const uint16_t*>(buffer));
    return true;
  }

  bool currentDirectory(XString& out) override { return systemText(out, GetCurrentDirectoryW, GetCurrentDirectoryA); }

  bool tempPath(XString& out) override { return systemText(out, GetTempPathW, GetTempPathA); }

  void close(Handle handle) override { CloseHandle(toWindows(handle)); }

  bool seek(Handle handle, int64_t distance, int origin, uint32_t& error) override {
    LARGE_INTEGER move;
    move.QuadPart = distance;
    // Origin 2 measures from the end of the file, every other value from its beginning.
    if (SetFilePointerEx(toWindows(handle), move, nullptr, origin == 2 ? FILE_END : FILE_BEGIN)) return true;
    error = GetLastError();
    return false;
  }

  // Reading at the end of a file succeeds with got set to 0, so callers detect the end by the
  // count and not by a false result.
  bool read(Handle handle, void* buffer, uint32_t count, uint32_t& got, uint32_t& error) override {
    DWORD done = 0;
    if (!ReadFile(toWindows(handle), buffer, count, &done, nullptr)) {
      error = GetLastError();
      return false;
    }
    got = done;
    return true;
  }

  bool write(Handle handle, const void* data, uint32_t count, uint32_t& written, uint32_t& error) override {
    DWORD done = 0;
    BOOL result = WriteFile(toWindows(handle), data, count, &done, nullptr);
    // Set on failure too, so the caller can see how much was written before the error.
    written = done;
    if (!result) error = GetLastError();
    return result != FALSE;
  }

  bool size(Handle handle, int64_t& size, uint32_t& error) override {
    LARGE_INTEGER result;
    if (!GetFileSizeEx(toWindows(handle), &result)) {
      error = GetLastError();
      return false;
    }
    size = result.QuadPart;
    return true;
  }

 private:
  // The wide call first, the ANSI one when that fails; major-version-4 systems take ANSI only.
  static bool systemText(XString& out, DWORD(WINAPI* wideCall)(DWORD, LPWSTR), DWORD(WINAPI* ansiCall)(DWORD, LPSTR)) {
    if (!isMajorVersion4()) {
      wchar_t buffer[resultBufferChars];
      DWORD length = wideCall(resultBufferChars, buffer);
      // A result too long for the buffer counts as a failure here and also leads to the ANSI call.
      if (length != 0 && length < resultBufferChars) {
        out.setFromUtf16(reinterpret_cast<const uint16_t*>(buffer));
        return true;
      }
    }
    char buffer[resultBufferChars];
    DWORD length = ansiCall(resultBufferChars, buffer);
    if (length == 0 || length >= resultBufferChars) return false;
    out.setFromAnsi(buffer);
    return true;
  }
};

}  // namespace

SystemFiles& SystemFiles::platform() {
  static WindowsSystemFiles files;
  return files;
}
