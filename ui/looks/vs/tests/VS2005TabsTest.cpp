#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kOwnColour = RGB(100, 50, 150);
constexpr COLORREF kActiveBorder = RGB(11, 22, 33);
constexpr COLORREF kFrameDc = RGB(1, 2, 3);
const CRect kTab(10, 2, 60, 22);

// Three tabs of a given style, the last one active.
struct Tabs : CDovoTabWnd {
  explicit Tabs(int style, BOOL dialogControl = FALSE, BOOL visualManagerStyle = FALSE) {
    ModifyTabStyle(style);
    SetLocation(LOCATION_TOP);
    for (int i = 0; i < 3; i++) AddTab(L"");
    SetActiveTab(2);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 24));
    m_dialogControl = dialogControl;
    m_visualManagerStyle = visualManagerStyle;
  }
};

// What a tab's content drawing saw, and the fills the look asked for.
class RecordingLook : public SchemeVS2005 {
 public:
  struct Content {
    COLORREF tabColour;
    COLORREF textColour;
    COLORREF penColour;
  };
  struct BarFill {
    CDovoBaseControlBar* bar;
    CRect client;
    CRect clip;
    BOOL nonClient;
  };

  void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd,
                        COLORREF clrText) override {
    LOGPEN pen = {};
    ::GetObject(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_PEN), sizeof(pen), &pen);
    contents.push_back({pTabWnd->GetTabBkColor(iTab), pDC->GetTextColor(), pen.lopnColor});
    SchemeVS2005::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
  }
  void OnFillBarBackground(CDC* /*pDC*/, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea) override {
    barFills.push_back({pBar, rectClient, rectClip, bNCArea});
  }
  BOOL OnFillDialog(CDC* /*pDC*/, CWnd* pDlg, CRect rect) override {
    dialogFills.push_back({pDlg, rect});
    return TRUE;
  }
  void SetActiveTabBorder(COLORREF colour) {
    m_clrActiveTabBorder = colour;
    m_penActiveTabBorder.DeleteObject();
    if (colour != kNone) m_penActiveTabBorder.CreatePen(PS_SOLID, 1, colour);
  }

  std::vector<Content> contents;
  std::vector<BarFill> barFills;
  std::vector<std::pair<CWnd*, CRect>> dialogFills;
};

class VS2005TabsTest : public VS2005Test {
 protected:
  void SetUp() override {
    VS2005Test::SetUp();
    m_look.OnUpdateSystemColors();
  }

  // Draws a tab on a canvas whose DC has a text colour and pen of its own.
  void Draw(Tabs& tabs, int iTab, BOOL active) {
    wintest::MemoryCanvas canvas({80, 30});
    CDC* dc = CDC::FromHandle(canvas.dc());
    CPen pen(PS_SOLID, 1, kFrameDc);
    CPen* previousPen = dc->SelectObject(&pen);
    dc->SetTextColor(kFrameDc);
    m_look.OnDrawTab(dc, kTab, iTab, active, &tabs);
    EXPECT_EQ(dc->GetTextColor(), kFrameDc);
    EXPECT_EQ(dc->SelectObject(previousPen), &pen);
  }

  RecordingLook m_look;
};

// The active tab shows in the window colour for the time of its drawing.
TEST_F(VS2005TabsTest, TheActiveTabIsDrawnInTheWindowColours) {
  const CDovoGlobalData& data = dovoGlobalData;
  Tabs tabs(0);
  Draw(tabs, 2, TRUE);
  ASSERT_EQ(m_look.contents.size(), 1U);
  EXPECT_EQ(m_look.contents[0].tabColour, data.m_colorWindow);
  EXPECT_EQ(m_look.contents[0].textColour, data.m_colorWindowText);
  EXPECT_EQ(tabs.GetTabBkColor(2), kNone);
}

TEST_F(VS2005TabsTest, OwnColoursInactiveTabsAndColourBarTabsKeepTheirColours) {
  const struct {
    const char* name;
    int style;
    int iTab;
    BOOL active;
    COLORREF own;
  } cases[] = {{"own colour", 0, 2, TRUE, kOwnColour},
               {"inactive", 0, 1, FALSE, kNone},
               {"colour bar style", 8, 2, TRUE, kNone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style);
    tabs.SetTabBkColor(c.iTab, c.own);
    m_look.contents.clear();
    Draw(tabs, c.iTab, c.active);
    for (const auto& content : m_look.contents) EXPECT_EQ(content.tabColour, c.own);
    EXPECT_EQ(tabs.GetTabBkColor(c.iTab), c.own);
    EXPECT_TRUE(SameDrawing(
        {80, 30}, [&](CDC* dc) { m_look.OnDrawTab(dc, kTab, c.iTab, c.active, &tabs); },
        [&](CDC* dc) { m_look.CDovoVisualManagerXP::OnDrawTab(dc, kTab, c.iTab, c.active, &tabs); }));
  }
}

// Without the combo box border pen; the pen's own test is below.
TEST_F(VS2005TabsTest, FlatAndStyle4And5TabsAreTheOffice2003Looks) {
  m_look.SetActiveTabBorder(kNone);
  for (int style : {1, 2, 4, 5}) {
    SCOPED_TRACE(style);
    Tabs tabs(style);
    for (BOOL active : {TRUE, FALSE}) {
      EXPECT_TRUE(SameDrawing(
          {80, 30}, [&](CDC* dc) { m_look.OnDrawTab(dc, kTab, 2, active, &tabs); },
          [&](CDC* dc) { m_look.CDovoVisualManager2003::OnDrawTab(dc, kTab, 2, active, &tabs); }));
    }
  }
}

TEST_F(VS2005TabsTest, TheActiveStyle5TabIsDrawnWithTheComboBoxBorderPen) {
  Tabs tabs(5);
  m_look.SetActiveTabBorder(kActiveBorder);
  Draw(tabs, 2, TRUE);
  Draw(tabs, 1, FALSE);
  m_look.SetActiveTabBorder(kNone);
  Draw(tabs, 2, TRUE);
  ASSERT_EQ(m_look.contents.size(), 3U);
  EXPECT_EQ(m_look.contents[0].penColour, kActiveBorder);
  EXPECT_EQ(m_look.contents[1].penColour, kFrameDc);
  EXPECT_EQ(m_look.contents[2].penColour, kFrameDc);
}

TEST_F(VS2005TabsTest, FrameColoursTakeTheActiveBorderOnStyle5AndADarkShadowForBlack) {
  m_look.SetActiveTabBorder(kActiveBorder);
  for (int style : {0, 4, 5}) {
    SCOPED_TRACE(style);
    Tabs tabs(style);
    COLORREF base[6], ours[6];
    CBrush* brushes[4] = {};
    m_look.CDovoVisualManager2003::GetTabFrameColors(&tabs, base[0], base[1], base[2], base[3], base[4], base[5],
                                                     brushes[0], brushes[1]);
    m_look.GetTabFrameColors(&tabs, ours[0], ours[1], ours[2], ours[3], ours[4], ours[5], brushes[2], brushes[3]);
    EXPECT_EQ(ours[0], base[0]);
    EXPECT_EQ(ours[1], ours[4]);
    EXPECT_EQ(ours[2], style == 5 ? kActiveBorder : base[2]);
    EXPECT_EQ(ours[3], base[3]);
    EXPECT_EQ(ours[4], base[4]);
    EXPECT_EQ(ours[5], base[5]);
    EXPECT_EQ(brushes[2], brushes[0]);
  }
  m_look.SetActiveTabBorder(kNone);
  Tabs tabs(5);
  COLORREF base[6], ours[6];
  CBrush* brushes[4] = {};
  m_look.CDovoVisualManager2003::GetTabFrameColors(&tabs, base[0], base[1], base[2], base[3], base[4], base[5],
                                                   brushes[0], brushes[1]);
  m_look.GetTabFrameColors(&tabs, ours[0], ours[1], ours[2], ours[3], ours[4], ours[5], brushes[2], brushes[3]);
  EXPECT_EQ(ours[2], base[2]);
}

TEST_F(VS2005TabsTest, Style4And5AreasTakeTheBarFaceOrTheDialogsBackground) {
  const CDovoGlobalData& data = dovoGlobalData;
  const CRect area(0, 0, 40, 20);
  const struct {
    const char* name;
    int style;
    BOOL dialogControl;
    BOOL visualManagerStyle;
    COLORREF fill;
  } cases[] = {{"style 4", 4, FALSE, FALSE, data.m_colorBarFace},
               {"style 5", 5, FALSE, TRUE, data.m_colorBarFace},
               {"plain dialog control", 5, TRUE, FALSE, data.m_colorFace},
               {"no bar parent", 0, FALSE, FALSE, data.m_colorFace}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style, c.dialogControl, c.visualManagerStyle);
    wintest::MemoryCanvas canvas({40, 20});
    m_look.OnEraseTabsArea(CDC::FromHandle(canvas.dc()), area, &tabs);
    EXPECT_EQ(canvas.countPixels(c.fill, area), 40 * 20);
  }
  EXPECT_TRUE(m_look.dialogFills.empty());
  Tabs styled(4, TRUE, TRUE);
  wintest::MemoryCanvas canvas({40, 20});
  m_look.OnEraseTabsArea(CDC::FromHandle(canvas.dc()), area, &styled);
  ASSERT_EQ(m_look.dialogFills.size(), 1U);
  EXPECT_EQ(m_look.dialogFills[0].second, area);
}

TEST_F(VS2005TabsTest, FlatAreasAndTheFallbackAreTheOfficeXPLooks) {
  const CRect area(0, 0, 40, 20);
  const struct {
    int style;
    bool fallback;
  } cases[] = {{1, false}, {2, false}, {0, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    SetFallback(c.fallback);
    Tabs tabs(c.style);
    EXPECT_TRUE(SameDrawing(
        {40, 20}, [&](CDC* dc) { m_look.OnEraseTabsArea(dc, area, &tabs); },
        [&](CDC* dc) { m_look.CDovoVisualManagerXP::OnEraseTabsArea(dc, area, &tabs); }));
  }
}

// Under a docking bar the area is the bar's background, reaching back to the
// screen's left edge so that its gradient lines up with the bar's.
TEST_F(VS2005TabsTest, UnderABarTheAreaIsTheBarsBackgroundFromTheScreensLeftEdge) {
  wintest::TestWindow frame(SIZE{300, 200});
  CDovoBaseControlBar bar;
  ASSERT_TRUE(
      bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(20, 10, 220, 110), CWnd::FromHandle(frame.handle()), 1));
  Tabs tabs(0);
  ASSERT_TRUE(tabs.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(5, 5, 195, 95), &bar, 2));
  CRect screen = dovoGlobalData.m_virtualScreen;
  tabs.ScreenToClient(screen);
  ASSERT_LT(screen.left, 0);
  const CRect area(0, 0, 190, 24);
  wintest::MemoryCanvas canvas({190, 24});
  m_look.OnEraseTabsArea(CDC::FromHandle(canvas.dc()), area, &tabs);
  ASSERT_EQ(m_look.barFills.size(), 1U);
  const RecordingLook::BarFill& fill = m_look.barFills[0];
  EXPECT_EQ(fill.bar, &bar);
  EXPECT_EQ(fill.client, CRect(screen.left, 0, 190, 24));
  EXPECT_EQ(fill.clip, area);
  EXPECT_FALSE(fill.nonClient);
  tabs.DestroyWindow();
  bar.DestroyWindow();
}

}  // namespace
