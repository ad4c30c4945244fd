// The ground around the previewed pages: the look's, when the look paints
// one, else the platform preview's own.
#include <afxdlgs.h>
#include <afxext.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A look that paints the preview's ground in a colour of its own and keeps
// the rectangle it was given.
class PreviewGroundLook : public CDovoVisualManager {
  DECLARE_DYNCREATE(PreviewGroundLook)

 public:
  static constexpr COLORREF kGround = RGB(40, 160, 90);

  BOOL OnErasePrintPreviewBackground(CDC* pDC, CRect rect) override {
    m_painted = rect;
    pDC->FillSolidRect(rect, kGround);
    return TRUE;
  }
  static inline CRect m_painted;
};

IMPLEMENT_DYNCREATE(PreviewGroundLook, CDovoVisualManager)

namespace {

// A view of one page whose printer is the screen, as no printer need exist
// where the tests run.
class GroundTestView : public CView {
  DECLARE_DYNCREATE(GroundTestView)

 public:
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
    pInfo->SetMaxPage(1);
    pInfo->m_pPD->m_pd.hDC = ::CreateDC(L"DISPLAY", nullptr, nullptr, nullptr);
    return DoPreparePrinting(pInfo);
  }

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(GroundTestView, CView)

class PrintPreviewBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(GroundTestView);
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 480), nullptr,
                                nullptr, 0, &context));
    m_frame->InitialUpdateFrame(nullptr, TRUE);
  }
  void TearDown() override {
    if (CDovoPrintPreviewView* preview = CDovoPrintPreviewView::GetActivePreview()) {
      preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
    if (::IsWindow(m_frame->GetSafeHwnd())) m_frame->DestroyWindow();
    CDovoVisualManager::SetDefaultManager(nullptr);
    wintest::pumpPendingMessages();
  }

  CDovoFrameWnd* m_frame = nullptr;  // deletes itself with its window
};

TEST_F(PrintPreviewBackgroundTest, TheLookPaintsTheGroundWhenItHasOneElseThePreviewDoes) {
  const struct {
    const char* name;
    CRuntimeClass* look;
    COLORREF ground;
  } cases[] = {
      {"a look with a ground of its own", RUNTIME_CLASS(PreviewGroundLook), PreviewGroundLook::kGround},
      {"the base look", nullptr, ::GetSysColor(COLOR_APPWORKSPACE)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoVisualManager::SetDefaultManager(c.look);
    PreviewGroundLook::m_painted.SetRectEmpty();
    DOVOPrintPreview(m_frame->GetActiveView());
    CDovoPrintPreviewView* preview = CDovoPrintPreviewView::GetActivePreview();
    ASSERT_NE(preview, nullptr);
    CRect client;
    preview->GetClientRect(client);
    ASSERT_FALSE(client.IsRectEmpty());

    wintest::MemoryCanvas canvas(client.Size());
    // A colour neither erase uses, so that an erase that paints nothing shows.
    CDC::FromHandle(canvas.dc())->FillSolidRect(client, RGB(1, 2, 3));
    EXPECT_TRUE(preview->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc())));
    EXPECT_EQ(canvas.countPixels(c.ground, client), client.Width() * client.Height());
    EXPECT_EQ(PreviewGroundLook::m_painted, c.look != nullptr ? client : CRect());

    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    wintest::pumpPendingMessages();
  }
}

}  // namespace
