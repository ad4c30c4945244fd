// A wrapper pane keeps the tabbed-pane class its class gives it: a pane
// dropped onto the wrapper, once it has left the tabs and docks on its own,
// makes a tabbed pane of that class.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/docking/tests/TabbedPaneTestSupport.h"

class OwnTabbedPane : public CDovoTabbedControlBar {
  DECLARE_DYNCREATE(OwnTabbedPane)
};

IMPLEMENT_DYNCREATE(OwnTabbedPane, CDovoTabbedControlBar)

// A wrapper whose drops make OwnTabbedPane; made with new by the tab window.
class OwnTabbedPaneWrapper : public CDovoDockingCBWrapper {
  DECLARE_DYNCREATE(OwnTabbedPaneWrapper)

 public:
  OwnTabbedPaneWrapper() { m_pTabbedControlBarRTC = RUNTIME_CLASS(OwnTabbedPane); }

 protected:
  void PostNcDestroy() override {
    CDovoDockingCBWrapper::PostNcDestroy();
    delete this;
  }
};

IMPLEMENT_DYNCREATE(OwnTabbedPaneWrapper, CDovoDockingCBWrapper)

namespace {

class TabbedPaneWrapperTest : public docktest::TabbedPaneTest {
 protected:
  // Outlive the frame that destroys their windows.
  std::vector<std::unique_ptr<CWnd>> m_plain;
};

TEST_F(TabbedPaneWrapperTest, APaneDroppedOnAWrapperOfItsOwnMakesTheWrapperClassesTabbedPane) {
  const struct {
    CRuntimeClass* wrapperClass;
    CRuntimeClass* expected;
  } cases[] = {
      {RUNTIME_CLASS(OwnTabbedPaneWrapper), RUNTIME_CLASS(OwnTabbedPane)},
      {nullptr, RUNTIME_CLASS(CDovoTabbedControlBar)},
  };
  UINT id = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected->m_lpszClassName);
    CDovoTabbedControlBar* tabbed = TabbedOf({&DockedPane(CBRS_ALIGN_LEFT, id), &NewPane(id + 1)});
    ASSERT_NE(tabbed, nullptr);
    tabbed->GetUnderlyingTabWnd()->SetDockingBarWrapperRTC(c.wrapperClass);
    m_plain.push_back(std::make_unique<CWnd>());
    CWnd& plain = *m_plain.back();
    ASSERT_TRUE(plain.CreateEx(0, L"STATIC", L"Plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), m_frame, id + 2));
    ASSERT_TRUE(tabbed->AddTab(&plain, TRUE, TRUE, TRUE));
    auto* wrapper = dynamic_cast<CDovoDockingCBWrapper*>(tabbed->GetTab(2));
    ASSERT_NE(wrapper, nullptr) << "the plain window was wrapped";

    ASSERT_TRUE(tabbed->FloatTab(wrapper, 2, DM_UNKNOWN, FALSE));
    ASSERT_TRUE(wrapper->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    m_frame->RecalcLayout();
    CDovoDockingControlBar* made = nullptr;
    CDovoDockingControlBar& dropped = NewPane(id + 3);
    ASSERT_NE(dropped.AttachToTabWnd(wrapper, DM_STANDARD, TRUE, &made), nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), c.expected);
    EXPECT_EQ(dropped.GetParentTabbedBar(), made);
    EXPECT_EQ(wrapper->GetParentTabbedBar(), made);
    id += 10;
  }
}

}  // namespace
