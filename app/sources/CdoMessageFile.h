#pragma once

#include <afx.h>

#include "platform/cdo/CdoInterfaces.h"

// One message file parsed by CDO: the file's bytes go into an ADO stream,
// from which a CDO message opens itself. Owns both objects and releases
// them together.
class CdoMessageFile {
 public:
  CdoMessageFile() = default;
  CdoMessageFile(const CdoMessageFile&) = delete;
  CdoMessageFile& operator=(const CdoMessageFile&) = delete;
  ~CdoMessageFile();

  // False, and no message, when a class cannot be created or a call fails.
  bool Load(const CString& path);
  CdoMessageInterface* Message() const { return m_message; }

 private:
  bool LoadStream(const CString& path);
  bool OpenMessage();

  _Stream* m_stream = nullptr;
  CdoMessageInterface* m_message = nullptr;
};
