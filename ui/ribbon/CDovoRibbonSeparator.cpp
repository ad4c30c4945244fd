/*
 * Draws a separator in a ribbon panel, a popup menu or the quick access toolbar, and lists it
 * among the commands when customizing. OnDraw picks the toolbar's mark or a plain line; the visual
 * manager paints both. The line's direction comes from m_bIsHorizontal, which is set when the
 * separator joins a button's menu and is carried along by CopyFrom.
 */
#include "ui/ribbon/CDovoRibbonSeparator.h"

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CDovoRibbonSeparator, CDovoBaseRibbonElement)

namespace {

// The library's label of a separator in the customization's list.
constexpr UINT kSeparatorLabel = 17095;

}  // namespace

CSize CDovoRibbonSeparator::GetRegularSize(CDC* /*pDC*/) { return CSize(4, 4); }

void CDovoRibbonSeparator::OnAddToParentButton(CDovoBaseRibbonElement* /*pButton*/) { m_bIsHorizontal = TRUE; }

void CDovoRibbonSeparator::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  if (const auto* separator = dynamic_cast<const CDovoRibbonSeparator*>(&src)) {
    m_bIsHorizontal = separator->m_bIsHorizontal;
  }
}

void CDovoRibbonSeparator::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  if (m_bQuickAccessMode) {
    DrawOnQuickAccessToolbar(pDC);
  } else {
    DrawLine(pDC);
  }
}

void CDovoRibbonSeparator::DrawOnQuickAccessToolbar(CDC* pDC) const {
  // The mark is 2 pixels wide about the centre: a rectangle from 10 to 14 has its middle at 12 and
  // gives 11 to 13.
  const int middle = m_rect.CenterPoint().x;
  CRect line(middle - 1, m_rect.top, middle + 1, m_rect.bottom);
  line.DeflateRect(0, 3);
  CDovoVisualManager::GetInstance()->OnDrawRibbonQATSeparator(pDC, const_cast<CDovoRibbonSeparator*>(this), line);
}

void CDovoRibbonSeparator::DrawLine(CDC* pDC) {
  const CPoint middle = m_rect.CenterPoint();
  // One pixel thick either way; an upright line also stays 5 pixels clear of the top and bottom.
  CRect line = m_bIsHorizontal ? CRect(m_rect.left, middle.y, m_rect.right, middle.y + 1)
                               : CRect(middle.x, m_rect.top + 5, middle.x + 1, m_rect.bottom - 5);
  // The popup comes first, as a separator shown there is drawn on it and not on the ribbon bar.
  // With neither, nothing is drawn.
  CDovoBaseControlBar* bar = m_pParentMenu;
  if (bar == nullptr) bar = GetTopLevelRibbonBar();
  if (bar == nullptr) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (!m_bIsMenuMode || m_pParentMenu == nullptr) {
    look->OnDrawSeparator(pDC, bar, line, !m_bIsHorizontal);
    return;
  }
  // A menu's separator starts past the image column; the popup's own indent would add to it.
  line.left += 2 + 2 * look->GetMenuImageMargin();
  // With an image margin of 3 the line now starts 2 + 2 * 3 = 8 pixels further right. The indent
  // belongs to the popup, so it is kept here and put back after the call.
  const int indent = m_pParentMenu->m_nSeparatorOffsetLeft;
  m_pParentMenu->m_nSeparatorOffsetLeft = 0;
  look->OnDrawSeparator(pDC, bar, line, !m_bIsHorizontal);
  m_pParentMenu->m_nSeparatorOffsetLeft = indent;
}

int CDovoRibbonSeparator::AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL /*bDeep*/) {
  // -1 tells the caller that no row was added.
  if (pWndListBox == nullptr || pWndListBox->GetSafeHwnd() == nullptr) return -1;
  CString label;
  if (CDovoRibbonBar* bar = pWndListBox->GetRibbonBar()) label = bar->GetSeparatorLabel();
  // The ribbon bar's own label wins over the library's; if neither gives text, the row holds just
  // the leading space.
  if (label.IsEmpty() && !label.LoadString(kSeparatorLabel)) label.Empty();
  const int index = pWndListBox->AddString(_T(" ") + label);
  // AddString returns a negative number on failure. The row keeps a plain pointer, so the
  // separator must outlive it.
  if (index >= 0) pWndListBox->SetItemData(index, reinterpret_cast<DWORD_PTR>(this));
  return index;
}

void CDovoRibbonSeparator::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                        BOOL /*bHighlighted*/) {
  const BOOL wasDisabled = m_bIsDisabled;
  // Cleared while the row is drawn, so that a disabled separator is listed like an enabled one,
  // then restored.
  m_bIsDisabled = FALSE;
  DrawListRowText(pDC, strText, nTextOffset, rect);
  m_bIsDisabled = wasDisabled;
}
