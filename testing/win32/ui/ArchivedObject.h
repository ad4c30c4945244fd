#pragma once
#include <afxwin.h>

#include <cstdlib>
#include <vector>

namespace wintest {

using ArchiveBytes = std::vector<BYTE>;

// What an object writes of itself to an archive.
inline ArchiveBytes Store(CObject& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  const UINT length = static_cast<UINT>(file.GetLength());
  BYTE* data = file.Detach();
  ArchiveBytes bytes(data, data + length);
  free(data);
  return bytes;
}

}  // namespace wintest
