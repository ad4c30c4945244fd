// The close button of a tabbed pane: the frame hears of the active tab and,
// when that tab is the only one shown, of the pane; either may be kept.
// A look switch restyles the live panes only.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/tests/TabbedPaneTestSupport.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// Records whom the close button was pressed for, and keeps the one it is
// told to keep.
class CloseRecordingFrame : public docktest::DockingTestFrame {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != DOVO_WM_ON_PRESS_CLOSE_BUTTON) return DockingTestFrame::WindowProc(message, wParam, lParam);
    const HWND closing = reinterpret_cast<CWnd*>(lParam)->GetSafeHwnd();
    m_heard.push_back(closing);
    return closing == m_kept ? 1 : 0;
  }

  std::vector<HWND> m_heard;
  HWND m_kept = nullptr;
};

class TabbedPaneCloseTest : public docktest::TabbedPaneTest {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_savedMode = CDovoDockManager::GetDockMode();
    m_recorder = new CloseRecordingFrame;
    m_frame = m_recorder;
    ASSERT_TRUE(m_frame->CreateWithClient(docktest::kFrameClient));
  }

  CloseRecordingFrame* m_recorder = nullptr;
};

TEST_F(TabbedPaneCloseTest, TheFrameHearsOfTheActiveTabThenOfThePaneWhenThatTabIsTheOnlyOneShown) {
  enum Kept { kNone, kTab, kPane };
  const struct {
    const char* name;
    bool otherTabShown;
    Kept kept;
    bool paneHeardOf;
    bool tabHidden;
    bool paneHidden;
  } cases[] = {
      {"another tab shows: the tab alone closes", true, kNone, false, true, false},
      {"the only tab shown closes with the pane", false, kNone, true, true, true},
      {"the frame keeps the tab", false, kTab, false, false, false},
      // Kept pane, kept tab: the pane does not stand empty.
      {"the frame keeps the pane", false, kPane, true, false, false},
  };
  UINT id = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& active = DockedPane(CBRS_ALIGN_LEFT, ++id, L"Active");
    CDovoDockingControlBar& other = NewPane(++id, L"Other");
    CDovoTabbedControlBar* tabbed = TabbedOf({&active, &other});
    ASSERT_NE(tabbed, nullptr);
    CDovoBaseTabWnd* tabs = tabbed->GetUnderlyingTabWnd();
    if (!c.otherTabShown) tabbed->ShowTab(&other, FALSE, FALSE, FALSE);
    tabs->SetActiveTab(TabOf(*tabbed, active));
    ASSERT_EQ(tabs->GetActiveWnd(), &active);
    m_recorder->m_heard.clear();
    m_recorder->m_kept = c.kept == kTab ? active.GetSafeHwnd() : c.kept == kPane ? tabbed->GetSafeHwnd() : nullptr;

    EXPECT_EQ(tabbed->OnPressCloseButton() != FALSE, c.tabHidden);
    std::vector<HWND> expected = {active.GetSafeHwnd()};
    if (c.paneHeardOf) expected.push_back(tabbed->GetSafeHwnd());
    EXPECT_EQ(m_recorder->m_heard, expected);
    EXPECT_EQ(tabs->IsTabVisible(TabOf(*tabbed, active)) == FALSE, c.tabHidden);
    EXPECT_EQ(tabbed->IsWindowVisible() == FALSE, c.paneHidden);
    tabbed->DestroyWindow();
  }
}

// A pane whose end goes unannounced, leaving its handle behind in the
// list of live panes.
class UnlistedOnDestroyPane : public CDovoTabbedControlBar {
 protected:
  afx_msg void OnDestroy() { CDovoBaseTabbedBar::OnDestroy(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UnlistedOnDestroyPane, CDovoTabbedControlBar)
ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(TabbedPaneCloseTest, ALookSwitchRestylesTheLivePanesAndPassesOverHandlesThatAreNoWindows) {
  auto* gone = new UnlistedOnDestroyPane;
  gone->m_bAutoDestroy = TRUE;
  ASSERT_TRUE(gone->Create(L"", m_frame, CRect(0, 0, 100, 100), TRUE, static_cast<UINT>(-1), WS_CHILD | CBRS_LEFT,
                           kTabbedStyle, docktest::kPaneBehaviour));
  const HWND goneWindow = gone->GetSafeHwnd();
  gone->DestroyWindow();
  ASSERT_FALSE(::IsWindow(goneWindow));
  CDovoTabbedControlBar* live = NewTabbedPane(m_frame);
  ASSERT_NE(live, nullptr);
  // A tab shows whether automatic colours are on.
  CStatic note;
  ASSERT_TRUE(note.Create(L"", WS_CHILD, CRect(0, 0, 10, 10), live->GetTabWnd()));
  ASSERT_EQ(live->GetTabWnd()->AddTab(&note, L"Note", static_cast<UINT>(-1), FALSE), 0);

  const BOOL savedAutoColors = CDovoTabbedControlBar::m_autoColors;
  for (const BOOL autoColors : {TRUE, FALSE}) {
    CDovoTabbedControlBar::m_autoColors = autoColors;
    CDovoTabbedControlBar::ResetTabs();
    EXPECT_EQ(live->GetTabWnd()->IsAutoColor(), autoColors);
  }
  CDovoTabbedControlBar::m_autoColors = savedAutoColors;
  live->GetTabWnd()->RemoveTab(0, FALSE);
  live->DestroyWindow();
}

}  // namespace
