/*
 * Paints the bar part by part and derives colours from the ones given. DoPaint takes the
 * rectangles from GetLayout and passes each part with its hot, pressed and disabled state to
 * DrawButton, DrawThumb or FillBackground. Each of these offers the part to OwnerDraw first, then
 * uses the bar's own colours in style kOwnColors, and otherwise leaves it to the visual manager.
 * The own-colour path relies on PrepareColors, which SetColors runs.
 */
#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Marks a colour as absent; RGB leaves the high byte zero and so cannot produce this value.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

COLORREF OrElse(COLORREF color, COLORREF fallback) { return color != kNone ? color : fallback; }

UINT ArrowGlyph(BOOL bHorz, BOOL bFirst) {
  if (bHorz) return bFirst ? 21 : 20;
  return bFirst ? 24 : 13;
}

// Shifts the colour in the direction that has room left: a dark one gets lighter, any other
// darker, so the result can stand out from its base.
COLORREF Shade(COLORREF color, double lighter, double darker) {
  return CDovoDrawManager::IsDarkColor(color) ? CDovoDrawManager::ColorMakeLighter(color, lighter)
                                              : CDovoDrawManager::ColorMakeDarker(color, darker);
}

}  // namespace

void CDovoScrollBar::DoPaint(CDC* pDC) {
  CDovoDrawOnGlass glass(m_bOnGlass);
  const BOOL disabled = IsDrawnDisabled();
  CRect rectClient;
  GetClientRect(rectClient);
  if (rectClient.IsRectEmpty()) return;
  const BOOL horz = IsHorizontal();
  const Layout layout = GetLayout(rectClient, horz, !disabled);

  DrawButton(pDC, layout.rectFirst, horz, m_nHotPart == kFirstArrow, m_nPressedPart == kFirstArrow, TRUE,
             disabled || (m_nArrowsState & ESB_DISABLE_LTUP) != 0);
  DrawButton(pDC, layout.rectSecond, horz, m_nHotPart == kSecondArrow, m_nPressedPart == kSecondArrow, FALSE,
             disabled || (m_nArrowsState & ESB_DISABLE_RTDN) != 0);

  // Without a thumb the channel is one piece and is drawn neither hot nor pressed, matching
  // kChannelOnly in HitTest.
  if (disabled || layout.rectThumb.IsRectEmpty()) {
    if (!layout.rectChannel.IsRectEmpty()) FillBackground(pDC, layout.rectChannel, horz, FALSE, FALSE, TRUE, disabled);
    return;
  }
  // The thumb keeps its hot look during a drag even when the mouse has slid off it.
  DrawThumb(pDC, layout.rectThumb, horz, m_nHotPart == kThumb || m_nPressedPart == kThumb, m_nPressedPart == kThumb,
            FALSE);
  // The thumb cuts the channel in two: with a channel from 17 to 177 and a thumb from 89 to 105,
  // the pieces are 17 to 89 and 105 to 177. A piece of no length, as when the thumb touches an
  // arrow, is skipped.
  CRect before = layout.rectChannel;
  CRect after = layout.rectChannel;
  if (horz) {
    before.right = layout.rectThumb.left;
    after.left = layout.rectThumb.right;
  } else {
    before.bottom = layout.rectThumb.top;
    after.top = layout.rectThumb.bottom;
  }
  if ((horz ? before.Width() : before.Height()) > 0) {
    FillBackground(pDC, before, horz, m_nHotPart == kChannelBefore, m_nPressedPart == kChannelBefore, TRUE, FALSE);
  }
  if ((horz ? after.Width() : after.Height()) > 0) {
    FillBackground(pDC, after, horz, m_nHotPart == kChannelAfter, m_nPressedPart == kChannelAfter, FALSE, FALSE);
  }
}

BOOL CDovoScrollBar::OwnerDraw(CDC* pDC, int nKind, const CRect& rect, BOOL bFirst, BOOL bHorz, BOOL bHighlighted,
                               BOOL bPressed, BOOL bDisabled) {
  // FALSE tells the caller to draw the part; TRUE means it is dealt with, even if there is no
  // owner and nothing was drawn.
  if (m_nVisualStyle != kOwnerDraw) return FALSE;
  CWnd* pOwner = GetOwner();
  if (pOwner == nullptr) return TRUE;
  DrawRecord record = {pDC,          this,     nKind,    {rect.left, rect.top, rect.right, rect.bottom}, bFirst, bHorz,
                       bHighlighted, bPressed, bDisabled};
  // The record lives on this stack frame, so it has to be sent, not posted, and the owner must not
  // keep its address.
  pOwner->SendMessage(DOVO_WM_ON_DRAW_SCROLLBAR, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&record));
  return TRUE;
}

void CDovoScrollBar::DrawThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
  if (OwnerDraw(pDC, DrawRecord::kThumbPart, rect, FALSE, bHorz, bHighlighted, bPressed, bDisabled)) return;
  if (m_nVisualStyle == kOwnColors) {
    DrawColoredPart(pDC, rect, bHorz, bHighlighted, bPressed, bDisabled);
    return;
  }
  CDovoVisualManager::GetInstance()->OnScrollBarDrawThumb(pDC, this, rect, bHorz, bHighlighted, bPressed, bDisabled);
}

void CDovoScrollBar::DrawButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                BOOL bDisabled) {
  // The owner gets bFirst before the right-to-left swap below, and can read the layout style from
  // the bar in the record.
  if (OwnerDraw(pDC, DrawRecord::kArrowButton, rect, bFirst, bHorz, bHighlighted, bPressed, bDisabled)) return;
  // In a right-to-left window the first arrow of a horizontal bar is its right one.
  if (bHorz && (GetExStyle() & WS_EX_LAYOUTRTL) != 0) bFirst = !bFirst;
  if (m_nVisualStyle != kOwnColors) {
    CDovoVisualManager::GetInstance()->OnScrollBarDrawButton(pDC, this, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                             bDisabled);
    return;
  }
  // The returned fill decides the glyph variant, so the arrow is matched to the colour chosen for
  // this state.
  const COLORREF fill = DrawColoredPart(pDC, rect, bHorz, bHighlighted, bPressed, bDisabled);
  int variant = CDovoGlyphImages::GetStateByColor(fill, TRUE);
  if (bDisabled)
    variant = CDovoDrawManager::IsDarkColor(fill) ? CDovoGlyphImages::kDarkGray : CDovoGlyphImages::kLightGray;
  CDovoGlyphImages::DrawCentered(pDC, ArrowGlyph(bHorz, bFirst), rect, variant);
}

void CDovoScrollBar::FillBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                    BOOL bDisabled) {
  if (OwnerDraw(pDC, DrawRecord::kChannelPart, rect, bFirst, bHorz, bHighlighted, bPressed, bDisabled)) return;
  if (m_nVisualStyle != kOwnColors) {
    CDovoVisualManager::GetInstance()->OnScrollBarFillBackground(pDC, this, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                                 bDisabled);
    return;
  }
  const COLORREF fill =
      bPressed ? OrElse(m_Colors.m_clrPressedBackground, m_Colors.m_clrBackground) : m_Colors.m_clrBackground;
  CDovoDrawManager(*pDC).DrawRect(rect, fill, bDisabled ? kNone : m_Colors.m_clrBackgroundBorder);
}

COLORREF CDovoScrollBar::DrawColoredPart(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                         BOOL bDisabled) {
  COLORREF fill = m_Colors.m_clrPart;
  COLORREF gradient = m_Colors.m_clrPartGradient;
  COLORREF outline = m_Colors.m_clrPartBorder;
  if (bDisabled) {
    fill = m_Colors.m_clrBackground;
    gradient = outline = kNone;
  } else if (bPressed) {
    fill = OrElse(m_Colors.m_clrPressedPart, m_Colors.m_clrPart);
    // There is no fallback to the normal gradient: a pressed part without a gradient of its own is
    // filled flat.
    gradient = m_Colors.m_clrPressedPartGradient;
    outline = OrElse(m_Colors.m_clrPressedPartBorder, m_Colors.m_clrPartBorder);
  } else if (bHighlighted) {
    fill = OrElse(m_Colors.m_clrHotPart, fill);
    gradient = OrElse(m_Colors.m_clrHotPartGradient, gradient);
  }
  CDovoDrawManager draw(*pDC);
  if (gradient == kNone) {
    draw.DrawRect(rect, fill, outline);
    return fill;
  }
  if (bHorz) {
    draw.FillGradient(rect, fill, gradient, TRUE);
  } else {
    draw.FillGradient(rect, gradient, fill, FALSE);
  }
  // Draws the outline alone, after the gradient, which would otherwise paint over it.
  draw.DrawRect(rect, kNone, outline);
  return fill;
}

void CDovoScrollBar::PrepareColors() {
  ScrollBarColors& colors = m_Colors;
  // The order counts: the part comes from the background, the hot part from the part, and the
  // gradients from the finished fills.
  if (colors.m_clrPart == kNone) colors.m_clrPart = Shade(colors.m_clrBackground, 0.3, 0.2);
  if (colors.m_bDeriveHot) {
    colors.m_clrHotPart = Shade(colors.m_clrPart, 0.1, 0.1);
    if (colors.m_bGradient) colors.m_clrHotPartGradient = CDovoDrawManager::ColorMakeLighter(colors.m_clrHotPart, 0.5);
  }
  if (colors.m_bGradient) {
    colors.m_clrPartGradient = CDovoDrawManager::ColorMakeLighter(colors.m_clrPart, 0.5);
    // Without a pressed colour the normal part is the base, the same fallback that DrawColoredPart
    // takes.
    colors.m_clrPressedPartGradient =
        CDovoDrawManager::ColorMakeLighter(OrElse(colors.m_clrPressedPart, colors.m_clrPart), 0.5);
  }
}
