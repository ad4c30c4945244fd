/*
 * Saves a colour array to an MFC archive and loads it back, replacing what the array held.
 */
#include "ui/pickers/StoredColors.h"

void DovoWriteStoredColors(CArchive& ar, const CArray<COLORREF, COLORREF>& colors) {
  ar << static_cast<int>(colors.GetSize());
  for (INT_PTR index = 0; index < colors.GetSize(); ++index) ar << colors[index];
}

void DovoReadStoredColors(CArchive& ar, CArray<COLORREF, COLORREF>& colors) {
  int count = 0;
  ar >> count;
  const CFile* file = ar.GetFile();
  const ULONGLONG bytes = file != nullptr ? file->GetLength() : 0;
  // Dividing the length avoids an overflow in multiplying the count; without a file `bytes` is 0,
  // so only an empty palette passes.
  if (count < 0 || static_cast<ULONGLONG>(count) > bytes / sizeof(COLORREF)) {
    AfxThrowArchiveException(CArchiveException::badIndex);
  }
  colors.RemoveAll();
  for (int index = 0; index < count; ++index) {
    COLORREF color = 0;
    ar >> color;
    colors.Add(color);
  }
}
