/*
 * These tests drive a masked edit window through the messages a user or a dialog would cause, and
 * compare the shown text, the stored value and the selection with the shared case tables. The
 * fixture sets the mask first and creates the window afterwards; shownText reads the line
 * directly, while WM_GETTEXT answers through the mask's filter. One edit object serves all cases
 * of a test, so each round destroys the window before the next creates it again. Helpers at the
 * end hold modifier keys and work the context menu.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/HeldKeys.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoMaskEdit.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/controls/tests/MaskCases.h"

namespace {

using maskcases::Layout;

const UINT kEditId = 120;

class MaskEditTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    AfxDeleteTempMaps();
  }

  void create(const Layout& layout, DWORD style = 0) {
    // The mask is set before the window exists, so that creation can already show the template.
    m_edit.EnableMask(layout.mask, layout.inputTemplate, layout.blank, layout.validChars);
    ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | style, CRect(10, 10, 250, 34),
                              &m_host, kEditId));
  }

  void createWithText(const Layout& layout, const wchar_t* text) {
    create(layout);
    // The message returns zero for a text that does not fit the mask, so a wrong starting text
    // stops the test here.
    ASSERT_TRUE(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
  }

  // What the edit shows, literals included, past the masked text messages.
  std::wstring shownText() const {
    // The edit does not end the copied line with a null, so the returned length decides where the
    // string stops.
    wchar_t line[64] = {};
    const int length = m_edit.GetLine(0, line, 63);
    return std::wstring(line, length);
  }

  DovoMaskEngine::Selection selection() const {
    int start = 0;
    int end = 0;
    m_edit.GetSel(start, end);
    return {start, end};
  }

  // Sent straight to the window, the key is not translated, so no WM_CHAR follows; tests that need
  // the character send it themselves.
  void press(UINT key) { m_edit.SendMessage(WM_KEYDOWN, key, 1); }

  // Declared before the edit, so the host outlives it.
  controltest::CommandHost m_host;
  CDovoMaskEdit m_edit;
};

TEST_F(MaskEditTest, TypesAndDeletesThroughMessages) {
  for (const maskcases::EditCase& c : maskcases::kEditCases) {
    SCOPED_TRACE(c.name);
    createWithText(c.layout, c.text);
    m_edit.SetSel(c.selStart, c.selEnd);
    for (const wchar_t* input = c.input; *input != L'\0'; ++input) {
      if (*input == maskcases::kBackspace) {
        press(VK_BACK);
      } else if (*input == maskcases::kDelete) {
        press(VK_DELETE);
      } else {
        m_edit.SendMessage(WM_CHAR, *input, 1);
      }
    }
    EXPECT_EQ(shownText(), c.expected);
    // The value is kept apart from the window's text, so both are compared: an edit that changed
    // only one would fail.
    EXPECT_EQ(std::wstring(m_edit.GetMaskedValue()), c.expected);
    EXPECT_EQ(selection(), (DovoMaskEngine::Selection{c.expectedStart, c.expectedEnd}));
    m_edit.DestroyWindow();
  }
}

TEST_F(MaskEditTest, MovesTheCaretThroughKeys) {
  for (const maskcases::MoveCase& c : maskcases::kMoveCases) {
    SCOPED_TRACE(c.name);
    createWithText(c.layout, c.text);
    m_edit.SetSel(c.selStart, c.selEnd);
    // Indexed by the value of Move, so the order must stay home, end, left, right like the enum's.
    const UINT keys[] = {VK_HOME, VK_END, VK_LEFT, VK_RIGHT};
    {
      // The keys are held only for the one press; the block ends before the checks.
      wintest::HeldKeys held(c.shift, c.ctrl);
      press(keys[static_cast<int>(c.move)]);
    }
    EXPECT_EQ(selection(), (DovoMaskEngine::Selection{c.expectedStart, c.expectedEnd}));
    EXPECT_EQ(shownText(), c.text);
    m_edit.DestroyWindow();
  }
}

TEST_F(MaskEditTest, SetsTextsThatFitTheMask) {
  for (const maskcases::ValueCase& c : maskcases::kValueCases) {
    SCOPED_TRACE(c.name);
    create(c.layout);
    // The setting has the opposite sense of the case's field: it is on when the text comes without
    // literals.
    m_edit.EnableSetMaskedCharsOnly(!c.withLiterals);
    // A refused text must leave what creation showed, which is the template for some layouts and
    // nothing for others.
    const std::wstring before = shownText();
    EXPECT_EQ(m_edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text)) != 0, c.accepted);
    EXPECT_EQ(shownText(), c.accepted ? std::wstring(c.masked) : before);
    m_edit.DestroyWindow();
  }
}

// One text read back under one setting. In the colour cases both settings give the same, since
// that mask has no literals and its blanks are kept as spaces.
struct ReadCase {
  const char* name;
  Layout layout;
  const wchar_t* text;
  BOOL withoutLiterals;
  const wchar_t* read;
};

TEST_F(MaskEditTest, ReadsTheTextWithOrWithoutLiterals) {
  const ReadCase cases[] = {
      {"colour without literals", maskcases::kColour, L"FF00", TRUE, L"FF00  "},
      {"colour with literals", maskcases::kColour, L"FF00", FALSE, L"FF00  "},
      {"date without literals", maskcases::kDate, L"12/05/2015", TRUE, L"12052015"},
      {"date with literals", maskcases::kDate, L"12/05/2015", FALSE, L"12/05/2015"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    createWithText(c.layout, c.text);
    m_edit.EnableGetMaskedCharsOnly(c.withoutLiterals);
    CString text;
    m_edit.GetWindowText(text);
    EXPECT_EQ(std::wstring(text), c.read);
    // The length must follow the same setting as the text, because GetWindowText sizes its CString
    // buffer from it.
    EXPECT_EQ(m_edit.GetWindowTextLength(), static_cast<int>(wcslen(c.read)));
    m_edit.DestroyWindow();
  }
}

TEST_F(MaskEditTest, CopiesWhatFitsTheBuffer) {
  createWithText(maskcases::kColour, L"FF00AA");
  wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
  // The size counts the terminating null: 3 leaves room for "FF", returns 2 and must not touch
  // buffer[3]. A size of 0 copies nothing.
  EXPECT_EQ(m_edit.SendMessage(WM_GETTEXT, 3, reinterpret_cast<LPARAM>(buffer)), 2);
  EXPECT_EQ(std::wstring(buffer), L"FF");
  EXPECT_EQ(buffer[3], L'x');
  EXPECT_EQ(m_edit.SendMessage(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
}

TEST_F(MaskEditTest, CreationShowsATemplateThatFits) {
  // The template is taken as a text like any other. In kDate '_' is the blank and passes; in
  // kColour the blank is a space, so '_' would have to be a valid character and the edit stays
  // empty.
  create(maskcases::kDate);
  EXPECT_EQ(shownText(), L"__/__/____") << "the blank is the template's own character";
  m_edit.DestroyWindow();
  create(maskcases::kColour);
  EXPECT_EQ(shownText(), L"") << "the template's '_' is no letter or digit";
}

TEST_F(MaskEditTest, FocusSelectsTheFirstGroup) {
  createWithText(maskcases::kDate, L"12/05/2015");
  // Placed in the last group first, so the selection of 0 to 2 can only come from the focus.
  m_edit.SetSel(7, 7);
  m_edit.SetFocus();
  ASSERT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
  EXPECT_EQ(selection(), (DovoMaskEngine::Selection{0, 2}));
}

TEST_F(MaskEditTest, ClickInALiteralRunGoesToTheNextGroup) {
  createWithText(maskcases::kCode, L"123 - 456");
  // Focused first: the focus itself selects the first group.
  m_edit.SetFocus();
  // Character 4 of "123 - 456" is the dash, in the middle of the literal run. The small offset
  // puts the click inside its glyph.
  const CPoint dash = m_edit.PosFromChar(4);
  const LPARAM at = MAKELPARAM(dash.x + 1, dash.y + 4);
  // The two halves of the click are checked apart: the button down sets the caret at 4, and the
  // release moves it on to 6.
  m_edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  ASSERT_EQ(selection(), (DovoMaskEngine::Selection{4, 4})) << "the platform edit puts the caret before the dash";
  m_edit.SendMessage(WM_LBUTTONUP, 0, at);
  EXPECT_EQ(selection(), (DovoMaskEngine::Selection{6, 6}));
}

TEST_F(MaskEditTest, InsertIsIgnoredUnderAMask) {
  createWithText(maskcases::kDate, L"12/05/2015");
  m_edit.SetSel(3, 3);
  press(VK_INSERT);
  // The 7 replaces the 0 at position 3 and gives "12/75/2015"; inserting would have pushed the 0
  // along.
  m_edit.SendMessage(WM_CHAR, L'7', 1);
  EXPECT_EQ(shownText(), L"12/75/2015") << "typing still overwrites";
}

TEST_F(MaskEditTest, PastedDigitsOverwriteAndTheCaretGoesToTheGroup) {
  createWithText(maskcases::kDate, L"12/05/2015");
  ASSERT_TRUE(wintest::putClipboardText(m_host.GetSafeHwnd(), L"34"));

  // Both digits fit the group from 3 to 5 and replace "05"; afterwards the caret is back at the
  // group's start, 3.
  m_edit.SetSel(3, 3);
  m_edit.SendMessage(WM_PASTE);
  EXPECT_EQ(shownText(), L"12/34/2015");
  EXPECT_EQ(selection(), (DovoMaskEngine::Selection{3, 3}));

  // Only one position is left after 9, but two digits are on the clipboard, so the whole paste is
  // refused and not cut short.
  m_edit.SetSel(9, 9);
  m_edit.SendMessage(WM_PASTE);
  EXPECT_EQ(shownText(), L"12/34/2015") << "a paste past the mask's end is refused";
  EXPECT_EQ(selection(), (DovoMaskEngine::Selection{9, 9}));
}

TEST_F(MaskEditTest, ClearKeepsTheLiteralsOrRefusesAShift) {
  createWithText(maskcases::kDate, L"12/05/2015");
  // Nothing follows the range 6 to 10, so no literal would move and the four positions simply
  // become blank.
  m_edit.SetSel(6, 10);
  m_edit.SendMessage(WM_CLEAR);
  EXPECT_EQ(shownText(), L"12/05/____") << "a clear at the end empties those positions";
  EXPECT_EQ(selection(), (DovoMaskEngine::Selection{6, 6}));

  // Taking out "12/" would pull the rest three places to the left and the slashes out of their
  // positions.
  m_edit.SetSel(0, 3);
  m_edit.SendMessage(WM_CLEAR);
  EXPECT_EQ(shownText(), L"12/05/____") << "a clear that shifts the literals is refused";
}

// Holds Shift, Ctrl and Alt down as the keys say, and the others up, while
// it lives. AltGr is the left Ctrl with the right Alt.
class HeldModifiers {
 public:
  // The whole table is saved first and put back by the destructor, so other keys keep their state.
  // SetKeyboardState changes the state the calling thread sees, which is enough for messages sent
  // on the same thread.
  explicit HeldModifiers(const DovoMaskEngine::Keys& keys) {
    ::GetKeyboardState(m_saved);
    BYTE state[256];
    ::GetKeyboardState(state);
    const auto hold = [&state](std::initializer_list<int> codes, bool down) {
      // The high bit, 0x80, marks a key as down.
      for (const int code : codes) state[code] = down ? 0x80 : 0;
    };
    hold({VK_SHIFT, VK_LSHIFT}, keys.shift);
    hold({VK_CONTROL, VK_LCONTROL}, keys.ctrl);
    hold({VK_MENU, VK_RMENU}, keys.alt);
    ::SetKeyboardState(state);
  }
  ~HeldModifiers() { ::SetKeyboardState(m_saved); }
  // A copy would restore the saved state a second time, perhaps in the middle of another hold.
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  BYTE m_saved[256] = {};
};

// Keys as layouts type them, each the way the window gets it: the key, then
// its character, while the modifiers are down. Only the Windows runtime
// counts letters past ASCII as letters, so a national letter meets a letter
// mask here alone.
TEST_F(MaskEditTest, TypesWhatTheKeysType) {
  // Copied into a vector so that the national letter can be added to the shared cases.
  std::vector<maskcases::TypedKeyCase> cases(std::begin(maskcases::kTypedKeyCases),
                                             std::end(maskcases::kTypedKeyCases));
  cases.push_back({"AltGr+L on a Polish layout, where the mask takes only letters", maskcases::kLetters, 'L', L'\u0142',
                   maskcases::kAltGr, L"\u0142__"});
  for (const maskcases::TypedKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    create(c.layout);
    m_edit.SetSel(0, 0);
    {
      // The modifiers stay down for both messages, because the same character is typed under AltGr
      // and refused under Ctrl alone.
      HeldModifiers held(c.held);
      m_edit.SendMessage(WM_KEYDOWN, c.key, 1);
      m_edit.SendMessage(WM_CHAR, c.character, 1);
    }
    EXPECT_EQ(shownText(), c.expected);
    EXPECT_EQ(std::wstring(m_edit.GetMaskedValue()), c.expected);
    m_edit.DestroyWindow();
  }
}

// Has the signature of a timer callback; EndMenu closes the calling thread's open menu.
void endMenu(HWND, UINT, UINT_PTR, DWORD) { ::EndMenu(); }

// Chooses the first item, Undo, of the edit's own context menu with the keys
// its menu loop reads from the queue.
void undoFromTheContextMenu(CEdit& edit) {
  // Posted before the menu opens, because WM_CONTEXTMENU does not return until the menu's loop has
  // ended. Down selects the first item and Return chooses it.
  edit.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
  edit.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
  // Should the menu not take the keys, it closes rather than hangs the test.
  const UINT_PTR guard = ::SetTimer(nullptr, 0, 10000, endMenu);
  // The coordinates -1, -1 are what Windows sends when the menu is called up by the keyboard.
  edit.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), MAKELPARAM(-1, -1));
  ::KillTimer(nullptr, guard);
  // Takes leftover messages off the queue so that they do not reach the next case.
  wintest::pumpPendingMessages();
}

// Each way to undo brings back the text before the last typing, and the
// value follows it.
TEST_F(MaskEditTest, EveryUndoRoadKeepsTheValueToTheText) {
  enum class Road { ctrlZ, altBackspace, contextMenu, wmUndo, emUndo };
  const struct {
    const char* name;
    Road road;
  } roads[] = {
      {"Ctrl+Z", Road::ctrlZ},
      {"Alt+Backspace", Road::altBackspace},
      {"the context menu's Undo", Road::contextMenu},
      {"WM_UNDO", Road::wmUndo},
      {"EM_UNDO", Road::emUndo},
  };
  for (const auto& c : roads) {
    SCOPED_TRACE(c.name);
    createWithText(maskcases::kDate, L"12/05/2015");
    m_edit.SetSel(3, 3);
    // The 7 overwrites the 0 at position 3, one step of typing for the undo to take back.
    m_edit.SendMessage(WM_CHAR, L'7', 1);
    ASSERT_EQ(shownText(), L"12/75/2015");
    switch (c.road) {
      case Road::ctrlZ: {
        // The braces of the case let the key go up again before the results are checked.
        const HeldModifiers ctrl(maskcases::kCtrl);
        m_edit.SendMessage(WM_KEYDOWN, 'Z', 1);
        // Ctrl+Z arrives as the control character 0x1A after its key message, so both are sent.
        m_edit.SendMessage(WM_CHAR, 0x1A, 1);
        break;
      }
      case Road::altBackspace:
        // Alt is down: the context code, and the flag Wine's edit reads.
        m_edit.SendMessage(WM_SYSKEYDOWN, VK_BACK, 0x20002001);
        break;
      case Road::contextMenu:
        undoFromTheContextMenu(m_edit);
        break;
      case Road::wmUndo:
        m_edit.SendMessage(WM_UNDO);
        break;
      case Road::emUndo:
        m_edit.SendMessage(EM_UNDO);
        break;
    }
    EXPECT_EQ(shownText(), L"12/05/2015") << "the typing is undone";
    // The undo changes the window's text, and the stored value has to come back with it; GetValue
    // then gives the same date without its slashes.
    EXPECT_EQ(std::wstring(m_edit.GetMaskedValue()), shownText());
    EXPECT_EQ(std::wstring(m_edit.GetValue()), L"12052015");
    m_edit.DestroyWindow();
  }
}

}  // namespace
