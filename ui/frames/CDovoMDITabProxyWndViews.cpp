#include <afxhtml.h>
#include <afxrich.h>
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

// The browser draws its page through its own view object.
BOOL DrawHtmlView(CHtmlView& view, CDC& dc) {
  if (view.m_pBrowserApp == nullptr) return FALSE;
  CRect client;
  view.GetClientRect(client);
  return SUCCEEDED(::OleDraw(view.m_pBrowserApp, DVASPECT_CONTENT, dc.GetSafeHdc(), client));
}

// The control prints the text it shows, from its first visible line on.
void DrawRichEditView(CRichEditView& view, CDC& dc) {
  CRect format;
  view.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  FORMATRANGE range = {};
  range.hdc = dc.GetSafeHdc();
  range.hdcTarget = dc.GetSafeHdc();
  range.rc.left = format.left;
  range.rc.top = format.top;
  range.rc.right = ::MulDiv(format.Width(), 1440, dc.GetDeviceCaps(LOGPIXELSX));
  range.rc.bottom = ::MulDiv(format.Height(), 1440, dc.GetDeviceCaps(LOGPIXELSY));
  range.rcPage = range.rc;
  const LRESULT firstLine = view.SendMessage(EM_GETFIRSTVISIBLELINE);
  range.chrg.cpMin = static_cast<LONG>(view.SendMessage(EM_LINEINDEX, static_cast<WPARAM>(firstLine)));
  range.chrg.cpMax = -1;
  view.SendMessage(EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  // The control keeps what it measured for the DC until told it is done.
  view.SendMessage(EM_FORMATRANGE, FALSE, 0);
}

}  // namespace

BOOL CDovoMDITabProxyWnd::DrawViewItself(CWnd& source, CDC& dc) {
  auto* view = dynamic_cast<CView*>(&source);
  if (view == nullptr) return FALSE;
  if (auto* html = dynamic_cast<CHtmlView*>(view)) return DrawHtmlView(*html, dc);
  // Form views are their controls: printing shows them.
  if (dynamic_cast<CFormView*>(view) != nullptr) return FALSE;
  if (auto* scroll = dynamic_cast<CScrollView*>(view)) {
    DrawScrollView(*scroll, dc);
    return TRUE;
  }
  if (auto* richEdit = dynamic_cast<CRichEditView*>(view)) {
    DrawRichEditView(*richEdit, dc);
    return TRUE;
  }
  if (dynamic_cast<CCtrlView*>(view) != nullptr || view->GetWindow(GW_CHILD) != nullptr) return FALSE;
  ViewDrawing::Draw(*view, dc);
  return TRUE;
}
