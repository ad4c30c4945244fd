/*
 * Paints the page buttons, splitter and caption of an Outlook-style bar. Page buttons and the
 * splitter prefer their own skin and use a gradient when it has no image; without usable skin
 * images, everything goes to the 2003 look. The page button's state is turned into one frame
 * number that serves both the skin and the gradient, so the two ways of drawing agree on the
 * state. Text colours go back to the caller through clrText.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

namespace {

// Frames of the page button skin: normal, highlighted, pressed, pressed and highlighted.
int PageButtonFrame(BOOL bIsHighlighted, BOOL bIsPressed) { return (bIsPressed ? 2 : 0) + (bIsHighlighted ? 1 : 0); }

// Bottom and top colours of the page button gradient, by skin frame.
void PageButtonGradient(const CDovoVisualManager2007& look, int frame, COLORREF& bottom, COLORREF& top) {
  switch (frame) {
    case 1:
      bottom = look.m_clrHighlightGradientDark;
      top = look.m_clrHighlightGradientLight;
      break;
    case 2:
      bottom = look.m_clrHighlightCheckedGradientLight;
      top = look.m_clrHighlightCheckedGradientDark;
      break;
    case 3:
      bottom = look.m_clrHighlightDnGradientDark;
      top = look.m_clrHighlightDnGradientLight;
      break;
    // PageButtonFrame yields 0 to 3, so the normal button, frame 0, ends up here with the bar's
    // own gradient.
    default:
      bottom = look.m_clrBarGradientDark;
      top = look.m_clrBarGradientLight;
  }
}

}  // namespace

void CDovoVisualManager2007::OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL bIsHighlighted, BOOL bIsPressed,
                                                     COLORREF& clrText) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillOutlookPageButton(pDC, rect, bIsHighlighted, bIsPressed, clrText);
    return;
  }
  // Pressed adds 2 and highlighted adds 1: a button that is both gets frame 3.
  const int frame = PageButtonFrame(bIsHighlighted, bIsPressed);
  if (SkinHasImage(m_ctrlOutlookWndPageBtn)) {
    m_ctrlOutlookWndPageBtn.Draw(pDC, rect, frame);
  } else {
    COLORREF bottom = 0;
    COLORREF top = 0;
    PageButtonGradient(*this, frame, bottom, top);
    CDovoDrawManager(*pDC).FillGradient(rect, bottom, top, TRUE);
  }
  // Pressed wins over highlighted here, so frames 2 and 3 share one text colour although their
  // backgrounds differ.
  if (bIsPressed) {
    clrText = m_clrOutlookPageTextPressed;
  } else {
    clrText = bIsHighlighted ? m_clrOutlookPageTextHighlighted : m_clrOutlookPageTextNormal;
  }
}

void CDovoVisualManager2007::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted,
                                                           BOOL bIsPressed) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawOutlookPageButtonBorder(pDC, rectBtn, bIsHighlighted, bIsPressed);
    return;
  }
  DrawClassicFrame(pDC, rectBtn, dovoGlobalData.m_colorBtnHighlight, m_clrToolBarBottomLine);
}

void CDovoVisualManager2007::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawOutlookBarSplitter(pDC, rect);
    return;
  }
  // A splitter skin covers the whole bar, so the tear mark and edge lines belong to the gradient
  // version alone.
  if (SkinHasImage(m_ctrlOutlookSplitter)) {
    m_ctrlOutlookSplitter.Draw(pDC, rect, 0);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
  m_imgToolBarTear.DrawEx(pDC, rect + CPoint(0, 1), 0, 1, 1);
  // The pen is a member shared by the look, so the old pen must be selected back before returning;
  // a pen that is still selected can't be deleted when the style is read again.
  CPen* oldPen = pDC->SelectObject(&m_penToolBarBottomLine);
  pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.right, rect.top);
  // The bottom of a CRect lies outside it, so the last visible row is bottom - 1.
  pDC->MoveTo(rect.left, rect.bottom - 1);
  pDC->LineTo(rect.right, rect.bottom - 1);
  pDC->SelectObject(oldPen);
}

void CDovoVisualManager2007::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
  // The 2003 look paints the caption in either case and sets its own text colour; the style's
  // colour has to come after it, or it would be overwritten.
  CDovoVisualManager2003::OnFillOutlookBarCaption(pDC, rect, clrText);
  if (CanDrawImage()) clrText = m_clrOutlookCaptionTextNormal;
}
