/*
 * Scans a message file line by line for its sender header, stopping at the first match or at the
 * empty line that ends the headers.
 */
#include "app/sources/FindSenderLine.h"

// Lines of the body are not senders.
bool FindSenderLine(const CString& path, CString* from) {
  CStdioFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText)) return false;
  CString line;
  while (file.ReadString(line) && !line.IsEmpty()) {
    CString start = line.Left(5);
    start.MakeUpper();
    if (start == L"FROM:") {
      line.Replace(L"From:", L"");
      *from = line;
      break;
    }
  }
  return true;
}
