/*
 * Paints tab windows into off-screen canvases and checks the order of the drawing steps, the
 * colours of chosen pixels and whether labels are whole. TabDrawingLook replaces the current
 * visual manager, notes each drawing request it overrides and passes it on to the base class, so
 * one rendering yields both a call log and a real picture. Each test creates the look before the
 * TabHost, so the window is built under it and is gone before the look is destroyed. Setup may
 * itself draw, so tests that read the log clear it just before rendering. Several pictures are
 * also saved as PNG files for viewing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabButton.h"
#include "ui/frames/tests/TabWndLayoutTestSupport.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using tablayout::TabHost;

// Works through its side effect: it is called as the argument of the base constructor, so the
// current look is destroyed before the new one is constructed. The return value is merely the flag
// that constructor takes.
BOOL WithoutCurrentLook() {
  CDovoVisualManager::DestroyInstance(FALSE);
  return FALSE;
}

// The classic look, current while it lives, noting what the tab window asks
// it to draw, in order.
class TabDrawingLook : public CDovoVisualManager {
 public:
  TabDrawingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }

  // The font is read from the device context before the base class draws, so the weight is the one
  // the tab window selected for this tab. Weights are stored in drawing order, not by tab index,
  // in step with the "tab" entries in calls.
  void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) override {
    LOGFONT font = {};
    CFont::FromHandle(static_cast<HFONT>(pDC->GetCurrentFont()->GetSafeHandle()))->GetLogFont(&font);
    calls.push_back("tab " + std::to_string(iTab) + (bIsActive ? " active" : ""));
    weights.push_back(font.lfWeight);
    CDovoVisualManager::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
  }
  BOOL OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override {
    calls.push_back("erase frame");
    return CDovoVisualManager::OnEraseTabContentArea(pDC, rect, pTabWnd);
  }
  void OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) override {
    calls.push_back("erase strip");
    CDovoVisualManager::OnEraseTabsArea(pDC, rect, pTabWnd);
  }
  void OnDrawTabsPointer(CDC* pDC, CDovoTabWnd* pTabWnd, CRect rectTabsArea, int nPointerHeight,
                         CRect rectActive) override {
    calls.push_back("indicator");
    CDovoVisualManager::OnDrawTabsPointer(pDC, pTabWnd, rectTabsArea, nPointerHeight, rectActive);
  }
  void OnDrawTabFrame(CDC* pDC, CDovoTabWnd* pTabWnd, CRect rectFrame, COLORREF clrFrame, CPen* pPen) override {
    calls.push_back("frame");
    CDovoVisualManager::OnDrawTabFrame(pDC, pTabWnd, rectFrame, clrFrame, pPen);
  }
  void OnDrawTabResizeBar(CDC* pDC, CDovoTabWnd* pTabWnd, BOOL bIsVert, CRect rect, CBrush* pbrFace,
                          CPen* pPen) override {
    calls.push_back(bIsVert ? "resize bar vertical" : "resize bar");
    CDovoVisualManager::OnDrawTabResizeBar(pDC, pTabWnd, bIsVert, rect, pbrFace, pPen);
  }

  // Answers with whatever the test has set; -1 leaves the choice to the tab window.
  int GetTabButtonGlyphState(CDovoTabWnd* /*pTabWnd*/, CDovoButton* /*pButton*/) override { return glyphState; }
  BOOL DrawsMDITabsOutline() const override { return mdiOutline; }

  std::vector<std::string> calls;
  std::vector<LONG> weights;
  int glyphState = -1;
  BOOL mdiOutline = TRUE;
};

// A failed save is reported without ending the test. The name "style0" gives tab-wnd-style0.png in
// the output directory.
void savePicture(const wintest::MemoryCanvas& canvas, const std::string& name) {
  EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/tab-wnd-") + name + ".png")) << name;
}

TEST(TabWndDrawTest, InactiveTabsPaintFromRightToLeftAndTheActiveTabLast) {
  struct Case {
    int style;
    int resizeMode;
    std::vector<std::string> calls;
  };
  // With tab 1 of four active, the others go from right to left, 3, 2, 0, and the active tab comes
  // last, on top of its neighbours.
  const std::vector<std::string> tabs = {"tab 3", "tab 2", "tab 0", "tab 1 active"};
  // Puts the shared tab order between the steps expected before and after it. The first list is
  // taken by value because it is extended and returned.
  auto with = [&tabs](std::vector<std::string> before, std::vector<std::string> after = {}) {
    before.insert(before.end(), tabs.begin(), tabs.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  // The rows differ only around the tabs: styles 0 and 3 add a frame, style 8 an indicator, and a
  // resize mode adds its bar after everything else, vertical for mode 1 and not for mode 2.
  const Case cases[] = {
      {0, 0, with({"erase frame", "erase strip", "frame"})},
      {3, 0, with({"erase frame", "erase strip", "frame"})},
      {4, 0, with({"erase frame", "erase strip"})},
      {5, 0, with({"erase frame", "erase strip"})},
      {6, 0, with({"erase frame", "erase strip"})},
      {7, 0, with({"erase frame", "erase strip"})},
      {8, 0, with({"erase frame", "erase strip", "indicator"})},
      {1, 0, with({"erase frame", "erase strip"})},
      {0, 1, with({"erase frame", "erase strip", "frame"}, {"resize bar vertical"})},
      {4, 2, with({"erase frame", "erase strip"}, {"resize bar"})},
  };
  for (const Case& c : cases) {
    TabDrawingLook look;
    TabHost host(c.style, CRect(0, 0, 440, 140));
    ASSERT_TRUE(host.created()) << c.style;
    host.addTabs({L"One", L"Two", L"Three", L"Four"});
    host.tabs().SetResizeMode(c.resizeMode);
    host.tabs().SetActiveTab(1);
    look.calls.clear();
    const wintest::MemoryCanvas canvas = wintest::renderClient(host.tabs().GetSafeHwnd());
    ASSERT_TRUE(canvas.valid()) << c.style;
    EXPECT_EQ(look.calls, c.calls) << c.style << " resize " << c.resizeMode;
    // The file name holds only the style, and styles 0 and 4 also occur with a resize bar; saving
    // those too would overwrite the plain pictures.
    if (c.resizeMode == 0) savePicture(canvas, "style" + std::to_string(c.style));
  }
}

TEST(TabWndDrawTest, AFlatActiveTabHasItsOwnColourAndBoldLabelAndJoinsTheWindowArea) {
  for (CDovoTabWnd::Location location : {CDovoTabWnd::LOCATION_BOTTOM, CDovoTabWnd::LOCATION_TOP}) {
    TabDrawingLook look;
    TabHost host(1, CRect(0, 0, 360, 120), location);
    ASSERT_TRUE(host.created());
    host.addTabs({L"Wi", L"Wi", L"Wi"});
    host.tabs().SetActiveTab(1);
    look.calls.clear();
    look.weights.clear();
    const wintest::MemoryCanvas canvas = wintest::renderClient(host.tabs().GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    savePicture(canvas, location == CDovoTabWnd::LOCATION_TOP ? "flat-top" : "flat-bottom");
    // One weight per tab in drawing order: tab 2, tab 0, then the active tab 1. Index 0 is
    // therefore an inactive label and index 2 the active one. The size is asserted first because
    // the next lines index into the list.
    ASSERT_EQ(look.weights.size(), 3u);
    EXPECT_LT(look.weights[0], FW_BOLD);
    EXPECT_EQ(look.weights[2], FW_BOLD);

    // Half the strip height is the inset that steps past the slanted side: for a strip 20 high,
    // the pixel read lies 11 left of the tab's right edge.
    const int half = host.tabs().GetTabsHeight() / 2;
    const CRect active = host.tabRect(1);
    const CRect inactive = host.tabRect(2);
    // Right of the label, inside the tab's slanted outline.
    const int y = active.CenterPoint().y;
    EXPECT_EQ(canvas.pixel(active.right - half - 1, y), host.tabs().GetActiveTabColor()) << location;
    EXPECT_EQ(canvas.pixel(inactive.right - half - 1, y), dovoGlobalData.m_colorBarFace) << location;
    // The edge toward the window area: open for the active tab, a black line under the others.
    const int activeEdge = location == CDovoTabWnd::LOCATION_BOTTOM ? active.top : active.bottom;
    // With the strip at the bottom the window area lies above the tabs, so the shared edge is a
    // tab's top; with the strip at the top it is the bottom.
    const int inactiveEdge = location == CDovoTabWnd::LOCATION_BOTTOM ? inactive.top : inactive.bottom;
    EXPECT_EQ(canvas.pixel(active.CenterPoint().x, activeEdge), host.tabs().GetActiveTabColor()) << location;
    EXPECT_EQ(canvas.pixel(inactive.CenterPoint().x + 2, inactiveEdge), RGB(0, 0, 0)) << location;
  }
}

TEST(TabWndDrawTest, StripButtonGlyphsTakeTheLooksColourElseDarkForPlainTabsOnly) {
  struct Case {
    int style;
    int lookAnswer;
    int expected;
  };
  // An answer of 0 or more from the look is used as it is: style 3 with answer 2 gives 2. With -1
  // the style decides: 4 for style 3, and 0 for styles 4, 8 and 1.
  const Case cases[] = {{3, -1, 4}, {3, 2, 2}, {4, -1, 0}, {5, 3, 3}, {8, -1, 0}, {1, -1, 0}, {1, 4, 4}};
  for (const Case& c : cases) {
    TabDrawingLook look;
    look.glyphState = c.lookAnswer;
    TabHost host(c.style, CRect(0, 0, 360, 140), CDovoTabWnd::LOCATION_BOTTOM, TRUE);
    ASSERT_TRUE(host.created()) << c.style;
    host.addTabs({L"One", L"Two"});
    const std::vector<HWND> buttons = host.children(L"Button");
    // With no buttons the loop below would pass without checking anything.
    ASSERT_FALSE(buttons.empty()) << c.style;
    for (HWND handle : buttons) {
      // The permanent map holds the C++ object that was attached to the handle, which the cast can
      // recognise; a temporary wrapper would be a plain CWnd.
      auto* button = dynamic_cast<CDovoTabButton*>(CWnd::FromHandlePermanent(handle));
      ASSERT_NE(button, nullptr) << c.style;
      EXPECT_EQ(host.tabs().GetButtonGlyphState(button), c.expected) << c.style << " look " << c.lookAnswer;
    }
  }
}

TEST(TabWndDrawTest, AnMDITabGroupGetsTheTopStripOutlineOnlyWhenTheLookDrawsIt) {
  struct Case {
    BOOL mdi;
    BOOL lookDrawsOutline;
    bool outlined;
  };
  // The first row shows that the look's refusal does not count for an ordinary tab window; the
  // other two show that it decides for an MDI group.
  const Case cases[] = {{FALSE, FALSE, true}, {TRUE, TRUE, true}, {TRUE, FALSE, false}};
  for (const Case& c : cases) {
    TabDrawingLook look;
    look.mdiOutline = c.lookDrawsOutline;
    TabHost host(0, CRect(0, 0, 360, 120), CDovoTabWnd::LOCATION_TOP);
    ASSERT_TRUE(host.created());
    host.addTabs({L"One", L"Two"});
    host.tabs().SetMDITabs(c.mdi);
    host.tabs().SetStripOutline(TRUE);
    const wintest::MemoryCanvas canvas = wintest::renderClient(host.tabs().GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    savePicture(canvas, std::string("outline-mdi") + (c.mdi ? "1" : "0") + "-look" + (c.lookDrawsOutline ? "1" : "0"));
    COLORREF dark = 0;
    COLORREF black = 0;
    COLORREF highlight = 0;
    COLORREF face = 0;
    COLORREF darkShadow = 0;
    COLORREF light = 0;
    CBrush* faceBrush = nullptr;
    CBrush* blackBrush = nullptr;
    // Asks the look for its colours instead of fixing one, so the expected value follows the
    // system colours. Of all the outputs only dark is compared.
    look.GetTabFrameColors(&host.tabs(), dark, black, highlight, face, darkShadow, light, faceBrush, blackBrush);
    // Along the top edge and down the right side, right of the last tab.
    const int right = canvas.size().cx - 1;
    const int midStrip = host.tabsArea().CenterPoint().y;
    // Comparing the match with the flag tests both ways: where no outline is expected, the pixel
    // must have some other colour.
    EXPECT_EQ(canvas.pixel(right - 4, 0) == dark, c.outlined) << c.mdi << c.lookDrawsOutline;
    EXPECT_EQ(canvas.pixel(right, midStrip) == dark, c.outlined) << c.mdi << c.lookDrawsOutline;
  }
}

// A tab with an icon is wide enough for its whole label: every pixel of the
// label shows, none is traded for an ellipsis.
TEST(TabWndDrawTest, TabsWithIconsShowTheirWholeLabels) {
  // A colour of its own lets the label's pixels be counted apart from the tab's background and
  // border.
  constexpr COLORREF kLabel = RGB(200, 0, 30);
  const std::vector<const wchar_t*> labels = {L"Inbox", L"Sent", L"Drafts", L"Outbox"};
  for (CDovoTabWnd::Location location : {CDovoTabWnd::LOCATION_TOP, CDovoTabWnd::LOCATION_BOTTOM}) {
    TabDrawingLook look;
    TabHost host(0, CRect(0, 0, 460, 120), location);
    ASSERT_TRUE(host.created());
    host.addTabs(labels);
    for (int i = 0; i < static_cast<int>(labels.size()); i++) {
      const LPCWSTR icon = i == 1 ? IDI_WARNING : IDI_APPLICATION;
      // LR_SHARED leaves the icons owned by the system, so the test has none to destroy.
      host.tabs().SetTabHicon(i, static_cast<HICON>(::LoadImage(nullptr, icon, IMAGE_ICON, 16, 16, LR_SHARED)));
      host.tabs().SetTabTextColor(i, kLabel);
    }
    // The last tab, 3, becomes active and is left out of the comparison, which covers tabs 0 to 2.
    host.tabs().SetActiveTab(static_cast<int>(labels.size()) - 1);
    // Lays the tabs out again now that they have icons, before they are painted and their
    // rectangles are read.
    host.tabs().RecalcLayout();
    const wintest::MemoryCanvas canvas = wintest::renderClient(host.tabs().GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    for (int i = 0; i + 1 < static_cast<int>(labels.size()); i++) {
      const CRect tab = host.tabRect(i);
      // The yardstick: the same label drawn alone in the main font on an area of the tab's size,
      // with no icon and no ellipsis or clipping. Its text may sit elsewhere than in the tab, so
      // pixel counts are compared, not positions; a letter cut from the tab would lower its count.
      const wintest::MemoryCanvas whole = wintest::renderDrawing(tab.Size(), [&](HDC dc) {
        CRect area(CPoint(0, 0), tab.Size());
        ::FillRect(dc, area, static_cast<HBRUSH>(dovoGlobalData.m_brushBarFace.GetSafeHandle()));
        ::SelectObject(dc, dovoGlobalData.m_fontMain.GetSafeHandle());
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, kLabel);
        ::DrawText(dc, labels[i], -1, area, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP);
      });
      ASSERT_TRUE(whole.valid());
      const int shown = canvas.countPixels(kLabel, tab);
      // Two blank pictures would also have equal counts, so some label pixels must be found first.
      EXPECT_GT(shown, 0) << i;
      EXPECT_EQ(shown, whole.countPixels(kLabel, CRect(CPoint(0, 0), tab.Size())))
          << "tab " << i << " at " << (location == CDovoTabWnd::LOCATION_TOP ? "top" : "bottom");
    }
    if (location == CDovoTabWnd::LOCATION_TOP) savePicture(canvas, "icons-top");
  }
}

}  // namespace
