/*
 * Moves numbers between dialog edit controls and variables, and checks them against limits. The
 * direction comes from m_bSaveAndValidate: when it is false a variable is formatted into the
 * control, otherwise the control's text is parsed, tested against the range of the variable's type
 * and stored. The DDX_Text overloads choose a signed, unsigned or real transfer and its prompt.
 * The DDV functions only compare a value already stored and receive no control id, so by MFC
 * convention each call directly follows the DDX_Text of the same control.
 */
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cwchar>
#include <limits>

#include "platform/mfc/CDataExchange.h"

namespace {

constexpr const wchar_t* kEnterInteger = L"Enter an integer.";
constexpr const wchar_t* kEnterPositiveInteger = L"Enter a positive integer.";
constexpr const wchar_t* kEnterByte = L"Enter an integer between 0 and 255.";
constexpr const wchar_t* kEnterNumber = L"Enter a number.";
// Both bounds arrive as finished text, so one sentence serves integers of every width and sign.
constexpr const wchar_t* kIntegerRange = L"Enter an integer between %s and %s.";
constexpr const wchar_t* kNumberRange = L"Enter a number between %s and %s.";

// Decides whether a parse used the whole text: "12 " passes, while "12a" and "12 3" fail on what
// is left.
bool OnlyBlanksFrom(const wchar_t* p) {
  while (*p == L' ' || *p == L'\t') ++p;
  return *p == L'\0';
}

const wchar_t* SkipBlanks(const wchar_t* p) {
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

// A whole decimal number with optional sign and surrounding blanks.
bool ParseSigned(LPCTSTR lpszText, long long& value) {
  const wchar_t* pStart = SkipBlanks(lpszText);
  wchar_t* pEnd = nullptr;
  // The conversion sets errno on overflow but does not clear it on success, so a stale ERANGE
  // would reject a good number.
  errno = 0;
  value = std::wcstoll(pStart, &pEnd, 10);
  // An unmoved pEnd means no digits were found, as with empty or blank text. Base 10 stops at the
  // x of "0x10" and the point of "1.5", so both are refused.
  return pEnd != pStart && errno != ERANGE && OnlyBlanksFrom(pEnd);
}

bool ParseUnsigned(LPCTSTR lpszText, unsigned long long& value) {
  const wchar_t* pStart = SkipBlanks(lpszText);
  // wcstoull accepts a minus sign and wraps the result, so "-1" would otherwise become
  // 18446744073709551615. Blanks are skipped first so that the sign is seen behind them.
  if (*pStart == L'-') return false;
  wchar_t* pEnd = nullptr;
  errno = 0;
  value = std::wcstoull(pStart, &pEnd, 10);
  return pEnd != pStart && errno != ERANGE && OnlyBlanksFrom(pEnd);
}

bool ParseReal(LPCTSTR lpszText, double& value) {
  const wchar_t* pStart = SkipBlanks(lpszText);
  wchar_t* pEnd = nullptr;
  errno = 0;
  value = std::wcstod(pStart, &pEnd);
  return pEnd != pStart && errno != ERANGE && OnlyBlanksFrom(pEnd);
}

template <typename Value>
void TransferSigned(CDataExchange* pDX, int nIDC, Value& value, LPCTSTR lpszPrompt) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    // The cast gives the argument the 64 bits that the format reads, whichever type Value is.
    text.Format(L"%I64d", static_cast<long long>(value));
    AfxDataExchangeSetText(hWndCtrl, text);
    return;
  }
  // The parsers write their output even when they fail, so the text is read into a local first.
  // For a short, "40000" parses but exceeds 32767 and fails here. For 64-bit types the ERANGE test
  // does this work.
  long long parsed = 0;
  if (!ParseSigned(AfxDataExchangeWindowText(hWndCtrl), parsed) || parsed < std::numeric_limits<Value>::min() ||
      parsed > std::numeric_limits<Value>::max())
    AfxDataExchangeFail(pDX, lpszPrompt);
  // No return follows the failure call, so keeping the old value after bad input depends on that
  // call not returning.
  value = static_cast<Value>(parsed);
}

template <typename Value>
void TransferUnsigned(CDataExchange* pDX, int nIDC, Value& value, LPCTSTR lpszPrompt) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    text.Format(L"%I64u", static_cast<unsigned long long>(value));
    AfxDataExchangeSetText(hWndCtrl, text);
    return;
  }
  unsigned long long parsed = 0;
  if (!ParseUnsigned(AfxDataExchangeWindowText(hWndCtrl), parsed) || parsed > std::numeric_limits<Value>::max())
    AfxDataExchangeFail(pDX, lpszPrompt);
  value = static_cast<Value>(parsed);
}

template <typename Value>
void TransferReal(CDataExchange* pDX, int nIDC, Value& value, int nDigits) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    // The precision hides widening noise: a float 0.1 becomes about 0.100000001490116 as a double,
    // but shows as 0.1 with six digits.
    text.Format(L"%.*g", nDigits, static_cast<double>(value));
    AfxDataExchangeSetText(hWndCtrl, text);
    return;
  }
  double parsed = 0;
  // The lower bound is -max() because min() of a floating type is its smallest positive normal
  // value. For a float, "1e39" parses as a double but fails here, as does "inf".
  if (!ParseReal(AfxDataExchangeWindowText(hWndCtrl), parsed) || parsed > std::numeric_limits<Value>::max() ||
      parsed < -std::numeric_limits<Value>::max())
    AfxDataExchangeFail(pDX, kEnterNumber);
  value = static_cast<Value>(parsed);
}

// Value must match lpszFormat, since the bounds pass through variable arguments. Limits are
// inclusive, and nothing is checked while the dialog is being filled. With limits 1 and 10, a
// value of 11 gives "Enter an integer between 1 and 10."
template <typename Value>
void CheckRange(CDataExchange* pDX, Value value, Value minVal, Value maxVal, LPCTSTR lpszPrompt, LPCTSTR lpszFormat) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString low;
  CString high;
  low.Format(lpszFormat, minVal);
  high.Format(lpszFormat, maxVal);
  CString prompt;
  prompt.Format(lpszPrompt, low.GetString(), high.GetString());
  AfxDataExchangeFail(pDX, prompt);
}

void CheckRealRange(CDataExchange* pDX, double value, double minVal, double maxVal, int nDigits) {
  // Stated as the condition for passing, so a NaN, which compares false with everything, is
  // rejected.
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString low;
  CString high;
  low.Format(L"%.*g", nDigits, minVal);
  high.Format(L"%.*g", nDigits, maxVal);
  CString prompt;
  prompt.Format(kNumberRange, low.GetString(), high.GetString());
  AfxDataExchangeFail(pDX, prompt);
}

}  // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { TransferUnsigned(pDX, nIDC, value, kEnterByte); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) { TransferSigned(pDX, nIDC, value, kEnterInteger); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) { TransferSigned(pDX, nIDC, value, kEnterInteger); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) { TransferSigned(pDX, nIDC, value, kEnterInteger); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value) { TransferSigned(pDX, nIDC, value, kEnterInteger); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  TransferUnsigned(pDX, nIDC, value, kEnterPositiveInteger);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
  TransferUnsigned(pDX, nIDC, value, kEnterPositiveInteger);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, ULONGLONG& value) {
  TransferUnsigned(pDX, nIDC, value, kEnterPositiveInteger);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) { TransferReal(pDX, nIDC, value, FLT_DIG); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) { TransferReal(pDX, nIDC, value, DBL_DIG); }

void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
  // Widened to UINT to match %u; the BYTE values convert without loss.
  CheckRange<UINT>(pDX, value, minVal, maxVal, kIntegerRange, L"%u");
}
void AFXAPI DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
  CheckRange<int>(pDX, value, minVal, maxVal, kIntegerRange, L"%d");
}
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  CheckRange(pDX, value, minVal, maxVal, kIntegerRange, L"%d");
}
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(pDX, value, minVal, maxVal, kIntegerRange, L"%u");
}
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  CheckRange(pDX, value, minVal, maxVal, kIntegerRange, L"%ld");
}
void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
  CheckRange(pDX, value, minVal, maxVal, kIntegerRange, L"%lu");
}
void AFXAPI DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minVal, LONGLONG maxVal) {
  CheckRange(pDX, value, minVal, maxVal, kIntegerRange, L"%I64d");
}
void AFXAPI DDV_MinMaxULongLong(CDataExchange* pDX, ULONGLONG value, ULONGLONG minVal, ULONGLONG maxVal) {
  CheckRange(pDX, value, minVal, maxVal, kIntegerRange, L"%I64u");
}
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
  // Value and limits widen from float to double exactly, so a value equal to a limit still passes.
  CheckRealRange(pDX, value, minVal, maxVal, FLT_DIG);
}
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
  CheckRealRange(pDX, value, minVal, maxVal, DBL_DIG);
}
