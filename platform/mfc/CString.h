/*
 * Implements one string template for wide and narrow characters on top of std::basic_string, with
 * StringTraits supplying conversion, comparison and formatting for each width. Positions and
 * lengths are int outside and size_t inside; Found and InRange translate between them, with -1 for
 * not found. A null text pointer counts as empty text or as no match. Extracting methods return
 * new strings, while trimming and case changes edit in place and return the object for chaining.
 * The larger members are instantiated in the source file for the two widths only.
 */
#pragma once
#include <string>

#include "platform/mfc/AfxDefs.h"
#include "platform/mfc/StringTraits.h"

// The class library's string: CString holds UTF-16 text (the program is built
// for Unicode), CStringA holds text in the ANSI code page. Text converts
// between the two through the ANSI code page. Pass a CString to a variadic
// function as (LPCTSTR)str: the object itself is not a character pointer.
template <typename Char>
class CStringT {
 public:
  using XCHAR = Char;
  using PXSTR = Char*;
  using PCXSTR = const Char*;
  using YCHAR = typename StringTraits<Char>::OtherChar;
  using PCYSTR = const YCHAR*;

  CStringT() = default;
  CStringT(const CStringT&) = default;
  CStringT(CStringT&&) noexcept = default;
  // A resource id made with MAKEINTRESOURCE loads that string resource.
  CStringT(PCXSTR psz) {
    // Null also passes IS_INTRESOURCE, so it is tested again and leaves the string empty.
    if (IS_INTRESOURCE(psz)) {
      if (psz != nullptr) LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)));
    } else {
      m_text = psz;
    }
  }
  // The length decides, not a terminator, so NULs inside the range are kept. A length of zero or
  // less gives an empty string.
  CStringT(PCXSTR pch, int nLength) {
    if (pch != nullptr && nLength > 0) m_text.assign(pch, nLength);
  }
  // Converts from the other character width; -1 stands in for a length, as the text ends at its
  // terminator.
  CStringT(PCYSTR psz) {
    if (psz != nullptr) m_text = StringTraits<Char>::Convert(psz, -1);
  }
  CStringT(PCYSTR pch, int nLength) {
    if (pch != nullptr && nLength > 0) m_text = StringTraits<Char>::Convert(pch, nLength);
  }
  CStringT(Char ch, int nRepeat = 1) {
    if (nRepeat > 0) m_text.assign(nRepeat, ch);
  }
  CStringT(const CStringT<YCHAR>& other) : CStringT(other.GetString(), other.GetLength()) {}
  ~CStringT() = default;

  CStringT& operator=(const CStringT&) = default;
  CStringT& operator=(CStringT&&) noexcept = default;
  // Unlike the constructor, this does not recognize resource ids: psz must be null or point to
  // characters.
  CStringT& operator=(PCXSTR psz) {
    if (psz == nullptr)
      m_text.clear();
    else
      m_text = psz;
    return *this;
  }
  // Converts into a temporary through the constructor, then moves it in.
  CStringT& operator=(PCYSTR psz) { return *this = CStringT(psz); }
  CStringT& operator=(const CStringT<YCHAR>& other) { return *this = CStringT(other); }
  CStringT& operator=(Char ch) {
    m_text.assign(1, ch);
    return *this;
  }

  CStringT& operator+=(const CStringT& str) {
    m_text += str.m_text;
    return *this;
  }
  CStringT& operator+=(PCXSTR psz) {
    if (psz != nullptr) m_text += psz;
    return *this;
  }
  CStringT& operator+=(PCYSTR psz) { return *this += CStringT(psz); }
  CStringT& operator+=(Char ch) {
    m_text += ch;
    return *this;
  }

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  // The pointer holds only until the string is next changed or destroyed.
  PCXSTR GetString() const { return m_text.c_str(); }
  // Lets a string be passed wherever a constant character pointer is expected, with the same
  // lifetime as GetString.
  operator PCXSTR() const { return m_text.c_str(); }
  // at() throws std::out_of_range for a bad index. That includes the index equal to the length, so
  // the terminator cannot be read this way.
  Char GetAt(int iChar) const { return m_text.at(iChar); }
  void SetAt(int iChar, Char ch) { m_text.at(iChar) = ch; }
  Char operator[](int iChar) const { return m_text.at(iChar); }

  void Append(PCXSTR psz) { *this += psz; }
  void Append(PCXSTR pch, int nLength) {
    if (pch != nullptr && nLength > 0) m_text.append(pch, nLength);
  }
  void Append(const CStringT& str) { m_text += str.m_text; }
  void AppendChar(Char ch) { m_text += ch; }

  // Works on plain pointers without lengths, so the comparison ends at the first NUL.
  int Compare(PCXSTR psz) const { return StringTraits<Char>::Compare(GetString(), Safe(psz)); }
  int CompareNoCase(PCXSTR psz) const { return StringTraits<Char>::CompareNoCase(GetString(), Safe(psz)); }
  int Collate(PCXSTR psz) const { return StringTraits<Char>::Collate(GetString(), Safe(psz)); }

  // A start outside the text gives -1; the test also keeps a negative start from turning into a
  // huge size_t.
  int Find(Char ch, int iStart = 0) const { return Found(InRange(iStart) ? m_text.find(ch, iStart) : npos()); }
  int Find(PCXSTR pszSub, int iStart = 0) const {
    // A start equal to the length is allowed, and there only an empty substring is found.
    if (pszSub == nullptr || !InRange(iStart)) return -1;
    return Found(m_text.find(pszSub, iStart));
  }
  int FindOneOf(PCXSTR pszCharSet) const {
    return pszCharSet == nullptr ? -1 : Found(m_text.find_first_of(pszCharSet));
  }
  int ReverseFind(Char ch) const { return Found(m_text.rfind(ch)); }

  // Mid does the clipping: a negative count gives an empty string, a large one the whole text.
  CStringT Left(int nCount) const { return Mid(0, nCount); }
  CStringT Right(int nCount) const {
    if (nCount <= 0) return CStringT();
    if (nCount >= GetLength()) return *this;
    // For "hello" and 2, the copy starts at 5 - 2 = 3 and yields "lo".
    return CStringT(GetString() + GetLength() - nCount, nCount);
  }
  // Passes the full length as the count and leaves it to the other overload to cut it to what
  // remains.
  CStringT Mid(int iFirst) const { return Mid(iFirst, GetLength()); }
  CStringT Mid(int iFirst, int nCount) const {
    if (iFirst < 0) iFirst = 0;
    if (nCount < 0 || iFirst >= GetLength()) return CStringT();
    // Compares with the remainder instead of adding iFirst and nCount, which could overflow.
    // Mid(3, 10) of "hello" cuts the count to 2.
    if (nCount > GetLength() - iFirst) nCount = GetLength() - iFirst;
    return CStringT(GetString() + iFirst, nCount);
  }
  // Returns the leading run made of characters from the set: "12ab" with "0123456789" stops at 2
  // and gives "12". A null set gives an empty string.
  CStringT SpanIncluding(PCXSTR pszCharSet) const {
    const size_t end = m_text.find_first_not_of(Safe(pszCharSet));
    return Left(end == std::basic_string<Char>::npos ? GetLength() : static_cast<int>(end));
  }
  // Returns what precedes the first character of the set: "key=value" with "=" gives "key". If
  // none occurs, the whole text is returned.
  CStringT SpanExcluding(PCXSTR pszCharSet) const {
    const size_t end = m_text.find_first_of(Safe(pszCharSet));
    return Left(end == std::basic_string<Char>::npos ? GetLength() : static_cast<int>(end));
  }
  CStringT Tokenize(PCXSTR pszTokens, int& iStart) const;

  CStringT& MakeLower() {
    StringTraits<Char>::MakeLower(m_text);
    return *this;
  }
  CStringT& MakeUpper() {
    StringTraits<Char>::MakeUpper(m_text);
    return *this;
  }
  CStringT& MakeReverse() {
    m_text.assign(m_text.rbegin(), m_text.rend());
    return *this;
  }

  int Replace(Char chOld, Char chNew);
  int Replace(PCXSTR pszOld, PCXSTR pszNew);
  int Remove(Char chRemove);
  // Goes through a one-character string and its pointer, so inserting a NUL adds nothing.
  int Insert(int iIndex, Char ch) { return Insert(iIndex, CStringT(ch).GetString()); }
  int Insert(int iIndex, PCXSTR psz);
  int Delete(int iIndex, int nCount = 1);
  // Only shortens; a negative or larger length leaves the text alone.
  void Truncate(int nNewLength) {
    if (nNewLength >= 0 && nNewLength < GetLength()) m_text.resize(nNewLength);
  }

  // Trims the right end first, so that TrimLeft has fewer characters to move.
  CStringT& Trim() { return TrimRight().TrimLeft(); }
  CStringT& Trim(Char chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
  CStringT& Trim(PCXSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }
  CStringT& TrimLeft();
  CStringT& TrimLeft(Char chTarget) {
    // Makes a terminated set of one character for the pointer overload. A NUL target makes the set
    // empty, and nothing is trimmed.
    Char set[2] = {chTarget, 0};
    return TrimLeft(set);
  }
  CStringT& TrimLeft(PCXSTR pszTargets);
  CStringT& TrimRight();
  CStringT& TrimRight(Char chTarget) {
    Char set[2] = {chTarget, 0};
    return TrimRight(set);
  }
  CStringT& TrimRight(PCXSTR pszTargets);

  void __cdecl Format(PCXSTR pszFormat, ...);
  // The format is the string resource nFormatID.
  void __cdecl Format(UINT nFormatID, ...);
  void __cdecl AppendFormat(PCXSTR pszFormat, ...);
  void __cdecl AppendFormat(UINT nFormatID, ...);
  // The Format overloads end here; clearing first is the only difference from appending.
  void FormatV(PCXSTR pszFormat, va_list args) {
    m_text.clear();
    AppendFormatV(pszFormat, args);
  }
  void AppendFormatV(PCXSTR pszFormat, va_list args);

  // Loads a string resource of the program's resource module.
  BOOL LoadString(UINT nID);

  // Direct access to the characters: write at most nMinBufferLength of them,
  // then ReleaseBuffer with the new length (-1: up to the first NUL).
  PXSTR GetBuffer() { return &m_text[0]; }
  PXSTR GetBuffer(int nMinBufferLength);
  // Sets the length exactly, cutting the text or padding it with NULs; a negative length counts as
  // zero.
  PXSTR GetBufferSetLength(int nLength);
  void ReleaseBuffer(int nNewLength = -1);
  void FreeExtra() { m_text.shrink_to_fit(); }
  // Reserves capacity only; the length and the text stay the same.
  void Preallocate(int nLength) {
    if (nLength > 0) m_text.reserve(nLength);
  }

  BSTR AllocSysString() const;

  // As friends defined inside the class, these operators are ordinary functions for each width, so
  // an operand may convert implicitly. Each copies or converts the left operand and appends the
  // right one to it.
  friend CStringT operator+(const CStringT& a, const CStringT& b) {
    CStringT s(a);
    s += b;
    return s;
  }
  friend CStringT operator+(const CStringT& a, PCXSTR b) {
    CStringT s(a);
    s += b;
    return s;
  }
  friend CStringT operator+(PCXSTR a, const CStringT& b) {
    CStringT s(a);
    s += b;
    return s;
  }
  friend CStringT operator+(const CStringT& a, Char b) {
    CStringT s(a);
    s += b;
    return s;
  }
  friend CStringT operator+(Char a, const CStringT& b) {
    CStringT s(a);
    s += b;
    return s;
  }

  // Compares the full stored text, including embedded NULs, whereas the pointer overloads go
  // through Compare and end at the first one.
  friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
  friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CStringT& a, const CStringT& b) { return !(a == b); }
  friend bool operator!=(const CStringT& a, PCXSTR b) { return !(a == b); }
  friend bool operator!=(PCXSTR a, const CStringT& b) { return !(a == b); }
  // The ordering operators rest on Compare, not on Collate.
  friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b) < 0; }
  friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
  friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b) > 0; }
  friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
  friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b) <= 0; }
  friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b) >= 0; }

 private:
  // The empty text is static, so the returned pointer stays valid after the call.
  static PCXSTR Safe(PCXSTR psz) {
    static const Char empty[1] = {0};
    return psz == nullptr ? empty : psz;
  }
  static size_t npos() { return std::basic_string<Char>::npos; }
  static int Found(size_t position) { return position == npos() ? -1 : static_cast<int>(position); }
  // The end position itself is in range, as it is for std::basic_string::find.
  bool InRange(int iStart) const { return iStart >= 0 && iStart <= GetLength(); }

  // The only data member: each object owns its characters, and copies share nothing.
  std::basic_string<Char> m_text;
};

using CStringW = CStringT<wchar_t>;
using CStringA = CStringT<char>;
using CString = CStringW;

// Copies the iSubString-th field (0-based) of a text split by chSep.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = _T('\n'));

// Keeps other sources from instantiating these two widths themselves; they link to the code
// emitted by the matching definitions in the source file. A further character type would need its
// own pair.
extern template class CStringT<wchar_t>;
extern template class CStringT<char>;
