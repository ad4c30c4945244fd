#pragma once

#include <afx.h>

#include "platform/cdo/CdoInterfaces.h"

// The automation library's switch for its cache of freed strings; its
// headers do not declare it.
extern "C" __declspec(dllimport) void SetOaNoCache();

// One message parsed by CDO: the message file's bytes, or the same bytes
// held in memory, go into an ADO stream, from which a CDO message opens
// itself. Owns both objects and releases them together.
class CdoMessageFile {
 public:
  CdoMessageFile() = default;
  CdoMessageFile(const CdoMessageFile&) = delete;
  CdoMessageFile& operator=(const CdoMessageFile&) = delete;
  ~CdoMessageFile();

  // False, and no message, when a class cannot be created or a call fails.
  bool Load(const CString& path);
  bool Load(const BYTE* bytes, size_t count);
  CdoMessageInterface* Message() const { return m_message; }

 private:
  bool OpenStream();
  bool LoadStream(const CString& path);
  bool WriteStream(const BYTE* bytes, size_t count);
  bool OpenMessage();

  _Stream* m_stream = nullptr;
  CdoMessageInterface* m_message = nullptr;
};
