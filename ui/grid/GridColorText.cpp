/*
 * Converts between a colour and the hexadecimal digits a grid cell shows for it.
 */
#include "ui/grid/GridColorText.h"

#include <cwchar>
#include <cwctype>

namespace {

const COLORREF kAutomatic = static_cast<COLORREF>(-1);
const int kMaxDigits = 6;

}  // namespace

CString GridColorText(COLORREF color) {
  CString text;
  if (color != kAutomatic) text.Format(L"%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

BOOL ParseGridColorText(const CString& text, COLORREF& color) {
  CString digits = text;
  digits.TrimRight(L' ');
  if (digits.GetLength() > kMaxDigits) return FALSE;
  for (int i = 0; i < digits.GetLength(); ++i) {
    if (!std::iswxdigit(digits[i])) return FALSE;
  }
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  // Each field takes up to two digits: "12345" reads as 12, 34 and 5, giving RGB(0x12, 0x34,
  // 0x05), while "fff" fills only two fields and gives the automatic colour.
  const int fields = std::swscanf(digits.GetString(), L"%2x%2x%2x", &red, &green, &blue);
  color = fields == 3 ? RGB(red, green, blue) : kAutomatic;
  return TRUE;
}
