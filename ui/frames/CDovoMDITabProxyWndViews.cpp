#include <afxwin.h>

#include "ui/frames/CDovoMDITabProxyWnd.h"

namespace {

// A view's drawing steps are its own; the taskbar image borrows them.
struct ViewDrawing : CView {
  static void Draw(CView& view, CDC& dc) {
    view.OnPrepareDC(&dc, nullptr);
    (view.*(&ViewDrawing::OnDraw))(&dc);
  }
};

// The view draws in its own mapping and at its scroll position into a copy,
// so that the image's DC keeps plain pixels and its origin.
void DrawScrollView(CScrollView& view, CDC& dc) {
  CRect client;
  view.GetClientRect(client);
  CDC copy;
  CBitmap bitmap;
  if (!copy.CreateCompatibleDC(&dc)) return;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = client.Width();
  info.bmiHeader.biHeight = -client.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP handle = ::CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (handle == nullptr) return;
  bitmap.Attach(handle);
  CBitmap* old = copy.SelectObject(&bitmap);
  copy.BitBlt(0, 0, client.Width(), client.Height(), &dc, 0, 0, SRCCOPY);
  copy.SetViewportOrg(0, 0);
  copy.SetWindowOrg(0, 0);
  copy.SetMapMode(MM_TEXT);
  ViewDrawing::Draw(view, copy);
  copy.SetViewportOrg(0, 0);
  copy.SetWindowOrg(0, 0);
  copy.SetMapMode(MM_TEXT);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &copy, 0, 0, SRCCOPY);
  copy.SelectObject(old);
}

}  // namespace

BOOL CDovoMDITabProxyWnd::DrawViewItself(CWnd& source, CDC& dc) {
  auto* view = dynamic_cast<CView*>(&source);
  if (view == nullptr) return FALSE;
  // Form views are their controls: printing shows them.
  if (dynamic_cast<CFormView*>(view) != nullptr) return FALSE;
  if (auto* scroll = dynamic_cast<CScrollView*>(view)) {
    DrawScrollView(*scroll, dc);
    return TRUE;
  }
  if (dynamic_cast<CCtrlView*>(view) != nullptr || view->GetWindow(GW_CHILD) != nullptr) return FALSE;
  ViewDrawing::Draw(*view, dc);
  return TRUE;
}
