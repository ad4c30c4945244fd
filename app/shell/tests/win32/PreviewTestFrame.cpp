/*
 * Builds a real frame window whose creation fills a two-row splitter, so that tests get a preview
 * view MFC has created and laid out. Open runs the creation, forces a layout and drains the
 * pending messages before it hands the frame over.
 */
#include "app/shell/tests/win32/PreviewTestFrame.h"

#include "testing/win32/win32/MessagePump.h"

IMPLEMENT_DYNCREATE(ProbedPreviewView, CZephodeMailPreviewView)

namespace {

constexpr int kListHeight = 80;

// Stands where the message list will be.
class BlankView : public CView {
  DECLARE_DYNCREATE(BlankView)

 protected:
  void OnDraw(CDC* pDC) override {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
  }
};

IMPLEMENT_DYNCREATE(BlankView, CView)

}  // namespace

PreviewTestFrame* PreviewTestFrame::Open(CSize size) {
  auto* frame = new PreviewTestFrame;
  if (!frame->Create(nullptr, _T("Preview"), WS_OVERLAPPEDWINDOW, CRect(CPoint(20, 20), size))) return nullptr;
  frame->ShowWindow(SW_SHOWNOACTIVATE);
  frame->RecalcLayout();
  wintest::pumpPendingMessages();
  return frame;
}

// Runs inside Create: a pane that cannot be made gives FALSE here, which makes Create fail and
// Open return null.
BOOL PreviewTestFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  return m_rows.CreateStatic(this, 2, 1) &&
         m_rows.CreateView(0, 0, RUNTIME_CLASS(BlankView), CSize(200, kListHeight), pContext) &&
         m_rows.CreateView(1, 0, RUNTIME_CLASS(ProbedPreviewView), CSize(200, 0), pContext);
}

// The cast holds because OnCreateClient made pane (1, 0) from that very class.
ProbedPreviewView* PreviewTestFrame::Preview() { return static_cast<ProbedPreviewView*>(m_rows.GetPane(1, 0)); }

CRect PreviewTestFrame::PlaceInPreview(CWnd& child) {
  CRect rect;
  child.GetWindowRect(&rect);
  Preview()->ScreenToClient(&rect);
  return rect;
}
