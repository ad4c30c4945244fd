#pragma once
#include <string>
#include <vector>

// The calculator's keys: what each one is called, which keyboard codes press
// it and where it sits. Digits share key ID 0 and carry their digit.
namespace DovoCalculatorKey {
enum : unsigned {
  kDigit = 0,
  kClearEntry = 1,
  kClear = 2,
  kMemoryClear = 3,
  kMemoryRecall = 4,
  kMemoryAdd = 5,
  kAdd = 6,
  kSubtract = 7,
  kMultiply = 8,
  kDivide = 9,
  kSign = 10,
  kPoint = 11,
  kSqrt = 12,
  kPercent = 13,
  kEquals = 14,
  kReciprocal = 15,
  kBackspace = 16,
  kSin = 50,
  kCos = 51,
  kTan = 52,
  kSquare = 53,
  kCube = 54,
  kExp = 55,
  kTenPower = 56,
  kLn = 57,
  kLog = 58,
  kPi = 59,
  // Keys made from the owner's texts are numbered from here.
  kFirstText = 100
};
}  // namespace DovoCalculatorKey

// The label of a key ID; empty for an ID that has none.
std::wstring DovoCalculatorKeyLabel(unsigned keyId);
// The key ID of a label, compared ignoring case; 0 for none.
unsigned DovoCalculatorKeyId(const wchar_t* label);

struct DovoCalculatorKeyDef {
  std::wstring label;
  unsigned keyId = 0;
  // 0 to 9 on a digit key, -1 elsewhere.
  int digit = -1;
  unsigned firstCode = 0;
  unsigned secondCode = 0;
  // Codes are virtual keys (key-down) rather than characters.
  bool virtualKey = false;
  bool needsCtrl = false;
  bool extraText = false;
  // Into the key image strip; -1 draws the label.
  int image = -1;
};

// The keys after the display: the backspace key of the display row, the
// 5 x 5 pad, then one key per extra key ID and one per extra text.
std::vector<DovoCalculatorKeyDef> DovoCalculatorKeys(const std::vector<unsigned>& extraIds,
                                                     const std::vector<std::wstring>& extraTexts);

// Rows of the pad under the display for keys built as above.
int DovoCalculatorRows(size_t keyCount, bool hasExtras);

// The first key the code presses, or -1. Keys that need Ctrl answer only
// while it is down.
int DovoFindCalculatorKey(const std::vector<DovoCalculatorKeyDef>& keys, unsigned code, bool virtualKey, bool ctrlDown);

// 1 on a client narrower or lower than 150 pixels, else 3.
int DovoCalculatorMargin(int clientWidth, int clientHeight);

struct DovoCalculatorRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct DovoCalculatorPlaces {
  int margin = 3;
  DovoCalculatorRect display;
  // One per key, in the order of DovoCalculatorKeys.
  std::vector<DovoCalculatorRect> keys;
};

// Places the display and the keys in the client: the display row on top
// with the backspace key at its right, over the last column of the pad;
// the other keys row by row in the given number of columns.
DovoCalculatorPlaces DovoPlaceCalculatorKeys(const DovoCalculatorRect& client, size_t keyCount, int columns, int rows,
                                             int fontHeight);
