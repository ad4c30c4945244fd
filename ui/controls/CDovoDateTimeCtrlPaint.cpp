/*
 * Paints the control: its border, background, check box, date and time parts, and drop button.
 * DrawItem leads and calls DrawParts, which calls DrawCurrentPart for the part being edited. The
 * rectangles must already be laid out; painting reads them and the date without changing either.
 * Colours set by the owner come before those of the visual manager, and these before the system's.
 */
#include <algorithm>

#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

void CDovoDateTimeCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  // Takes one pixel off each side of the proposed window rectangle before the base class works on
  // it, leaving room for the border.
  if ((GetStyle() & WS_BORDER) != 0) ::InflateRect(&lpncsp->rgrc[0], -1, -1);
  CButton::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CDovoDateTimeCtrl::OnNcPaint() {
  // The base class is not called, so the system draws no border of its own.
  if ((GetStyle() & WS_BORDER) != 0) CDovoVisualManager::GetInstance()->OnDrawWindowBorder(this);
}

LRESULT CDovoDateTimeCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_NONCLIENT) != 0 && (GetStyle() & WS_BORDER) != 0) {
    CRect window;
    GetWindowRect(window);
    // The target DC starts at the window's corner, so a window at (200, 100) to (320, 124) becomes
    // (0, 0) to (120, 24).
    window.MoveToXY(0, 0);
    CDovoVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), window, this,
                                                           FALSE);
  }
  return Default();
}

// Reports the background as done. DrawItem fills the whole rectangle itself, and erasing first
// would flicker.
BOOL CDovoDateTimeCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CDovoDateTimeCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect(lpDrawItemStruct->rcItem);
  const BOOL disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();

  COLORREF defaultText = dovoGlobalData.m_colorWindowText;
  if (m_clrBackground != static_cast<COLORREF>(-1)) {
    CBrush background(m_clrBackground);
    pDC->FillRect(rect, &background);
  } else if (m_bVisualManagerStyle) {
    // The look wants an edit control to answer for; this temporary one has no window and serves
    // just as the argument.
    CDovoEdit edit;
    pDC->FillRect(rect, &look->GetEditBackgroundBrush(&edit));
    defaultText = look->GetEditTextColor(&edit);
  } else {
    pDC->FillRect(rect, IsWindowEnabled() ? &dovoGlobalData.m_brushWindow : &dovoGlobalData.m_brushFace);
  }

  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  HGDIOBJ oldFont =
      ::SelectObject(pDC->GetSafeHdc(), m_hFont != nullptr ? m_hFont : ::GetStockObject(DEFAULT_GUI_FONT));
  if (m_bCheckPart) {
    // When there is a check box it is part 0, so a current part of 0 means that it has the focus.
    const BOOL highlighted = (m_bFocused && m_nCurrentPart == 0) || m_bCheckBoxHot;
    look->OnDrawCheckBoxEx(pDC, m_rectCheckBox, highlighted, m_bChecked, !disabled);
  }

  COLORREF partColor = dovoGlobalData.m_colorGrayText;
  if (m_bChecked && IsWindowEnabled()) partColor = m_clrText != static_cast<COLORREF>(-1) ? m_clrText : defaultText;
  DrawParts(pDC, partColor);

  if (m_bDropDownShown && m_bDateShown) {
    // An unchecked control shows the button disabled, in line with OnLButtonDown, which will not
    // open the calendar then.
    const BOOL dropDisabled = disabled || !m_bChecked;
    look->OnDrawDateTimeDropButton(pDC, m_rectDropDown, dropDisabled, m_bDropDownPressed && !disabled,
                                   m_bDropDownHot && !disabled, this);
  }
  ::SelectObject(pDC->GetSafeHdc(), oldFont);
  pDC->SetBkMode(oldMode);
  // The spin is a child window, redrawn last so that it stands over the fresh background.
  if (m_wndSpin.GetSafeHwnd() != nullptr)
    m_wndSpin.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoDateTimeCtrl::DrawParts(CDC* pDC, COLORREF partColor) {
  // The check box has no text, so the loop starts behind it.
  for (int i = m_bCheckPart ? 1 : 0; i < m_nPartCount; ++i) {
    CRect part = m_partRects[i];
    // Parts that reach under the drop button are cut at it.
    if (!m_rectDropDown.IsRectEmpty() && m_rectDropDown.left < part.right) {
      // With a part from 80 to 110 and the button at 100, the part ends at 100. With the button at
      // 70 it shrinks to nothing and is skipped with its separator.
      part.right = std::max(part.left, m_rectDropDown.left);
      if (part.Width() == 0) continue;
    }
    const CString text = GetPartText(i, m_value);
    if (i == m_nCurrentPart && m_bFocused && m_bChecked) {
      DrawCurrentPart(pDC, text, part);
    } else {
      pDC->SetTextColor(partColor);
    }
    pDC->DrawText(text, part, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (i + 1 < m_nPartCount) {
      // Set again because DrawCurrentPart may have left the selection's text colour in the DC.
      pDC->SetTextColor(partColor);
      CRect separator(m_partRects[i].right, m_partRects[i].top, m_partRects[i + 1].left, m_partRects[i].bottom);
      pDC->DrawText(GetSeparatorAfter(i), separator, DT_SINGLELINE | DT_VCENTER);
    }
  }
}

// Fills the highlight and leaves the text colour set for the caller, which draws the text. The box
// fits the text, not the part: 24 pixels of text in a part 40 wide start 8 pixels in.
void CDovoDateTimeCtrl::DrawCurrentPart(CDC* pDC, const CString& text, const CRect& part) {
  CRect measured = part;
  pDC->DrawText(text, measured, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  CRect highlight(CPoint(part.left + (part.Width() - measured.Width()) / 2,
                         part.top + (m_rectText.Height() - measured.Height()) / 2 - 1),
                  measured.Size());
  COLORREF fill = dovoGlobalData.m_colorSelection;
  COLORREF textColor = dovoGlobalData.m_colorSelectionText;
  if (m_bVisualManagerStyle) {
    CDovoCalendar calendar;
    CDovoCalendarColors colors;
    CDovoVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
    // -1 keeps the system's colour.
    if (colors.clrSelected != static_cast<COLORREF>(-1)) fill = colors.clrSelected;
    if (colors.clrSelectedText != static_cast<COLORREF>(-1)) textColor = colors.clrSelectedText;
  }
  CBrush brush(fill);
  pDC->FillRect(highlight, &brush);
  pDC->SetTextColor(textColor);
}
