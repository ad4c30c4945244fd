/*
 * Drives the calculator popup that an edit opens below itself, from the number in the edit's text
 * to the result written back. A test creates the edit with a text, opens the popup through
 * OnBrowse, sends keys or clicks, and checks the edit, the popup and the notifications the host
 * recorded. Enter and Escape close the popup through a posted message, so the tests pump until
 * m_pCalcPopup is null before they look at the edit. A second OnBrowse or the end of the edit
 * closes it at once.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoEditBrowseDialogs.h"
#include "ui/controls/tests/EditTestSupport.h"
#include "ui/pickers/CDovoCalculatorPopup.h"

namespace {

const UINT kEditId = 160;
// The first key made from the edit's texts.
const UINT kExtraCommand = 100;

// An edit that keeps the extra calculator commands it hears of.
class CalculatorEdit : public CDovoEdit {
 public:
  // Only records the command and its sender, so a test can check both after the click.
  void OnCalculatorUserCommand(CWnd* pCalculator, UINT uiCmd) override {
    m_userCommands.push_back(uiCmd);
    m_commandCalculator = pCalculator;
  }
  // The edit holds the popup through a more general pointer, so the cast gives null when no popup
  // is open.
  CDovoCalculatorPopup* Popup() const { return dynamic_cast<CDovoCalculatorPopup*>(m_pCalcPopup); }
  std::vector<UINT> m_userCommands;
  CWnd* m_commandCalculator = nullptr;
};

// The system's calculator popup under an edit, opened by the browse button.
class EditCalculatorTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    // Destroying the edit also closes an open popup; pumping then handles what is still queued
    // before the next test begins.
    wintest::pumpPendingMessages();
    AfxDeleteTempMaps();
  }

  void create(const wchar_t* text) {
    ASSERT_TRUE(
        m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 210, 34), &m_host, kEditId));
    m_edit.SetWindowText(text);
    // Enabled without extra keys or a format. Tests that need those call it again before open().
    m_edit.EnableCalculatorButton();
  }

  // Use the reference only while the popup is open. Tests that check the windows after closing
  // keep their handles instead.
  CDovoCalculator& open() {
    m_edit.OnBrowse();
    EXPECT_NE(m_edit.Popup(), nullptr);
    return m_edit.Popup()->GetCalculator();
  }

  // Enter and Escape go as virtual keys, the rest as the characters typed.
  void press(CDovoCalculator& calculator, std::initializer_list<UINT> keys) {
    for (UINT key : keys) {
      const bool virtualKey = key == VK_RETURN || key == VK_ESCAPE;
      calculator.SendMessage(virtualKey ? WM_KEYDOWN : WM_CHAR, key, 1);
    }
  }

  // The popup goes once the posted close is handled.
  bool closes() {
    // The condition watches the edit's own pointer, so the wait ends when the edit has let go of
    // the popup.
    return wintest::pumpMessagesUntil([this] { return m_edit.m_pCalcPopup == nullptr; });
  }

  // What the owner heard of the edit's text; the focus going back and forth is left out.
  std::vector<UINT> textCodes() const {
    std::vector<UINT> codes;
    for (UINT code : m_host.codesOf(kEditId)) {
      if (code != EN_SETFOCUS && code != EN_KILLFOCUS) codes.push_back(code);
    }
    return codes;
  }

  CString shownText() const {
    CString value;
    m_edit.GetWindowText(value);
    return value;
  }

  controltest::CommandHost m_host;
  CalculatorEdit m_edit;
};

struct StartCase {
  const wchar_t* text;
  const wchar_t* shown;
};

TEST_F(EditCalculatorTest, OpensUnderTheEditAtTheNumberOfItsText) {
  // A comma counts as a decimal separator and the display always shows a point, so "1,5" opens as
  // 1.5. A text that is empty or no number opens as 0.
  const StartCase cases[] = {{L"1,5", L"1.5"}, {L"", L"0"}, {L"abc", L"0"}, {L"-2.5", L"-2.5"}};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(CStringA(c.text).GetString());
    create(c.text);
    CDovoCalculator& calculator = open();
    EXPECT_EQ(std::wstring(calculator.GetDisplayText().GetString()), c.shown);
    CRect rectEdit;
    m_edit.GetWindowRect(rectEdit);
    CRect rectPopup;
    m_edit.Popup()->GetWindowRect(rectPopup);
    // Both rectangles are in screen coordinates: the popup's top left corner touches the edit's
    // bottom left corner.
    EXPECT_EQ(rectPopup.TopLeft(), CPoint(rectEdit.left, rectEdit.bottom));
    EXPECT_EQ(::GetFocus(), calculator.GetSafeHwnd()) << "the focus stays in the calculator";
    m_edit.DestroyWindow();
    // Handles leftovers of this round before the same edit object is created again.
    wintest::pumpPendingMessages();
  }
}

TEST_F(EditCalculatorTest, ASecondClickClosesIt) {
  create(L"7");
  CDovoCalculator& calculator = open();
  // The handles are taken now because the popup can't be asked for them once it has closed.
  const HWND popup = m_edit.Popup()->GetSafeHwnd();
  const HWND keys = calculator.GetSafeHwnd();
  // Nothing is pumped between this call and the checks, so the close has to be complete when
  // OnBrowse returns.
  m_edit.OnBrowse();
  EXPECT_FALSE(::IsWindow(popup));
  EXPECT_FALSE(::IsWindow(keys));
  EXPECT_EQ(m_edit.m_pCalcPopup, nullptr);
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
  EXPECT_EQ(std::wstring(shownText().GetString()), L"7");
}

TEST_F(EditCalculatorTest, TheResultIsWrittenIntoTheEditWhichHearsChangeThenUpdate) {
  create(L"1,5");
  CDovoCalculator& calculator = open();
  // Notifications from creating and opening are delivered and then dropped, so the record holds
  // only what the calculation causes.
  wintest::pumpPendingMessages();
  m_host.m_commands.clear();
  // The display starts at 1.5, and 1.5 * 2 gives the "3" expected below.
  press(calculator, {'*', '2', VK_RETURN});
  ASSERT_TRUE(closes());
  EXPECT_EQ(std::wstring(shownText().GetString()), L"3");
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd()) << "the focus is back in the edit";
  wintest::pumpPendingMessages();
  const std::vector<UINT> codes = textCodes();
  ASSERT_GE(codes.size(), 2u);
  // Only the last two codes are compared, so earlier ones don't matter. The order is the reverse
  // of a native edit, which sends EN_UPDATE before EN_CHANGE when the user types.
  EXPECT_EQ(std::vector<UINT>(codes.end() - 2, codes.end()), (std::vector<UINT>{EN_CHANGE, EN_UPDATE}));
}

TEST_F(EditCalculatorTest, TheSameNumberClosesWithoutTellingTheOwner) {
  create(L"4");
  CDovoCalculator& calculator = open();
  wintest::pumpPendingMessages();
  m_host.m_commands.clear();
  // 4 + 0 is 4 again. As the number hasn't changed, the owner must hear neither EN_CHANGE nor
  // EN_UPDATE.
  press(calculator, {'+', '0', VK_RETURN});
  ASSERT_TRUE(closes());
  wintest::pumpPendingMessages();
  EXPECT_TRUE(textCodes().empty());
}

TEST_F(EditCalculatorTest, EscapeClosesWithoutWriting) {
  create(L"8");
  CDovoCalculator& calculator = open();
  // The 9 reaches only the calculator's display; the edit keeps its 8 because Escape drops the
  // entry.
  press(calculator, {'9', VK_ESCAPE});
  ASSERT_TRUE(closes());
  EXPECT_EQ(std::wstring(shownText().GetString()), L"8");
}

// The dialog's message filter hands the keys to the popup, not to the
// calculator that has the focus.
TEST_F(EditCalculatorTest, KeysGivenToThePopupReachTheCalculator) {
  create(L"2");
  open();
  // The calculator starts at 2, so '+', '5' and Enter sent to the popup must leave 7 in the edit.
  m_edit.Popup()->SendMessage(WM_CHAR, '+', 0);
  m_edit.Popup()->SendMessage(WM_CHAR, '5', 0);
  m_edit.Popup()->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(closes());
  EXPECT_EQ(std::wstring(shownText().GetString()), L"7");
}

TEST_F(EditCalculatorTest, AFailedCalculationStaysOpenAndWritesNothing) {
  create(L"9");
  CDovoCalculator& calculator = open();
  press(calculator, {'/', '0', VK_RETURN});
  // Gives a posted close the chance to arrive, so that a popup still there afterwards has really
  // stayed open.
  wintest::pumpPendingMessages();
  // This stops the test if the popup has gone, because the calculator is read again below.
  ASSERT_NE(m_edit.m_pCalcPopup, nullptr);
  EXPECT_EQ(std::wstring(shownText().GetString()), L"9");
  EXPECT_EQ(std::wstring(calculator.GetDisplayText().GetString()), L"Error");
}

TEST_F(EditCalculatorTest, TheDisplayFormatShapesTheResult) {
  create(L"1");
  // The format has to be in place before the popup opens. 1 / 4 then comes back as 0.25 with two
  // decimals.
  m_edit.EnableCalculatorButton(nullptr, nullptr, L"%.2f");
  CDovoCalculator& calculator = open();
  press(calculator, {'/', '4', VK_RETURN});
  ASSERT_TRUE(closes());
  EXPECT_EQ(std::wstring(shownText().GetString()), L"0.25");
}

TEST_F(EditCalculatorTest, AnExtraKeyIsTheEditsCommand) {
  create(L"3");
  CStringList labels;
  labels.AddTail(L"Tax");
  CList<UINT, UINT> commands;
  // The two lists make separate keys: the label gets a key with kExtraCommand, and kSin gets one
  // under its own command.
  commands.AddTail(DovoCalculatorKey::kSin);
  m_edit.EnableCalculatorButton(&labels, &commands);
  CDovoCalculator& calculator = open();
  const CRect key = calculator.GetKeyRect(kExtraCommand);
  ASSERT_FALSE(key.IsRectEmpty());
  EXPECT_FALSE(calculator.GetKeyRect(DovoCalculatorKey::kSin).IsRectEmpty());
  // A key fires on a press and a release over the same key, so both messages go to its centre and
  // together give exactly one command.
  calculator.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(key.CenterPoint().x, key.CenterPoint().y));
  calculator.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(key.CenterPoint().x, key.CenterPoint().y));
  EXPECT_EQ(m_edit.m_userCommands, std::vector<UINT>{kExtraCommand});
  EXPECT_EQ(m_edit.m_commandCalculator, &calculator);
  EXPECT_NE(m_edit.m_pCalcPopup, nullptr) << "an extra key leaves the calculator open";

  const wintest::MemoryCanvas shown = wintest::captureClient(calculator.GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/edit-calculator.png");
}

TEST_F(EditCalculatorTest, AClickOnAKeyPressesIt) {
  create(L"");
  CDovoCalculator& calculator = open();
  for (int digit : {4, 2}) {
    // Digit keys are looked up by command 0 plus the digit. Clicking 4 and then 2 builds 42, and
    // the mismatched press and release below must not add a 1 or a 9.
    const CPoint at = calculator.GetKeyRect(0, digit).CenterPoint();
    calculator.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    calculator.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }
  // Pressed on one key and released on another: neither.
  const CPoint from = calculator.GetKeyRect(0, 1).CenterPoint();
  const CPoint to = calculator.GetKeyRect(0, 9).CenterPoint();
  calculator.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  calculator.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  EXPECT_EQ(std::wstring(calculator.GetDisplayText().GetString()), L"42");
}

TEST_F(EditCalculatorTest, AnEditThatGoesClosesItsCalculator) {
  create(L"5");
  open();
  const HWND popup = m_edit.Popup()->GetSafeHwnd();
  // No messages are pumped afterwards: the popup's window must be gone as soon as the edit's is.
  m_edit.DestroyWindow();
  EXPECT_FALSE(::IsWindow(popup));
}

}  // namespace
