/*
 * Paints the planner's time bar, captions, working hours and headers, and works out appointment
 * colours. CLR_DEFAULT runs through the code as "not chosen": ControlBackground returns it when
 * there is no view, no control or no colour set, and the callers then substitute
 * m_clrPlannerDefault or a system colour. The view's dynamic type decides some cases, as month
 * captions and day appointments follow rules of their own. The working-hours brush is created on
 * first use and kept in the manager. Colours and pens changed in the DC are put back before a
 * handler returns.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"

namespace {

COLORREF ControlBackground(CDovoPlannerView* pView) {
  if (pView == nullptr || pView->ctrl == nullptr) return CLR_DEFAULT;
  return pView->ctrl->backgroundColor;
}

BOOL IsDitheredFill(CDovoPlannerView* pView) {
  // A view without a control counts as mode 0 and is therefore dithered.
  const int mode = pView != nullptr && pView->ctrl != nullptr ? pView->ctrl->timeSlotFillMode : 0;
  return mode == 0 || mode == 1;
}

void DrawBottomLine(CDC* pDC, const CRect& rect, COLORREF clr) {
  CPen pen(PS_SOLID, 1, clr);
  CPen* oldPen = pDC->SelectObject(&pen);
  // The line lies on y = rect.bottom, the row just below what FillRect covers for the same rect.
  pDC->MoveTo(rect.left, rect.bottom);
  pDC->LineTo(rect.right, rect.bottom);
  pDC->SelectObject(oldPen);
}

CRect CaptionHighlightBox(CDC* pDC, const CRect& rect, const CString& strText, int nAlign) {
  CSize extent(0, 0);
  ::GetTextExtentPoint32W(pDC->m_hAttribDC, strText, strText.GetLength(), &extent);
  CRect box = rect;
  box.DeflateRect(1, 1);
  // The four extra pixels leave a margin around the text, and the box never grows past the
  // caption. Text 30 wide in a caption from 0 to 100 gives width 34: x = 1 to 35 for left, 33 to
  // 67 for centre and 65 to 99 for right.
  const int width = std::min(static_cast<int>(extent.cx) + 4, box.Width());
  // The comparisons are exact, so nAlign must hold the bare alignment value. With other flags
  // mixed in, the box keeps the full caption width.
  if (nAlign == DT_LEFT) {
    box.right = box.left + width;
  } else if (nAlign == DT_CENTER) {
    box.left = (box.left + box.right) / 2 - width / 2;
    box.right = box.left + width;
  } else if (nAlign == DT_RIGHT) {
    box.left = box.right - width;
  }
  return box;
}

}  // namespace

void CDovoVisualManager::OnFillPlannerTimeBar(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  CBrush brush(dovoGlobalData.m_colorBarLight);
  pDC->FillRect(rect, &brush);
}

COLORREF CDovoVisualManager::OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                                  BOOL bIsSelected, BOOL bNoBorder, BOOL /*bHorz*/) {
  const CDovoGlobalData& data = dovoGlobalData;
  COLORREF result = data.m_colorBtnText;
  const BOOL month = dynamic_cast<CDovoPlannerViewMonth*>(pView) != nullptr;
  // An ordinary month caption is left unpainted, and only the text colour is returned.
  if (month && !bIsToday && !bIsSelected) return result;
  rect.DeflateRect(1, 1);
  // Today is tested before the selection, so a selected today keeps the dithered face and the
  // button text colour.
  if (bIsToday) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
    CDovoToolBarImages::FillDitheredRect(pDC, rect);
  } else if (bIsSelected) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
    result = data.m_colorSelectionText;
  } else {
    pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  }
  // The rect was shrunk by one, so the line at its bottom falls on the last row of the original
  // rect. Today gets the line even with bNoBorder.
  if (bIsToday || !bNoBorder) DrawBottomLine(pDC, rect, bIsToday ? data.m_colorBarShadow : data.m_colorShadow);
  return result;
}

void CDovoVisualManager::OnDrawPlannerCaptionText(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect,
                                                  const CString& strText, COLORREF clrText, int nAlign,
                                                  BOOL bHighlight) {
  if (bHighlight) {
    // The box is measured on the full rect, before the text margin is taken off, and with the font
    // now selected in the DC.
    pDC->FillRect(CaptionHighlightBox(pDC, rect, strText, nAlign), &dovoGlobalData.m_brushSelection);
    clrText = dovoGlobalData.m_colorSelectionText;
  }
  rect.DeflateRect(2, 0);
  const COLORREF oldText = pDC->SetTextColor(clrText);
  pDC->DrawText(strText, rect, static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE);
  pDC->SetTextColor(oldText);
}

void CDovoVisualManager::OnFillPlannerWorkingHours(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bWorkingHours) {
  // Created once and reused for any colour: the pattern is monochrome, so the colours come from
  // the DC at each fill. The bitmap is needed only while the brush is being made.
  if (m_brPlannerWork.GetSafeHandle() == nullptr) {
    static const WORD kCheckerRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap checker;
    checker.CreateBitmap(8, 8, 1, 1, kCheckerRows);
    m_brPlannerWork.CreatePatternBrush(&checker);
  }
  // High contrast ignores the view's own colour. isDefault records that no colour was chosen
  // before the fallback overwrites the marker, because the solid fills below still depend on it.
  COLORREF colour = dovoGlobalData.IsHighContrast() ? CLR_DEFAULT : ControlBackground(pView);
  const BOOL isDefault = colour == CLR_DEFAULT;
  if (isDefault) colour = m_clrPlannerDefault;
  if (IsDitheredFill(pView)) {
    // In a monochrome pattern brush the 0 bits take the text colour and the 1 bits the background
    // colour. Working hours thus mix the colour with white, other hours with grey.
    const COLORREF oldText = pDC->SetTextColor(colour);
    const COLORREF oldBack = pDC->SetBkColor(bWorkingHours ? RGB(255, 255, 255) : RGB(128, 128, 128));
    pDC->FillRect(rect, &m_brPlannerWork);
    pDC->SetTextColor(oldText);
    // Only working hours with an explicit colour reach the last branch; without dithering, other
    // hours take the face brush whatever the view's colour is.
    pDC->SetBkColor(oldBack);
  } else if (isDefault || !bWorkingHours) {
    pDC->FillRect(rect, bWorkingHours ? &dovoGlobalData.m_brushWindow : &dovoGlobalData.m_brushFace);
  } else {
    CBrush brush(colour);
    pDC->FillRect(rect, &brush);
  }
}

void CDovoVisualManager::PreparePlannerAppointmentColors(CDovoPlannerView* pView, BOOL bSelected, BOOL bSimple,
                                                         DWORD dwDrawFlags, COLORREF& clrBack1, COLORREF& clrBack2,
                                                         COLORREF& clrFrame1, COLORREF& clrFrame2, COLORREF& clrText) {
  const CDovoGlobalData& data = dovoGlobalData;
  // Bit 0x1 asks for coloured appointments, which also need more than 256 colours and no high
  // contrast. Bit 0x4 keeps a selected appointment from being coloured as selected.
  const BOOL colour = (dwDrawFlags & 0x1) != 0 && data.m_bitsPerPixel > 8 && !dovoGlobalData.IsHighContrast();
  const BOOL marked = bSelected && (dwDrawFlags & 0x4) == 0;
  const BOOL day = dynamic_cast<CDovoPlannerViewDay*>(pView) != nullptr;
  // Outside the day view a marked appointment takes the selection colours. In the day view it
  // takes the face colours, and a simple one there keeps the colours passed in.
  if (marked && !day) {
    clrBack1 = data.m_colorSelection;
    clrText = data.m_colorSelectionText;
  } else if (marked && !bSimple) {
    clrBack1 = data.m_colorFace;
    clrText = data.m_colorBtnText;
  }
  BOOL isDefault = FALSE;
  // clrBack1 and clrText carry values in as well as out: only CLR_DEFAULT is replaced, so a
  // caller's own colour survives unless the marking above overwrote it.
  if (clrBack1 == CLR_DEFAULT) {
    if (colour) {
      clrBack1 = ControlBackground(pView);
      isDefault = clrBack1 == CLR_DEFAULT;
      if (isDefault) clrBack1 = m_clrPlannerDefault;
    } else if (day || !bSimple) {
      clrBack1 = data.m_colorWindow;
    }
  }
  clrBack2 = clrBack1;
  if (clrText == CLR_DEFAULT) clrText = data.m_colorWindowText;
  clrFrame1 = clrFrame2 = data.m_colorWindowFrame;
  // A simple appointment outside the day view can still have CLR_DEFAULT here. That is a marker
  // and not a colour, so it must not reach the mixing below.
  if (!colour || clrBack1 == CLR_DEFAULT) return;
  if (!marked) {
    clrBack2 = isDefault ? RGB(255, 255, 255) : CDovoDrawManager::MixColorsPercent(clrBack1, RGB(255, 255, 255), 25);
  }
  clrFrame1 = CDovoDrawManager::MixColorsPercent(clrBack1, RGB(0, 0, 0), 75);
  // This tests bSelected, not marked, so a selected appointment keeps the window frame colour in
  // clrFrame2 even when bit 0x4 is set.
  if (!bSelected) clrFrame2 = clrFrame1;
}

COLORREF CDovoVisualManager::OnFillPlannerUpperArea(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect,
                                                    COLORREF& clrLine) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  clrLine = dovoGlobalData.m_colorShadow;
  return dovoGlobalData.m_colorBtnText;
}

void CDovoVisualManager::OnDrawPlannerTimeLine(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushActiveCaption);
  CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penBarShadow);
  pDC->MoveTo(rect.left, rect.bottom);
  pDC->LineTo(rect.right, rect.bottom);
  pDC->SelectObject(oldPen);
}

void CDovoVisualManager::OnFillPlannerWeekBar(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
}

void CDovoVisualManager::OnDrawPlannerHeader(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow);
}

void CDovoVisualManager::OnDrawPlannerHeaderPane(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  // The header's two frame colours in reverse order, so a pane looks sunken where the header looks
  // raised.
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorBtnHighlight);
}

void CDovoVisualManager::OnFillPlannerHeaderAllDay(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  CBrush brush(dovoGlobalData.m_colorShadow);
  pDC->FillRect(rect, &brush);
}

void CDovoVisualManager::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect,
                                                       BOOL /*bIsToday*/, BOOL bSelected) {
  if (bSelected) pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
}
