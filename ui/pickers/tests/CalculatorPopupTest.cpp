/*
 * Opens a calculator popup under an edit and checks what closes it, how it takes mouse and
 * keyboard messages and what a torn-off copy carries along. Open() builds the edit and the popup
 * and returns the calculator inside. Tests send messages straight to its window or pass them to
 * PreTranslateMessage, the filter a message loop runs first. A close is only posted, so Closes()
 * pumps the queue before it asks, by handle, whether the window still exists.
 */
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/pickers/CDovoCalculatorPopup.h"

namespace {

// A calculator popup opened under an edit, as the edit opens it.
class CalculatorPopupTest : public testing::Test {
 protected:
  CalculatorPopupTest() : m_host(SIZE{400, 300}) {}
  ~CalculatorPopupTest() override {
    // The popup goes before the edit it belongs to, and queued messages are handled while the host
    // still exists.
    if (::IsWindow(m_popupWindow)) ::DestroyWindow(m_popupWindow);
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    wintest::pumpPendingMessages();
    AfxDeleteTempMaps();
  }

  CDovoCalculator& Open(const CList<UINT, UINT>* extraKeys = nullptr) {
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 34),
                              CWnd::FromHandle(m_host.handle()), 160));
    auto* popup = new CDovoCalculatorPopup(2.5, 0, &m_edit);
    if (extraKeys != nullptr) popup->GetCalculator().SetExtraCommandIdList(*extraKeys);
    CRect below;
    m_edit.GetWindowRect(below);
    EXPECT_TRUE(popup->Create(&m_edit, below.left, below.bottom, nullptr, TRUE));
    // Set by hand, because the test and not the edit created the popup.
    m_edit.m_pCalcPopup = popup;
    m_popupWindow = popup->GetSafeHwnd();
    m_popup = popup;
    return popup->GetCalculator();
  }

  // The popup goes once the posted close is handled.
  bool Closes() {
    wintest::pumpPendingMessages();
    return !::IsWindow(m_popupWindow);
  }

  static std::wstring Shown(const CDovoCalculator& calculator) { return calculator.GetDisplayText().GetString(); }

  static BOOL Translate(CDovoCalculator& calculator, HWND window, UINT message, CPoint point) {
    const WPARAM buttons = message == WM_LBUTTONDOWN ? static_cast<WPARAM>(MK_LBUTTON) : 0;
    // The point is in the window's client coordinates; -20 survives the packing into 16 bits as a
    // signed half.
    MSG msg{window, message, buttons, MAKELPARAM(point.x, point.y), 0, {0, 0}};
    return calculator.PreTranslateMessage(&msg);
  }

  static BOOL TranslateKey(CDovoCalculator& calculator, UINT message, UINT code) {
    MSG msg{calculator.GetSafeHwnd(), message, code, 1, 0, {0, 0}};
    return calculator.PreTranslateMessage(&msg);
  }

  wintest::TestWindow m_host;
  CDovoEdit m_edit;
  CDovoCalculatorPopup* m_popup = nullptr;
  HWND m_popupWindow = nullptr;
};

TEST_F(CalculatorPopupTest, TheCalculatorIsThePopupsOnlyChildAndTakesTheMouse) {
  CDovoCalculator& calculator = Open();
  ASSERT_TRUE(::IsWindow(calculator.GetSafeHwnd()));
  EXPECT_EQ(calculator.GetParent(), m_popup);
  EXPECT_EQ(calculator.GetDlgCtrlID(), static_cast<int>(CDovoCalculatorPopup::kCalculatorId));
  // The first child with no sibling after it is the only child.
  EXPECT_EQ(::GetWindow(m_popupWindow, GW_CHILD), calculator.GetSafeHwnd());
  EXPECT_EQ(::GetWindow(calculator.GetSafeHwnd(), GW_HWNDNEXT), nullptr) << "no menu items bar beside it";
  EXPECT_EQ(calculator.GetOwner()->GetSafeHwnd(), m_popup->GetParent()->GetSafeHwnd());
  EXPECT_EQ(calculator.GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY), static_cast<DWORD>(CBRS_TOOLTIPS | CBRS_FLYBY));
  EXPECT_EQ(::GetCapture(), calculator.GetSafeHwnd()) << "clicks outside reach it";
  EXPECT_EQ(Shown(calculator), L"2.5");
  CRect client;
  calculator.GetClientRect(client);
  EXPECT_FALSE(calculator.GetKeyRect(DovoCalculatorKey::kReciprocal).IsRectEmpty());
  // 1/x is the pad's last key, so its corner inside the client means that the whole pad fits. A
  // rectangle's right and bottom edges lie outside it, hence the step back by one pixel.
  EXPECT_TRUE(client.PtInRect(calculator.GetKeyRect(DovoCalculatorKey::kReciprocal).BottomRight() - CSize(1, 1)))
      << "the popup is as large as the calculator";
  calculator.UpdateWindow();
  wintest::savePng(wintest::captureClient(m_popupWindow), TEST_OUTPUT_DIR "/calculator-popup.png");
}

TEST_F(CalculatorPopupTest, ClicksInsideGoToTheKeysAndEveryOtherWayOutClosesThePopup) {
  // A click closes only from outside, while a context menu or a system key closes the popup even
  // with the point on a key.
  const struct {
    const char* name;
    UINT message;
    bool onHost;
    bool inside;
    bool closes;
  } cases[] = {
      {"a click on a key", WM_LBUTTONDOWN, false, true, false},
      {"a click beside the calculator", WM_LBUTTONDOWN, false, false, true},
      {"a click on another window", WM_LBUTTONDOWN, true, false, true},
      {"a right click outside", WM_RBUTTONDOWN, false, false, true},
      {"a middle click outside", WM_MBUTTONDOWN, true, false, true},
      {"a right click inside", WM_RBUTTONDOWN, false, true, false},
      {"a context menu", WM_CONTEXTMENU, false, true, true},
      {"a system key", WM_SYSKEYDOWN, false, true, true},
  };
  // Each case opens its own popup, because a case that closes it leaves nothing for the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoCalculator& calculator = Open();
    const CPoint key = calculator.GetKeyRect(DovoCalculatorKey::kDigit, 5).CenterPoint();
    // Above and left of the calculator in its own coordinates, as the mouse capture delivers such
    // clicks.
    CPoint point = c.inside ? key : CPoint(-20, -20);
    HWND window = calculator.GetSafeHwnd();
    if (c.onHost) {
      // Far from the popup, in the host's own coordinates.
      window = m_host.handle();
      point = CPoint(380, 280);
    }
    const BOOL ended = Translate(calculator, window, c.message, point);
    // A click that stays goes on to the key through the dialog filter.
    if (c.closes) {
      EXPECT_TRUE(ended);
    }
    EXPECT_EQ(Closes(), c.closes);
    if (::IsWindow(m_popupWindow)) ::DestroyWindow(m_popupWindow);
    // Open() creates the edit again, which needs the object to have no window.
    m_edit.DestroyWindow();
    wintest::pumpPendingMessages();
  }
}

TEST_F(CalculatorPopupTest, WhileACommandRunsAClickOutsideLeavesThePopupOpen) {
  CDovoCalculator& calculator = Open();
  // The same click closes the popup in the test above; the flag alone holds it open.
  calculator.SetInCommand(TRUE);
  Translate(calculator, calculator.GetSafeHwnd(), WM_LBUTTONDOWN, CPoint(-20, -20));
  EXPECT_FALSE(Closes());
  calculator.SetInCommand(FALSE);
}

TEST_F(CalculatorPopupTest, KeysGoThroughTheMessageFilterAndEscapeCloses) {
  CDovoCalculator& calculator = Open();
  EXPECT_TRUE(TranslateKey(calculator, WM_CHAR, '4'));
  EXPECT_EQ(Shown(calculator), L"4");
  TranslateKey(calculator, WM_KEYDOWN, '4');
  EXPECT_EQ(Shown(calculator), L"4") << "a digit is a character: its key going down presses nothing";
  EXPECT_TRUE(TranslateKey(calculator, WM_KEYDOWN, VK_ESCAPE));
  EXPECT_TRUE(Closes());
}

TEST_F(CalculatorPopupTest, TheHotKeyGoesDarkWhenThePointerLeavesThoughTheCalculatorHasTheFocus) {
  CDovoCalculator& calculator = Open();
  calculator.SetFocus();
  const CPoint key = calculator.GetKeyRect(DovoCalculatorKey::kDigit, 5).CenterPoint();
  calculator.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(key.x, key.y));
  // Without a lit key first, the -1 below would prove nothing.
  ASSERT_GE(calculator.m_iHighlighted, 0);
  calculator.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(calculator.m_iHighlighted, -1);
}

TEST_F(CalculatorPopupTest, ATornOffCalculatorFloatsWithTheNumbersAndKeysOfThePopups) {
  CList<UINT, UINT> extra;
  extra.AddTail(DovoCalculatorKey::kSin);
  CDovoCalculator& calculator = Open(&extra);
  // 7 goes to the memory and 5 stays on the display, so the copy has to bring two different
  // numbers.
  calculator.SendMessage(WM_CHAR, '7', 1);
  // Button 0 is the display, which puts backspace at 1, MC at 2, MR at 3 and M+ at 4.
  calculator.OnSendCommand(calculator.GetButton(4));  // M+
  calculator.SendMessage(WM_CHAR, '5', 1);
  ASSERT_TRUE(calculator.HasMemory());

  // A CFrameWnd deletes itself when its window is destroyed, so nothing here deletes it.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Main"));
  std::unique_ptr<CDovoControlBar> tornOff(m_popup->CreateTearOffBar(frame, AFX_IDW_TOOLBAR + 5, L"Numbers"));
  auto* bar = dynamic_cast<CDovoCalculator*>(tornOff.get());
  ASSERT_NE(bar, nullptr);
  CString title;
  bar->GetWindowText(title);
  EXPECT_EQ(title, CString(L"Numbers"));
  EXPECT_EQ(bar->GetParent(), frame);
  EXPECT_EQ(bar->GetDlgCtrlID(), AFX_IDW_TOOLBAR + 5);
  EXPECT_EQ(bar->GetPromptCommand(), CDovoCalculatorPopup::kCalculatorId);
  EXPECT_EQ(Shown(*bar), L"5");
  EXPECT_TRUE(bar->HasMemory());
  EXPECT_EQ(bar->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY), static_cast<DWORD>(CBRS_TOOLTIPS | CBRS_FLYBY));
  // The display, the 26 pad keys and Sin make 28.
  EXPECT_EQ(bar->GetCount(), 28) << "the popup's Sin key came along";
  EXPECT_EQ(::GetCapture() == bar->GetSafeHwnd(), false) << "a floating calculator has no popup to close";
  bar->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(Shown(*bar), L"0") << "Escape is the C key, which keeps the memory";
  // The memory came over with the copy and outlived C: 7, not 0.
  bar->OnSendCommand(bar->GetButton(3));  // MR
  EXPECT_EQ(Shown(*bar), L"7");

  // The bar's window is destroyed before its object is freed and before the frame that is its
  // parent.
  bar->DestroyWindow();
  tornOff.reset();
  frame->DestroyWindow();
}

// However a calculator stands, floating or docked, it keeps at least the
// size of an empty popup menu, not the smaller one of a plain toolbar.
TEST_F(CalculatorPopupTest, ACalculatorIsNeverSmallerThanAnEmptyPopupMenu) {
  CDovoCalculator& popupCalculator = Open();
  CDovoCalculator standalone;
  CDovoToolBar toolbar;
  CSize toolbarLeast;
  toolbar.GetMinSize(toolbarLeast);
  // If the two sizes were equal, the check below could not tell which one applies.
  ASSERT_NE(toolbarLeast, CDovoPopupMenuBar::GetEmptyMenuSize());
  // One calculator sits in a popup, the other never gets a window; both must report the same
  // minimum.
  for (CDovoCalculator* calculator : {&popupCalculator, &standalone}) {
    CSize least;
    calculator->GetMinSize(least);
    EXPECT_EQ(least, CSize(50, 20));
  }
}

}  // namespace
