/*
 * Checks the toolbars a user creates, from request to restore. The frame is asked through
 * messages: DOVO_WM_CREATE answers with the new bar or null, and DOVO_WM_DELETE with TRUE or
 * FALSE. Ids come from the range given in SetUp, which also limits how many bars can exist.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

using frametest::FrameImplTest;
using frametest::MessageBoxCatcher;

class FrameImplUserToolbars : public FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    m_frame->EnableWindow(TRUE);
    // Both ends belong to the range, so 100 to 101 leaves room for two bars.
    impl().SetUserToolbarRange(100, 101, L"UserBars");
  }
  CDovoToolBar* Request(LPCTSTR name) {
    return reinterpret_cast<CDovoToolBar*>(m_frame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(name)));
  }
};

TEST_F(FrameImplUserToolbars, TheRangeGivesTheIdsInTurnAndRefusesAThirdBar) {
  // Has to be in place before the refused request, whose message box would otherwise wait for a
  // user and hang the run.
  MessageBoxCatcher catcher;
  CDovoToolBar* first = Request(L"Mine");
  CDovoToolBar* second = Request(L"Yours");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetDlgCtrlID(), 100);
  EXPECT_EQ(second->GetDlgCtrlID(), 101);
  CString name;
  first->GetWindowText(name);
  EXPECT_EQ(name, L"Mine");
  EXPECT_TRUE(first->IsUserDefined());
  EXPECT_TRUE(MessageBoxCatcher::s_text.IsEmpty());

  EXPECT_EQ(Request(L"Third"), nullptr);
  EXPECT_EQ(MessageBoxCatcher::s_text, L"You can't create more than 2 user-defined toolbars!");
  EXPECT_EQ(impl().m_listUserDefinedToolbars.GetCount(), 2);
}

TEST_F(FrameImplUserToolbars, ARemovedBarFreesItsId) {
  CDovoToolBar* first = Request(L"Mine");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(Request(L"Yours"), nullptr);
  EXPECT_EQ(m_frame->SendMessage(DOVO_WM_DELETE, 0, reinterpret_cast<LPARAM>(first)), TRUE);
  EXPECT_EQ(impl().m_listUserDefinedToolbars.GetCount(), 1);
  // Id 101 is still taken and 100 is free again, so the new bar gets 100.
  CDovoToolBar* again = Request(L"Again");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetDlgCtrlID(), 100);
}

TEST_F(FrameImplUserToolbars, DeletingABarThatIsNotUserDefinedAnswersFalse) {
  ASSERT_NE(Request(L"Mine"), nullptr);
  CDovoToolBar other;
  // Shares id 100 with the user's bar on purpose: a bar must be recognised by itself, not by its
  // id.
  ASSERT_TRUE(other.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 100));
  EXPECT_EQ(m_frame->SendMessage(DOVO_WM_DELETE, 0, reinterpret_cast<LPARAM>(&other)), FALSE);
  EXPECT_TRUE(::IsWindow(other.GetSafeHwnd())) << "the bar stays";
  EXPECT_EQ(impl().m_listUserDefinedToolbars.GetCount(), 1);
  EXPECT_EQ(m_frame->SendMessage(DOVO_WM_DELETE, 0, 0), FALSE);
  other.DestroyWindow();
}

TEST_F(FrameImplUserToolbars, NextFreeIdFollowsTheRangeAndTheBars) {
  CDovoFrameImpl::ToolBarList none;
  // The largest UINT marks an end of the range that is not set. With the upper end or both unset
  // the answer is 0, meaning no id.
  const UINT kNone = static_cast<UINT>(-1);
  EXPECT_EQ(CDovoFrameImpl::NextFreeCustomToolbarID(kNone, kNone, none), 0u);
  EXPECT_EQ(CDovoFrameImpl::NextFreeCustomToolbarID(100, kNone, none), 0u);
  EXPECT_EQ(CDovoFrameImpl::NextFreeCustomToolbarID(100, 101, none), 100u);
}

TEST_F(FrameImplUserToolbars, StoredBarsComeBackWithTheirNames) {
  ASSERT_NE(Request(L"Mine"), nullptr);
  ASSERT_NE(Request(L"Yours"), nullptr);
  impl().StoreCustomToolbars(TRUE);

  // A second frame in the same application starts with no user bars, so what it lists can only
  // come from the stored state.
  CDovoFrameWnd* next = new CDovoFrameWnd;
  ASSERT_TRUE(next->Create(nullptr, L"Next", WS_OVERLAPPEDWINDOW, CRect(60, 60, 600, 400)));
  // One id wider than the stored range, so restoring also meets an id with nothing behind it and
  // must skip it.
  next->m_Impl.SetUserToolbarRange(100, 102, L"UserBars");
  next->m_Impl.RestoreCustomToolbars();
  const CDovoFrameImpl::ToolBarList& restored = next->m_Impl.m_listUserDefinedToolbars;
  ASSERT_EQ(restored.GetCount(), 2) << "no state is stored for 102";
  CString name;
  restored.GetHead()->GetWindowText(name);
  EXPECT_EQ(name, L"Mine");
  EXPECT_EQ(restored.GetTail()->GetDlgCtrlID(), 101);
  // TearDown knows only m_frame, so this frame is destroyed here. The restored reference points
  // into it and ends with it.
  next->DestroyWindow();
}

}  // namespace
