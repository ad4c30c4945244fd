#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonTab.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

// Answers the bar's questions as told and keeps what the bar asked it to draw.
class QuestionLook : public wintest::RecordingLook {
 public:
  BOOL IsRibbonTabsOnCaption() const override { return m_tabsOnCaption; }
  BOOL IsRibbonBackstageHideTabs() const override { return m_backstageHidesTabs; }
  int GetRibbonTabsSeparatorHeight() const override { return m_separatorHeight; }
  BOOL IsUpperCaseRibbonText() const override { return m_upperCase; }
  int GetRibbonButtonsGroupSeparatorWidth() override { return m_groupMargin; }
  COLORREF GetRibbonQATTextColor(BOOL bDisabled) override {
    m_qatTextAsked.push_back(bDisabled);
    return RecordingLook::GetRibbonQATTextColor(bDisabled);
  }
  void OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton) override {
    m_mainButtonFills.push_back(pButton);
    RecordingLook::OnFillRibbonMainButton(pDC, pButton);
  }
  void OnDrawRibbonTabsSeparator(CDC* pDC, CRect rect) override {
    m_tabsSeparators.push_back(rect);
    RecordingLook::OnDrawRibbonTabsSeparator(pDC, rect);
  }
  void OnFillRibbonBackstageCommands(CDC* /*pDC*/, CRect rect) override { m_backstageCommands.push_back(rect); }

  BOOL m_tabsOnCaption = FALSE;
  BOOL m_backstageHidesTabs = FALSE;
  int m_separatorHeight = 1;
  BOOL m_upperCase = FALSE;
  int m_groupMargin = 0;
  std::vector<BOOL> m_qatTextAsked;
  std::vector<CDovoRibbonApplicationButton*> m_mainButtonFills;
  std::vector<CRect> m_tabsSeparators;
  std::vector<CRect> m_backstageCommands;
};

// A frame that keeps the non-client presses the bar hands it, without starting a move.
class DragFrame : public CFrameWnd {
 public:
  std::vector<WPARAM> m_captionPresses;

 protected:
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint /*point*/) { m_captionPresses.push_back(nHitTest); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DragFrame, CFrameWnd)
ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

// A shown frame with a ribbon of one category and an application button, drawn in the question look.
class RibbonBarLookQuestions : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new DragFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    m_home = m_ribbon.AddCategory(L"&Home");
    m_home->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(0xE125, L"Paste"));
    LayOut();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }
  void LayOut() {
    m_ribbon.MoveWindow(0, 0, 600, m_ribbon.CalcFixedLayout(FALSE, TRUE).cy);
    m_ribbon.RecalcLayout();
  }
  // One paint of the whole bar, after whatever the layout left to paint; the look keeps only its calls.
  void Paint() {
    wintest::pumpPendingMessages();
    m_look.m_qatTextAsked.clear();
    m_look.m_mainButtonFills.clear();
    m_look.m_tabsSeparators.clear();
    m_look.m_backstageCommands.clear();
    m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  int TabsBottom() const { return m_ribbon.GetCaptionRect().bottom + m_ribbon.GetTabsHeight(); }

  QuestionLook m_look;
  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  CDovoRibbonCategory* m_home = nullptr;
  DragFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonBarLookQuestions, TheLookFillsTheApplicationButtonAndGivesTheToolbarsTextColour) {
  ASSERT_FALSE(m_mainButton.GetRect().IsRectEmpty());
  Paint();
  ASSERT_EQ(m_look.m_mainButtonFills.size(), 1u);
  EXPECT_EQ(m_look.m_mainButtonFills[0], &m_mainButton);
  EXPECT_EQ(m_look.m_qatTextAsked, std::vector<BOOL>{FALSE});
}

// While the backstage view is open the panels give way to the look's band under the tabs, which only the
// scenic bar draws.
TEST_F(RibbonBarLookQuestions, AnOpenBackstageViewKeepsTheLooksBandUnderTheTabs) {
  const int closedHeight = m_ribbon.CalcFixedLayout(FALSE, TRUE).cy;
  for (const BOOL scenic : {FALSE, TRUE}) {
    SCOPED_TRACE(scenic ? "scenic" : "classic");
    m_ribbon.SetScenicLook(scenic);
    m_ribbon.SetBackstageViewActive(TRUE);
    std::vector<int> heights;
    for (const int band : {1, 5}) {
      SCOPED_TRACE(band);
      m_look.m_separatorHeight = band;
      LayOut();
      heights.push_back(m_ribbon.CalcFixedLayout(FALSE, TRUE).cy);
      Paint();
      if (scenic) {
        CRect client;
        m_ribbon.GetClientRect(client);
        ASSERT_EQ(m_look.m_tabsSeparators.size(), 1u);
        EXPECT_EQ(m_look.m_tabsSeparators[0], CRect(0, TabsBottom(), client.right, TabsBottom() + band));
      } else {
        EXPECT_TRUE(m_look.m_tabsSeparators.empty());
      }
    }
    // The panels give way to the band.
    EXPECT_EQ(heights[1] - heights[0], 4);
    EXPECT_LT(heights[1], closedHeight);
    m_ribbon.SetBackstageViewActive(FALSE);
    m_ribbon.SetScenicLook(FALSE);
    LayOut();
  }
}

// A look that lets the backstage view take the tab row too: the bar draws the view's commands column over the
// caption and the tab row, shifted while the view scrolls, and nothing else.
TEST_F(RibbonBarLookQuestions, ABackstageViewThatHidesTheTabsHasItsCommandsColumnFilledByTheLook) {
  CDovoRibbonBackstageViewPanel* panel = m_ribbon.AddBackstageCategory(L"File");
  panel->m_rectCommands.SetRect(0, 0, 120, 300);
  m_look.m_backstageHidesTabs = TRUE;
  m_ribbon.SetBackstageViewActive(TRUE);
  LayOut();
  const CRect commands(0, m_ribbon.GetCaptionRect().top, 120, TabsBottom() + 2);
  EXPECT_EQ(m_ribbon.GetBackstageCommandsRect(), commands);
  const struct {
    int offset;
    CRect filled;
  } cases[] = {{0, commands}, {30, CRect(-30, commands.top, 90, commands.bottom)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.offset);
    m_ribbon.SetScrollOffset(test.offset);
    Paint();
    ASSERT_EQ(m_look.m_backstageCommands.size(), 1u);
    EXPECT_EQ(m_look.m_backstageCommands[0], test.filled);
    EXPECT_EQ(m_ribbon.GetBackstageCloseButton().GetClipRect(), test.offset != 0 ? test.filled : CRect(0, 0, 0, 0));
    EXPECT_TRUE(m_look.m_qatTextAsked.empty()) << "the toolbar is not drawn under the view";
  }
  m_ribbon.SetBackstageViewActive(FALSE);
  LayOut();
  EXPECT_TRUE(m_ribbon.GetBackstageCommandsRect().IsRectEmpty());
}

// A press on the tab row's empty end moves the frame only where the look puts the tabs on the caption.
TEST_F(RibbonBarLookQuestions, TheEmptyTabRowDragsTheFrameWhenTheLookPutsTheTabsOnTheCaption) {
  const struct {
    BOOL onCaption;
    size_t presses;
  } cases[] = {{FALSE, 0}, {TRUE, 1}};
  const CPoint emptyTabRow(400, TabsBottom() - 3);
  ASSERT_GT(emptyTabRow.x, m_home->GetTab().GetRect().right);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.onCaption);
    m_look.m_tabsOnCaption = test.onCaption;
    m_frame->m_captionPresses.clear();
    m_ribbon.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(emptyTabRow.x, emptyTabRow.y));
    m_ribbon.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(emptyTabRow.x, emptyTabRow.y));
    ASSERT_EQ(m_frame->m_captionPresses.size(), test.presses);
    if (test.presses > 0) {
      EXPECT_EQ(m_frame->m_captionPresses[0], static_cast<WPARAM>(HTCAPTION));
    }
  }
}

// The scenic label in the look's capitals looks the same as a label written in capitals.
TEST_F(RibbonBarLookQuestions, TheScenicLabelIsShownInCapitalsWhenTheLookAsksForThem) {
  m_ribbon.SetScenicLook(TRUE);
  m_mainButton.SetRect(CRect(0, 0, 60, 24));
  const auto draw = [this](const CString& label, BOOL upperCase) {
    m_look.m_upperCase = upperCase;
    m_mainButton.SetScenicText(label);
    wintest::MemoryCanvas canvas(CSize(60, 24));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->SelectObject(&dovoGlobalData.m_fontMain);
    m_mainButton.DrawImage(dc, CDovoBaseRibbonElement::RibbonImageLarge, m_mainButton.GetRect());
    return std::vector<std::uint32_t>(canvas.bits(), canvas.bits() + 60 * 24);
  };
  const auto capitals = draw(L"FILE", FALSE);
  EXPECT_TRUE(draw(L"File", TRUE) == capitals);
  EXPECT_FALSE(draw(L"File", FALSE) == capitals);
}

// A tab's name in the look's capitals looks the same as a name written in
// capitals; the name the keys and accessibility tools read keeps its case.
TEST_F(RibbonBarLookQuestions, TabNamesAreShownInCapitalsWhenTheLookAsksForThem) {
  CDovoRibbonTab& tab = m_home->GetTab();
  const CRect rect = tab.GetRect();
  ASSERT_FALSE(rect.IsRectEmpty());
  const auto draw = [&](LPCTSTR name, BOOL upperCase) {
    m_look.m_upperCase = upperCase;
    m_home->SetName(name);
    wintest::MemoryCanvas canvas(CSize(rect.right, rect.bottom));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->SelectObject(&dovoGlobalData.m_fontMain);
    tab.OnDraw(dc);
    return std::vector<std::uint32_t>(canvas.bits(), canvas.bits() + rect.right * rect.bottom);
  };
  const auto capitals = draw(L"HOME", FALSE);
  EXPECT_TRUE(draw(L"Home", TRUE) == capitals);
  EXPECT_FALSE(draw(L"Home", FALSE) == capitals);
  m_look.m_upperCase = TRUE;
  EXPECT_EQ(m_home->GetDisplayName(TRUE), CString(L"HOME"));
  EXPECT_EQ(m_home->GetDisplayName(), CString(L"Home"));
}

// An element of a fixed size.
class FixedElement : public CDovoBaseRibbonElement {
 public:
  CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(20, 16); }
};

// A group in a panel keeps the look's margin on both sides; the quick access toolbar does not.
TEST_F(RibbonBarLookQuestions, AButtonsGroupKeepsTheLooksMarginOnBothSides) {
  CClientDC dc(&m_ribbon);
  std::vector<LONG> toolbarWidths;
  for (const int margin : {0, 4}) {
    SCOPED_TRACE(margin);
    m_look.m_groupMargin = margin;
    CDovoRibbonButtonsGroup group(&m_ribbon);
    group.AddButton(std::make_unique<FixedElement>());
    EXPECT_EQ(group.GetRegularSize(&dc).cx, 20 + 2 * margin);
    group.SetRect(CRect(10, 0, 10 + 20 + 2 * margin, 16));
    group.OnAfterChangeRect(&dc);
    EXPECT_EQ(group.GetButton(0)->GetRect(), CRect(10 + margin, 0, 30 + margin, 16));
    toolbarWidths.push_back(m_ribbon.GetQuickAccessToolbar().GetRegularSize(&dc).cx);
  }
  EXPECT_EQ(toolbarWidths[0], toolbarWidths[1]);
}

// The bar with its application button and its backstage view open, in the classic look and the scenic 2010
// look, for a person to look at; the scenic bar shows the look's band under its tabs.
TEST(RibbonBarLookPictures, TheBackstageBarInTheClassicAndTheScenicLook) {
  ribbontest::ForClassicAndScenicLooks([](const char* name, BOOL scenic) {
    auto* frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    const HWND window = frame->GetSafeHwnd();
    {
      CDovoRibbonBar ribbon;
      ASSERT_TRUE(wintest::CreateRibbonWindow(ribbon, frame));
      CDovoRibbonMainButton button(&ribbon);
      button.SetScenicText(L"File");
      ribbon.SetApplicationButton(&button, CSize(40, 40));
      ribbon.AddCategory(L"&Home")->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(0xE125, L"Paste"));
      ribbon.SetBackstageViewActive(TRUE);
      ribbon.MoveWindow(0, 0, 600, ribbon.CalcFixedLayout(FALSE, TRUE).cy);
      ribbon.RecalcLayout();
      ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      wintest::pumpPendingMessages();
      const wintest::MemoryCanvas canvas = wintest::captureClient(ribbon.GetSafeHwnd());
      ASSERT_TRUE(canvas.valid());
      EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-backstage-") + name + ".png"));
      const int band = ribbon.GetCaptionRect().bottom + ribbon.GetTabsHeight();
      const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
      if (scenic) {
        for (int y = band; y < band + 3; ++y) EXPECT_EQ(canvas.pixel(400, y), shadow) << y;
      }
      ::DestroyWindow(window);
    }
  });
}

}  // namespace
