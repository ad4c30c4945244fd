#include "ui/ribbon/CDovoRibbonStatusBar.h"

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// Room above and below the text of the panes.
constexpr int kTextMargins = 8;

}  // namespace

CSize CDovoRibbonStatusBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  int height = kTextMargins;
  if (GetSafeHwnd() != nullptr) {
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(oldFont);
    height += metrics.tmHeight;
  }
  if (m_bBottomFrame) height += ::GetSystemMetrics(SM_CYSIZEFRAME);
  return CSize(32767, height);
}
