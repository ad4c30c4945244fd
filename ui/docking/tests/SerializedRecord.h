#pragma once
#include <afxwin.h>

#include "testing/win32/ui/ArchivedObject.h"

namespace docktest {

using Bytes = wintest::ArchiveBytes;
using wintest::Store;

// The archive exception's cause, or -1 when the record loaded.
inline int Load(CObject& object, Bytes bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  try {
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
    return -1;
  } catch (CArchiveException* error) {
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
}

}  // namespace docktest
