/*
 * Checks how the VS2005 look draws tabs, picks their frame colours and fills the area behind them.
 * RecordingLook stands between the look and its own virtual calls: it notes the DC state and tab
 * colour at content drawing, and catches bar and dialog fills instead of painting them. Other
 * tests draw twice with SameDrawing, once through the look and once through a base class, and
 * expect equal pixels. The fixture updates the colours once in SetUp, and tests then swap the
 * active tab border by hand.
 */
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
// Put on the DC as text and pen colour before drawing, so finding it later shows that the look
// left that setting alone or put it back.
constexpr COLORREF kFrameDc = RGB(1, 2, 3);
const CRect kTab(10, 2, 60, 22);

// Three tabs of a given style, the last one active.
struct Tabs : CDovoTabWnd {
  // No window is created, so the tabs have no parent bar unless a test calls Create.
  explicit Tabs(int style, BOOL dialogControl = FALSE, BOOL visualManagerStyle = FALSE) {
    ModifyTabStyle(style);
    SetLocation(LOCATION_TOP);
    for (int i = 0; i < 3; i++) AddTab(nullptr, L"");
    SetActiveTab(2);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 24));
    m_bDialogControl = dialogControl;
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
    // Reads the pen selected at this moment, which tells whether the look had put its border pen
    // in place before drawing the content.
    LOGPEN pen = {};
    ::GetObject(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_PEN), sizeof(pen), &pen);
    // Recorded before the base call, while the look's temporary tab colour is still in force.
    contents.push_back({pTabWnd->GetTabBkColor(iTab), pDC->GetTextColor(), pen.lopnColor});
    SchemeVS2005::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
  }
  void OnFillBarBackground(CDC* /*pDC*/, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea) override {
    // The fill is noted but not painted, so tests can check the exact rectangles passed.
    barFills.push_back({pBar, rectClient, rectClip, bNCArea});
  }
  BOOL OnFillDialog(CDC* /*pDC*/, CWnd* pDlg, CRect rect) override {
    dialogFills.push_back({pDlg, rect});
    // TRUE reports the dialog as filled, so the caller need not paint a background itself.
    return TRUE;
  }
  void SetActiveTabBorder(COLORREF colour) {
    m_clrActiveTabBorder = colour;
    // A CPen must give up its old handle before CreatePen attaches a new one. For kNone it stays
    // empty, as after an update without a combo box theme.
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
    // The base sets true colour and refreshes the system colours, which the update on the next
    // line reads.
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
    // SelectObject returns the pen that was selected, so this proves the look restored it. It also
    // takes the pen off the DC before the pen is destroyed.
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
  // The window colour was just lent to the tab; its own setting is back to none after the drawing.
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
    // The SameDrawing calls of the previous round also went through the recording override, so
    // their entries are dropped first.
    m_look.contents.clear();
    Draw(tabs, c.iTab, c.active);
    // The loop also passes with nothing recorded, so a style that draws no content through this
    // override is accepted.
    for (const auto& content : m_look.contents) EXPECT_EQ(content.tabColour, c.own);
    EXPECT_EQ(tabs.GetTabBkColor(c.iTab), c.own);
    // The qualified call enters the XP version directly, but virtual calls made inside it still
    // reach RecordingLook, so both drawings differ just in their starting point.
    EXPECT_TRUE(SameDrawing(
        {80, 30}, [&](CDC* dc) { m_look.OnDrawTab(dc, kTab, c.iTab, c.active, &tabs); },
        [&](CDC* dc) { m_look.CDovoVisualManagerXP::OnDrawTab(dc, kTab, c.iTab, c.active, &tabs); }));
  }
}

// Without the combo box border pen; the pen's own test is below.
TEST_F(VS2005TabsTest, FlatAndStyle4And5TabsAreTheOffice2003Looks) {
  m_look.SetActiveTabBorder(kNone);
  for (int style : {1, 4, 5}) {
    SCOPED_TRACE(style);
    Tabs tabs(style);
    // Tab 2 is the window's active tab, yet it is also drawn as inactive: the argument decides,
    // not the tab window.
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
  // The three draws above appear here in order: active with a border pen, inactive with one,
  // active without one.
  ASSERT_EQ(m_look.contents.size(), 3U);
  EXPECT_EQ(m_look.contents[0].penColour, kActiveBorder);
  EXPECT_EQ(m_look.contents[1].penColour, kFrameDc);
  EXPECT_EQ(m_look.contents[2].penColour, kFrameDc);
}

// The frame colours of both looks: dark, black, highlight, face, dark shadow, light.
struct FrameColours {
  COLORREF office2003[6];
  COLORREF ours[6];
  // The first two belong to the Office 2003 look, the last two to the VS2005 look. They are
  // borrowed pointers, not copies.
  CBrush* brushes[4];
};

FrameColours ReadFrameColours(RecordingLook& look, CDovoTabWnd& tabs) {
  FrameColours c = {};
  COLORREF* b = c.office2003;
  COLORREF* o = c.ours;
  // The qualified call skips the VS2005 override, so one look object supplies both sets from the
  // same system colours.
  look.CDovoVisualManager2003::GetTabFrameColors(&tabs, b[0], b[1], b[2], b[3], b[4], b[5], c.brushes[0], c.brushes[1]);
  look.GetTabFrameColors(&tabs, o[0], o[1], o[2], o[3], o[4], o[5], c.brushes[2], c.brushes[3]);
  return c;
}

TEST_F(VS2005TabsTest, FrameColoursTakeTheActiveBorderOnStyle5AndADarkShadowForBlack) {
  // Style 5 appears twice because it takes the border as highlight just when there is one; with
  // kNone the Office 2003 highlight stays.
  const struct {
    int style;
    COLORREF border;
    bool highlightIsBorder;
  } cases[] = {{0, kActiveBorder, false}, {4, kActiveBorder, false}, {5, kActiveBorder, true}, {5, kNone, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    m_look.SetActiveTabBorder(c.border);
    Tabs tabs(c.style);
    const FrameColours colours = ReadFrameColours(m_look, tabs);
    for (int i : {0, 3, 4, 5}) EXPECT_EQ(colours.ours[i], colours.office2003[i]) << i;
    // Index 1 is black and 4 the dark shadow: the look replaces black by the dark shadow it was
    // given.
    EXPECT_EQ(colours.ours[1], colours.ours[4]);
    EXPECT_EQ(colours.ours[2], c.highlightIsBorder ? kActiveBorder : colours.office2003[2]);
    EXPECT_EQ(colours.brushes[2], colours.brushes[0]);
  }
}

TEST_F(VS2005TabsTest, Style4And5AreasTakeTheBarFaceOrTheDialogsBackground) {
  const CDovoGlobalData& data = dovoGlobalData;
  const CRect area(0, 0, 40, 20);
  // A style 5 tab window with the visual manager style but no dialog control still gets the bar
  // face; the dialog's own background needs both flags.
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
    // The whole 40 by 20 area, 800 pixels, must have the colour, so a gap at an edge fails.
    EXPECT_EQ(canvas.countPixels(c.fill, area), 40 * 20);
  }
  EXPECT_TRUE(m_look.dialogFills.empty());
  // With both flags set the look asks OnFillDialog for the background, which the recorder notes
  // without painting.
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
  } cases[] = {{1, false}, {0, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // Set in each round, so a case without the fallback goes back to 32 bits.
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
  // Turns the virtual screen into the tabs' client coordinates. If the tabs' client area began at
  // x = 125 and the screen at 0, left would become -125.
  tabs.ScreenToClient(screen);
  // Without a negative left edge the expected rectangle could be the plain area, and the check
  // below would prove nothing.
  ASSERT_LT(screen.left, 0);
  const CRect area(0, 0, 190, 24);
  wintest::MemoryCanvas canvas({190, 24});
  m_look.OnEraseTabsArea(CDC::FromHandle(canvas.dc()), area, &tabs);
  ASSERT_EQ(m_look.barFills.size(), 1U);
  const RecordingLook::BarFill& fill = m_look.barFills[0];
  EXPECT_EQ(fill.bar, &bar);
  EXPECT_EQ(fill.client, CRect(screen.left, 0, 190, 24));
  // The widened rectangle just positions the gradient; painting stays clipped to the tab area.
  EXPECT_EQ(fill.clip, area);
  EXPECT_FALSE(fill.nonClient);
  // The child window goes before its parent, while both C++ objects still exist.
  tabs.DestroyWindow();
  bar.DestroyWindow();
}

}  // namespace
