/*
 * Paints tab strips, their tabs and their buttons. Flat strips have their area erased by the base
 * manager, and OnDrawTab shapes only plain 3D tabs without colours, sending other styles to the
 * base. For a tab it draws the separator, then the active tab's fill and edges, and the content
 * last so that nothing covers the text. FillTabBackground is shared by the strip and its buttons,
 * which keeps a button that is not hot blended into the strip.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

// The plain 3D style without tab colours is the only one this look shapes itself.
BOOL IsStandardTabs(const CDovoTabWnd& tabs) { return tabs.IsPlain3D() && !tabs.IsColored(); }

BOOL IsSpecialStyle(const CDovoTabWnd& tabs) {
  return tabs.IsStyle4() || tabs.IsStyle5() || tabs.IsStyle6() || tabs.IsStyle8();
}

// LineTo leaves out its end point, so callers chain lines by starting each one where the last
// stopped. The old position and pen are put back, since the pens passed in may be locals of the
// caller.
void Line(CDC* pDC, CPen& pen, int x1, int y1, int x2, int y2) {
  CPen* oldPen = pDC->SelectObject(&pen);
  const CPoint oldPosition = pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}

}  // namespace

void CDovoVisualManagerXP::FillTabBackground(CDC* pDC, const CRect& rect, CDovoTabWnd* pTabWnd, BOOL bBarFaceAllowed) {
  if (!pTabWnd->IsPropertySheetTab() && !pTabWnd->IsStyle8()) {
    pDC->FillRect(rect, &m_brTabBack);
  } else if (pTabWnd->IsVisualManagerStyle()) {
    OnFillDialog(pDC, pTabWnd->GetParent(), rect);
  } else {
    // The strip passes TRUE for bBarFaceAllowed and the buttons FALSE, so only the strip itself
    // can get the bar face here.
    const BOOL barFace = bBarFaceAllowed && pTabWnd->IsStyle8() && pTabWnd->IsStyle8BarColors();
    pDC->FillRect(rect, barFace ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
  }
}

void CDovoVisualManagerXP::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (pTabWnd->IsFlatTab()) {
    CDovoVisualManager::OnEraseTabsArea(pDC, rect, pTabWnd);
    return;
  }
  FillTabBackground(pDC, rect, pTabWnd, TRUE);
}

void CDovoVisualManagerXP::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  if (!IsStandardTabs(*pTabWnd)) {
    CDovoVisualManager::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    return;
  }
  COLORREF dark, black, highlight, face, darkShadow, light;
  CBrush* faceBrush = nullptr;
  CBrush* blackBrush = nullptr;
  // Sets the six colours and both brushes by reference, so it has to run before the pens are made
  // from them.
  GetTabFrameColors(pTabWnd, dark, black, highlight, face, darkShadow, light, faceBrush, blackBrush);
  CPen darkPen(PS_SOLID, 1, dark);
  CPen blackPen(PS_SOLID, 1, black);
  CPen highlightPen(PS_SOLID, 1, highlight);

  // The active tab's own edge stands where its left neighbour's separator would.
  const BOOL beforeActive = iTab == pTabWnd->GetActiveTab() - 1;
  // The last tab has no neighbour to be parted from, so it gets a separator only when the
  // manager's flag asks for one.
  const BOOL separator = iTab < pTabWnd->GetTabsNum() - 1 || m_bDrawLastTabSeparator;
  if (!beforeActive && separator) {
    Line(pDC, darkPen, rectTab.right, rectTab.top + 3, rectTab.right, rectTab.bottom - 3);
  }
  if (bIsActive) DrawActiveTabEdges(pDC, rectTab, iTab, pTabWnd, faceBrush, blackPen, highlightPen);

  const COLORREF own = pTabWnd->GetTabTextColor(iTab);
  COLORREF text = bIsActive ? dovoGlobalData.m_colorBarText : m_clrInactiveTabText;
  // A property sheet's text colour beats the tab's own, which in turn beats the active and
  // inactive defaults.
  if (pTabWnd->IsPropertySheetTab()) {
    text = dovoGlobalData.m_colorBtnText;
  } else if (own != kNoColour) {
    text = own;
  }
  const COLORREF oldText = pDC->SetTextColor(text);
  OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, text);
  pDC->SetTextColor(oldText);
}

void CDovoVisualManagerXP::DrawActiveTabEdges(CDC* pDC, const CRect& rectTab, int iTab, CDovoTabWnd* pTabWnd,
                                              CBrush* pbrFace, CPen& blackPen, CPen& highlightPen) {
  if (pTabWnd->GetLocation() == CDovoTabWnd::LOCATION_BOTTOM) {
    CRect fill = rectTab;
    // The fill grows one row upwards into the window's frame, so the active tab and its page join
    // without a line between them.
    fill.top--;
    OnFillTab(pDC, fill, pbrFace, iTab, TRUE, pTabWnd);
    Line(pDC, blackPen, rectTab.right, rectTab.top, rectTab.right, rectTab.bottom);
    Line(pDC, blackPen, rectTab.right, rectTab.bottom, rectTab.left, rectTab.bottom);
    // Ending at top - 2 makes the edge as tall as the fill: with rectTab.top at 50 the fill starts
    // at row 49, and since the end point is left out, the last pixel drawn is also at 49.
    Line(pDC, highlightPen, rectTab.left, rectTab.bottom, rectTab.left, rectTab.top - 2);
    return;
  }
  CRect fill = rectTab;
  // The left column is left free for the highlight edge, and the extra row at the bottom joins the
  // tab to the page below it.
  fill.left++;
  fill.bottom++;
  OnFillTab(pDC, fill, pbrFace, iTab, TRUE, pTabWnd);
  // The three lines run right, top, left, each starting on the corner that the one before left
  // out. Turned round or reordered on their own, they would leave a corner unpainted or in the
  // other colour.
  Line(pDC, blackPen, rectTab.right, rectTab.bottom, rectTab.right, rectTab.top);
  Line(pDC, highlightPen, rectTab.right, rectTab.top, rectTab.left, rectTab.top);
  Line(pDC, highlightPen, rectTab.left, rectTab.top, rectTab.left, rectTab.bottom);
}

void CDovoVisualManagerXP::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                     CDovoTabWnd* pTabWnd) {
  const COLORREF own = pTabWnd->GetTabBkColor(iTab);
  // A tab's own background is used only while it is inactive; the active tab takes the brush it is
  // given, or the base manager's fill for the special styles.
  if (own != kNoColour && !bIsActive) {
    FillClassicSolid(pDC, rectFill, own);
  } else if (IsSpecialStyle(*pTabWnd)) {
    CDovoVisualManager::OnFillTab(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
  } else if (bIsActive && pbrFill != nullptr) {
    // Inactive tabs show the tab area behind them.
    pDC->FillRect(rectFill, pbrFill);
  }
}

void CDovoVisualManagerXP::OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) {
  if (!pTabWnd->IsFlatTab()) {
    FillTabBackground(pDC, rect, pTabWnd, FALSE);
    return;
  }
  CBrush* brush = &dovoGlobalData.m_brushBarFace;
  // Pushed counts only together with the highlight, so a button held while the mouse is elsewhere
  // looks idle.
  if (pButton->IsHighlighted()) brush = pButton->IsPushed() ? &m_brHighlightDn : &m_brHighlight;
  pDC->FillRect(rect, brush);
  OnFillHighlightedArea(pDC, rect, brush, nullptr);
}

void CDovoVisualManagerXP::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT /*uiState*/,
                                                  CDovoTabWnd* pTabWnd) {
  if (pButton == nullptr || (!pButton->IsPushed() && !pButton->IsHighlighted())) return;
  const COLORREF darkShadow = dovoGlobalData.m_colorBarDarkShadow;
  // A button outside any tab window is framed as a 3D strip's.
  if (pTabWnd != nullptr && pTabWnd->IsFlatTab()) {
    DrawClassicFrame(pDC, rect, darkShadow, darkShadow);
  } else if (pButton->IsPushed() && pButton->IsHighlighted()) {
    // The same two colours as for a hovered button, in swapped order, turn the raised look into a
    // sunken one. A button that is pushed but not highlighted keeps the hovered frame.
    DrawClassicFrame(pDC, rect, darkShadow, m_clrGripper);
  } else {
    DrawClassicFrame(pDC, rect, m_clrGripper, darkShadow);
  }
}

void CDovoVisualManagerXP::OnDrawTabButton(CDC* pDC, CRect rect, CDovoTabWnd* /*pTabWnd*/, int nImageID,
                                           BOOL bIsHighlighted, BOOL bIsPressed, BOOL /*bIsDisabled*/) {
  int variant = CDovoGlyphImages::kBase;
  // The pressed state has no effect without the highlight: such a button shows just the base
  // glyph, with neither fill nor frame.
  if (bIsHighlighted) {
    OnFillHighlightedArea(pDC, rect, bIsPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    // The glyph is matched to the colour of the fill just painted, so brush and colour have to be
    // chosen by the same test.
    variant = CDovoGlyphImages::GetStateByColor(bIsPressed ? m_clrHighlightDn : m_clrHighlight, TRUE);
  }
  CDovoGlyphImages::DrawCentered(pDC, nImageID, rect, variant);
  if (bIsHighlighted) DrawClassicFrame(pDC, rect, m_clrHighlightBorder, m_clrHighlightBorder);
}
