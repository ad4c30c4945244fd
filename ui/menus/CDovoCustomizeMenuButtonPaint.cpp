/*
 * Measures and draws the options menu's items, leaving the rows item to the base class.
 * OnCalculateSize settles the text and sizes the row; OnDraw lights the row, draws the tick box at
 * its left and then the ordinary menu row beside it. m_nStyle carries the item's state through
 * these steps and changes between them, so their order matters.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// Room for the text beyond the tick and image columns.
constexpr int kTextSlack = 50;

BOOL IsSystemCommand(UINT id) { return id >= 0xF000 && id <= 0xF1EF; }

void CutAtTab(CString& text) {
  const int tab = text.Find(L'\t');
  if (tab >= 0) text.Truncate(tab);
}

}  // namespace

void CDovoCustomizeMenuButton::PrepareText() {
  if (!m_strText.IsEmpty()) {
    // The text may already carry a shortcut from an earlier measuring. Cutting "Open\tCtrl+O" back
    // to "Open" keeps shortcuts from piling up.
    CutAtTab(m_strText);
  } else {
    CString full;
    const int newline = full.LoadString(m_nID) ? full.Find(L'\n') : -1;
    // Only the part after the first newline is used: "Opens a file\nOpen" gives "Open". Without a
    // newline the text stays empty.
    if (newline >= 0) m_strText = full.Mid(newline + 1);
  }
  if (CDovoKeyboardManager::GetInstance() == nullptr || dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent) == nullptr ||
      IsSystemCommand(m_nID)) {
    return;
  }
  CutAtTab(m_strText);
  CString shortcut;
  if (GetKeyboardShortcutText(shortcut)) m_strText += L'\t' + shortcut;
}

CSize CDovoCustomizeMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  if (m_bRowsItem) return CDovoToolbarMenuButton::OnCalculateSize(pDC, sizeDefault, bHorz);
  // Comes first because the width below counts the characters of the finished text, shortcut
  // included.
  PrepareText();
  const int margin = CDovoVisualManager::GetInstance()->GetMenuImageMargin();
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  // An estimate from the average character width: 4 characters of 6 pixels, images 16 wide and a
  // margin of 2 give 24 + 32 + 6 + 50 = 112.
  const int width = m_strText.GetLength() * metrics.tmAveCharWidth + 2 * CDovoToolBar::GetMenuImageSize().cx +
                    3 * margin + kTextSlack;
  int height = CDovoToolbarMenuButton::OnCalculateSize(pDC, sizeDefault, bHorz).cy + 2;
  if (dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent) == nullptr) height += margin;
  return CSize(width, height);
}

void CDovoCustomizeMenuButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                      BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                      BOOL bGrayDisabledButtons) {
  if (m_bRowsItem) {
    CDovoToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const int margin = look->GetMenuImageMargin();
  const int imageWidth = CDovoToolBar::GetMenuImageSize().cx;
  CRect row = rect;
  row.bottom--;

  if (m_bEnabled) {
    // The style is set before the highlight is drawn, since the look is handed the item itself and
    // can read it there.
    m_nStyle = m_bChecked && bHighlight ? TBBS_CHECKED : 0;
  } else {
    m_nStyle = TBBS_DISABLED;
    bGrayDisabledButtons = TRUE;
    bHighlight = FALSE;
  }
  if (IsResetItem()) {
    m_bImage = FALSE;
    m_iImage = -1;
  }
  if (bHighlight) {
    // With a margin of 2 and images 16 wide, the narrowed highlight starts 2 + 42 = 44 pixels into
    // the row.
    CRect highlight(row.left + 2, row.top, row.right - 1, row.bottom);
    // The tick column stays unlit unless the look lights whole rows.
    if (!look->IsHighlightWholeMenuItem() && !IsResetItem()) highlight.left += 5 * margin + 2 * imageWidth;
    COLORREF textColour = static_cast<COLORREF>(-1);
    look->OnHighlightMenuItem(pDC, this, highlight, textColour);
  }
  CRect checkBox(row.left + margin + 1, row.top, 0, row.bottom - 1);
  // With the same sizes the box runs from 3 to 23 pixels into the row, and the menu row starts
  // where it ends.
  checkBox.right = checkBox.left + imageWidth + margin + 2;
  DrawCheckBox(pDC, checkBox, bHighlight);

  // The checked style was for the highlight and the tick box; it is dropped so that the rest of
  // the row is not drawn as checked too.
  if (bHighlight && m_bEnabled && !IsResetItem()) m_nStyle = 0;
  CRect item = row;
  item.left = checkBox.right;
  DrawMenuItem(pDC, item, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons, TRUE);
}

void CDovoCustomizeMenuButton::DrawCheckBox(CDC* pDC, const CRect& rect, BOOL bHighlight) {
  if (!m_bChecked) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect box = rect;
  box.top++;
  box.right--;
  box.bottom--;
  if (!look->IsOwnerDrawMenuCheck()) {
    // The bits added below serve the box's frame only. The old style has to come back because
    // OnDraw goes on to draw the menu row, and for a greyed item it does not set the style again.
    const UINT style = m_nStyle;
    m_nStyle |= TBBS_CHECKED;
    DrawButtonState(pDC, box, bHighlight, TRUE);
    if (bHighlight && look->m_bMarkHighlightedMenuCheck) m_nStyle |= TBBS_MARKED;
    look->OnDrawMenuImageRectBorder(pDC, this, box, CDovoVisualManager::ButtonsIsPressed);
    m_nStyle = style;
  }
  look->OnDrawMenuCheck(pDC, this, box, bHighlight, FALSE);
}
