/*
 * Tables of masks, inputs and expected results, kept as plain data so that different tests can run
 * the same cases. A position is a caret position counted from 0, and a range runs from its start
 * up to but not including its end: in a date the groups are 0 to 2, 3 to 5 and 6 to 10. Each case
 * names its own layout and starting state, so none depends on another having run.
 */
#pragma once
#include "ui/controls/DovoMaskEngine.h"

// Masked edit cases shared by the tests of the rules and of the window.
namespace maskcases {

// Mask and template have the same length and are read side by side. Where the template has '_' a
// character can be entered, and elsewhere both hold the same literal, as the '/' at index 2 of
// kDate.
struct Layout {
  const wchar_t* mask;
  const wchar_t* inputTemplate;
  // Stands for an unfilled position in a value, and need not be the template's character: in
  // kColour it is a space, so "FF00" becomes "FF00" and two spaces.
  wchar_t blank;
  const wchar_t* validChars;
};

// The grid's colour cell.
inline const Layout kColour{L"AAAAAA", L"______", L' ', L"01234567890ABCDEFabcdef"};
// Its groups are 0 to 2, 3 to 5 and 6 to 10; the slashes at 2 and 5 take no input.
inline const Layout kDate{L"dd/dd/dddd", L"__/__/____", L'_', L""};
// Digits, then letters, in one group.
inline const Layout kMixed{L"ddAA", L"____", L'_', L""};
// The literal run covers indexes 3 to 5, so position 4 lies inside it and belongs to neither
// group.
inline const Layout kCode{L"DDD - DDD", L"___ - ___", L'_', L""};
// Literals at both ends leave one group, 1 to 4, which gives cases before the first and after the
// last group.
inline const Layout kBracketed{L"(DDD)", L"(___)", L'_', L""};
// Here the valid characters, not the mask character, keep letters out.
inline const Layout kDigitsOnly{L"aa/aa/aaaa", L"__/__/____", L'_', L"0123456789"};
inline const Layout kAnyCharacter{L"***", L"___", L'_', L""};
inline const Layout kLetters{L"CCC", L"___", L'_', L""};

struct ValueCase {
  const char* name;
  Layout layout;
  const wchar_t* text;
  // True when the text must bring the literals at their places, false when it holds characters for
  // the input positions only.
  bool withLiterals;
  bool accepted;
  const wchar_t* masked;
  // The entered characters without literals and blanks: "12/0_/____" gives "120".
  const wchar_t* entered;
};

// A refused text has empty strings in the last two fields. With literals expected, "12052015"
// fails at index 2, where '0' stands in place of '/'. Without them "120520150" fails because nine
// characters meet eight input positions. "1_/05/2015" is taken, but its blank is not counted as
// entered, which leaves "1052015".
inline const ValueCase kValueCases[] = {
    {"colour fills from the left", kColour, L"FF00", true, true, L"FF00  ", L"FF00"},
    {"colour refuses a character outside the valid ones", kColour, L"GG", true, false, L"", L""},
    {"date with its slashes", kDate, L"12/05/2015", true, true, L"12/05/2015", L"12052015"},
    {"date with another literal", kDate, L"12-05-2015", true, false, L"", L""},
    {"date digits alone", kDate, L"12052015", false, true, L"12/05/2015", L"12052015"},
    {"date digits alone where literals are expected", kDate, L"12052015", true, false, L"", L""},
    {"longer than the mask", kDate, L"12/05/20150", true, false, L"", L""},
    {"more than the input positions", kDate, L"120520150", false, false, L"", L""},
    {"a short text leaves blanks", kDate, L"12/0", true, true, L"12/0_/____", L"120"},
    {"a letter where digits go", kDate, L"1x/05/2015", true, false, L"", L""},
    {"blanks are always taken", kDate, L"1_/05/2015", true, true, L"1_/05/2015", L"1052015"},
    // Without literals the characters land beside the literal positions;
    // each is still held to the valid characters.
    {"a letter among digits without literals", kDigitsOnly, L"12x52015", false, false, L"", L""},
    {"empty text", kDate, L"", true, true, L"__/__/____", L""},
};

// A search for the group at or next to start, in the given direction. A begin of -1 with an end of
// 0 means there is none.
struct GroupCase {
  const char* name;
  Layout layout;
  int start;
  bool forward;
  int begin;
  int end;
};

// A caret at a group's end still belongs to that group when looking forward: 2 in a date gives 0
// to 2. Backward, a caret at a group's start does too: 3 gives 3 to 5. From 4 in kCode, inside the
// literals, forward gives 6 to 9 and backward 0 to 3.
inline const GroupCase kGroupCases[] = {
    {"forward inside the first group", kDate, 1, true, 0, 2},
    {"forward at the first group's end", kDate, 2, true, 0, 2},
    {"forward from a literal run", kCode, 4, true, 6, 9},
    {"forward at a group's end", kBracketed, 4, true, 1, 4},
    {"forward past the last group", kBracketed, 5, true, -1, 0},
    {"backward at a group's start", kDate, 3, false, 3, 5},
    {"backward from a literal", kCode, 4, false, 0, 3},
    {"backward before the first group", kBracketed, 0, false, -1, 0},
    {"backward after the last group", kBracketed, 5, false, 1, 4},
};

const wchar_t kBackspace = L'\b';
// A marker inside the input strings only; the window test turns it into a press of VK_DELETE and
// does not send it as a character.
const wchar_t kDelete = L'\x7f';

struct EditCase {
  const char* name;
  Layout layout;
  const wchar_t* text;
  int selStart;
  int selEnd;
  // Characters typed; kBackspace and kDelete press those keys.
  const wchar_t* input;
  const wchar_t* expected;
  int expectedStart;
  int expectedEnd;
  // In these cases a beep goes with an unchanged text, though the selection may still change:
  // deleting 1 to 4 in a date leaves 0 to 2 selected. An unchanged text alone does not mean a
  // beep, as backspace at 3 just moves to 2.
  bool beeps;
};

// Deleting closes up only within a run of one mask character and fills its end with the blank. In
// "12AB" a delete at 0 moves the 2 left and gives "2_AB", with the letters staying put. Typing at
// a group's end goes on behind the literal: a 7 at 2 in "12/05/2015" lands at 3 and leaves the
// caret at 4.
inline const EditCase kEditCases[] = {
    {"eight digits skip both slashes", kDate, L"", 0, 0, L"12052015", L"12/05/2015", 10, 10, false},
    {"typing past the last group", kDate, L"12/05/2015", 10, 10, L"3", L"12/05/2015", 10, 10, true},
    {"a letter into a digit", kDate, L"", 0, 0, L"x", L"__/__/____", 0, 0, true},
    {"a typed character replaces a selected group", kDate, L"12/05/2015", 0, 2, L"3", L"3_/05/2015", 1, 1, false},
    {"typing at a group's end goes on in the next", kDate, L"12/05/2015", 2, 2, L"7", L"12/75/2015", 4, 4, false},
    {"typing in a literal starts the next group", kCode, L"", 4, 4, L"5", L"___ - 5__", 7, 7, false},
    {"backspace at a group's start", kDate, L"12/05/2015", 3, 3, L"\b", L"12/05/2015", 2, 2, false},
    {"backspace at the first group's start", kDate, L"12/05/2015", 0, 0, L"\b", L"12/05/2015", 0, 0, true},
    {"backspace closes up the group", kDate, L"12/05/2015", 1, 1, L"\b", L"2_/05/2015", 0, 0, false},
    {"delete closes up the group", kDate, L"12/05/2015", 6, 6, L"\x7f", L"12/05/015_", 6, 6, false},
    {"delete at a group's end", kDate, L"12/05/2015", 2, 2, L"\x7f", L"12/05/2015", 2, 2, true},
    {"delete shifts only its own mask character", kMixed, L"12AB", 0, 0, L"\x7f", L"2_AB", 0, 0, false},
    {"delete across a change of mask character", kMixed, L"12AB", 1, 3, L"\x7f", L"12AB", 1, 2, true},
    {"backspace over a selection in one run", kMixed, L"12AB", 2, 4, L"\b", L"12__", 2, 2, false},
    {"select-all and backspace", kDate, L"12/05/2015", 0, 10, L"\b", L"__/__/____", 0, 0, false},
    {"select-all and delete", kDate, L"12/05/2015", 0, 10, L"\x7f", L"__/__/____", 0, 0, false},
    {"a selection over a literal", kDate, L"12/05/2015", 1, 4, L"\x7f", L"12/05/2015", 0, 2, true},
};

struct MoveCase {
  const char* name;
  Layout layout;
  const wchar_t* text;
  int selStart;
  int selEnd;
  DovoMaskEngine::Move move;
  bool shift;
  bool ctrl;
  int expectedStart;
  int expectedEnd;
  bool beeps;
};

using Move = DovoMaskEngine::Move;

// Shift never carries the selection out of its group: 1 to 2 with shift+right stays 1 to 2,
// without a beep. Ctrl+left selects the group around the caret first, so 4 gives 3 to 5. Only when
// that group is already selected does it go back to 0 to 2.
inline const MoveCase kMoveCases[] = {
    {"home stays in the group", kDate, L"12/05/2015", 8, 8, Move::kHome, false, false, 6, 6, false},
    {"end stays in the group", kDate, L"12/05/2015", 3, 3, Move::kEnd, false, false, 5, 5, false},
    {"shift+home selects to the group's start", kDate, L"12/05/2015", 8, 8, Move::kHome, true, false, 6, 8, false},
    {"shift+end selects to the group's end", kDate, L"12/05/2015", 7, 7, Move::kEnd, true, false, 7, 10, false},
    {"ctrl+right selects the next group", kDate, L"12/05/2015", 0, 2, Move::kRight, false, true, 3, 5, false},
    {"ctrl+left selects the previous group", kDate, L"12/05/2015", 3, 5, Move::kLeft, false, true, 0, 2, false},
    {"ctrl+left in the first group", kDate, L"12/05/2015", 0, 2, Move::kLeft, false, true, 0, 2, true},
    {"ctrl+left inside a group selects it", kDate, L"12/05/2015", 4, 4, Move::kLeft, false, true, 3, 5, false},
    {"right at a group's end jumps the literal", kDate, L"12/05/2015", 2, 2, Move::kRight, false, false, 3, 3, false},
    {"left at a group's start jumps the literal", kDate, L"12/05/2015", 3, 3, Move::kLeft, false, false, 2, 2, false},
    {"left at the start", kDate, L"12/05/2015", 0, 0, Move::kLeft, false, false, 0, 0, true},
    {"right at the end", kDate, L"12/05/2015", 10, 10, Move::kRight, false, false, 10, 10, true},
    {"right inside a group", kDate, L"12/05/2015", 6, 6, Move::kRight, false, false, 7, 7, false},
    {"shift+right stops at the group's end", kDate, L"12/05/2015", 1, 2, Move::kRight, true, false, 1, 2, false},
    {"shift+left stops at the group's start", kDate, L"12/05/2015", 3, 4, Move::kLeft, true, false, 3, 4, false},
};

struct ClickCase {
  const char* name;
  Layout layout;
  // The caret position the click itself produced; expected is where the caret must end up.
  int at;
  int expected;
};

// Position 3 in kCode is also the end of the first group, so the caret may stay there. Position 4
// is inside the literals and moves on to 6. Beyond the outer groups the caret comes back to the
// nearest edge, 5 to 4 and 0 to 1 in kBracketed.
inline const ClickCase kClickCases[] = {
    {"inside a literal run", kCode, 4, 6},
    {"on the first literal of a run", kCode, 3, 3},
    {"inside a group", kCode, 1, 1},
    {"after the last group", kBracketed, 5, 4},
    {"before the first group", kBracketed, 0, 1},
};

// A key as a keyboard layout types it into an empty edit: the key code of
// WM_KEYDOWN, then the character of WM_CHAR, with the modifiers down.
struct TypedKeyCase {
  const char* name;
  Layout layout;
  unsigned key;
  wchar_t character;
  // Initialised in the order shift, ctrl, alt; empty braces hold none of them.
  DovoMaskEngine::Keys held;
  const wchar_t* expected;
};

// AltGr arrives as Ctrl and Alt together.
inline const DovoMaskEngine::Keys kAltGr{false, true, true};
inline const DovoMaskEngine::Keys kCtrl{false, true, false};
inline const DovoMaskEngine::Keys kShift{true, false, false};
// VK_OEM_4, the key of the sharp s on a German keyboard.
const unsigned kSharpSKey = 0xDB;

// Ctrl and Alt together still type a printable character, while Ctrl alone does not. Where nothing
// may be entered, the expected text is the empty template.
inline const TypedKeyCase kTypedKeyCases[] = {
    {"Ctrl+Alt+Q on a German layout is '@'", kAnyCharacter, 'Q', L'@', kAltGr, L"@__"},
    {"Ctrl+Alt+E on a German layout is the euro sign", kAnyCharacter, 'E', L'\u20AC', kAltGr, L"\u20AC__"},
    {"Ctrl+Alt and the sharp s key on a German layout is '\\'", kAnyCharacter, kSharpSKey, L'\\', kAltGr, L"\\__"},
    {"AltGr+4 on a French layout is '{'", kAnyCharacter, '4', L'{', kAltGr, L"{__"},
    {"AltGr+L on a Polish layout is a letter", kAnyCharacter, 'L', L'\u0142', kAltGr, L"\u0142__"},
    {"AltGr+Q where the mask takes only letters", kLetters, 'Q', L'@', kAltGr, L"___"},
    {"Shift+2 on a US layout is '@'", kAnyCharacter, '2', L'@', kShift, L"@__"},
    {"a plain letter", kLetters, 'Q', L'q', {}, L"q__"},
    {"Ctrl+Q is a control character", kAnyCharacter, 'Q', 0x11, kCtrl, L"___"},
    {"a printable character with Ctrl alone is a shortcut's", kAnyCharacter, '2', L'@', kCtrl, L"___"},
};

}  // namespace maskcases
