#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

// An MDI frame whose caption a ribbon takes over: the children tell the
// ribbon themselves when they are maximized, no test calls it.
class MDIFrameRibbonTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIFrameRibbonTest");
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.AddCategory(L"Home");
    // The frame implementation keeps the ribbon as its own, as a frame that docks one does.
    m_frame->m_Impl.m_pRibbonBar = &m_ribbon;
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  CDovoMDIChildWnd* OpenChild(DWORD style) {
    auto* child = new CDovoMDIChildWnd;
    EXPECT_TRUE(child->Create(nullptr, L"Mailbox", WS_CHILD | WS_VISIBLE | style, CFrameWnd::rectDefault, m_frame));
    child->MDIActivate();
    return child;
  }
  // The child's buttons at the end of the tab row: their commands and the child they act on.
  std::vector<UINT> ChildButtons(HWND& child) const {
    std::vector<UINT> commands;
    child = nullptr;
    CDovoRibbonButtonsGroup& elements = const_cast<CDovoRibbonBar&>(m_ribbon).GetTabElements();
    for (int index = 0; index < elements.GetCount(); ++index) {
      if (auto* button = dynamic_cast<CDovoRibbonCaptionButton*>(elements.GetButton(index))) {
        commands.push_back(button->GetID());
        child = button->GetMDIChild();
      }
    }
    return commands;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  CDovoRibbonBar m_ribbon;
};

TEST_F(MDIFrameRibbonTest, AMaximizedChildsButtonsComeToTheTabRowAndGoWhenItIsRestored) {
  CDovoMDIChildWnd* child = OpenChild(WS_OVERLAPPEDWINDOW);
  HWND target = nullptr;
  EXPECT_TRUE(ChildButtons(target).empty());
  child->MDIMaximize();
  EXPECT_TRUE(m_ribbon.IsMaximizeMode());
  EXPECT_EQ(ChildButtons(target), (std::vector<UINT>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}));
  EXPECT_EQ(target, child->GetSafeHwnd());

  // The next child comes up maximized in its place and brings its own.
  CDovoMDIChildWnd* second = OpenChild(WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX);
  EXPECT_TRUE(m_ribbon.IsMaximizeMode());
  EXPECT_EQ(ChildButtons(target), (std::vector<UINT>{SC_RESTORE, SC_CLOSE}));
  EXPECT_EQ(target, second->GetSafeHwnd());

  second->MDIRestore();
  EXPECT_FALSE(m_ribbon.IsMaximizeMode());
  EXPECT_TRUE(ChildButtons(target).empty());
}

// Entering and leaving print preview, the frame tells itself once its
// layout is done when its ribbon opens a backstage view, whatever the
// ribbon's own preview commands.
TEST_F(MDIFrameRibbonTest, PrintPreviewPostsTheFrameItsPreviewNoticeForABackstageRibbon) {
  const struct {
    const char* name;
    BOOL backstage;
    BOOL previewCommands;
  } cases[] = {{"backstage", TRUE, FALSE}, {"preview commands only", FALSE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_ribbon.SetBackstageMode(c.backstage);
    m_ribbon.EnablePrintPreview(c.previewCommands);
    for (const BOOL preview : {TRUE, FALSE}) {
      CPrintPreviewState state;
      m_frame->OnSetPreviewMode(preview, &state);
      MSG notice = {};
      const BOOL posted =
          ::PeekMessageW(&notice, m_frameHandle, DOVO_WM_POSTSETPREVIEWFRAME, DOVO_WM_POSTSETPREVIEWFRAME, PM_REMOVE);
      EXPECT_EQ(posted, c.backstage) << preview;
      if (posted) {
        EXPECT_EQ(notice.wParam, static_cast<WPARAM>(preview));
      }
    }
  }
  m_ribbon.SetBackstageMode(FALSE);
}

}  // namespace
