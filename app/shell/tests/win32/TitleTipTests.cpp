#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/CDovoReportCtrlEx.h"
#include "app/shell/CTitleTip.h"
#include "platform/mfc/tests/CStringPrinting.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const CString kLongText = L"A subject far too long for the narrow cell it stands in";
const CRect kCell(10, 30, 70, 50);

// A mouse or key message as the message loop hands it on.
struct Posted {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The message posted last to the window, taken off the queue; none is 0.
Posted TakePosted(HWND window) {
  Posted last;
  MSG msg;
  while (::PeekMessageW(&msg, window, WM_KEYFIRST, WM_MOUSELAST, PM_REMOVE))
    last = {msg.message, msg.wParam, msg.lParam};
  while (::PeekMessageW(&msg, window, WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK, PM_REMOVE))
    last = {msg.message, msg.wParam, msg.lParam};
  return last;
}

// A list's grid in a top-level window of its own, with the focus, and a
// button beside it.
class TitleTip : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"TitleTipTests");
    // The real pointer stays off the window, so that the moves the tests
    // read back are only the ones the tip passed on.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    ASSERT_TRUE(window_.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                 L"Title tips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr,
                                 0));
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &window_, 400));
    ASSERT_TRUE(button_.Create(L"Other", WS_CHILD | WS_VISIBLE, CRect(310, 0, 380, 30), &window_, 401));
    window_.UpdateWindow();
    grid_.SetFocus();
    ASSERT_EQ(::GetFocus(), grid_.GetSafeHwnd());
  }
  void TearDown() override {
    tip().Hide();
    window_.DestroyWindow();
  }

  CTitleTip& tip() { return grid_.m_titleTip; }
  CPoint GridToScreen(CPoint point) {
    grid_.ClientToScreen(&point);
    return point;
  }
  // The message the loop would hand the tip for a mouse event at a screen
  // point, at a given time.
  MSG MouseAt(UINT message, CPoint screen, DWORD time = 1000) {
    CPoint client = screen;
    tip().ScreenToClient(&client);
    MSG msg = {};
    msg.hwnd = tip().GetSafeHwnd();
    msg.message = message;
    msg.wParam = message == WM_MOUSEMOVE ? 0 : MK_LBUTTON;
    msg.lParam = MAKELPARAM(client.x, client.y);
    msg.time = time;
    return msg;
  }
  void ShowLong() {
    tip().Show(kCell, kLongText);
    ASSERT_TRUE(tip().IsShown());
  }

  std::unique_ptr<CWinApp> ownApp_;
  CWnd window_;
  CDovoReportCtrlEx grid_;
  CButton button_;
};

TEST_F(TitleTip, ACutTextShowsBelowAndRightOfItsCellAndTakesTheMouse) {
  ShowLong();
  CWnd& shown = tip();
  TCHAR className[32] = {};
  ::GetClassName(shown.GetSafeHwnd(), className, 32);
  EXPECT_STREQ(className, L"ZTitleTip");
  WNDCLASS windowClass = {};
  ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), L"ZTitleTip", &windowClass));
  EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_SAVEBITS));
  EXPECT_EQ(windowClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1));
  EXPECT_EQ(shown.GetStyle() & (WS_POPUP | WS_BORDER | WS_CHILD), static_cast<DWORD>(WS_POPUP | WS_BORDER));
  EXPECT_EQ(shown.GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
            static_cast<DWORD>(WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  EXPECT_EQ(::GetParent(shown.GetSafeHwnd()), nullptr);
  EXPECT_EQ(::GetCapture(), shown.GetSafeHwnd());
  EXPECT_EQ(tip().GetText(), L" " + kLongText + L" ");

  CRect placed;
  shown.GetWindowRect(&placed);
  EXPECT_EQ(placed.TopLeft(), GridToScreen(kCell.TopLeft() + CPoint(CTitleTip::kOffset, CTitleTip::kOffset)));
  EXPECT_GT(placed.Width(), kCell.Width());
  // It does not take the focus from the grid.
  EXPECT_EQ(::GetFocus(), grid_.GetSafeHwnd());
}

// None of these shows a tip: a text that fits, an empty cell, no focus in
// the program, a tip already up (whose text stays).
TEST_F(TitleTip, ATextThatFitsAnEmptyCellOrNoFocusShowNothing) {
  tip().Show(kCell, L"ok");
  EXPECT_FALSE(tip().IsShown());
  tip().Show(CRect(10, 30, 10, 50), kLongText);
  EXPECT_FALSE(tip().IsShown());
  ::SetFocus(nullptr);
  tip().Show(kCell, kLongText);
  EXPECT_FALSE(tip().IsShown());

  grid_.SetFocus();
  ShowLong();
  tip().Show(CRect(0, 0, 40, 20), L"Another text, long enough not to fit in forty pixels");
  EXPECT_EQ(tip().GetText(), L" " + kLongText + L" ");
}

TEST_F(TitleTip, TheGivenColoursFillTheTipAndAHighByteOf255KeepsTheDefault) {
  const COLORREF back = RGB(250, 240, 200);
  const COLORREF text = RGB(0, 0, 160);
  tip().Show(kCell, kLongText, text, back);
  ASSERT_TRUE(tip().IsShown());
  ASSERT_TRUE(wintest::pumpPendingMessages());
  wintest::MemoryCanvas canvas = wintest::captureClient(tip().GetSafeHwnd());
  CRect client;
  tip().GetClientRect(&client);
  EXPECT_EQ(canvas.pixel(0, 0), back);
  EXPECT_GT(canvas.countPixels(text, client), 20) << "no text drawn";
  tip().Hide();

  tip().Show(kCell, kLongText, CTitleTip::kDefaultColour, 0xFF123456);
  ASSERT_TRUE(wintest::pumpPendingMessages());
  canvas = wintest::captureClient(tip().GetSafeHwnd());
  EXPECT_EQ(canvas.pixel(0, 0), ::GetSysColor(COLOR_INFOBK));
  EXPECT_GT(canvas.countPixels(::GetSysColor(COLOR_INFOTEXT), client), 20);
}

TEST_F(TitleTip, LinesApartByCrLfMakeATallerTip) {
  ShowLong();
  CRect oneLine;
  tip().GetWindowRect(&oneLine);
  tip().Hide();
  tip().Show(kCell, L"First line of the text\r\nSecond line of the text");
  ASSERT_TRUE(tip().IsShown());
  CRect twoLines;
  tip().GetWindowRect(&twoLines);
  EXPECT_GT(twoLines.Height(), oneLine.Height() + 8);
}

// Inside the cell the grid under the mouse gets the move and the tip stays;
// leaving the cell hides it and the window then under the mouse gets it.
TEST_F(TitleTip, MouseMovesGoToTheWindowUnderTheMouseAndLeavingTheCellHidesTheTip) {
  ShowLong();
  const CPoint inCell = GridToScreen(kCell.CenterPoint());
  MSG move = MouseAt(WM_MOUSEMOVE, inCell);
  EXPECT_TRUE(tip().PreTranslateMessage(&move));
  EXPECT_TRUE(tip().IsShown());
  Posted got = TakePosted(grid_.GetSafeHwnd());
  EXPECT_EQ(got.message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(got.lParam, MAKELPARAM(kCell.CenterPoint().x, kCell.CenterPoint().y));

  CRect buttonRect;
  button_.GetWindowRect(&buttonRect);
  move = MouseAt(WM_MOUSEMOVE, buttonRect.CenterPoint());
  EXPECT_TRUE(tip().PreTranslateMessage(&move));
  EXPECT_FALSE(tip().IsShown());
  EXPECT_NE(::GetCapture(), tip().GetSafeHwnd());
  got = TakePosted(button_.GetSafeHwnd());
  EXPECT_EQ(got.message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(got.lParam, MAKELPARAM(buttonRect.Width() / 2, buttonRect.Height() / 2));
}

// Over a window's frame the move goes on as a non-client one, with the hit.
TEST_F(TitleTip, AMoveOverACaptionGoesOnAsANonClientMove) {
  ShowLong();
  CRect frame;
  window_.GetWindowRect(&frame);
  CRect client;
  window_.GetClientRect(&client);
  window_.ClientToScreen(&client);
  const CPoint caption(frame.left + frame.Width() / 2, (frame.top + client.top) / 2);
  ASSERT_EQ(window_.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
  MSG move = MouseAt(WM_MOUSEMOVE, caption);
  EXPECT_TRUE(tip().PreTranslateMessage(&move));
  EXPECT_FALSE(tip().IsShown());
  const Posted got = TakePosted(window_.GetSafeHwnd());
  EXPECT_EQ(got.message, static_cast<UINT>(WM_NCMOUSEMOVE));
  EXPECT_EQ(got.wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(got.lParam, MAKELPARAM(caption.x, caption.y));
}

// A key hides the tip and reaches the owner; the owner hands its keys to
// the tip while it is up.
TEST_F(TitleTip, AKeyHidesTheTipAndGoesToTheOwner) {
  ShowLong();
  MSG key = {grid_.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0x00500001, 0, {0, 0}};
  EXPECT_TRUE(grid_.PreTranslateMessage(&key));
  EXPECT_FALSE(tip().IsShown());
  const Posted got = TakePosted(grid_.GetSafeHwnd());
  EXPECT_EQ(got.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(got.wParam, static_cast<WPARAM>(VK_DOWN));
  EXPECT_EQ(got.lParam, 0x00500001);
  // Without the tip the key is the grid's own.
  EXPECT_FALSE(tip().PreTranslateMessage(&key));
}

// A press hides the tip and goes to the window under the mouse; a second
// left press on the tip shown again within the double-click time becomes a
// double click, one after it a press again.
TEST_F(TitleTip, PressesGoToTheWindowUnderTheMouseAndASecondQuickOneIsADoubleClick) {
  const CPoint inCell = GridToScreen(kCell.CenterPoint());
  const DWORD doubleClick = ::GetDoubleClickTime();
  const struct {
    UINT pressed;
    DWORD time;
    UINT handedOn;
  } kPresses[] = {
      {WM_LBUTTONDOWN, 1000, WM_LBUTTONDOWN},
      {WM_LBUTTONDOWN, 1000 + doubleClick, WM_LBUTTONDBLCLK},
      {WM_LBUTTONDOWN, 1000 + doubleClick + 1, WM_LBUTTONDOWN},
      {WM_LBUTTONDOWN, 1000 + 3 * doubleClick, WM_LBUTTONDOWN},
      {WM_RBUTTONDOWN, 1000 + 3 * doubleClick + 1, WM_RBUTTONDOWN},
      {WM_MBUTTONDOWN, 1000 + 3 * doubleClick + 2, WM_MBUTTONDOWN},
  };
  for (const auto& press : kPresses) {
    ShowLong();
    MSG msg = MouseAt(press.pressed, inCell, press.time);
    EXPECT_TRUE(tip().PreTranslateMessage(&msg));
    EXPECT_FALSE(tip().IsShown());
    const Posted got = TakePosted(grid_.GetSafeHwnd());
    EXPECT_EQ(got.message, press.handedOn) << "press at " << press.time;
    EXPECT_EQ(got.lParam, MAKELPARAM(kCell.CenterPoint().x, kCell.CenterPoint().y));
  }
}

// For a person to look at: a grid's cut cell with its tip.
TEST_F(TitleTip, ATipIsSavedAsAScreenshot) {
  grid_.InsertColumn(0, L"Subject", 120);
  grid_.InsertColumn(1, L"From", 150);
  CDovoGridRow* row = grid_.CreateRow(2);
  grid_.AddRow(row, FALSE);
  row->GetItem(0)->SetValue(COleVariant(kLongText), FALSE);
  row->GetItem(1)->SetValue(COleVariant(L"ann@example.com"), FALSE);
  grid_.AdjustLayout();
  CRect cell = row->GetItem(0)->GetRect();
  tip().Show(cell, kLongText);
  ASSERT_TRUE(tip().IsShown());
  ASSERT_TRUE(wintest::pumpPendingMessages());
  CRect area;
  window_.GetWindowRect(&area);
  CRect shown;
  tip().GetWindowRect(&shown);
  area.UnionRect(&area, &shown);
  const wintest::MemoryCanvas screen = wintest::renderDrawing(area.Size(), [&](HDC dc) {
    HDC desktop = ::GetDC(nullptr);
    ::BitBlt(dc, 0, 0, area.Width(), area.Height(), desktop, area.left, area.top, SRCCOPY);
    ::ReleaseDC(nullptr, desktop);
  });
  EXPECT_TRUE(wintest::savePng(screen, TEST_OUTPUT_DIR "/title-tip.png"));
}

}  // namespace
