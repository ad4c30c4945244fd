/*
 * Creates docking panes inside a test frame and checks the area around their client: caption
 * height, which buttons show and where, scroll arrows, painting, hit tests, hot tracking and tip
 * texts. Tests reach the pane through a subclass that opens a few protected answers and through a
 * look that records what it is asked to draw. Layout is worked out when Windows recalculates the
 * window frame, so a test that changes a style, a static switch, the parent or the size re-frames
 * the pane before it reads rectangles. Expected positions are in window coordinates, hit-test
 * points in screen coordinates.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/HeldKeys.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/CaptionRecordingLook.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using B = CDovoCaptionButton;

constexpr DWORD kAllBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
// Button positions derive from this width: the rightmost button starts at 200 - 15 - 2 = 183.
constexpr int kWidth = 200;

// A pane whose content scrolls every way, when asked to, and whose tips a
// test can ask for.
class ProbePane : public CDovoDockingControlBar {
 public:
  // Docked nowhere, it may still auto-hide by its style: its caption is
  // what these tests look at.
  BOOL CanAutoHide() const override { return (GetBehaviourStyle() & DOVO_CBRS_AUTOHIDE) != 0; }
  // The direction argument is ignored, so both arrows of an axis show or hide together.
  BOOL CanScrollHorizontally(BOOL) const override { return m_scrolls; }
  BOOL CanScrollVertically(BOOL) const override { return m_scrolls; }
  // Lets a test switch off the "all" wording while Ctrl is held, to tell the effect of the flag
  // from that of the key.
  void EnableAutoHideAll(BOOL enable) { m_autoHideAll = enable; }

  // The tip text of a tool, empty when the pane gives none.
  std::wstring TipOf(UINT tool) {
    // Zeroed so that lpszText stays null when no handler fills it in, which is how a tool without
    // a tip ends up as an empty string.
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = m_toolTip != nullptr ? m_toolTip->GetSafeHwnd() : nullptr;
    info.hdr.idFrom = tool;
    info.hdr.code = TTN_NEEDTEXTW;
    // SendMessage returns after the handler has run, so a request on the stack is enough.
    SendMessage(WM_NOTIFY, tool, reinterpret_cast<LPARAM>(&info));
    // Copied into a string before returning, because lpszText may point into the buffer inside
    // info, which ends with this call.
    return info.lpszText != nullptr ? info.lpszText : L"";
  }
  // Re-frames the window, as a change of style or size would.
  void Reframe() {
    // Size, position and order stay as they are; SWP_FRAMECHANGED alone makes Windows send
    // WM_NCCALCSIZE, and with it the pane lays out its caption and buttons again.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED,
                 nullptr);
  }
  // The client area in window coordinates.
  CRect ClientInWindow() const {
    // Both rectangles are taken in screen coordinates, then the window's corner is subtracted. A
    // 200 x 150 pane with a caption of height h gives (0, h, 200, 150).
    CRect window;
    GetWindowRect(window);
    CRect client;
    GetClientRect(client);
    ClientToScreen(client);
    client.OffsetRect(-window.TopLeft());
    return client;
  }

  // Read by both scroll overrides while the frame is laid out, so set it before creating the pane
  // or re-frame afterwards.
  BOOL m_scrolls = FALSE;
};

class DockingPaneCaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
  }
  void TearDown() override {
    // The switch is static and shared by all panes; left TRUE, it would add a menu button to the
    // panes of later tests.
    CDovoDockingControlBar::m_captionMenuButton = FALSE;
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    // Frees the temporary MFC wrappers, such as the one CDC::FromHandle makes. MFC does this in
    // its idle loop, which does not run here.
    AfxDeleteTempMaps();
  }

  // Left to each test rather than to SetUp, so that a test can set up the pane first. The caption
  // can be asked for in two ways, by hasCaption or by WS_CAPTION in style.
  BOOL CreatePane(ProbePane& pane, DWORD style, BOOL hasCaption, LPCTSTR text = L"Folders",
                  CSize size = CSize(kWidth, 150), DWORD behaviour = kAllBehaviour) {
    return pane.Create(text, m_frame, CRect(CPoint(10, 10), size), hasCaption, 101,
                       WS_CHILD | WS_VISIBLE | CBRS_LEFT | style, 0, behaviour);
  }

  // The caption's height for the classic look's fonts.
  static int CaptionHeightForFonts() { return dovoGlobalData.m_textHeight - dovoGlobalData.m_textMargin + 2 * 2 + 3; }

  // Declared before the pane, so it is destroyed after it.
  docktest::CaptionRecordingLook m_look;
  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  // Its window is a child of m_frame and goes with it in TearDown, before this object is
  // destroyed.
  ProbePane m_pane;
};

// WS_CAPTION is passed while hasCaption is FALSE: the style bit must be taken off the window, or
// Windows would add its own caption, and must still give the pane one.
TEST_F(DockingPaneCaptionTest, TheWindowsCaptionStyleBecomesThePanesOwnCaption) {
  ASSERT_TRUE(CreatePane(m_pane, WS_CAPTION, FALSE));
  EXPECT_EQ(m_pane.GetStyle() & WS_CAPTION, 0u);
  EXPECT_TRUE(m_pane.HasCaption());
  const int height = CaptionHeightForFonts();
  EXPECT_EQ(m_pane.GetCaptionHeight(), height);
  EXPECT_EQ(m_pane.ClientInWindow(), CRect(0, height, kWidth, 150));
  EXPECT_EQ(m_pane.GetFullRect(), CRect(10, 10, 10 + kWidth, 160));

  // The look adds to the caption, and the buttons' extra height too.
  m_look.m_captionExtraHeight = 3;
  m_look.m_buttonExtra = CSize(1, 2);
  // 3 from the look's extra height plus 2 from the height of the button extra; its width of 1 does
  // not count. No re-frame comes between, so the height follows the look at once.
  EXPECT_EQ(m_pane.GetCaptionHeight(), height + 5);

  ProbePane plain;
  ASSERT_TRUE(CreatePane(plain, 0, FALSE));
  EXPECT_FALSE(plain.HasCaption());
  EXPECT_EQ(plain.GetCaptionHeight(), 0);
  EXPECT_EQ(plain.ClientInWindow(), CRect(0, 0, kWidth, 150));
  // Without a caption the buttons still exist; they are hidden, not removed.
  for (int i = 0; i < plain.GetCaptionButtonCount(); ++i) EXPECT_TRUE(plain.GetCaptionButton(i)->m_bHidden) << i;
}

TEST_F(DockingPaneCaptionTest, APaneFloatingAloneLeavesItsCaptionToItsFrame) {
  ASSERT_TRUE(CreatePane(m_pane, 0, TRUE));
  // Deletes itself with its window.
  auto* frame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(50, 60, 290, 300)));
  m_pane.SetParent(frame);
  // The new parent changes what belongs to the pane's frame, so the layout has to be worked out
  // again before it is checked.
  m_pane.Reframe();

  EXPECT_EQ(m_pane.GetCaptionHeight(), 0);
  EXPECT_EQ(m_pane.ClientInWindow(), CRect(0, 0, kWidth, 150));
  ASSERT_EQ(m_pane.GetCaptionButtonCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_pane.GetCaptionButton(i)->m_bHidden) << i;
  CRect window;
  m_pane.GetWindowRect(window);
  // x = 195 falls within 183 to 198, where a captioned pane has its close button. Here the point
  // must count as client even with caption detection on.
  EXPECT_EQ(m_pane.HitTest(window.TopLeft() + CPoint(kWidth - 5, 3), TRUE), HTCLIENT);

  // Moved back first, since destroying the mini frame would destroy the pane's window as its
  // child.
  m_pane.SetParent(m_frame);
  frame->DestroyWindow();
}

TEST_F(DockingPaneCaptionTest, ButtonsTheBarMayNotUseAreHiddenAndTheRestCloseUpToTheRight) {
  // Buttons are 15 wide with gaps of 2, laid from the right: 183, then 166, then 149. A hidden
  // button takes no room, so with no auto-hide bit the menu button moves from 149 to 166.
  const int first = kWidth - 15 - 2;
  const int second = first - 17;
  const int third = second - 17;
  // Stands for "not shown" in the table; no visible button here has a negative left edge.
  constexpr int kHidden = -1;
  const struct {
    const char* what;
    DWORD behaviour;
    BOOL menuButton;
    // Left edges of close, pin and menu.
    int close, pin, menu;
  } cases[] = {
      {"close and pin", kAllBehaviour, FALSE, first, second, kHidden},
      {"close, pin and the look's menu", kAllBehaviour, TRUE, first, second, third},
      {"no close bit", kAllBehaviour & ~DOVO_CBRS_CLOSE, FALSE, kHidden, first, kHidden},
      {"no auto-hide bit", kAllBehaviour & ~DOVO_CBRS_AUTOHIDE, TRUE, first, kHidden, second},
      {"neither", DOVO_CBRS_FLOAT, TRUE, kHidden, kHidden, first},
  };
  ASSERT_TRUE(CreatePane(m_pane, 0, TRUE));
  // Centres a button 17 high in the caption; an odd remainder goes below it because the division
  // rounds down.
  const int y = (m_pane.GetCaptionHeight() - 17) / 2;
  // The cases share one pane, so they also check that a hidden button comes back: close is gone in
  // the third case and stands at 183 again in the fourth.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    m_pane.SetBehaviourStyle(test.behaviour);
    CDovoDockingControlBar::m_captionMenuButton = test.menuButton;
    // Neither the behaviour style nor the static switch is relied on to move the buttons by
    // itself.
    m_pane.Reframe();
    const struct {
      UINT hit;
      int left;
    } expected[] = {{B::kHitClose, test.close}, {B::kHitPin, test.pin}, {B::kHitMenu, test.menu}};
    for (const auto& button : expected) {
      const CDovoCaptionButton* found = m_pane.FindButtonByHit(button.hit);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->m_bHidden, button.left == kHidden) << button.hit;
      if (button.left != kHidden) {
        EXPECT_EQ(found->GetRect(), CRect(button.left, y, button.left + 15, y + 17)) << button.hit;
      }
    }
  }
}

// With arrows of 11 the limit is 33: a side of 32 hides all four even if the other side is 100,
// while 33 x 33 shows them.
TEST_F(DockingPaneCaptionTest, ScrollArrowsShowOnlyOnAPaneOfThreeArrowSizesEachWay) {
  const int s = CDovoDockingControlBar::GetScrollButtonSize();
  ASSERT_EQ(s, 11);
  const struct {
    CSize size;
    BOOL shown;
  } cases[] = {
      {CSize(3 * s - 1, 100), FALSE},
      {CSize(100, 3 * s - 1), FALSE},
      {CSize(3 * s, 3 * s), TRUE},
      {CSize(100, 80), TRUE},
  };
  // Set before creation, so the first layout already knows that the content scrolls.
  m_pane.m_scrolls = TRUE;
  ASSERT_TRUE(CreatePane(m_pane, 0, FALSE));
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.size.cx << " x " << test.size.cy);
    m_pane.SetWindowPos(nullptr, 0, 0, test.size.cx, test.size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
    m_pane.Reframe();
    const int w = test.size.cx;
    const int h = test.size.cy;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m_pane.GetScrollButton(i)->m_bHidden, !test.shown) << i;
    // Hidden arrows must also have empty rectangles and leave the whole window to the client.
    if (!test.shown) {
      for (int i = 0; i < 4; ++i) EXPECT_TRUE(m_pane.GetScrollButton(i)->GetRect().IsRectEmpty()) << i;
      EXPECT_EQ(m_pane.ClientInWindow(), CRect(0, 0, w, h));
      continue;
    }
    EXPECT_EQ(m_pane.GetScrollButton(0)->GetRect(), CRect(s, 0, w + s, s));
    EXPECT_EQ(m_pane.GetScrollButton(1)->GetRect(), CRect(s, h - s, w + s, h));
    // The side arrows reach one pixel into the rows of the top and bottom ones: at 100 x 80 the
    // left one is (0, 10, 11, 70).
    EXPECT_EQ(m_pane.GetScrollButton(2)->GetRect(), CRect(0, s - 1, s, h - s + 1));
    EXPECT_EQ(m_pane.GetScrollButton(3)->GetRect(), CRect(w - s, s - 1, w, h - s + 1));
    // Each edge gives up one arrow size. The smallest pane with arrows, 33 x 33, keeps a client of
    // (11, 11, 22, 22), one arrow size each way.
    EXPECT_EQ(m_pane.ClientInWindow(), CRect(s, s, w - s, h - s));
  }
}

TEST_F(DockingPaneCaptionTest, ALongCaptionIsDrawnWithinItsTextRectangleOnly) {
  ASSERT_TRUE(CreatePane(m_pane, 0, TRUE, L"Folders of the mailbox that was opened last, with all their messages"));
  const int height = m_pane.GetCaptionHeight();
  wintest::MemoryCanvas canvas(SIZE{kWidth, 150});
  // Drops whatever was recorded while the pane was created, so the counts below belong to the
  // single DoNcPaint call.
  m_look.Clear();
  m_pane.DoNcPaint(CDC::FromHandle(canvas.dc()));

  const CDovoCaptionButton* pin = m_pane.FindButtonByHit(B::kHitPin);
  ASSERT_EQ(m_look.m_texts.size(), 1u);
  const CRect text = m_look.m_texts[0].rect;
  // The text stops 4 pixels short of the leftmost visible button: the pin starts at 166, so the
  // text ends at 162.
  EXPECT_EQ(text, CRect(4, 1, pin->GetRect().left - 4, height - 2));
  ASSERT_EQ(m_look.m_captionButtonsRects.size(), 1u);
  EXPECT_EQ(m_look.m_captionButtonsRects[0], pin->GetRect()) << "the last visible right-hand button bounds it";
  // Drawn: close and pin; the menu button is the look's to show.
  ASSERT_EQ(m_look.m_buttons.size(), 2u);
  EXPECT_EQ(m_look.m_buttons[0].button->m_nHit, static_cast<UINT>(B::kHitClose));
  EXPECT_EQ(m_look.m_buttons[1].button->m_nHit, static_cast<UINT>(B::kHitPin));
  EXPECT_FALSE(m_look.m_buttons[1].maximized) << "a pane not auto-hidden shows the standing pin";

  const COLORREF textColour = dovoGlobalData.m_colorInactiveCaptionText;
  // This count must be above zero, or finding no text pixels in the strip beyond would prove
  // nothing.
  const int insideText = canvas.countPixels(textColour, CRect(text.left, text.top, text.right, text.bottom));
  // The strip is the 4-pixel gap between the text rectangle and the pin, where an unclipped
  // caption would run on.
  const int beyondText = canvas.countPixels(textColour, CRect(text.right, text.top, pin->GetRect().left, text.bottom));
  EXPECT_GT(insideText, 0);
  EXPECT_EQ(beyondText, 0);
  // A failed EXPECT does not end the test, so the picture is also written when a pixel count is
  // wrong.
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/docking-pane-caption.png"));
}

TEST_F(DockingPaneCaptionTest, HitTestsFindTheButtonsTheCaptionAndTheClient) {
  ASSERT_TRUE(CreatePane(m_pane, 0, TRUE));
  CRect window;
  m_pane.GetWindowRect(window);
  // Button rectangles are relative to the window while HitTest takes screen points, hence the
  // added corner.
  const auto centre = [&](UINT hit) { return window.TopLeft() + m_pane.FindButtonByHit(hit)->GetRect().CenterPoint(); };
  const CPoint caption = window.TopLeft() + CPoint(20, m_pane.GetCaptionHeight() / 2);
  const CPoint client = window.TopLeft() + CPoint(20, m_pane.GetCaptionHeight() + 20);
  const struct {
    const char* what;
    CPoint point;
    BOOL detectCaption;
    int hit;
  } cases[] = {
      {"close", centre(B::kHitClose), FALSE, B::kHitClose},
      {"pin", centre(B::kHitPin), TRUE, B::kHitPin},
      {"caption, detected", caption, TRUE, HTCAPTION},
      {"caption, not detected", caption, FALSE, HTCLIENT},
      {"client", client, TRUE, HTCLIENT},
      {"outside", window.BottomRight() + CPoint(3, 3), TRUE, 0},
  };
  // The flag decides only between HTCAPTION and HTCLIENT on the bare caption; the close button is
  // found with it off, and a point outside the window gives 0.
  for (const auto& test : cases) EXPECT_EQ(m_pane.HitTest(test.point, test.detectCaption), test.hit) << test.what;
  const CPoint close = centre(B::kHitClose);
  // Windows gets the button's own hit code as the answer to WM_NCHITTEST, the same value HitTest
  // returns.
  EXPECT_EQ(m_pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)), LRESULT{B::kHitClose});
}

// The buttons lie outside the client area. Capture keeps mouse messages coming to the pane, so it
// can notice the mouse leaving a button; it is held from button to button and let go once none is
// hot.
TEST_F(DockingPaneCaptionTest, TheMouseMovingOverTheButtonsMakesEachHotInTurnAndLeavingReleasesTheCapture) {
  ASSERT_TRUE(CreatePane(m_pane, 0, TRUE));
  CRect window;
  m_pane.GetWindowRect(window);
  CDovoCaptionButton* close = m_pane.FindButtonByHit(B::kHitClose);
  CDovoCaptionButton* pin = m_pane.FindButtonByHit(B::kHitPin);

  m_pane.TrackCaptionButtons(window.TopLeft() + close->GetRect().CenterPoint());
  EXPECT_EQ(m_pane.GetHotHit(), static_cast<int>(B::kHitClose));
  EXPECT_TRUE(close->m_bFocused);
  EXPECT_EQ(::GetCapture(), m_pane.GetSafeHwnd());

  m_pane.TrackCaptionButtons(window.TopLeft() + pin->GetRect().CenterPoint());
  EXPECT_EQ(m_pane.GetHotHit(), static_cast<int>(B::kHitPin));
  EXPECT_FALSE(close->m_bFocused);
  EXPECT_TRUE(pin->m_bFocused);
  EXPECT_EQ(::GetCapture(), m_pane.GetSafeHwnd());

  m_pane.TrackCaptionButtons(window.TopLeft() + CPoint(20, m_pane.GetCaptionHeight() + 20));
  EXPECT_EQ(m_pane.GetHotHit(), 0);
  EXPECT_FALSE(pin->m_bFocused);
  EXPECT_NE(::GetCapture(), m_pane.GetSafeHwnd());
}

TEST_F(DockingPaneCaptionTest, TheAutoHideTipReadsAutoHideAllOnlyWhileCtrlIsDown) {
  ASSERT_TRUE(CreatePane(m_pane, 0, TRUE));
  EXPECT_EQ(m_pane.TipOf(1), L"Close");
  EXPECT_EQ(m_pane.TipOf(2), L"Auto Hide");
  // The tip is given although the menu button itself is switched off here.
  EXPECT_EQ(m_pane.TipOf(3), L"Window Position");
  EXPECT_EQ(m_pane.TipOf(4), L"");
  {
    wintest::HeldKeys ctrl(false, true);
    // Ctrl stays down for both checks in this block, so the second tip changes through the flag
    // alone.
    EXPECT_EQ(m_pane.TipOf(2), L"Auto Hide All");
    m_pane.EnableAutoHideAll(FALSE);
    EXPECT_EQ(m_pane.TipOf(2), L"Auto Hide");
  }
}

}  // namespace
