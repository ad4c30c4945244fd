/*
 * Builds the calculator's key list from two fixed tables, finds the key a keyboard code presses
 * and lays the keys out. DovoCalculatorKeys sets the order, and the other functions work by index
 * into it, with index 0 held for the backspace key beside the display. DovoCalculatorRows gives a
 * row count for the placement. Nothing here keeps state between calls.
 */
#include "ui/pickers/DovoCalculatorKeys.h"

#include <algorithm>
#include <cwctype>

namespace {

using namespace DovoCalculatorKey;

struct KeyLabel {
  unsigned keyId;
  const wchar_t* label;
};

// Searched both by ID and by label, so no two labels may differ only in case.
constexpr KeyLabel kLabels[] = {
    {kClearEntry, L"CE"}, {kClear, L"C"},    {kMemoryClear, L"MC"}, {kMemoryRecall, L"MR"}, {kMemoryAdd, L"M+"},
    {kAdd, L"+"},         {kSubtract, L"-"}, {kMultiply, L"*"},     {kDivide, L"/"},        {kSign, L"+/-"},
    {kPoint, L"."},       {kSqrt, L"Sqrt"},  {kPercent, L"%"},      {kEquals, L"="},        {kReciprocal, L"1/x"},
    {kBackspace, L"<-"},  {kSin, L"Sin"},    {kCos, L"Cos"},        {kTan, L"Tan"},         {kSquare, L"X^2"},
    {kCube, L"X^3"},      {kExp, L"Exp"},    {kTenPower, L"10^x"},  {kLn, L"Ln"},           {kLog, L"Log"},
    {kPi, L"Pi"},
};

struct PadKey {
  unsigned keyId;
  int digit;
  unsigned firstCode;
  unsigned secondCode;
  bool virtualKey;
  bool needsCtrl;
};

// Row by row after the backspace key; MC, MR and M+ are Ctrl with L, R, P.
constexpr PadKey kPad[] = {
    {kBackspace, -1, 8, 0, true, false},
    {kMemoryClear, -1, 0x4C, 0x6C, true, true},
    {kMemoryRecall, -1, 0x52, 0x72, true, true},
    {kMemoryAdd, -1, 0x50, 0x70, true, true},
    {kClear, -1, 27, 0, true, false},
    {kClearEntry, -1, 0x2E, 0, true, false},
    {kDigit, 7, 0, 0, false, false},
    {kDigit, 8, 0, 0, false, false},
    {kDigit, 9, 0, 0, false, false},
    {kDivide, -1, '/', 0, false, false},
    {kMultiply, -1, '*', 0, false, false},
    {kDigit, 4, 0, 0, false, false},
    {kDigit, 5, 0, 0, false, false},
    {kDigit, 6, 0, 0, false, false},
    {kSign, -1, 0x78, 0, true, false},
    {kSubtract, -1, '-', 0, false, false},
    {kDigit, 1, 0, 0, false, false},
    {kDigit, 2, 0, 0, false, false},
    {kDigit, 3, 0, 0, false, false},
    {kSqrt, -1, '@', 0, false, false},
    {kAdd, -1, '+', 0, false, false},
    {kDigit, 0, 0, 0, false, false},
    {kPoint, -1, '.', ',', false, false},
    {kEquals, -1, 13, 0, true, false},
    {kPercent, -1, '%', 0, false, false},
    {kReciprocal, -1, 'R', 'r', false, false},
};

// The strip runs without gaps: digits at 0 to 9, IDs 1 to 16 at 10 to 25, IDs 50 to 59 at 26 to
// 35. An ID outside these ranges gets -1 and is drawn by its label.
int ImageOf(unsigned keyId) {
  if (keyId >= kClearEntry && keyId <= kBackspace) return static_cast<int>(keyId) + 9;
  if (keyId >= kSin && keyId <= kPi) return static_cast<int>(keyId) - 24;
  return -1;
}

DovoCalculatorKeyDef LabelledKey(unsigned keyId) {
  DovoCalculatorKeyDef key;
  key.keyId = keyId;
  key.label = DovoCalculatorKeyLabel(keyId);
  key.image = ImageOf(keyId);
  return key;
}

}  // namespace

std::wstring DovoCalculatorKeyLabel(unsigned keyId) {
  for (const KeyLabel& key : kLabels) {
    if (key.keyId == keyId) return key.label;
  }
  return std::wstring();
}

unsigned DovoCalculatorKeyId(const wchar_t* label) {
  if (label == nullptr) return 0;
  for (const KeyLabel& key : kLabels) {
    const wchar_t* a = key.label;
    const wchar_t* b = label;
    // When one label ends first, its terminator differs from the character left in the other, so
    // neither is read past its end. Both must end together to match: "C" does not find "CE".
    while (*a != L'\0' && std::towlower(*a) == std::towlower(*b)) {
      ++a;
      ++b;
    }
    if (*a == L'\0' && *b == L'\0') return key.keyId;
  }
  return 0;
}

std::vector<DovoCalculatorKeyDef> DovoCalculatorKeys(const std::vector<unsigned>& extraIds,
                                                     const std::vector<std::wstring>& extraTexts) {
  std::vector<DovoCalculatorKeyDef> keys;
  for (const PadKey& pad : kPad) {
    DovoCalculatorKeyDef key;
    if (pad.digit >= 0) {
      key.label = std::to_wstring(pad.digit);
      key.digit = pad.digit;
      key.firstCode = L'0' + pad.digit;
      key.image = pad.digit;
    } else {
      key = LabelledKey(pad.keyId);
      key.firstCode = pad.firstCode;
      key.secondCode = pad.secondCode;
      key.virtualKey = pad.virtualKey;
      key.needsCtrl = pad.needsCtrl;
    }
    keys.push_back(key);
  }
  for (unsigned keyId : extraIds) keys.push_back(LabelledKey(keyId));
  // An owner's text is known by its place: the third one gets ID 102, so reordering the texts
  // changes what their IDs mean.
  unsigned textId = kFirstText;
  for (const std::wstring& text : extraTexts) {
    DovoCalculatorKeyDef key;
    key.keyId = textId++;
    key.label = text;
    key.extraText = true;
    const size_t amp = text.find(L'&');
    // The character after the first & becomes the code, in lower case; an & at the end gives none.
    // DovoFindCalculatorKey meets the pad first, so a code used there, such as r for 1/x, stays
    // with the pad.
    if (amp != std::wstring::npos && amp + 1 < text.size()) key.firstCode = std::towlower(text[amp + 1]);
    keys.push_back(key);
  }
  return keys;
}

// With extras this is the number of keys besides backspace divided by five, rounded up: 27 keys
// give 28 / 5.0 + 0.5 = 6.1, so 6 rows for 26 keys, and 31 keys give 6.9, still 6 rows for 30.
int DovoCalculatorRows(size_t keyCount, bool hasExtras) {
  if (!hasExtras) return 5;
  // The display counts as a button of the bar.
  return static_cast<int>((keyCount + 1) / 5.0 + 0.5);
}

int DovoFindCalculatorKey(const std::vector<DovoCalculatorKeyDef>& keys, unsigned code, bool virtualKey,
                          bool ctrlDown) {
  for (size_t index = 0; index < keys.size(); ++index) {
    const DovoCalculatorKeyDef& key = keys[index];
    // The same number can mean two keys: 0x2E is CE as a virtual key and the point as a character.
    // A key that needs no Ctrl still answers while Ctrl is down.
    if (key.virtualKey != virtualKey || (key.needsCtrl && !ctrlDown)) continue;
    // 0 marks an unused code, so it must not match.
    if (code != 0 && (key.firstCode == code || key.secondCode == code)) return static_cast<int>(index);
  }
  return -1;
}

int DovoCalculatorMargin(int clientWidth, int clientHeight) { return clientWidth < 150 || clientHeight < 150 ? 1 : 3; }

namespace {

DovoCalculatorRect Deflated(const DovoCalculatorRect& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

}  // namespace

DovoCalculatorPlaces DovoPlaceCalculatorKeys(const DovoCalculatorRect& client, size_t keyCount, int columns, int rows,
                                             int fontHeight) {
  DovoCalculatorPlaces places;
  // The divisions below and keys[0] need these above zero; otherwise the result holds no key
  // rectangles.
  if (keyCount == 0 || columns <= 0 || rows <= 0) return places;
  const int m = DovoCalculatorMargin(client.right - client.left, client.bottom - client.top);
  places.margin = m;
  const DovoCalculatorRect rect = Deflated(client, m, m);
  const int keyWidth = std::max(25, (rect.right - rect.left) / columns);
  const int displayHeight = fontHeight + 4 * m + 2;
  DovoCalculatorRect& display = places.display;
  display = Deflated({rect.left, rect.top, rect.right, rect.top + displayHeight}, m, m);
  places.keys.resize(keyCount);
  DovoCalculatorRect& back = places.keys[0];
  // A provisional place, kept when the pad has only one row. With a margin of 3, a client 206 wide
  // and 5 columns, keyWidth is 40 and this spans 163 to 197.
  back = Deflated({display.right - keyWidth, display.top, display.right, display.bottom}, m, 0);
  display.right = back.left - m;
  const int gridTop = display.bottom + m;
  const int keyHeight = std::max(25, (rect.bottom - gridTop) / rows);
  int x = rect.left;
  int y = gridTop;
  int column = 0;
  for (size_t index = 1; index < keyCount; ++index) {
    if (column == columns) {
      // x is now the right edge of a full row, so backspace moves exactly over the last column:
      // 203 + 3 - 40 = 166 to 200 in that client, and the display ends at 160.
      back.left = x + m - keyWidth;
      back.right = x - m;
      display.right = back.left - 2 * m;
      x = rect.left;
      y += keyHeight;
      column = 0;
    }
    places.keys[index] = Deflated({x, y, x + keyWidth, y + keyHeight}, m, m);
    x += keyWidth;
    ++column;
  }
  return places;
}
