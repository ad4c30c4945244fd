#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

// A look that fills the panels of a category with one colour no other part uses.
class PanelTintLook : public CDovoVisualManager {
  DECLARE_DYNCREATE(PanelTintLook)

 public:
  static constexpr COLORREF kPanel = RGB(210, 120, 20);

  COLORREF OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* /*pPanel*/, CRect rectPanel, CRect /*rectCaption*/) override {
    pDC->FillSolidRect(rectPanel, kPanel);
    return static_cast<COLORREF>(-1);
  }
};

IMPLEMENT_DYNCREATE(PanelTintLook, CDovoVisualManager)

namespace {

using ribbontest::TwoCategoryRibbonTest;

struct Look {
  const char* name;
  CRuntimeClass* look;
  int style2007;
};

const Look kLooks[] = {
    {"classic", RUNTIME_CLASS(CDovoVisualManager), -1},
    {"office2007-blue", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlue},
};

int Colours(const wintest::MemoryCanvas& canvas, const CRect& area) {
  std::set<COLORREF> colours;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) colours.insert(canvas.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

class RibbonBarPaint : public TwoCategoryRibbonTest {
 protected:
  void TearDown() override {
    TwoCategoryRibbonTest::TearDown();
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
  }
  static void Use(const Look& look) {
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    if (look.style2007 >= 0) CDovoVisualManager2007::SetStyle(look.style2007);
    CDovoVisualManager::SetDefaultManager(look.look);
  }
};

// The caption row, the tabs and the active category, in two looks; the
// pictures are for a person to look at.
TEST_F(RibbonBarPaint, TheBarPaintsItsTabsOverItsBackgroundInTwoLooks) {
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Use(look);
    // A plain frame does not dock the bar: it takes the frame's width and its own height.
    CRect frame;
    m_frame->GetClientRect(frame);
    const CSize size = m_ribbon.CalcFixedLayout(FALSE, TRUE);
    m_ribbon.SetWindowPos(nullptr, 0, 0, frame.Width(), size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon.RecalcLayout();
    m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    const wintest::MemoryCanvas canvas = wintest::captureClient(m_ribbon.GetSafeHwnd());
    CRect r;
    m_ribbon.GetWindowRect(r);
    ASSERT_TRUE(canvas.valid()) << m_ribbon.IsWindowVisible() << " " << r.left << "," << r.top << "," << r.right << ","
                                << r.bottom;
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-bar-") + look.name + ".png"));

    // Each tab draws its name: its area holds more colours than as much of
    // the tab row's empty right end.
    const CRect home = m_home->GetTab().GetRect();
    const CRect view = m_view->GetTab().GetRect();
    ASSERT_FALSE(home.IsRectEmpty());
    const CRect empty(canvas.size().cx - home.Width(), home.top, canvas.size().cx, home.bottom);
    ASSERT_GT(empty.left, view.right);
    EXPECT_GT(Colours(canvas, home), Colours(canvas, empty));
    EXPECT_GT(Colours(canvas, view), Colours(canvas, empty));
  }
}

}  // namespace

namespace {

// Without print preview, tabs the user hid leave the active category's
// panels in place, drawn: only hiding the last context takes the area away.
TEST_F(RibbonBarPaint, TheActiveCategoryIsDrawnWhileTheUserHidesEveryTab) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(PanelTintLook));
  m_ribbon.EnablePrintPreview(FALSE);
  CDovoRibbonCustomizationData& customization = m_ribbon.GetCustomizationData();
  customization.ShowCategory(*m_home, FALSE);
  customization.ShowCategory(*m_view, FALSE);
  m_ribbon.RecalcLayout();
  const CRect panel = m_home->GetPanel(0)->GetRect();
  ASSERT_FALSE(panel.IsRectEmpty());
  // A point of the panel that none of its elements covers.
  const CPoint inPanel(panel.right - 3, panel.top + 3);
  ASSERT_FALSE(m_home->GetPanel(0)->GetElement(0)->GetRect().PtInRect(inPanel));
  m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_ribbon.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(canvas.pixel(inPanel.x, inPanel.y), PanelTintLook::kPanel);
}

}  // namespace
