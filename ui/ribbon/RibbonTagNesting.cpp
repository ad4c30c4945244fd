#include "ui/ribbon/RibbonTagNesting.h"

BOOL IsTagNestingWithin(const CString& strText, int nMaxDepth) {
  const int length = strText.GetLength();
  LPCTSTR text = strText.GetString();
  int depth = 0;
  for (int position = 0; position < length; ++position) {
    if (text[position] != L'<' || position + 1 >= length) continue;
    const wchar_t next = text[position + 1];
    if (next == L'/') {
      // A stray closing tag closes nothing the readers would descend into.
      if (depth > 0) --depth;
    } else if (next != L'?' && next != L'!' && ++depth > nMaxDepth) {
      return FALSE;
    }
  }
  return TRUE;
}
