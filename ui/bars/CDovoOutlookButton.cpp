#include "ui/bars/CDovoOutlookButton.h"

#include <algorithm>

#include "ui/bars/CDovoOutlookBarPane.h"

IMPLEMENT_SERIAL(CDovoOutlookButton, CDovoToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

// Below the image and beside it in a horizontal pane.
constexpr int kLabelGap = 10;
// The widest a label beside the image is tried at.
constexpr int kMaxLabelWidth = 4096;

}  // namespace

BOOL CDovoOutlookButton::CanBeDroppedOn(const CDovoToolBar* bar) const {
  return dynamic_cast<const CDovoOutlookBarPane*>(bar) != nullptr;
}

void CDovoOutlookButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  m_pWndParentBar = dynamic_cast<CDovoOutlookBarPane*>(parent);
}

BOOL CDovoOutlookButton::PaneBlendsHighlight() const {
  return m_pWndParentBar != nullptr && m_pWndParentBar->IsDrawShadedHighlight();
}

BOOL CDovoOutlookButton::PaneHasBackgroundImage() const {
  return m_pWndParentBar != nullptr && m_pWndParentBar->HasBackgroundImage();
}

CSize CDovoOutlookButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  return bHorz ? CalculateHorizontalSize(pDC, sizeDefault) : CalculateVerticalSize(pDC, sizeDefault);
}

// The label wraps under the image within the default width; a word wider
// than that widens the measured text.
CSize CDovoOutlookButton::CalculateVerticalSize(CDC* pDC, const CSize& sizeDefault) {
  const int blanks = pDC->GetTextExtent(_T("   ")).cx;
  CRect text(0, 0, sizeDefault.cx - blanks, 1);
  int textHeight = 0;
  if (m_bTextBelow) textHeight = pDC->DrawText(m_strText, text, DT_CALCRECT | DT_WORDBREAK);
  m_bIsCenterText = text.Width() <= sizeDefault.cx;
  const int width = std::max<int>(std::min<int>(sizeDefault.cx, text.Width()), m_sizeImage.cx + 4);
  return CSize(width, sizeDefault.cy + textHeight + kLabelGap);
}

// The label beside the image grows one pixel at a time until it needs no
// more lines than one or fits the default height.
CSize CDovoOutlookButton::CalculateHorizontalSize(CDC* pDC, const CSize& sizeDefault) {
  CRect text(0, 0, 0, sizeDefault.cy);
  if (m_bTextBelow && !m_strText.IsEmpty()) {
    const int lineHeight = pDC->GetTextExtent(m_strText).cy;
    for (int width = 1; width <= kMaxLabelWidth; width++) {
      text = CRect(0, 0, width, sizeDefault.cy);
      const int textHeight = pDC->DrawText(m_strText, text, DT_CALCRECT | DT_WORDBREAK);
      if (textHeight >= lineHeight || text.Height() <= sizeDefault.cy) break;
    }
  }
  m_bIsCenterText = TRUE;
  const int height = std::max<int>(std::min<int>(sizeDefault.cy, text.Height()), m_sizeImage.cy);
  return CSize(sizeDefault.cx + kLabelGap + text.Width(), height);
}
