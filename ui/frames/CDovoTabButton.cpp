/*
 * Paints a tab strip button through the current look, passing it the tab window that is the
 * button's parent, or null when the parent is something else.
 */
#include "ui/frames/CDovoTabButton.h"

#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoTabButton, CDovoButton)

void CDovoTabButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
  // A button parked elsewhere still paints; only the glyph colour needs the strip.
  CDovoTabWnd* tabWnd = dynamic_cast<CDovoTabWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  CDovoVisualManager::GetInstance()->OnEraseTabsButton(pDC, rectClient, this, tabWnd);
  // A button outside a tab window keeps the glyph state it last had.
  if (tabWnd != nullptr) m_StdImageState = tabWnd->GetButtonGlyphState(this);
}

void CDovoTabButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
  // The permanent map yields null for a window without a lasting object, and no temporary wrapper
  // is made.
  CDovoTabWnd* tabWnd = dynamic_cast<CDovoTabWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  CDovoVisualManager::GetInstance()->OnDrawTabsButtonBorder(pDC, rectClient, this, uiState, tabWnd);
}
