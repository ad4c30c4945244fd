#pragma once
#include <afxwin.h>

// A count read from a record that came from outside: refused (the archive
// throws) when it is negative, or as a record ending early when the bytes
// left in the archive could not hold that many items of `minItemBytes` each.
inline int ReadBoundedCount(CArchive& ar, UINT minItemBytes) {
  int count = 0;
  ar >> count;
  CFile* file = ar.GetFile();
  const ULONGLONG length = file != nullptr ? file->GetLength() : 0;
  const ULONGLONG position = file != nullptr ? file->GetPosition() : 0;
  // What the archive holds in its buffer was read from the file already:
  // the file's whole length bounds it.
  const ULONGLONG bytesLeft = ar.IsBufferEmpty() && position <= length ? length - position : length;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  if (static_cast<ULONGLONG>(count) * minItemBytes > bytesLeft) AfxThrowArchiveException(CArchiveException::endOfFile);
  return count;
}
