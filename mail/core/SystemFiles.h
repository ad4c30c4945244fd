#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

class XString;

// The system's file calls, one attempt each. Error numbers are Windows system error numbers on every
// platform (2 file not found, 3 path not found, 5 access denied, 32 sharing violation, 38 end of file),
// so the rules above this service read the same everywhere. Paths arrive as the caller's copy; the
// platform turns them into the form its calls take.
class SystemFiles : public InstallableService<SystemFiles> {
 public:
  using Handle = intptr_t;
  static constexpr Handle invalidHandle = -1;

  static constexpr uint32_t genericRead = 0x80000000;
  static constexpr uint32_t genericWrite = 0x40000000;
  static constexpr uint32_t shareRead = 1;
  static constexpr uint32_t shareWrite = 2;
  static constexpr uint32_t createAlways = 2;
  static constexpr uint32_t openExisting = 3;
  static constexpr uint32_t openAlways = 4;
  static constexpr uint32_t attributeReadOnly = 0x1;
  static constexpr uint32_t attributeHidden = 0x2;
  static constexpr uint32_t attributeDirectory = 0x10;
  static constexpr uint32_t attributeNormal = 0x80;

  static constexpr uint32_t errorFileNotFound = 2;
  static constexpr uint32_t errorPathNotFound = 3;
  static constexpr uint32_t errorAccessDenied = 5;
  static constexpr uint32_t errorNotReady = 21;
  static constexpr uint32_t errorSharingViolation = 32;
  static constexpr uint32_t errorHandleEof = 38;
  static constexpr uint32_t errorGeneralFailure = 31;

  // Windows' access, share, disposition and attribute values; the other platforms map them.
  struct OpenRequest {
    uint32_t access;
    uint32_t share;
    uint32_t disposition;
    uint32_t attributes;
  };

  virtual ~SystemFiles() = default;

  // Opens once. wideRoute tells which of the platform's path encodings was taken (always false where
  // there is only one).
  virtual Handle createFile(XString& path, const OpenRequest& request, bool& wideRoute, uint32_t& error) = 0;
  virtual bool getAttributes(XString& path, uint32_t& attributes, uint32_t& error) = 0;
  virtual bool setAttributes(XString& path, uint32_t attributes) = 0;
  virtual bool deleteFile(XString& path, uint32_t& error) = 0;
  // False when the system cannot make the path absolute.
  virtual bool fullPath(XString& path, XString& out) = 0;
  virtual bool currentDirectory(XString& out) = 0;
  virtual bool tempPath(XString& out) = 0;

  virtual void close(Handle handle) = 0;
  // origin 0 is the start of the file, 2 its end.
  virtual bool seek(Handle handle, int64_t distance, int origin, uint32_t& error) = 0;
  virtual bool read(Handle handle, void* buffer, uint32_t count, uint32_t& got, uint32_t& error) = 0;
  virtual bool write(Handle handle, const void* data, uint32_t count, uint32_t& written, uint32_t& error) = 0;
  virtual bool size(Handle handle, int64_t& size, uint32_t& error) = 0;

  static SystemFiles& platform();
};
