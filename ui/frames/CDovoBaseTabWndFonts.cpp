#include "ui/frames/CDovoBaseTabWnd.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// Room above and below the tallest of the label and the image.
constexpr int kTabPadding = 7;

}  // namespace

void CDovoBaseTabWnd::CalcTabsHeight() {
  int margin = 0;
  const int textHeight = GetTabTextHeight(margin);
  const int imageHeight = m_sizeImage.cy > 0 ? m_sizeImage.cy + kTabPadding : 0;
  m_nTabsHeight = std::max(imageHeight, textHeight + kTabPadding - margin);
}

int CDovoBaseTabWnd::GetTabTextHeight(int& margin) {
  // A font deleted behind the window's back is not measured.
  if (m_hFontCustom != nullptr && ::GetObjectType(m_hFontCustom) != OBJ_FONT) m_hFontCustom = nullptr;
  if (m_hFontCustom != nullptr) {
    CClientDC dc(this);
    const HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), m_hFontCustom);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    ::SelectObject(dc.GetSafeHdc(), oldFont);
    margin = metrics.tmHeight >= 15 ? 5 : 2;
    return metrics.tmHeight + margin;
  }
  if (m_bLargeFont) {
    margin = dovoGlobalData.m_largeTextHeight / 5;
    return dovoGlobalData.m_largeTextHeight;
  }
  margin = dovoGlobalData.m_textMargin;
  return dovoGlobalData.m_textHeight;
}

CFont* CDovoBaseTabWnd::GetTabFont() {
  if (m_hFontCustom != nullptr) return CFont::FromHandle(m_hFontCustom);
  return IsStyle8() ? &dovoGlobalData.m_fontVertDown : &dovoGlobalData.m_fontMain;
}

LRESULT CDovoBaseTabWnd::OnSetFont(WPARAM wParam, LPARAM lParam) {
  // The window's own font field stays in step for the strips that read it.
  CDovoWnd::OnSetFont(wParam, 0);
  m_hFontCustom = reinterpret_cast<HFONT>(wParam);
  if (LOWORD(lParam) != 0) {
    CalcTabsHeight();
    RecalcLayout();
    RedrawAtOnce();
  }
  OnFontChanged();
  return 0;
}

LRESULT CDovoBaseTabWnd::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hFontCustom); }

void CDovoBaseTabWnd::SetLargeTabFont(BOOL bLarge) {
  m_bLargeFont = bLarge;
  if (GetSafeHwnd() == nullptr) return;
  CalcTabsHeight();
  RecalcLayout();
  RedrawAtOnce();
}
