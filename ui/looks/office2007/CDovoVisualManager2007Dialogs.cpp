/*
 * Paints dialog and property sheet surfaces: backgrounds, size grip, header band and the thin
 * strip at a dialog's top. DialogImplOf is how the caption code recognises a dialog window.
 */
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// Returns a pointer into the window object itself, so it is valid only as long as the window. Null
// means neither kind of window, or a null argument.
CDovoDlgImpl* CDovoVisualManager2007::DialogImplOf(CWnd* pWnd) {
  if (auto* dialog = dynamic_cast<CDovoDialog*>(pWnd)) return &dialog->m_Impl;
  if (auto* sheet = dynamic_cast<CDovoPropertySheet*>(pWnd)) return &sheet->m_Impl;
  return nullptr;
}

void CDovoVisualManager2007::DrawNcDialogStripFrame(CDC* pDC, const CRect& rect, UINT frame) {
  // A reference to the shared skin's own parameters, hence the copies below.
  CDovoControlRendererParams& params = m_ctrlMainBorderAppCaption.GetParams();
  const CRect corners = params.m_rectCorners;
  const CRect sides = params.m_rectSides;
  // Narrows the skin to one pixel at the left, top and right for this call. The old values must go
  // back afterwards, since full captions are drawn with the same skin.
  params.m_rectCorners = params.m_rectSides = CRect(1, 1, 1, 0);
  m_ctrlMainBorderAppCaption.DrawFrame(pDC, rect, frame);
  params.m_rectCorners = corners;
  params.m_rectSides = sides;
}

CBrush& CDovoVisualManager2007::GetPropertySheetListBrush(CDovoPropertySheet* pSheet, COLORREF* pclrLine) {
  return CanDrawImage() ? CDovoVisualManager::GetPropertySheetListBrush(pSheet, pclrLine)
                        : CDovoVisualManagerXP::GetPropertySheetListBrush(pSheet, pclrLine);
}

BOOL CDovoVisualManager2007::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) {
  if (!CanDrawImage() || m_brDlgBackground.GetSafeHandle() == nullptr) {
    return CDovoVisualManager2003::OnFillDialog(pDC, pDlg, rect);
  }
  pDC->FillRect(rect, &GetDlgBackBrush(pDlg));
  return TRUE;
}

void CDovoVisualManager2007::OnDrawDialogSizeGrip(CDC* pDC, CWnd* pDlg, CRect rect) {
  const auto* dialog = dynamic_cast<CDovoDialog*>(pDlg);
  if (CanDrawImage() && dialog != nullptr && dialog->IsVisualManagerStyle()) {
    // A virtual call, so a derived look can change the grip; the other branch names the 2003
    // version outright.
    OnDrawStatusBarSizeBox(pDC, nullptr, rect);
  } else {
    CDovoVisualManager2003::OnDrawStatusBarSizeBox(pDC, nullptr, rect);
  }
}

void CDovoVisualManager2007::OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* pPropSheet, CRect rect,
                                                       BOOL& bDrawLine) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillPropSheetHeaderArea(pDC, pPropSheet, rect, bDrawLine);
    return;
  }
  // Only the blue style has caption colours that suit the band.
  COLORREF outer = m_clrAppCaptionActiveStart, inner = m_clrAppCaptionActiveFinish;
  // With style images on, bDrawLine is left as the caller set it, whichever colours are chosen.
  if (m_nCurrentStyle != kBlue) {
    outer = dovoGlobalData.m_colorBarHighlight;
    inner = dovoGlobalData.m_colorBarLight;
  }
  CDovoDrawManager(*pDC).Fill4ColorsGradient(rect, outer, inner, inner, outer, TRUE, 50);
}
