/*
 * Turns a mailbox path and an end offset into one text and back; the start offset is not in the
 * text, so ParseText cannot return it.
 */
#include "app/sources/MessageLocator.h"

namespace {

const wchar_t kMarker[] = L"<POSITION>";
const int kMarkerLength = static_cast<int>(sizeof(kMarker) / sizeof(kMarker[0])) - 1;

}  // namespace

CString MessageLocator::Format() const {
  CString text;
  text.Format(L"%s%s%I64d", m_mailboxPath.GetString(), kMarker, m_end);
  return text;
}

bool MessageLocator::ParseText(const CString& text, CString& mailboxPath, LONGLONG& end) {
  // The last marker counts: a path may hold anything, the number never does.
  int marker = -1;
  // "a<POSITION>b<POSITION>12" gives the path "a<POSITION>b" and the end 12.
  for (int at = text.Find(kMarker); at >= 0; at = text.Find(kMarker, at + 1)) marker = at;
  if (marker < 0) return false;
  const CString number = text.Mid(marker + kMarkerLength);
  if (number.IsEmpty() || number.GetLength() > 19) return false;
  LONGLONG value = 0;
  for (int i = 0; i < number.GetLength(); ++i) {
    if (number[i] < L'0' || number[i] > L'9') return false;
    value = value * 10 + (number[i] - L'0');
  }
  // Set only after every check, so a refused text leaves the caller's values as they were.
  mailboxPath = text.Left(marker);
  end = value;
  return true;
}
