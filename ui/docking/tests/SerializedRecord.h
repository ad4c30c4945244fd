#pragma once
#include <afxwin.h>

#include <cstdlib>
#include <vector>

namespace docktest {

using Bytes = std::vector<BYTE>;

// What an object writes of itself to an archive.
inline Bytes Store(CObject& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  const UINT length = static_cast<UINT>(file.GetLength());
  BYTE* data = file.Detach();
  Bytes bytes(data, data + length);
  free(data);
  return bytes;
}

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
