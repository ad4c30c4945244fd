/*
 * Stands in for one MDI child as a window of its own on the taskbar. Requests for a thumbnail or a
 * live preview go to the child first; if it gives no bitmap, one is drawn here from the child's
 * preview source window, scaled and handed to the desktop window manager. Activation, closing and
 * system commands on the tab are passed to the child or its frame. The link to the child is set in
 * CreateProxy, and the handlers check it before use.
 */
#include "ui/frames/CDovoMDITabProxyWnd.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_DYNCREATE(CDovoMDITabProxyWnd, CWnd)

BEGIN_MESSAGE_MAP(CDovoMDITabProxyWnd, CWnd)
ON_MESSAGE(WM_DWMSENDICONICTHUMBNAIL, OnSendIconicThumbnail)
ON_MESSAGE(WM_DWMSENDICONICLIVEPREVIEWBITMAP, OnSendIconicLivePreviewBitmap)
ON_WM_ACTIVATE()
ON_WM_MOUSEACTIVATE()
ON_WM_CLOSE()
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace {

// The taskbar asks for nothing smaller, and a source is never taken as smaller.
constexpr int kSmallestSide = 5;

// A 32-bit top-down bitmap whose pixels the caller may touch.
HBITMAP CreateBitmap32(HDC dc, int width, int height, void** bits) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// Whatever drew the image, the taskbar shows it opaque.
void MakeOpaque(void* bits, int width, int height) {
  auto* pixels = static_cast<DWORD*>(bits);
  // Only the high byte, the alpha, is changed: 0x00123456 becomes 0xFF123456. GDI drawing commonly
  // leaves that byte at zero, which would read as transparent.
  for (int i = 0; i < width * height; i++) pixels[i] |= 0xFF000000;
}

}  // namespace

// The child must already have its window, as its title is read here.
BOOL CDovoMDITabProxyWnd::CreateProxy(CDovoMDIChildWnd* child) {
  m_pRelatedChild = child;
  CString title;
  child->GetWindowText(title);
  const CString windowClass = dovoGlobalData.RegisterWindowClass(_T("DOVO_TASKBAR_TAB"));
  // Far off screen: the taskbar needs a top-level window, the user never sees it.
  const CRect rect(-32000, -32000, -31990, -31990);
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass, title, WS_POPUP | WS_OVERLAPPEDWINDOW, rect,
                  nullptr, 0);
}

BOOL CDovoMDITabProxyWnd::IsActiveChild() const {
  if (m_pRelatedChild == nullptr) return FALSE;
  CDovoMDIFrameWnd* frame = m_pRelatedChild->GetTopLevelMDIFrame();
  // A minimized frame counts as having no active child.
  if (frame == nullptr || frame->IsIconic()) return FALSE;
  return frame->MDIGetActive() == m_pRelatedChild;
}

CSize CDovoMDITabProxyWnd::ScaleToFit(CSize source, CSize requested) {
  // The smaller ratio wins, so the whole source fits and keeps its shape. A source of 800x400
  // asked for at 200x200 has ratios 0.25 and 0.5, and gives 200x100. A small source is enlarged.
  // Neither source side may be zero; MakePreviewBitmap raises both to at least 5.
  const double ratio =
      std::min(static_cast<double>(requested.cy) / source.cy, static_cast<double>(requested.cx) / source.cx);
  return CSize(static_cast<int>(source.cx * ratio), static_cast<int>(ratio * source.cy));
}

// Draws the source window at full size into one bitmap, then copies or scales that into a second
// one. The caller owns the result and must delete it; null means there was nothing to draw or a
// GDI object could not be made.
HBITMAP CDovoMDITabProxyWnd::MakePreviewBitmap(int width, int height, BOOL thumbnail) {
  if (m_pRelatedChild == nullptr) return nullptr;
  CWnd* source = m_pRelatedChild->GetPreviewSourceWnd();
  if (source == nullptr || source->GetSafeHwnd() == nullptr) return nullptr;
  const CSize requested(std::max(width, kSmallestSide), std::max(height, kSmallestSide));
  CRect sourceRect;
  source->GetWindowRect(sourceRect);
  // Moved to the origin, the rectangle serves as coordinates in the bitmap instead of on the
  // screen.
  sourceRect.OffsetRect(-sourceRect.TopLeft());
  sourceRect.right = std::max<LONG>(sourceRect.right, kSmallestSide);
  sourceRect.bottom = std::max<LONG>(sourceRect.bottom, kSmallestSide);
  CSize target = ScaleToFit(sourceRect.Size(), requested);
  // A long thin source would truncate to no pixels at all.
  target.cx = std::max<LONG>(target.cx, 1);
  // A source of 5000x5 asked for at 100x100 has the ratio 0.02, so its height of 0.1 truncates to
  // 0 and is raised to 1 here.
  target.cy = std::max<LONG>(target.cy, 1);

  CDC targetDc;
  CDC sourceDc;
  if (!targetDc.CreateCompatibleDC(nullptr) || !sourceDc.CreateCompatibleDC(&targetDc)) return nullptr;
  void* targetBits = nullptr;
  HBITMAP targetBitmap = CreateBitmap32(targetDc, target.cx, target.cy, &targetBits);
  void* sourceBits = nullptr;
  HBITMAP sourceBitmap = CreateBitmap32(sourceDc, sourceRect.Width(), sourceRect.Height(), &sourceBits);
  // Either bitmap may exist without the other, so each is released by itself.
  if (targetBitmap == nullptr || sourceBitmap == nullptr) {
    if (targetBitmap != nullptr) ::DeleteObject(targetBitmap);
    if (sourceBitmap != nullptr) ::DeleteObject(sourceBitmap);
    return nullptr;
  }
  // The old objects are kept so that both bitmaps can be taken out of their contexts before one is
  // deleted and the other returned.
  const HGDIOBJ oldTarget = ::SelectObject(targetDc, targetBitmap);
  const HGDIOBJ oldSource = ::SelectObject(sourceDc, sourceBitmap);
  ::FillRect(sourceDc, sourceRect, static_cast<HBRUSH>(dovoGlobalData.m_brushWindow.GetSafeHandle()));

  TaskbarPreviewRequest request = {thumbnail, sourceRect, FALSE, target.cx, target.cy};
  // The drawing is tried in three steps: the window may answer the message by drawing, then
  // DrawViewItself has its turn, and WM_PRINT comes last.
  const BOOL drewItself =
      source->SendMessage(DOVO_WM_ON_PREPARE_TASKBAR_PREVIEW, reinterpret_cast<WPARAM>(sourceDc.m_hDC),
                          reinterpret_cast<LPARAM>(&request)) != 0;
  if (!drewItself && !DrawViewItself(*source, sourceDc)) {
    source->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(sourceDc.m_hDC),
                        PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  }
  ::GdiFlush();
  // The flush must come first: GDI may hold drawing back in a batch, and the pixels are now
  // written directly.
  MakeOpaque(sourceBits, sourceRect.Width(), sourceRect.Height());

  // An image already drawn at the target size is copied as it is; stretching it would scale it
  // twice.
  if (request.drawnAtTargetSize) {
    ::BitBlt(targetDc, 0, 0, target.cx, target.cy, sourceDc, sourceRect.left, sourceRect.top, SRCCOPY);
  } else {
    // HALFTONE averages pixels, which helps only when both sides shrink. Setting that mode calls
    // for the brush origin to be set again.
    if (target.cx < sourceRect.Width() && target.cy < sourceRect.Height()) {
      ::SetStretchBltMode(targetDc, HALFTONE);
      ::SetBrushOrgEx(targetDc, 0, 0, nullptr);
    }
    ::StretchBlt(targetDc, 0, 0, target.cx, target.cy, sourceDc, sourceRect.left, sourceRect.top, sourceRect.Width(),
                 sourceRect.Height(), SRCCOPY);
  }
  ::SelectObject(sourceDc, oldSource);
  ::SelectObject(targetDc, oldTarget);
  ::DeleteObject(sourceBitmap);
  return targetBitmap;
}

LRESULT CDovoMDITabProxyWnd::OnSendIconicThumbnail(WPARAM, LPARAM lParam) {
  if (m_pRelatedChild != nullptr) {
    // The message carries the width in the high word and the height in the low word.
    const int width = HIWORD(lParam);
    const int height = LOWORD(lParam);
    HBITMAP bitmap = m_pRelatedChild->CreateThumbnailBitmap(width, height);
    if (bitmap == nullptr) bitmap = MakePreviewBitmap(width, height, TRUE);
    if (bitmap != nullptr) {
      // The bitmap is deleted here whether the child or MakePreviewBitmap made it.
      dovoGlobalData.DwmSetIconicThumbnail(m_hWnd, bitmap, 0);
      ::DeleteObject(bitmap);
    }
  }
  return Default();
}

// Gives the place of the source window within the frame, as the live preview needs it. The related
// child must not be null; the caller has checked it.
CPoint CDovoMDITabProxyWnd::LivePreviewOffset(CWnd& source) const {
  CDovoMDIFrameWnd* frame = m_pRelatedChild->GetTopLevelMDIFrame();
  if (frame == nullptr) return CPoint(0, 0);
  CRect rect;
  source.GetWindowRect(rect);
  frame->ScreenToClient(rect);
  CPoint offset = rect.TopLeft();
  // Client coordinates start below the menu, so its height is added: a top of 60 under a menu 20
  // high becomes 80.
  if (frame->GetMenu() != nullptr) offset.y += ::GetSystemMetrics(SM_CYMENU);
  // Without composition the peek is of the whole window, its frame included.
  if (!CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled()) {
    offset += CDovoGlobalUtils::GetSystemBorders(frame);
    // With a ribbon bar the caption's height is left out.
    if (frame->m_Impl.m_pRibbonBar == nullptr) offset.y += ::GetSystemMetrics(SM_CYCAPTION);
  }
  return offset;
}

LRESULT CDovoMDITabProxyWnd::OnSendIconicLivePreviewBitmap(WPARAM, LPARAM) {
  // Here 1 means that no preview was given, and 0 at the end that one was.
  if (m_pRelatedChild == nullptr) return 1;
  CPoint offset(0, 0);
  HBITMAP bitmap = m_pRelatedChild->CreateLivePreviewBitmap(IsActiveChild(), offset);
  if (bitmap == nullptr) {
    CWnd* source = m_pRelatedChild->GetPreviewSourceWnd();
    if (source != nullptr && source->GetSafeHwnd() != nullptr) {
      // This replaces the child's offset, which belongs only to a bitmap the child made.
      offset = LivePreviewOffset(*source);
      CRect rect;
      source->GetWindowRect(rect);
      // The size asked for is the source's own, so the image is not scaled.
      bitmap = MakePreviewBitmap(rect.Width(), rect.Height(), FALSE);
    }
  }
  if (bitmap == nullptr) return 1;
  dovoGlobalData.DwmSetIconicLivePreviewBitmap(m_hWnd, bitmap, &offset, 0);
  ::DeleteObject(bitmap);
  // An open popup menu is closed once the preview has been handed over.
  if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu()) menu->SendMessage(WM_CLOSE);
  return 0;
}

void CDovoMDITabProxyWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  if (m_pRelatedChild != nullptr) m_pRelatedChild->OnTaskbarTabActivate(nState, pWndOther, bMinimized);
}

int CDovoMDITabProxyWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  if (m_pRelatedChild == nullptr) return 0;
  return m_pRelatedChild->OnTaskbarTabMouseActivate(pDesktopWnd, nHitTest, message);
}

// The taskbar tab's close button closes the child; this window stays until
// the child removes its tab.
void CDovoMDITabProxyWnd::OnClose() {
  if (m_pRelatedChild != nullptr) m_pRelatedChild->OnTaskbarTabClose();
}

void CDovoMDITabProxyWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  // The low four bits of a system command are used by the system, so they are masked off before
  // comparing. Closing goes to the default handling, which sends WM_CLOSE and so reaches OnClose.
  if (m_pRelatedChild == nullptr || (nID & 0xFFF0) == SC_CLOSE) {
    CWnd::OnSysCommand(nID, lParam);
    return;
  }
  // Restoring or maximizing from the tab shows this child; minimizing the
  // frame leaves the active child as it is.
  if ((nID & 0xFFF0) != SC_MINIMIZE) m_pRelatedChild->ActivateFromTaskbar();
  // The frame carries out the command in place of this window, which therefore stays off screen at
  // its own size.
  if (CDovoMDIFrameWnd* frame = m_pRelatedChild->GetTopLevelMDIFrame()) {
    frame->SendMessage(WM_SYSCOMMAND, nID, lParam);
  }
}
