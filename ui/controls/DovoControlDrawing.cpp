#include "ui/controls/DovoControlDrawing.h"

HGDIOBJ DovoSelectControlFont(CDC* pDC, HFONT& hFont) {
  if (hFont != nullptr && ::GetObjectType(hFont) != OBJ_FONT) hFont = nullptr;
  HGDIOBJ font = hFont != nullptr ? static_cast<HGDIOBJ>(hFont) : ::GetStockObject(DEFAULT_GUI_FONT);
  return ::SelectObject(pDC->GetSafeHdc(), font);
}

void DovoRedrawInParent(CWnd* pWnd, UINT flags) {
  CWnd* parent = pWnd->GetParent();
  if (parent == nullptr) return;
  CRect rect;
  pWnd->GetWindowRect(rect);
  parent->ScreenToClient(rect);
  parent->RedrawWindow(rect, nullptr, flags);
}
