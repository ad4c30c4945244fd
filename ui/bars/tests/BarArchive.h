/*
 * Loads a bar from bytes in memory and turns an MFC exception thrown on the way into FALSE.
 */
#pragma once
#include <afxwin.h>

#include "testing/win32/ui/ArchivedObject.h"
#include "ui/bars/CDovoToolBar.h"

namespace bartest {

using Bytes = wintest::ArchiveBytes;
using wintest::Store;

// FALSE when the bar refuses the archive.
inline BOOL Unarchive(CDovoToolBar& bar, Bytes bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  try {
    CArchive ar(&file, CArchive::load);
    bar.Serialize(ar);
    return TRUE;
  } catch (CException* error) {
    // MFC exceptions are caught by pointer, and the catcher has to release them.
    error->Delete();
    return FALSE;
  }
}

}  // namespace bartest
