// What the look and the top-level frame decide for floating frames: an
// upper-case caption, a soft shadow with thin borders, whether a close
// button closes; and the list of floating bars.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

using docktest::MiniFrameTest;

// The recording look, answering the two questions as a test sets them.
class AnsweringLook : public docktest::CaptionRecordingLook {
 public:
  BOOL IsCaptionTextUpperCase() const override { return m_upperCase; }
  BOOL UseThinFrameBorders() const override { return m_thinBorders; }
  BOOL m_upperCase = FALSE;
  BOOL m_thinBorders = FALSE;
};

// Carries the owner to the enumeration callback and the count back, since the callback is handed
// only one LPARAM.
struct ShadowSearch {
  HWND owner;
  int found;
};

BOOL CALLBACK CountShadowSide(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<ShadowSearch*>(lParam);
  const bool layered = (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  if (::GetWindow(window, GW_OWNER) == search->owner && layered && ::IsWindowVisible(window)) ++search->found;
  // TRUE keeps the enumeration going. A return of FALSE at the first match would end the count at
  // 1.
  return TRUE;
}

// The visible layered windows a window owns: its shadow's sides.
int VisibleShadowSides(const CWnd& owner) {
  // EnumWindows goes through top-level windows, and a shadow side is one of these: it is owned by
  // the frame and is not its child.
  ShadowSearch search{owner.GetSafeHwnd(), 0};
  ::EnumWindows(CountShadowSide, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct ShadowSide {
  HWND window;
  CRect rect;
};

struct ShadowSideSearch {
  HWND owner;
  std::vector<ShadowSide> sides;
};

BOOL CALLBACK CollectShadowSide(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<ShadowSideSearch*>(lParam);
  const bool layered = (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  // GetWindow returns null for a window without an owner, so a null owner would match every
  // unowned layered window on the desktop. Such a search is stopped here and finds nothing.
  if (search->owner == nullptr || ::GetWindow(window, GW_OWNER) != search->owner || !layered) return TRUE;
  CRect rect;
  ::GetWindowRect(window, rect);
  search->sides.push_back({window, rect});
  return TRUE;
}

// The layered windows a window owns, shown or not, in window-handle order.
std::vector<ShadowSide> ShadowSides(HWND owner) {
  // Takes a plain handle and not a CWnd, so it can still be asked about a frame that has been
  // destroyed.
  ShadowSideSearch search{owner, {}};
  ::EnumWindows(CollectShadowSide, reinterpret_cast<LPARAM>(&search));
  // EnumWindows follows the stacking order, which can change when windows are moved or shown.
  // Sorting by handle gives a side the same index in each snapshot as long as its window lives.
  std::sort(search.sides.begin(), search.sides.end(),
            [](const ShadowSide& a, const ShadowSide& b) { return a.window < b.window; });
  return search.sides;
}

TEST_F(MiniFrameTest, TheCaptionIsUpperCaseOnlyWhenTheLookSaysSo) {
  const struct {
    BOOL upper;
    const wchar_t* drawn;
  } cases[] = {{FALSE, L"Folders"}, {TRUE, L"FOLDERS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upper ? "upper case" : "as written");
    AnsweringLook look;
    // The look is set up before the pane floats, so the frame is made and painted under this
    // answer.
    look.m_upperCase = c.upper;
    CDovoMiniFrameWnd* frame = FloatPane(CRect(100, 100, 300, 200));
    // Texts drawn while the frame was being made are dropped, so the last one recorded belongs to
    // the painting asked for next.
    look.Clear();
    frame->SendMessage(WM_NCPAINT, 1, 0);
    ASSERT_FALSE(look.m_texts.empty());
    EXPECT_EQ(look.m_texts.back().text, CString(c.drawn));
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString(L"Folders")) << "only the drawing changes";
    if (c.upper) {
      // Frame, client and children are all painted at once, so the picture taken next does not
      // catch the window half drawn.
      frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
      const wintest::MemoryCanvas canvas = wintest::captureWindow(frame->GetSafeHwnd());
      ASSERT_TRUE(canvas.valid());
      EXPECT_TRUE(wintest::savePng(canvas, (std::string(TEST_OUTPUT_DIR) + "/mini-frame-upper-case.png").c_str()));
    }
    frame->DestroyWindow();
  }
}

TEST_F(MiniFrameTest, AThinBorderedLookGivesAShownFrameAShadowThatGoesWhenItHides) {
  for (const BOOL thin : {FALSE, TRUE}) {
    SCOPED_TRACE(thin ? "thin borders" : "system borders");
    AnsweringLook look;
    look.m_thinBorders = thin;
    CDovoMiniFrameWnd* frame = FloatPane(CRect(100, 100, 300, 200));
    frame->ShowWindow(SW_HIDE);
    // Hiding and showing again sends the frame through its own show handling with the look in
    // place; the shadow is counted after that.
    frame->ShowWindow(SW_SHOWNA);
    // Four windows, one along each side, or none at all when the look keeps the system borders.
    EXPECT_EQ(VisibleShadowSides(*frame), thin ? 4 : 0);
    frame->SetWindowPos(nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(VisibleShadowSides(*frame), thin ? 4 : 0) << "it follows the frame";
    frame->ShowWindow(SW_HIDE);
    // The shadow's windows may live on while the frame is hidden. What is counted here is the
    // visible ones.
    EXPECT_EQ(VisibleShadowSides(*frame), 0);
    frame->DestroyWindow();
  }
}

TEST_F(MiniFrameTest, AShadowIsMadeOnceAndMovesWithItsFrame) {
  AnsweringLook look;
  look.m_thinBorders = TRUE;
  CDovoMiniFrameWnd* frame = FloatPane(CRect(100, 100, 300, 200));
  // The handle is kept because the last check runs after the frame has been destroyed, when the
  // frame pointer can no longer be used.
  const HWND frameWindow = frame->GetSafeHwnd();
  frame->ShowWindow(SW_HIDE);
  frame->ShowWindow(SW_SHOWNA);
  const std::vector<ShadowSide> before = ShadowSides(frameWindow);
  ASSERT_EQ(before.size(), 4u);

  const CSize offset(50, 20);
  CRect window;
  frame->GetWindowRect(window);
  // The two zeros are a size that SWP_NOSIZE tells Windows to ignore, so this is a move by 50 and
  // 20 and nothing else.
  frame->SetWindowPos(nullptr, window.left + offset.cx, window.top + offset.cy, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const std::vector<ShadowSide> moved = ShadowSides(frameWindow);
  ASSERT_EQ(moved.size(), 4u);
  for (size_t i = 0; i < moved.size(); ++i) {
    // Equal handles show that the sides were moved; a shadow made anew would have other windows
    // even if its rectangles were right.
    EXPECT_EQ(moved[i].window, before[i].window);
    EXPECT_EQ(moved[i].rect, before[i].rect + offset) << "side " << i << " follows the frame";
  }

  frame->ShowWindow(SW_HIDE);
  frame->ShowWindow(SW_SHOWNA);
  const std::vector<ShadowSide> shownAgain = ShadowSides(frameWindow);
  ASSERT_EQ(shownAgain.size(), 4u);
  for (size_t i = 0; i < shownAgain.size(); ++i) {
    EXPECT_EQ(shownAgain[i].window, moved[i].window) << "the same windows, not new ones";
    EXPECT_TRUE(::IsWindowVisible(shownAgain[i].window));
    // The frame was not moved while hidden, so each side must come back exactly where it was.
    EXPECT_EQ(shownAgain[i].rect, moved[i].rect);
  }
  frame->DestroyWindow();
  EXPECT_EQ(ShadowSides(frameWindow).size(), 0u) << "the shadow goes with its frame";
}

TEST_F(MiniFrameTest, TheFloatingBarsAreEveryFramesBarsOrTheirTabsFilteredByClass) {
  CDovoMiniFrameWnd* toolBarFrame = FloatToolBar(CRect(100, 100, 300, 150));
  CDovoMiniFrameWnd* paneFrame = FloatPane(CRect(100, 200, 300, 300));
  // A floating tabbed pane of two tabs.
  CDovoDockingControlBar first;
  CDovoDockingControlBar second;
  const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_LEFT;
  const DWORD behaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE;
  ASSERT_TRUE(first.Create(L"First", m_frame, CRect(0, 0, 150, 200), TRUE, 301, style, 0, behaviour));
  ASSERT_TRUE(second.Create(L"Second", m_frame, CRect(0, 0, 150, 200), TRUE, 302, style, 0, behaviour));
  first.EnableDocking(CBRS_ALIGN_ANY);
  second.EnableDocking(CBRS_ALIGN_ANY);
  // The first pane is docked to give the second something to attach to. Attaching creates the
  // tabbed pane, handed back through the last argument, and that pane is then floated as a whole.
  ASSERT_TRUE(first.DockToFrameWindow(CBRS_ALIGN_LEFT));
  CDovoDockingControlBar* tabbed = nullptr;
  ASSERT_NE(second.AttachToTabWnd(&first, DM_STANDARD, TRUE, &tabbed), nullptr);
  ASSERT_NE(tabbed, nullptr);
  ASSERT_TRUE(tabbed->FloatControlBar(CRect(400, 100, 600, 300), DM_UNKNOWN));
  ASSERT_NE(tabbed->GetParentMiniFrame(), nullptr);

  using Bars = std::vector<CObject*>;
  const struct {
    const char* name;
    CRuntimeClass* barClass;
    // With this set, a tabbed pane is replaced in the answer by the panes on its tabs, as in the
    // second case, where first and second stand in place of tabbed.
    BOOL tabsToo;
    Bars expected;
  } cases[] = {
      {"every bar", nullptr, FALSE, {m_toolBar.get(), m_pane.get(), tabbed}},
      {"tabs for the tabbed pane", nullptr, TRUE, {m_toolBar.get(), m_pane.get(), &first, &second}},
      {"toolbars", RUNTIME_CLASS(CDovoToolBar), FALSE, {m_toolBar.get()}},
      {"docking panes among the tabs", RUNTIME_CLASS(CDovoDockingControlBar), TRUE, {&first, &second}},
      {"docking panes, the tabbed pane not being one exactly", RUNTIME_CLASS(CDovoDockingControlBar), FALSE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CObList list;
    // The class filter is applied after tabs have taken their pane's place. Asking for docking
    // panes therefore gives two bars with the tabs and none without them, since the tabbed pane is
    // of a class of its own.
    CDovoMiniFrameWnd::GetFloatingBars(list, c.barClass, c.tabsToo);
    Bars found;
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) found.push_back(list.GetNext(position));
    Bars expected = c.expected;
    // Both sides are sorted by address, so the order in which frames are listed is not part of
    // what is checked.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
  }
  tabbed->GetParentMiniFrame()->DestroyWindow();
  toolBarFrame->DestroyWindow();
  paneFrame->DestroyWindow();
}

// A frame that answers whether floating frames and panes may close, and
// notes who asked.
class GuardingFrame : public docktest::DockingTestFrame {
 public:
  BOOL OnCloseMiniFrame(CDovoMiniFrameWnd* pWnd) override {
    // The call is noted whether or not closing is allowed, so a test can tell a refusal from a
    // question that was never asked.
    m_askedFrames.push_back(pWnd);
    return m_letsClose;
  }
  BOOL OnCloseDockingBar(CDovoDockingControlBar* pBar) override {
    m_askedPanes.push_back(pBar);
    return m_letsClose;
  }
  BOOL m_letsClose = TRUE;
  std::vector<CDovoMiniFrameWnd*> m_askedFrames;
  std::vector<CDovoDockingControlBar*> m_askedPanes;
};

class FrameCloseCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    // Made with new and never deleted here, because the object goes when its window is destroyed.
    m_frame = new GuardingFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_pane.Create(L"Folders", m_frame, CRect(0, 0, 150, 200), TRUE, 401, WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                              0, DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE));
    m_pane.EnableDocking(CBRS_ALIGN_ANY);
  }
  void TearDown() override {
    ::ReleaseCapture();
    // A failed assertion can leave a test before its own clean-up, and the override would then
    // point to a frame of that test while later ones run.
    dovoGlobalUtils.m_topLevelFrameOverride = nullptr;
    // The window is missing if creation failed in SetUp, or if it was destroyed earlier; there is
    // nothing to destroy then.
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    // Drops the temporary CWnd objects that MFC made for handles, which would otherwise stay in
    // its maps with no message loop running to clear them.
    AfxDeleteTempMaps();
  }

  // Presses the pane's close button as the mouse would and releases it over itself.
  void ClickPaneClose() {
    CRect window;
    m_pane.GetWindowRect(window);
    const CPoint centre =
        window.TopLeft() + m_pane.FindButtonByHit(CDovoCaptionButton::kHitClose)->GetRect().CenterPoint();
    // The button messages below carry position 0, so it is this tracking call that tells the pane
    // which button the cursor is over. It is repeated before the release, which has to find the
    // same button.
    m_pane.TrackCaptionButtons(centre);
    m_pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    m_pane.TrackCaptionButtons(centre);
    m_pane.SendMessage(WM_LBUTTONUP, 0, 0);
  }

  // Deletes itself with its window.
  GuardingFrame* m_frame = nullptr;
  CDovoDockingControlBar m_pane;
};

TEST_F(FrameCloseCheckTest, TheTopLevelFrameDecidesWhetherAFloatingFrameCloses) {
  ASSERT_TRUE(m_pane.FloatControlBar(CRect(300, 300, 500, 450), DM_UNKNOWN));
  CDovoMiniFrameWnd* floating = m_pane.GetParentMiniFrame();
  ASSERT_NE(floating, nullptr);
  // The refusal comes first, because once the frame has closed there would be no visible window
  // left to refuse for.
  for (const BOOL lets : {FALSE, TRUE}) {
    SCOPED_TRACE(lets ? "the frame lets it close" : "the frame keeps it");
    m_frame->m_letsClose = lets;
    // Emptied for each round, so the comparison below also shows that one WM_CLOSE asks exactly
    // once.
    m_frame->m_askedFrames.clear();
    floating->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_frame->m_askedFrames, std::vector<CDovoMiniFrameWnd*>{floating});
    // The comparison with FALSE turns a BOOL into a bool, so any nonzero answer counts as visible.
    // The frame and its pane must agree: both stay or both go.
    EXPECT_EQ(floating->IsWindowVisible() != FALSE, lets == FALSE);
    EXPECT_EQ(m_pane.IsWindowVisible() != FALSE, lets == FALSE);
  }
}

TEST_F(FrameCloseCheckTest, TheTopLevelFrameDecidesWhetherADockedPaneCloses) {
  ASSERT_TRUE(m_pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
  for (const BOOL lets : {FALSE, TRUE}) {
    SCOPED_TRACE(lets ? "the frame lets it close" : "the frame keeps it");
    // Each round starts from a shown pane, so the result does not rest on what the round before
    // did to it.
    m_pane.ShowControlBar(TRUE, FALSE, FALSE);
    m_frame->m_letsClose = lets;
    m_frame->m_askedPanes.clear();
    ClickPaneClose();
    EXPECT_EQ(m_frame->m_askedPanes, std::vector<CDovoDockingControlBar*>{&m_pane});
    EXPECT_EQ(m_pane.IsWindowVisible() != FALSE, lets == FALSE);
  }
}

TEST_F(FrameCloseCheckTest, TheOverrideStandsInForTheTopLevelFrame) {
  GuardingFrame* other = new GuardingFrame;
  ASSERT_TRUE(other->CreateWithClient(CSize(200, 100), CPoint(700, 80)));
  // The two frames would answer differently, since m_frame keeps its default of TRUE. The pane
  // staying visible therefore shows whose answer was used, besides the lists of who was asked.
  other->m_letsClose = FALSE;
  dovoGlobalUtils.m_topLevelFrameOverride = other;
  ASSERT_TRUE(m_pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
  ClickPaneClose();
  EXPECT_TRUE(m_frame->m_askedPanes.empty());
  EXPECT_EQ(other->m_askedPanes, std::vector<CDovoDockingControlBar*>{&m_pane});
  EXPECT_TRUE(m_pane.IsWindowVisible());
  // Cleared before the frame is destroyed, because the object goes with its window and the global
  // would be left pointing at freed memory.
  dovoGlobalUtils.m_topLevelFrameOverride = nullptr;
  other->DestroyWindow();
}

}  // namespace
