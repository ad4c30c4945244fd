/*
 * Runs a row of small page buttons that switch the pages of an outlook window. m_mapTabButtons
 * ties a button's position in m_Buttons to a tab index; the check marks and the click handling
 * both look pages up through it, so it must be kept in step with the button list. ResetButtons
 * clears both and leaves a chevron, and AdjustLocations hands that chevron the buttons that do not
 * fit.
 */
#include "ui/bars/CDovoOutlookBarToolBar.h"

#include <algorithm>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoOutlookCustomizeButton.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoOutlookWnd.h"

BEGIN_MESSAGE_MAP(CDovoOutlookBarToolBar, CDovoToolBar)
ON_WM_SETCURSOR()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
END_MESSAGE_MAP()

void CDovoOutlookBarToolBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/) {
  const int active = m_pOutlookWnd != nullptr ? m_pOutlookWnd->GetActiveTab() : -1;
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; index++) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    // Old marks are cleared first, so a button with no entry in the map ends up with no check
    // state at all.
    button->m_nStyle &= ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    int tab = -1;
    if (!m_mapTabButtons.Lookup(index, tab)) continue;
    button->m_nStyle |= TBBS_CHECKBOX;
    if (tab == active) button->m_nStyle |= TBBS_CHECKED;
  }
}

void CDovoOutlookBarToolBar::AdjustLocations() {
  if (GetSafeHwnd() == nullptr) return;
  const double scale = dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0;
  CSize image = m_lockedImageSize;
  if (image.cx == 0 || image.cy == 0) image = CSize(16, 16);
  // The fallback image of 16 by 16 gives a button of 26 by 30, and 39 by 45 at a scale of 1.5.
  CSize size(image.cx + 10, image.cy + 14);
  if (scale != 1.0) {
    size = CSize(static_cast<int>(size.cx * scale + 0.5), static_cast<int>(size.cy * scale + 0.5));
  }
  CRect client;
  GetClientRect(client);
  int chevronWidth = 0;
  if (m_customizeButton != nullptr) {
    chevronWidth = std::max<int>(size.cx, CDovoGlyphImages::Size().cx + 10);
    // The list is built afresh by each layout; otherwise buttons would pile up in it.
    m_customizeButton->m_lstInvisibleButtons.RemoveAll();
  }
  // The chevron is in m_Buttons too but is no page. With a width of 200 and both chevron and
  // buttons 26 wide, (200 - 26 + 2) / 24 leaves room for 7, so 3 of 10 pages are hidden. A result
  // of zero or less hides none.
  const int pages = GetCount() - (m_customizeButton != nullptr ? 1 : 0);
  // Neighbours overlap by 2 pixels, so each button takes 2 fewer.
  int hidden = pages - (client.Width() - chevronWidth + 2) / (size.cx - 2);
  int x = client.Width() - chevronWidth + 2;
  if (m_customizeButton != nullptr) {
    m_customizeButton->m_rect = CRect(x, -1, x + chevronWidth, size.cy);
    x -= size.cx - 2;
  }
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    if (button == m_customizeButton) continue;
    if (hidden > 0) {
      hidden--;
      if (m_customizeButton != nullptr) m_customizeButton->m_lstInvisibleButtons.AddTail(button);
      // An empty rectangle contains no point, so the hidden button cannot be hit at its former
      // place.
      button->m_rect.SetRectEmpty();
      continue;
    }
    button->m_rect = CRect(x, -1, x + size.cx, size.cy);
    x -= size.cx - 2;
  }
  UpdateTooltips();
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
}

void CDovoOutlookBarToolBar::ResetButtons() {
  RemoveAllButtons();
  m_mapTabButtons.RemoveAll();
  EnableCustomizeButton(TRUE, static_cast<UINT>(-1), _T(""));
  if (m_customizeButton == nullptr) return;
  auto* chevron = new CDovoOutlookCustomizeButton;
  // The settings are copied before the standard button is deleted.
  chevron->CopyFrom(*m_customizeButton);
  // The chevron stays last, where the bar's insertions expect it.
  delete m_Buttons.RemoveTail();
  m_Buttons.AddTail(chevron);
  chevron->OnChangeParentWnd(this);
  // The member must follow the replacement, or it would still point at the deleted button.
  m_customizeButton = chevron;
}

BOOL CDovoOutlookBarToolBar::OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const {
  strText = pButton->m_strText;
  return TRUE;
}

BOOL CDovoOutlookBarToolBar::OnSendCommand(const CDovoToolbarButton* pButton) {
  int index = 0;
  POSITION position = m_Buttons.GetHeadPosition();
  while (position != nullptr && m_Buttons.GetAt(position) != pButton) {
    m_Buttons.GetNext(position);
    index++;
  }
  int tab = -1;
  // The button's position is the key into the map; the chevron has no entry there and so gives
  // FALSE.
  if (position == nullptr || m_pOutlookWnd == nullptr || !m_mapTabButtons.Lookup(index, tab)) return FALSE;
  // A refused page change still counts as handled, but the frame is not told of it.
  if (!m_pOutlookWnd->SetActiveTab(tab)) return TRUE;
  CFrameWnd* frame = m_pOutlookWnd->GetParentFrame();
  if (frame != nullptr) frame->SendMessage(DOVO_WM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(tab), 0);
  return TRUE;
}

void CDovoOutlookBarToolBar::ResetAllButtonStates(BOOL bCustomizing) {
  CDovoToolBar::ResetAllButtonStates(bCustomizing);
  EnableWindow(!bCustomizing);
}

void CDovoOutlookBarToolBar::OnLookChanged() {
  CDovoToolBar::OnLookChanged();
  // The look can change while there is no page window to lay out.
  if (m_pOutlookWnd == nullptr || m_pOutlookWnd->GetSafeHwnd() == nullptr) return;
  m_pOutlookWnd->RecalcLayout();
  m_pOutlookWnd->UpdateToolbar();
}

BOOL CDovoOutlookBarToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint point;
  ::GetCursorPos(&point);
  // HitTest is given client coordinates, while the cursor position comes in screen ones.
  ScreenToClient(&point);
  if (HitTest(point) >= 0) {
    ::SetCursor(dovoGlobalData.GetHandCursor());
    return TRUE;
  }
  return CDovoToolBar::OnSetCursor(pWnd, nHitTest, message);
}

// Leaving the proposed rectangle unchanged makes the whole window client area, so there is no
// border for OnNcPaint to draw.
void CDovoOutlookBarToolBar::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* /*lpncsp*/) {}

void CDovoOutlookBarToolBar::OnNcPaint() {}
