/*
 * Paints the pane's own surface: a frame of four strips coloured by the item type, a grey rule and
 * the header texts. OnDraw only reads the texts, item type and attachment flag kept in the view.
 * LayOut sets that flag and places the child windows with the same margin, so the positions here
 * and there have to be changed together.
 */
#include "app/shell/CZephodeMailPreviewView.h"

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// The frame tells the item type at a glance.
COLORREF FrameColour(int nItemType) {
  switch (nItemType) {
    case 6:
      return RGB(0, 128, 0);
    case 7:
      return RGB(255, 85, 85);
    case 8:
      return RGB(80, 80, 255);
    case 9:
      return RGB(255, 191, 128);
    case 10:
      return RGB(255, 255, 128);
    default:
      return RGB(133, 133, 133);
  }
}

// Header texts are mail data: an "&" in them is shown, not taken as a prefix.
void DrawHeaderText(CDC* pDC, const CString& text, const CRect& rect) {
  CRect bounds(rect);
  pDC->DrawText(text, bounds, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// Selects the font when it was made; the DC's own stays otherwise.
void SelectFont(CDC* pDC, CFont& font) {
  if (font.GetSafeHandle() != nullptr) pDC->SelectObject(&font);
}

}  // namespace

void CZephodeMailPreviewView::OnDraw(CDC* pDC) {
  CRect r;
  GetClientRect(&r);
  const int m = m_nMargin = 7;

  // The pen, fonts and colours chosen below are all undone by the one RestoreDC at the end.
  const int saved = pDC->SaveDC();
  const COLORREF frame = FrameColour(m_nItemType);
  pDC->FillSolidRect(0, 0, m, r.bottom, frame);
  pDC->FillSolidRect(0, 0, r.right, m, frame);
  pDC->FillSolidRect(r.right - m, 0, m, r.bottom, frame);
  pDC->FillSolidRect(0, r.bottom - m, r.right, m, frame);
  // Rectangle also fills its inside with the DC's brush, so it has to come before the rule and the
  // texts.
  pDC->Rectangle(m, m, r.right - m, r.bottom - m);

  m_nHeaderHeight = 100;
  // With attachments, LayOut's list covers y 75 to 110, so the rule moves down from 95 to 115,
  // still above the browser's top at 131.
  const int lineY = m_bAttachments ? 115 : 95;
  pDC->SelectObject(&m_greyPen);
  pDC->MoveTo(2 * m, lineY);
  pDC->LineTo(r.right - 2 * m, lineY);

  // FillSolidRect leaves the frame colour as the DC's background colour; without this the texts
  // would stand on boxes of that colour.
  pDC->SetBkColor(RGB(255, 255, 255));
  DrawHeaderText(pDC, m_strSubject, CRect(3 * m, 3 * m, r.right - 3 * m, r.bottom));

  SelectFont(pDC, dovoGlobalData.m_fontMainBold);
  pDC->SetTextColor(RGB(130, 130, 130));
  if (m_bAttachments) DrawHeaderText(pDC, _T("Attachments:"), CRect(3 * m, 3 * m + 55, r.right - 3 * m, r.bottom));
  if (!m_strTo.IsEmpty()) DrawHeaderText(pDC, _T("To:"), CRect(3 * m, 3 * m + 39, r.right - 3 * m, r.bottom));

  pDC->SetTextColor(RGB(0, 0, 0));
  SelectFont(pDC, dovoGlobalData.m_fontMain);
  DrawHeaderText(pDC, m_strTo, CRect(3 * m + 30, 3 * m + 39, r.right - 3 * m, r.bottom));
  // The sender stops 200 pixels short of the right edge, where the date begins on the same line.
  DrawHeaderText(pDC, m_strFrom, CRect(3 * m, 3 * m + 20, r.right - 3 * m - 200, r.bottom));
  DrawHeaderText(pDC, m_strDate, CRect(r.right - 3 * m - 200, 3 * m + 20, r.right - 3 * m, r.bottom));
  pDC->RestoreDC(saved);
}
