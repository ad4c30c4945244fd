/*
 * Tests the skins and text colours of push buttons, browse buttons, clear buttons and control
 * borders. A FrameOracle supplies the look, and its Decode turns a canvas pixel back into a skin
 * name, a frame and a part of that frame, so one pixel tells which image was drawn. Each test
 * creates the oracle, makes its look current, draws on a memory canvas and decodes chosen points.
 * Where the look falls back to an older one, the result is compared with the base class's drawing
 * or with the look's plain colours.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/ButtonInWindow.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/PushButtonCases.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr SIZE kCanvas = {100, 40};
const CRect kRect(8, 6, 92, 34);
// The answer expected from Decode where no skin was painted.
const FrameOracle::Part kNothing{"", -1, -1};

FrameOracle::Part At(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, CPoint point) {
  return oracle.Decode(canvas.pixel(point.x, point.y));
}

// The middle pixel decodes to part 4 of a frame. The tests below also meet part 1 at the top edge
// and part 3 at the left edge.
FrameOracle::Part Middle(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, const CRect& rect) {
  return At(oracle, canvas, rect.CenterPoint());
}

// Text colours the test tells apart, whatever the oracle's style gives.
constexpr COLORREF kBarText = RGB(3, 3, 3);
constexpr COLORREF kTextHot = RGB(4, 4, 4);
constexpr COLORREF kTextDisabled = RGB(5, 5, 5);

// Sets them for its lifetime.
class TextColours {
 public:
  // m_saved has its initializer, which runs before this body, so it holds the old bar text colour
  // before that is overwritten.
  explicit TextColours(CDovoVisualManager2007& look) {
    dovoGlobalData.m_colorBarText = kBarText;
    look.m_clrRibbonBarBtnTextHighlighted = kTextHot;
    look.m_clrRibbonBarBtnTextDisabled = kTextDisabled;
  }
  // Only the bar text is global and has to be put back for later tests. The other two colours
  // belong to the look.
  ~TextColours() { dovoGlobalData.m_colorBarText = m_saved; }
  // A copy would put the global colour back when it ends, while the first object is still in use.
  TextColours(const TextColours&) = delete;
  TextColours& operator=(const TextColours&) = delete;

 private:
  COLORREF m_saved = dovoGlobalData.m_colorBarText;
};

TEST(PushButtonLookTest, TheSkinFrameAndTextColourFollowTheButtonsState) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const TextColours colours(*look);
  // Indexed by PushButtonCase::Text, so the order must stay plain, hot, disabled.
  const COLORREF texts[] = {kBarText, kTextHot, kTextDisabled};
  for (const PushButtonCase& c : PushButtonCases()) {
    ButtonInWindow window;
    LookButton& button = window.button();
    Enter(window, c);
    // The focus picks the frame in several cases, so the test stops here if the window did not
    // really get or lose it.
    ASSERT_EQ(::GetFocus() == button.GetSafeHwnd(), c.focused) << c.name;

    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    // A clip region that differs from a fresh DC's, so the snapshot also notices a look that drops
    // or replaces the caller's clipping.
    dc.IntersectClipRect(1, 1, 99, 39);
    const DcSnapshot before(dc);
    // Differs from all three expected colours, so a call that never sets the text fails.
    COLORREF text = RGB(9, 9, 9);
    EXPECT_TRUE(look->OnDrawPushButton(&dc, kRect, &button, text)) << c.name;
    EXPECT_TRUE(DcSnapshot(dc) == before) << c.name;
    EXPECT_EQ(Middle(oracle, canvas, kRect), (FrameOracle::Part{"RB_BTN_PUSH", c.frame, 4})) << c.name;
    EXPECT_EQ(text, texts[c.text]) << c.name;
  }
}

TEST(PushButtonLookTest, WithoutTheStyleInForceTheButtonIsTheOfficeXPOne) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  LookButton button;
  button.SetState(TRUE, FALSE, FALSE, FALSE);
  wintest::MemoryCanvas canvas(kCanvas);
  COLORREF text = RGB(9, 9, 9);
  // High contrast takes the style out of force here, with m_bLoaded left alone. The flag is
  // global, so it is cleared right after the call, before any check.
  dovoGlobalData.m_highContrastWhite = TRUE;
  const BOOL drawn = look->OnDrawPushButton(CDC::FromHandle(canvas.dc()), kRect, &button, text);
  dovoGlobalData.m_highContrastWhite = FALSE;
  EXPECT_TRUE(drawn);
  // The border colour is at the corner and the fill starts one pixel further in.
  EXPECT_EQ(::GetPixel(canvas.dc(), kRect.left, kRect.top), look->m_clrHighlightBorder);
  EXPECT_EQ(::GetPixel(canvas.dc(), kRect.left + 1, kRect.top + 1), look->m_clrHighlight);
}

// An edit whose style flag is chosen by the test: TRUE leads to the push skin, FALSE to the 2003
// browse button.
class LookEdit : public CDovoEdit {
 public:
  explicit LookEdit(BOOL lookStyle) { m_bVisualManagerStyle = lookStyle; }
};

TEST(PushButtonLookTest, BrowseButtonsOfLookStyleEditsUseThePushSkin) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const TextColours colours(*look);
  struct Case {
    int state;
    bool disabled;
    int frame;
    COLORREF text;
  };
  // State 1 takes frame 2 and state 2 takes frame 1, so state and frame numbers are not the same.
  // A disabled edit takes frame 6 in either state.
  const Case cases[] = {{0, false, 0, kBarText},
                        {1, false, 2, kBarText},
                        {2, false, 1, kTextHot},
                        {1, true, 6, kTextDisabled},
                        {2, true, 6, kTextDisabled}};
  wintest::TestWindow top(SIZE{120, 60}, {}, WS_POPUP);
  wintest::TestWindow child(top.handle(), RECT{0, 0, 80, 20});
  for (const Case& c : cases) {
    LookEdit edit(TRUE);
    // Attaching a plain child window gives the edit a real handle, whose enabled state the next
    // line sets for the look to find.
    edit.Attach(child.handle());
    ::EnableWindow(child.handle(), c.disabled ? FALSE : TRUE);
    wintest::MemoryCanvas canvas(kCanvas);
    COLORREF text = RGB(9, 9, 9);
    EXPECT_TRUE(look->OnDrawBrowseButton(CDC::FromHandle(canvas.dc()), kRect, &edit, c.state, text));
    // Must come before the edit goes out of scope: a CWnd destroys the window still attached to
    // it, and the next case needs the same child.
    edit.Detach();
    EXPECT_EQ(Middle(oracle, canvas, kRect), (FrameOracle::Part{"RB_BTN_PUSH", c.frame, 4})) << c.state;
    EXPECT_EQ(text, c.text) << c.state;
  }
  // No edit at all: the state alone.
  wintest::MemoryCanvas canvas(kCanvas);
  COLORREF text = RGB(9, 9, 9);
  EXPECT_TRUE(look->OnDrawBrowseButton(CDC::FromHandle(canvas.dc()), kRect, nullptr, 1, text));
  EXPECT_EQ(Middle(oracle, canvas, kRect), (FrameOracle::Part{"RB_BTN_PUSH", 2, 4}));
}

TEST(PushButtonLookTest, AnEditInTheSystemStyleKeepsThe2003BrowseButton) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  LookEdit edit(FALSE);
  wintest::MemoryCanvas drawn(kCanvas);
  COLORREF text = RGB(9, 9, 9);
  look->OnDrawBrowseButton(CDC::FromHandle(drawn.dc()), kRect, &edit, 0, text);
  EXPECT_EQ(Middle(oracle, drawn, kRect), kNothing);
  wintest::MemoryCanvas classic(kCanvas);
  // The qualified name bypasses the override and draws the 2003 button as the reference.
  look->CDovoVisualManager2003::OnDrawBrowseButton(CDC::FromHandle(classic.dc()), kRect, &edit, 0, text);
  EXPECT_EQ(drawn.pixel(kRect.left, kRect.top), classic.pixel(kRect.left, kRect.top));
  EXPECT_EQ(drawn.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y),
            classic.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y));
}

class ClearButton : public CDovoButton {
 public:
  ClearButton(BOOL hot, BOOL pushed) {
    m_bHighlighted = hot;
    m_bPushed = pushed;
  }
};

TEST(PushButtonLookTest, ClearButtonsAreEditFilledAndSkinnedOnlyUnderTheMouse) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrRibbonEdit = RGB(7, 7, 7);
  struct Case {
    BOOL hot, pushed;
    int frame;  // -1: the edit's fill alone
    int grow;   // rows the skin reaches above and below the rectangle
  };
  // Pushed without the mouse over it still shows only the edit's fill. Hot takes frame 1; hot and
  // pushed takes frame 2 and reaches one row further.
  const Case cases[] = {{FALSE, FALSE, -1, 0}, {FALSE, TRUE, -1, 0}, {TRUE, FALSE, 1, 0}, {TRUE, TRUE, 2, 1}};
  for (const Case& c : cases) {
    ClearButton button(c.hot, c.pushed);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    look->OnDrawClearButton(&dc, &button, kRect);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    if (c.frame < 0) {
      // Every pixel of the rectangle must have the edit's colour: 84 by 28, or 2352.
      EXPECT_EQ(canvas.countPixels(RGB(7, 7, 7), kRect), kRect.Width() * kRect.Height());
      continue;
    }
    EXPECT_EQ(Middle(oracle, canvas, kRect), (FrameOracle::Part{"COMBOBOX_BTN", c.frame, 4}));
    // Row 5, just above the rectangle. It shows the skin's top edge only when the skin was drawn
    // one row taller.
    const FrameOracle::Part above = At(oracle, canvas, CPoint(kRect.CenterPoint().x, kRect.top - 1));
    // Compares two truth values, so it also fails when the skin grows in a case that expects it
    // not to.
    EXPECT_EQ(above == (FrameOracle::Part{"COMBOBOX_BTN", c.frame, 1}), c.grow == 1) << above;
  }
}

TEST(PushButtonLookTest, PopupBarsAreFramedWithTheGroupSkinOtherControlsAsIn2003) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoPopupMenuBar bar;
  wintest::MemoryCanvas framed(kCanvas);
  look->OnDrawControlBorder(CDC::FromHandle(framed.dc()), kRect, &bar, FALSE);
  EXPECT_EQ(At(oracle, framed, CPoint(kRect.left, kRect.CenterPoint().y)), (FrameOracle::Part{"RB_BTN_GRP", 0, 3}));
  // A frame only: the middle stays as it was.
  EXPECT_EQ(framed.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y), RGB(0, 0, 0));

  wintest::MemoryCanvas other(kCanvas);
  wintest::MemoryCanvas classic(kCanvas);
  // A null control is not a popup bar and must get the same border as the 2003 look draws.
  look->OnDrawControlBorder(CDC::FromHandle(other.dc()), kRect, nullptr, FALSE);
  look->CDovoVisualManager2003::OnDrawControlBorder(CDC::FromHandle(classic.dc()), kRect, nullptr, FALSE);
  EXPECT_EQ(At(oracle, other, CPoint(kRect.left, kRect.CenterPoint().y)), kNothing);
  EXPECT_EQ(other.pixel(kRect.left, kRect.CenterPoint().y), classic.pixel(kRect.left, kRect.CenterPoint().y));
}

}  // namespace
