/*
 * Colours the platform tree view from the current look while m_bVisualManagerStyle is set.
 * UpdateColors sends the control its overall colours when the window is attached or created, when
 * the mode is switched and when the look changes. Item colours are chosen during custom draw,
 * because they depend on selection, focus and the enabled state. The border is drawn over the
 * control's own frame, both on screen and when printing.
 */
#include "ui/controls/CDovoTreeCtrl.h"

#include "ui/controls/DovoControlDrawing.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CDovoTreeCtrl, CTreeCtrl)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

const COLORREF kDefaultColor = static_cast<COLORREF>(-1);

}  // namespace

void CDovoTreeCtrl::UpdateColors() {
  // The style flag may be set before the window exists; the colours are then sent when the window
  // is set up.
  if (GetSafeHwnd() == nullptr) return;
  COLORREF fill = kDefaultColor;
  COLORREF text = kDefaultColor;
  // The line colour has its own marker for the default, CLR_DEFAULT, where background and text use
  // -1.
  COLORREF line = CLR_DEFAULT;
  if (m_bVisualManagerStyle) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    fill = look->GetTreeControlFillColor(this, FALSE, FALSE, FALSE);
    text = look->GetTreeControlTextColor(this, FALSE, FALSE, FALSE);
    line = look->GetTreeControlLineColor(this, FALSE, FALSE, FALSE);
  }
  SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(fill));
  SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
  SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(line));
  // RDW_FRAME makes the non-client area repaint too, so the border follows the change at once.
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoTreeCtrl::PreSubclassWindow() {
  CTreeCtrl::PreSubclassWindow();
  // This serves a tree attached to an existing window. For a window being created it runs ahead of
  // WM_CREATE, so OnCreate sends the colours again once the control is set up.
  if (m_bVisualManagerStyle) UpdateColors();
}

int CDovoTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  if (m_bVisualManagerStyle) UpdateColors();
  return 0;
}

// Only the oldest systems leave the tree's background colour unpainted.
BOOL CDovoTreeCtrl::OnEraseBkgnd(CDC* pDC) {
  if (m_bVisualManagerStyle && (dovoGlobalData.m_isWin9x || dovoGlobalData.m_isNT4)) {
    const COLORREF fill = CDovoVisualManager::GetInstance()->GetTreeControlFillColor(this, FALSE, FALSE, FALSE);
    if (fill != kDefaultColor) {
      CRect client;
      GetClientRect(client);
      pDC->FillSolidRect(client, fill);
      return TRUE;
    }
  }
  return CTreeCtrl::OnEraseBkgnd(pDC);
}

void CDovoTreeCtrl::OnNcPaint() {
  // The control paints its frame first; in the other order it would cover the look's border.
  Default();
  if (m_bVisualManagerStyle) DovoDrawLookBorder(this);
}

LRESULT CDovoTreeCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default();
  if (m_bVisualManagerStyle) DovoPrintLookBorder(this, wParam, lParam);
  return result;
}

void CDovoTreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = CDRF_DODEFAULT;
  if (!m_bVisualManagerStyle) return;
  auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
  // Without asking for item notifications at this stage, the control would send no
  // CDDS_ITEMPREPAINT and ColorItem would not run.
  if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
    *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
  } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    ColorItem(draw);
  }
}

void CDovoTreeCtrl::ColorItem(NMTVCUSTOMDRAW* pDraw) {
  const BOOL disabled = !IsWindowEnabled();
  BOOL selected = FALSE;
  BOOL focused = FALSE;
  // A disabled tree skips the item's state, so its items all get the same disabled colours.
  if (!disabled) {
    TVITEM item = {};
    item.mask = TVIF_STATE;
    item.hItem = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
    item.stateMask = TVIS_SELECTED | TVIS_DROPHILITED;
    GetItem(&item);
    if ((item.state & (TVIS_SELECTED | TVIS_DROPHILITED)) != 0) {
      // A drop target counts as selected and focused wherever the focus is. A selected item in a
      // tree without the focus counts as selected if the tree has TVS_SHOWSELALWAYS, and as a
      // plain item otherwise.
      if (::GetFocus() == m_hWnd || (item.state & TVIS_DROPHILITED) != 0) {
        selected = focused = TRUE;
      } else {
        selected = (GetStyle() & TVS_SHOWSELALWAYS) != 0;
      }
    }
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF fill = look->GetTreeControlFillColor(this, selected, focused, disabled);
  const COLORREF text = look->GetTreeControlTextColor(this, selected, focused, disabled);
  // A look that answers -1 leaves the colour the control had already put into the structure.
  if (fill != kDefaultColor) pDraw->clrTextBk = fill;
  if (text != kDefaultColor) pDraw->clrText = text;
}

LRESULT CDovoTreeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  // This works both ways: with the flag off, UpdateColors sends the default markers and the
  // control returns to its own colours.
  UpdateColors();
  return 0;
}

LRESULT CDovoTreeCtrl::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  UpdateColors();
  return 0;
}
