#pragma once
#include <afxwin.h>

#include <cstdlib>
#include <vector>

#include "ui/bars/CDovoToolBar.h"

namespace bartest {

using Bytes = std::vector<BYTE>;

// The bar's own archive, as its state holds it.
inline Bytes Archived(CDovoToolBar& bar) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  bar.Serialize(ar);
  ar.Close();
  const UINT length = static_cast<UINT>(file.GetLength());
  BYTE* data = file.Detach();
  Bytes bytes(data, data + length);
  free(data);
  return bytes;
}

// FALSE when the bar refuses the archive.
inline BOOL Unarchive(CDovoToolBar& bar, Bytes bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  try {
    CArchive ar(&file, CArchive::load);
    bar.Serialize(ar);
    return TRUE;
  } catch (CException* error) {
    error->Delete();
    return FALSE;
  }
}

}  // namespace bartest
