/*
 * Draws ribbon edits, recent-file and main-panel buttons, palette icons, key tips and the
 * default-pane arrow from skin images and style colours. Each override first tests CanDrawImage
 * and passes the whole call to CDovoVisualManager2003 when that fails; some also do so for a null
 * element or a skin without an image. Past that guard, the element's state picks a colour or a
 * frame number, and a renderer member does the painting. Filling and bordering arrive as separate
 * calls, so for recent-file and main-panel buttons the fill override paints the whole look and the
 * border override adds nothing.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

// All bits are set, which no RGB() result can equal because RGB leaves the top byte zero. It goes
// to DrawRect as the fill and is also what OnFillRibbonRecentFileButton returns.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr UINT kGlyphArrowDown = 0;

// GDI frames leave the alpha channel empty, which glass shows through.
void FrameRect(CDC* pDC, const CRect& rect, COLORREF colour) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, kNoColor, colour);
  } else {
    DrawClassicFrame(pDC, rect, colour, colour);
  }
}

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) {
  // The cast gives null both for a null pointer and for a button that is no edit, so the one test
  // below sends both to the 2003 look.
  auto* edit = dynamic_cast<CDovoRibbonEdit*>(pButton);
  if (!CanDrawImage() || edit == nullptr) {
    CDovoVisualManager2003::OnDrawRibbonButtonBorder(pDC, pButton);
    return;
  }
  COLORREF colour = m_clrRibbonEditBorder;
  // The order of the tests is the priority: disabled beats dropped down, which beats highlighted
  // or focused. An edit that is open and under the mouse therefore gets the pressed colour.
  if (edit->IsDisabled()) {
    colour = m_clrRibbonEditBorderDisabled;
  } else if (edit->IsDroppedDown()) {
    colour = m_clrRibbonEditBorderPressed;
  } else if (edit->IsHighlighted() || edit->IsFocused()) {
    colour = m_clrRibbonEditBorderHighlighted;
  }
  FrameRect(pDC, edit->GetCommandRect(), colour);
}

COLORREF CDovoVisualManager2007::GetRibbonEditBackgroundColor(CDovoRibbonEdit* pEdit, BOOL bIsHighlighted,
                                                              BOOL bIsPaneHighlighted, BOOL bIsDisabled) {
  if (!CanDrawImage()) {
    return CDovoVisualManager2003::GetRibbonEditBackgroundColor(pEdit, bIsHighlighted, bIsPaneHighlighted, bIsDisabled);
  }
  // Disabled wins over highlighted. bIsPaneHighlighted has no effect here; only the 2003 fallback
  // receives it.
  if (bIsDisabled) return m_clrRibbonEditDisabled;
  return bIsHighlighted ? m_clrRibbonEditHighlighted : m_clrRibbonEdit;
}

COLORREF CDovoVisualManager2007::OnFillRibbonRecentFileButton(CDC* pDC, CDovoRecentFileButton* pButton,
                                                              BOOL& bHandled) {
  if (!CanDrawImage() || pButton == nullptr) {
    return CDovoVisualManager2003::OnFillRibbonRecentFileButton(pDC, pButton, bHandled);
  }
  // Set even when neither branch below draws, so an idle button also counts as handled. On the
  // fallback path the flag is left to the base class.
  bHandled = TRUE;
  // A hot command area or the focus fills the whole button, while a hot menu area alone fills just
  // the menu part. Since this test comes first, a focused button with a hot menu area is filled
  // whole.
  if (pButton->IsCommandAreaHighlighted() || pButton->IsFocused()) {
    m_ctrlRibbonBtn[0].Draw(pDC, pButton->GetRect(), 0);
  } else if (pButton->IsMenuAreaHighlighted()) {
    m_ctrlRibbonBtn[0].Draw(pDC, pButton->GetMenuRect(), 0);
  }
  return kNoColor;
}

void CDovoVisualManager2007::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CDovoRecentFileButton* pButton) {
  // With images the fill has already painted the button, so there is no border to add.
  if (!CanDrawImage()) CDovoVisualManager2003::OnDrawRibbonRecentFileButtonBorder(pDC, pButton);
}

void CDovoVisualManager2007::OnDrawRibbonMenuCheckFrame(CDC* pDC, CDovoRibbonButton* pButton, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonMenuCheckFrame(pDC, pButton, rect);
    return;
  }
  m_ctrlMenuItemBack.Draw(pDC, rect, 0);
}

COLORREF CDovoVisualManager2007::OnFillRibbonMainPanelButton(CDC* pDC, CDovoRibbonButton* pButton) {
  if (!CanDrawImage() || pButton == nullptr) return CDovoVisualManager2003::OnFillRibbonMainPanelButton(pDC, pButton);
  // Hot is tested before disabled for the text too, so the returned colour always matches the
  // frame just drawn: frame 1 goes with the highlighted colour.
  const BOOL hot = pButton->IsHighlighted();
  m_ctrlRibbonBtnMainPanel.Draw(pDC, pButton->GetRect(), hot ? 1 : 0);
  if (hot) return m_clrMenuTextHighlighted;
  return pButton->IsDisabled() ? m_clrMenuTextDisabled : m_clrMenuText;
}

void CDovoVisualManager2007::OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) {
  if (!CanDrawImage()) CDovoVisualManager2003::OnDrawRibbonMainPanelButtonBorder(pDC, pButton);
}

void CDovoVisualManager2007::OnDrawRibbonPaletteButton(CDC* pDC, CDovoRibbonPaletteIcon* pButton) {
  if (!CanDrawImage() || pButton == nullptr) {
    CDovoVisualManager2003::OnDrawRibbonPaletteButton(pDC, pButton);
    return;
  }
  // Frames are 0 idle, 1 hot or focused, 2 pressed and 3 disabled. A button held down while the
  // mouse is off it goes back to frame 0, even if it has the focus.
  int frame = 0;
  if (pButton->IsDisabled()) {
    frame = 3;
  } else if (pButton->IsPressed()) {
    frame = pButton->IsHighlighted() ? 2 : 0;
  } else if (pButton->IsHighlighted() || pButton->IsFocused()) {
    frame = 1;
  }
  // The side buttons stack up, down and menu: top, middle, bottom.
  const int side = pButton->GetIndex() == -1 ? 0 : pButton->GetIndex() == -3 ? 2 : 1;
  // Index -1 takes strip 0 and -3 takes strip 2; any other index lands on strip 1, which keeps the
  // array access in range.
  m_ctrlRibbonBtnPalette[side].Draw(pDC, pButton->GetRect(), frame);
}

void CDovoVisualManager2007::OnDrawRibbonPaletteBorder(CDC* pDC, CDovoRibbonPaletteButton* pButton, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonPaletteBorder(pDC, pButton, rect);
    return;
  }
  // The side buttons take the last pixels of the frame.
  rect.right -= 5;
  // rect is a by-value copy, so the narrowing stays local: a 100 pixel wide frame is drawn 95
  // wide.
  CDovoDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit, m_clrRibbonEditBorder);
}

void CDovoVisualManager2007::OnDrawRibbonKeyTip(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, CString str) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlRibbonKeyTip) || pElement == nullptr) {
    CDovoVisualManager2003::OnDrawRibbonKeyTip(pDC, pElement, rect, str);
    return;
  }
  m_ctrlRibbonKeyTip.Draw(pDC, rect, 0);
  const COLORREF colour = pElement->IsDisabled() ? m_clrRibbonKeyTipTextDisabled : m_clrRibbonKeyTipTextNormal;
  // The device context belongs to the caller, so its text colour is kept here and put back after
  // the text is drawn.
  const COLORREF previous = pDC->SetTextColor(colour);
  pDC->DrawText(str, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  pDC->SetTextColor(previous);
}

void CDovoVisualManager2007::OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CDovoRibbonButton* pButton, CRect rect,
                                                                    BOOL bIsSelected, BOOL bHighlighted) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlRibbonBtnDefaultIcon)) {
    CDovoVisualManager2003::OnDrawRibbonDefaultPaneButtonIndicator(pDC, pButton, rect, bIsSelected, bHighlighted);
    return;
  }
  // Only the left edge moves, so the indicator sits at the right end with its full height. With an
  // image 14 wide, a rect from 0 to 60 becomes 46 to 60, and the arrow below is centred in that
  // strip too.
  rect.left = rect.right - m_ctrlRibbonBtnDefaultIcon.GetParams().m_rectImage.Width();
  m_ctrlRibbonBtnDefaultIcon.Draw(pDC, rect, 0);
  // The arrow stands on a white copy of itself one pixel lower.
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect + CPoint(0, 1), CDovoGlyphImages::kWhite);
  // The base arrow must come second; drawn first, it would be partly covered by the white copy.
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect, CDovoGlyphImages::kBase);
}
