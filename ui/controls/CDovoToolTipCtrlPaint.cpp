/*
 * Paints the tooltip and measures its parts with the same methods, so sizing and drawing share
 * their fonts and wrapping rules. OnPaint, through a memory DC, and OnPrintClient, straight into
 * the caller's DC, both lead to Paint, which fills, frames and then lays out icon, label,
 * description and prompt. It relies on the image size and margins stored when the tip was about to
 * show. With bCalcOnly set, the text methods draw nothing and return the size they need.
 */
#include <afxwin.h>

#include <algorithm>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// An RGB value has a zero top byte, so no real colour equals this marker.
constexpr COLORREF kDefault = static_cast<COLORREF>(-1);
constexpr int kDefaultGradientAngle = 90;

CString WithTabsExpanded(CString text) {
  text.Replace(L"\t", L"    ");
  return text;
}

}  // namespace

void CDovoToolTipCtrl::OnPaint() {
  // Default has to run before a CPaintDC exists: building one validates the window, and the
  // control's own painting would then find nothing to draw.
  if (m_Params.m_bBalloonTooltip) {
    Default();
    return;
  }
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  Paint(memDC.GetDrawDC());
}

LRESULT CDovoToolTipCtrl::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  if (m_Params.m_bBalloonTooltip) return Default();
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  Paint(*pDC);
  return 0;
}

BOOL CDovoToolTipCtrl::OnEraseBkgnd(CDC* pDC) {
  CRect rect;
  GetClientRect(rect);
  COLORREF clrText = 0;
  COLORREF clrLine = 0;
  // Both colours are dropped here; Paint fills again and uses them.
  OnFillBackground(pDC, rect, clrText, clrLine);
  return TRUE;
}

void CDovoToolTipCtrl::Paint(CDC& dc) {
  CRect rect;
  GetClientRect(rect);
  CRect rectMargin;
  SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&rectMargin));
  CRect rectText = rect;
  rectText.DeflateRect(rectMargin.left, rectMargin.top, rectMargin.right, rectMargin.bottom);
  // Example: a 200 by 60 client with no control margin and own margins of 6 and 4 leaves the text
  // from (6, 4) to (194, 56).
  rectText.DeflateRect(m_nHorzMargin, m_nVertMargin);

  COLORREF clrLine = m_Params.m_clrBorder == kDefault ? ::GetSysColor(COLOR_INFOTEXT) : m_Params.m_clrBorder;
  COLORREF clrText = m_Params.m_clrText == kDefault ? ::GetSysColor(COLOR_INFOTEXT) : m_Params.m_clrText;
  // Both colours go in by reference, so the pen and the text colour are set up after the fill,
  // from whatever it left in them.
  OnFillBackground(&dc, rect, clrText, clrLine);

  CPen pen(PS_SOLID, 1, clrLine);
  // The polyline border and the separator draw with this pen; the old one goes back at the end,
  // before this one is destroyed.
  CPen* pOldPen = dc.SelectObject(&pen);
  OnDrawBorder(&dc, rect, clrLine);

  int iconBottom = 0;
  if (m_sizeImage != CSize(0, 0) && m_Params.m_bDrawIcon) {
    const CRect rectImage(rectText.TopLeft(), m_sizeImage);
    OnDrawIcon(&dc, rectImage);
    rectText.left += m_sizeImage.cx + m_nHorzMargin;
    iconBottom = rectImage.bottom + m_nVertMargin;
  }

  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(clrText);
  const CSize sizeLabel = OnDrawLabel(&dc, rectText, FALSE);
  // With top 4, label height 16 and margin 4, the description starts at 26 and the separator runs
  // at 24.
  int y = rectText.top + sizeLabel.cy + (m_nVertMargin * 3) / 2;
  if (IsDrawDescription()) {
    if (m_Params.m_bDrawSeparator) OnDrawSeparator(&dc, rectText.left, rectText.right, y - m_nVertMargin / 2);
    const CSize sizeDescription =
        OnDrawDescription(&dc, CRect(rectText.left, y, rectText.right, rectText.bottom), FALSE);
    y += sizeDescription.cy + m_nVertMargin;
  }
  if (!m_strPrompt.IsEmpty()) {
    // The rule goes under the lower of text and icon. Here rect is the whole client area, so the
    // prompt starts below the icon, not beside it.
    y = std::max(y, iconBottom);
    const COLORREF clrRule = m_Params.m_clrBorder == kDefault ? CDovoVisualManager::GetInstance()->GetSeparatorColor()
                                                              : m_Params.m_clrBorder;
    CDovoDrawManager(dc).DrawLine(rect.left + 1, y, rect.right - 2, y, clrRule);
    rect.DeflateRect(m_nHorzMargin, 0);
    OnDrawPrompt(&dc, CRect(rect.left, y, rect.right, rect.bottom), FALSE);
  }
  dc.SelectObject(pOldPen);
}

void CDovoToolTipCtrl::OnFillBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine) {
  if (m_Params.m_clrFill == kDefault) {
    CDovoVisualManager::GetInstance()->OnFillToolTip(pDC, this, rect, clrText, clrLine);
  } else if (m_Params.m_clrFillGradient == kDefault) {
    pDC->FillSolidRect(rect, m_Params.m_clrFill);
  } else {
    CDovoDrawManager dm(*pDC);
    dm.FillGradientAngle(rect, m_Params.m_clrFillGradient, m_Params.m_clrFill,
                         m_Params.m_nGradientAngle == -1 ? kDefaultGradientAngle : m_Params.m_nGradientAngle);
  }
}

void CDovoToolTipCtrl::OnDrawBorder(CDC* pDC, CRect rect, COLORREF clrLine) {
  const int hx = m_sizeCornerRounded.cx / 2;
  const int hy = m_sizeCornerRounded.cy / 2;
  // A corner size of 0 or 1 halves to 0 and gives a plain frame. Otherwise the corners are cut
  // straight: for a 100 by 40 rectangle at the origin and corners of 6, the line runs (3, 0), (96,
  // 0), (99, 3), (99, 36) and so on round.
  if (hx == 0 || hy == 0) {
    pDC->Draw3dRect(rect, clrLine, clrLine);
    return;
  }
  const POINT outline[] = {
      {rect.left + hx, rect.top},
      {rect.right - hx - 1, rect.top},
      {rect.right - 1, rect.top + hy},
      {rect.right - 1, rect.bottom - 1 - hy},
      {rect.right - hx - 1, rect.bottom - 1},
      {rect.left + hx, rect.bottom - 1},
      {rect.left, rect.bottom - 1 - hy},
      {rect.left, rect.top + hy},
      {rect.left + hx, rect.top},
  };
  pDC->Polyline(outline, static_cast<int>(sizeof(outline) / sizeof(outline[0])));
}

void CDovoToolTipCtrl::OnDrawSeparator(CDC* pDC, int x1, int x2, int y) {
  pDC->MoveTo(x1, y);
  pDC->LineTo(x2, y);
}

CSize CDovoToolTipCtrl::OnDrawLabel(CDC* pDC, CRect rect, BOOL bCalcOnly) {
  const CString label = WithTabsExpanded(GetLabel());
  const BOOL bBold = m_Params.m_bBoldLabel && IsDrawDescription();
  CFont* pOldFont = pDC->SelectObject(bBold ? &dovoGlobalData.m_fontMainBold : &dovoGlobalData.m_fontTip);
  CSize size;
  if (label.Find(L'\n') < 0) {
    if (bCalcOnly) {
      size = pDC->GetTextExtent(label);
    } else {
      UINT format = DT_NOCLIP | DT_SINGLELINE;
      // A centred DrawText returns the offset to the text's bottom, not its height. Centring is
      // therefore kept to a label that stands alone, where nothing is placed below it.
      if (!IsDrawDescription() && m_strPrompt.IsEmpty()) format |= DT_VCENTER;
      if (m_pRibbonButton != nullptr) format |= DT_NOPREFIX;
      size = CSize(rect.Width(), pDC->DrawText(label, rect, format));
    }
  } else {
    // Lines break only where the label says.
    const int height = pDC->DrawText(label, rect, DT_NOPREFIX | (bCalcOnly ? DT_CALCRECT : 0));
    // DT_CALCRECT has resized rect to the widest line, so measuring returns the text's width and
    // drawing the width given.
    size = CSize(rect.Width(), height);
  }
  pDC->SelectObject(pOldFont);
  return size;
}

CSize CDovoToolTipCtrl::OnDrawDescription(CDC* pDC, CRect rect, BOOL bCalcOnly) {
  if (!m_Params.m_bDrawDescription) return CSize(0, 0);
  CFont* pOldFont = pDC->SelectObject(&dovoGlobalData.m_fontTip);
  const int fixedWidth = GetFixedWidth();
  // Example: a fixed width of 210, an icon 32 wide and margin 6 wrap the text at 172, so that
  // icon, gap and text fill 210 together.
  if (fixedWidth < 1 || m_sizeImage.cx > kSmallIconWidth) {
    rect.right = rect.left + m_Params.m_nMaxDescrWidth;
  } else {
    rect.right = rect.left + fixedWidth;
    if (m_sizeImage.cx > 0 && m_Params.m_bDrawIcon) rect.right -= m_sizeImage.cx + m_nHorzMargin;
  }
  const int height = pDC->DrawText(m_strDescription, rect, DT_WORDBREAK | (bCalcOnly ? DT_CALCRECT : 0));
  pDC->SelectObject(pOldFont);
  return CSize(rect.Width(), height);
}

CSize CDovoToolTipCtrl::OnDrawPrompt(CDC* pDC, CRect rect, BOOL bCalcOnly) {
  if (m_strPrompt.IsEmpty()) return CSize(0, 0);
  CFont* pOldFont = pDC->SelectObject(&dovoGlobalData.m_fontTip);
  // Centring would make the measured height depend on the rectangle given.
  const int height = pDC->DrawText(m_strPrompt, rect, DT_SINGLELINE | (bCalcOnly ? DT_CALCRECT : DT_VCENTER));
  pDC->SelectObject(pOldFont);
  return CSize(rect.Width(), height);
}
