/*
 * Draws one caption button as a skinned background with a glyph over it. DrawNcBtn first settles
 * on normal or small images, then draws a background only for a pressed or highlighted button, and
 * last cuts the glyph for the state out of a vertical strip, enlarging it by the DPI factor when
 * image scaling is on.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr int kRowNormal = 0;
constexpr int kRowHighlighted = 1;
constexpr int kRowPressed = 2;
constexpr int kRowInactive = 3;
constexpr int kStatePressed = 1;
constexpr int kStateHighlighted = 2;

// Where a glyph of the given size lands in the button, shrunk to fit.
CRect ScaledGlyphRect(const CRect& rect, CSize size) {
  if (rect.Width() < size.cx || rect.Height() < size.cy) {
    // The smaller ratio keeps the proportions. A 16 by 16 glyph in a 12 by 20 button gives 0.75,
    // so it becomes 12 by 12 and sits 4 pixels below the top.
    const double ratio =
        std::min(static_cast<double>(rect.Width()) / size.cx, static_cast<double>(rect.Height()) / size.cy);
    size = CSize(static_cast<int>(size.cx * ratio), static_cast<int>(size.cy * ratio));
  }
  const CPoint origin((rect.left + rect.right - size.cx) / 2, (rect.top + rect.bottom - size.cy) / 2);
  return CRect(origin, size);
}

}  // namespace

void CDovoVisualManager2007::DrawNcBtn(CDC* pDC, const CRect& rect, UINT nButton, int nState, BOOL bSmall, BOOL bActive,
                                       BOOL bInRibbonCaption, BOOL bEnabled) {
  const double scale = dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0;
  if (!bSmall) {
    // A button too small for the normal glyph takes the small skins.
    const CSize glyph = m_imgSysBtnRestore[0].GetImageSize();
    const CRect& corners = m_ctrlSysBtnBack[0].GetParams().m_rectCorners;
    // The glyph is measured at its scaled size against the room between the skin's corners. The
    // restore glyph stands for the others here.
    bSmall = static_cast<int>(glyph.cx * scale) > rect.Width() - corners.left - corners.right ||
             static_cast<int>(glyph.cy * scale) > rect.Height() - corners.top - corners.bottom;
  }
  const int size = bSmall ? 1 : 0;
  CDovoToolBarImages* strip = nullptr;
  switch (nButton) {
    case SC_CLOSE:
      strip = &m_imgSysBtnClose[size];
      break;
    case SC_MAXIMIZE:
      strip = &m_imgSysBtnMaximize[size];
      break;
    case SC_RESTORE:
      strip = &m_imgSysBtnRestore[size];
      break;
    case SC_MINIMIZE:
      strip = &m_imgSysBtnMinimize[size];
      break;
    case SC_CONTEXTHELP:
      strip = &m_imgSysBtnHelp[size];
      break;
    default:
      break;
  }
  // Being inactive or disabled shows only while the button is neither pressed nor highlighted, as
  // those states choose their own row below.
  int row = (bActive && bEnabled) ? kRowNormal : kRowInactive;
  if (nState == kStatePressed || nState == kStateHighlighted) {
    CDovoControlRenderer* back = &m_ctrlSysBtnBack[size];
    if (m_nType >= 20 && bInRibbonCaption) {
      back = &m_ctrlRibbonBtn[0];
    } else if (nButton == SC_CLOSE && m_ctrlSysBtnBackClose[size].GetImages().GetCount() > 0) {
      back = &m_ctrlSysBtnBackClose[size];
    }
    back->Draw(pDC, rect, nState == kStatePressed ? 1 : 0);
    row = nState == kStatePressed ? kRowPressed : kRowHighlighted;
  }
  // An unknown command still gets its background but no glyph.
  if (strip == nullptr) return;
  const CSize glyph = strip->GetImageSize();
  // Rows lie one below the other, so with glyphs 9 pixels high the pressed row 2 starts at 18.
  const CRect source(CPoint(0, glyph.cy * row), glyph);
  if (scale == 1.0) {
    strip->DrawEx(pDC, rect, 0, 1, 1, source);
    return;
  }
  const CSize scaled(static_cast<int>(glyph.cx * scale), static_cast<int>(glyph.cy * scale));
  strip->DrawEx(pDC, ScaledGlyphRect(rect, scaled), 0, 3, 3, source);
}
