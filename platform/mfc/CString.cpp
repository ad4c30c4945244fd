/*
 * Holds the larger members of the string template, which work on the std::basic_string in m_text;
 * what depends on the character width goes to StringTraits. Null text arguments pass through Safe
 * and count as empty. The formatting methods all end in AppendFormatV, which measures first and
 * then writes. The instantiations near the end emit the code for both widths. AfxExtractSubString
 * stands apart and picks one field out of a separated text.
 */
#include "platform/mfc/CString.h"

#include <algorithm>
#include <cstdarg>

#include "platform/mfc/AfxResourceHandle.h"

// Skips separators before a token, so empty fields are not reported. With "a,,b" and ",": start 0
// returns "a" and sets iStart to 2, the next call returns "b" and sets it to 5, and the third
// returns an empty string and sets -1. Callers loop until iStart is -1, not until the last token.
template <typename Char>
CStringT<Char> CStringT<Char>::Tokenize(PCXSTR pszTokens, int& iStart) const {
  if (iStart < 0 || iStart >= GetLength()) {
    iStart = -1;
    return CStringT();
  }
  const std::basic_string<Char> tokens = Safe(pszTokens);
  const size_t first = m_text.find_first_not_of(tokens, iStart);
  if (first == npos()) {
    iStart = -1;
    return CStringT();
  }
  size_t end = m_text.find_first_of(tokens, first);
  if (end == npos()) end = m_text.size();
  iStart = static_cast<int>(end) + 1;
  return CStringT(GetString() + first, static_cast<int>(end - first));
}

template <typename Char>
int CStringT<Char>::Replace(Char chOld, Char chNew) {
  int count = 0;
  for (Char& ch : m_text) {
    if (ch == chOld) {
      ch = chNew;
      ++count;
    }
  }
  return count;
}

template <typename Char>
int CStringT<Char>::Replace(PCXSTR pszOld, PCXSTR pszNew) {
  const std::basic_string<Char> from = Safe(pszOld);
  const std::basic_string<Char> to = Safe(pszNew);
  // An empty pattern would match at the same position forever.
  if (from.empty()) return 0;
  int count = 0;
  std::basic_string<Char> result;
  size_t position = 0;
  // Searches the old text and builds the new one apart, so inserted text is never searched again
  // and matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba" and returns 1.
  for (size_t match; (match = m_text.find(from, position)) != npos(); position = match + from.size()) {
    result.append(m_text, position, match - position);
    result += to;
    ++count;
  }
  if (count == 0) return 0;
  result.append(m_text, position, npos());
  m_text.swap(result);
  return count;
}

template <typename Char>
int CStringT<Char>::Remove(Char chRemove) {
  const size_t before = m_text.size();
  m_text.erase(std::remove(m_text.begin(), m_text.end(), chRemove), m_text.end());
  return static_cast<int>(before - m_text.size());
}

template <typename Char>
int CStringT<Char>::Insert(int iIndex, PCXSTR psz) {
  // An index outside the text is moved to the nearer end, so a large one appends.
  iIndex = std::clamp(iIndex, 0, GetLength());
  m_text.insert(iIndex, Safe(psz));
  return GetLength();
}

template <typename Char>
int CStringT<Char>::Delete(int iIndex, int nCount) {
  if (iIndex < 0) iIndex = 0;
  // erase throws for an index past the end, hence the test; it cuts an excessive count itself.
  if (nCount > 0 && iIndex < GetLength()) m_text.erase(iIndex, nCount);
  return GetLength();
}

template <typename Char>
CStringT<Char>& CStringT<Char>::TrimLeft() {
  size_t first = 0;
  while (first < m_text.size() && StringTraits<Char>::IsSpace(m_text[first])) ++first;
  m_text.erase(0, first);
  return *this;
}

template <typename Char>
CStringT<Char>& CStringT<Char>::TrimLeft(PCXSTR pszTargets) {
  const size_t first = m_text.find_first_not_of(Safe(pszTargets));
  // npos means that the text holds nothing but targets, so all of it goes.
  m_text.erase(0, first == npos() ? m_text.size() : first);
  return *this;
}

template <typename Char>
CStringT<Char>& CStringT<Char>::TrimRight() {
  size_t end = m_text.size();
  while (end > 0 && StringTraits<Char>::IsSpace(m_text[end - 1])) --end;
  m_text.resize(end);
  return *this;
}

template <typename Char>
CStringT<Char>& CStringT<Char>::TrimRight(PCXSTR pszTargets) {
  const size_t last = m_text.find_last_not_of(Safe(pszTargets));
  // last is an index and resize wants a length: trimming "-" from "ab--" finds 1 and keeps 2.
  m_text.resize(last == npos() ? 0 : last + 1);
  return *this;
}

template <typename Char>
void __cdecl CStringT<Char>::Format(PCXSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

template <typename Char>
void __cdecl CStringT<Char>::AppendFormat(PCXSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  AppendFormatV(pszFormat, args);
  va_end(args);
}

template <typename Char>
void __cdecl CStringT<Char>::Format(UINT nFormatID, ...) {
  CStringT format;
  // If the load fails, format stays empty and the string ends up empty.
  format.LoadString(nFormatID);
  va_list args;
  va_start(args, nFormatID);
  FormatV(format, args);
  va_end(args);
}

template <typename Char>
void __cdecl CStringT<Char>::AppendFormat(UINT nFormatID, ...) {
  CStringT format;
  format.LoadString(nFormatID);
  va_list args;
  va_start(args, nFormatID);
  AppendFormatV(format, args);
  va_end(args);
}

template <typename Char>
void CStringT<Char>::AppendFormatV(PCXSTR pszFormat, va_list args) {
  // Measuring uses up an argument list, so it gets a copy and args stays fresh for the real pass.
  va_list measure;
  va_copy(measure, args);
  const int length = StringTraits<Char>::FormattedLength(Safe(pszFormat), measure);
  va_end(measure);
  if (length <= 0) return;
  const size_t start = m_text.size();
  // Makes room for the terminator that formatting writes, then drops it. Appending "123" to "ab"
  // resizes to 6 and then to 5.
  m_text.resize(start + length + 1);
  StringTraits<Char>::FormatInto(&m_text[start], length + 1, Safe(pszFormat), args);
  m_text.resize(start + length);
}

template <typename Char>
BOOL CStringT<Char>::LoadString(UINT nID) {
  // Loads into a temporary, so a failure leaves the old text in place.
  std::basic_string<Char> text;
  if (StringTraits<Char>::LoadResourceString(AfxGetResourceHandle(), nID, text) == 0) return FALSE;
  m_text.swap(text);
  return TRUE;
}

template <typename Char>
typename CStringT<Char>::PXSTR CStringT<Char>::GetBuffer(int nMinBufferLength) {
  // Growing fills with NULs, which lets ReleaseBuffer(-1) find the end of the text. Until then
  // GetLength reports the enlarged size.
  if (nMinBufferLength > GetLength()) m_text.resize(nMinBufferLength);
  return &m_text[0];
}

template <typename Char>
typename CStringT<Char>::PXSTR CStringT<Char>::GetBufferSetLength(int nLength) {
  m_text.resize(nLength < 0 ? 0 : nLength);
  return &m_text[0];
}

template <typename Char>
void CStringT<Char>::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) {
    nNewLength = 0;
    while (nNewLength < GetLength() && m_text[nNewLength] != 0) ++nNewLength;
  }
  // Can only shorten: a length beyond the buffer is cut to the current one.
  m_text.resize(std::min(nNewLength, GetLength()));
}

template <typename Char>
BSTR CStringT<Char>::AllocSysString() const {
  return StringTraits<Char>::AllocSysString(m_text);
}

// These must follow the member definitions, since a member defined below them would not be
// emitted.
template class CStringT<wchar_t>;
template class CStringT<char>;

// Unlike Tokenize, it keeps empty fields: in "a\n\nb", field 1 is empty with TRUE, field 2 is "b"
// and field 3 returns FALSE.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep) {
  rString.Empty();
  if (lpszFullString == nullptr || iSubString < 0) return FALSE;
  const wchar_t* field = lpszFullString;
  for (; iSubString > 0; --iSubString) {
    field = wcschr(field, chSep);
    if (field == nullptr) return FALSE;
    ++field;
  }
  const wchar_t* end = wcschr(field, chSep);
  rString = CString(field, end == nullptr ? static_cast<int>(wcslen(field)) : static_cast<int>(end - field));
  return TRUE;
}
