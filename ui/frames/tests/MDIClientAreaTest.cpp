#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <utility>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// A look that paints the MDI client and gives MDI tab windows a border.
class GroundLook : public CDovoVisualManager {
  DECLARE_DYNCREATE(GroundLook)

 public:
  static constexpr COLORREF kGround = RGB(30, 160, 90);
  BOOL OnEraseMDIClientArea(CDC* pDC, CRect rectClient) override {
    pDC->FillSolidRect(rectClient, kGround);
    return TRUE;
  }
  int GetMDITabBorderSize() const override { return 2; }
};

IMPLEMENT_DYNCREATE(GroundLook, CDovoVisualManager)

// A frame that may paint its client's background itself.
class GroundFrame : public CDovoMDIFrameWnd {
 public:
  static constexpr COLORREF kGround = RGB(200, 40, 160);
  static inline BOOL m_paints = FALSE;
  BOOL OnEraseMDIClientBackground(CDC* pDC) override {
    if (!m_paints) return FALSE;
    CRect client;
    m_wndClientArea.GetClientRect(client);
    pDC->FillSolidRect(client, kGround);
    return TRUE;
  }
  void OnSizeMDIClient(const CRect& rectOld, const CRect& rectNew) override {
    m_clientSizes.emplace_back(rectOld, rectNew);
  }
  std::vector<std::pair<CRect, CRect>> m_clientSizes;
};

class MDIClientAreaTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIClientAreaTest");
    m_frame = new GroundFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 460, 360)));
    m_frameHandle = m_frame->GetSafeHwnd();
  }
  void TearDown() override {
    GroundFrame::m_paints = FALSE;
    CDovoVisualManager::SetDefaultManager(nullptr);
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  std::unique_ptr<CWinApp> m_ownApp;
  GroundFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
};

// The frame paints the client's background first, then the look, and
// without either the system does.
TEST_F(MDIClientAreaTest, TheFrameOrElseTheLookPaintsTheClientsBackground) {
  const struct {
    const char* painter;
    BOOL framePaints;
    CRuntimeClass* look;
    COLORREF ground;
  } cases[] = {
      {"the system", FALSE, nullptr, ::GetSysColor(COLOR_APPWORKSPACE)},
      {"the look", FALSE, RUNTIME_CLASS(GroundLook), GroundLook::kGround},
      {"the frame", TRUE, RUNTIME_CLASS(GroundLook), GroundFrame::kGround},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.painter);
    GroundFrame::m_paints = c.framePaints;
    CDovoVisualManager::SetDefaultManager(c.look);
    m_frame->m_wndClientArea.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->m_hWndMDIClient);
    ASSERT_TRUE(canvas.valid());
    EXPECT_EQ(canvas.pixel(20, 20), c.ground);
  }
}

TEST_F(MDIClientAreaTest, TabOptionsTakeTheBorderSizeOfTheCurrentLook) {
  EXPECT_EQ(CDovoMDITabOptions().m_nTabBorderSize, -1) << "the base look leaves the tab window its own";
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(GroundLook));
  EXPECT_EQ(CDovoMDITabOptions().m_nTabBorderSize, 2);
}

}  // namespace

namespace {

// A taller frame keeps the plain children's icons at the client's bottom,
// as a shorter one does, and tells the frame where the client went.
TEST_F(MDIClientAreaTest, AHeightChangeMovesMinimizedChildrenAndTellsTheFrame) {
  auto* child = new CDovoMDIChildWnd;
  ASSERT_TRUE(
      child->Create(nullptr, L"Sent", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, m_frame));
  child->ShowWindow(SW_MINIMIZE);
  // From the client window's bottom: a scroll bar the icon brought up for a
  // moment changes the client area, not the window.
  const auto distanceToBottom = [&] {
    CRect client;
    m_frame->m_wndClientArea.GetWindowRect(client);
    CRect icon;
    child->GetWindowRect(icon);
    return client.bottom - icon.top;
  };
  const int before = distanceToBottom();
  for (const int height : {380, 340}) {
    SCOPED_TRACE(height);
    m_frame->m_clientSizes.clear();
    m_frame->SetWindowPos(nullptr, 0, 0, 400, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    wintest::pumpPendingMessages();
    EXPECT_EQ(distanceToBottom(), before);
    ASSERT_FALSE(m_frame->m_clientSizes.empty());
    CRect placed;
    m_frame->m_wndClientArea.GetWindowRect(placed);
    m_frame->ScreenToClient(placed);
    EXPECT_EQ(m_frame->m_clientSizes.back().second, placed);
  }
}

}  // namespace
