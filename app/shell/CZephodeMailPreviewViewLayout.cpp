#include "app/shell/CZephodeMailPreviewView.h"

#include <algorithm>

namespace {

// Items other than mail keep the left half of the pane beside the browser.
bool TakesLeftHalf(int nItemType) {
  switch (nItemType) {
    case 6:   // journal
    case 7:   // task
    case 8:   // calendar
    case 9:   // contact
    case 11:  // contact
      return true;
    default:
      return false;
  }
}

// A pane too small for the margins collapses instead of turning inside out.
void Place(CWnd& wnd, int x, int y, int cx, int cy) {
  if (wnd.GetSafeHwnd() != nullptr) wnd.MoveWindow(x, y, std::max(cx, 0), std::max(cy, 0));
}

}  // namespace

void CZephodeMailPreviewView::LayOut(BOOL bAttachments) {
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const int m = m_nMargin;
  if (m_bStatusLayout) {
    Place(m_dlgPreview, 2 * m, 2 * m, w - 4 * m, h - 4 * m);
    Place(m_attachmentList, 0, 0, 0, 0);
    Place(m_sideText, 0, 0, 0, 0);
    return;
  }
  const int f = TakesLeftHalf(m_nItemType) ? m + w / 2 : 2 * m;
  if (bAttachments) {
    m_bAttachments = 1;
    const int top = 3 * m + 110;
    Place(m_dlgPreview, f, top, w - 2 * m - f, h - 2 * m - top);
    Place(m_attachmentList, 2 * m + 100, 75, w - 4 * m - 100, 35);
    Place(m_sideText, 2 * m, top, f - 2 * m, h - 2 * m - top);
  } else {
    m_bAttachments = 0;
    const int top = 5 * m + 95;
    Place(m_dlgPreview, f, top, w - 2 * m - f, h - 2 * m - top);
    Place(m_attachmentList, 0, 0, 0, 0);
    const int sideTop = 5 * m + 75;
    Place(m_sideText, 2 * m, sideTop, f - 2 * m, h - 2 * m - sideTop);
  }
}
