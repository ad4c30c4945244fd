#pragma once
#include <afxwin.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace wintest {

using ArchiveBytes = std::vector<BYTE>;

// What the writer puts in an archive.
inline ArchiveBytes Archived(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  const UINT length = static_cast<UINT>(file.GetLength());
  BYTE* data = file.Detach();
  ArchiveBytes bytes(data, data + length);
  free(data);
  return bytes;
}

// What an object writes of itself to an archive.
inline ArchiveBytes Store(CObject& object) {
  return Archived([&](CArchive& ar) { object.Serialize(ar); });
}

}  // namespace wintest
