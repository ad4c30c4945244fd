#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/frames/tests/FrameRoutingTestSupport.h"

namespace {

using routingtest::FrameHolder;
using routingtest::NotingFrame;
using wintest::child;
using wintest::sent;
using wintest::wparam;

// A top-level frame and, inside it, a frame that shows print preview.
class FramePrintPreviewTest : public testing::Test {
 protected:
  void SetUp() override {
    m_inner = new NotingFrame;
    ASSERT_TRUE(m_inner->Create(nullptr, L"Inner", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &m_holder.frame()));
    m_innerWindow = m_inner->GetSafeHwnd();
  }
  void TearDown() override {
    if (::IsWindow(m_innerWindow)) ::DestroyWindow(m_innerWindow);
  }
  void SetPreview(BOOL preview) { m_inner->OnSetPreviewMode(preview, &m_state); }

  FrameHolder m_holder;
  NotingFrame* m_inner = nullptr;  // deletes itself with its window
  HWND m_innerWindow = nullptr;
  CPrintPreviewState m_state;
};

// Closing the main frame while preview shows in an inner frame only closes
// the preview.
TEST_F(FramePrintPreviewTest, AClosedFrameClosesOnlyThePreviewItShows) {
  SetPreview(TRUE);
  wintest::MessageRecorder recorder;
  recorder.watch(m_innerWindow, wintest::WindowRole::child);
  m_holder.frame().SendMessage(WM_CLOSE);
  static const wintest::ExpectedMessage expected[] = {{WM_COMMAND, sent | child | wparam, AFX_ID_PREVIEW_CLOSE}};
  EXPECT_TRUE(wintest::matchesMessageSequence(expected, recorder.messages()));
  EXPECT_TRUE(::IsWindow(m_holder.handle()));
  EXPECT_EQ(m_holder.frame().m_hPrintPreviewFrame, nullptr);
}

// Once the preview ended, or its frame went, closing closes the frame.
TEST_F(FramePrintPreviewTest, WithoutAPreviewTheFrameCloses) {
  const struct {
    const char* what;
    BOOL leavePreview;
  } cases[] = {{"preview left", TRUE}, {"preview frame gone", FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameHolder outer;
    auto* inner = new NotingFrame;
    ASSERT_TRUE(inner->Create(nullptr, L"Inner", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &outer.frame()));
    inner->OnSetPreviewMode(TRUE, &m_state);
    ASSERT_EQ(outer.frame().m_hPrintPreviewFrame, inner->GetSafeHwnd());
    if (c.leavePreview) {
      inner->OnSetPreviewMode(FALSE, &m_state);
    } else {
      inner->DestroyWindow();
    }
    outer.frame().SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(outer.handle()));
  }
}

// In print preview the library's preview takes the area the docked bars
// leave; another view is laid out the frame's plain way.
TEST(FramePrintPreviewLayoutTest, TheLibrarysPreviewTakesTheAreaTheBarsLeave) {
  const CRect barsLeave(12, 30, 312, 230);
  const struct {
    const char* what;
    CRuntimeClass* viewClass;
    BOOL placed;
  } cases[] = {{"library preview", RUNTIME_CLASS(CDovoPrintPreviewView), TRUE},
               {"plain preview", RUNTIME_CLASS(CPreviewView), FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameHolder holder;
    CDovoDockManager& manager = *holder.frame().GetDockManager();
    auto* view = static_cast<CView*>(c.viewClass->CreateObject());
    // It deletes itself with its window.
    ASSERT_TRUE(view->Create(nullptr, L"Preview", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &holder.frame(), 0x1234));
    holder.frame().SetActiveView(view, FALSE);
    manager.m_rectClientAreaOverride = barsLeave;
    manager.m_bPrintPreviewMode = TRUE;
    holder.frame().RecalcLayout();
    CRect placed;
    view->GetWindowRect(placed);
    holder.frame().ScreenToClient(placed);
    EXPECT_EQ(placed == barsLeave, c.placed)
        << placed.left << "," << placed.top << " " << placed.Width() << "x" << placed.Height();
    manager.m_bPrintPreviewMode = FALSE;
  }
}

}  // namespace
