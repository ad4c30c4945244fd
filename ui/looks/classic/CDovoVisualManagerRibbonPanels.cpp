/*
 * Paints ribbon panels with their captions, launch buttons, collapsed-panel buttons, main panel
 * areas and menu backgrounds. Panel and caption methods choose a fill from the panel's state and
 * hand back the text colour that goes with it, so a fill and its text colour have to change
 * together. OnDrawRibbonPanelCaption gets its colour from OnFillRibbonPanelCaption, and
 * OnDrawRibbonDefaultPaneButton wraps OnDrawRibbonDefaultPaneButtonContext in a fill and a border
 * where the button stands outside a panel. Colours and brushes come mainly from the shared
 * dovoGlobalData.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonLaunchButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphLaunch = 35;
constexpr UINT kPanelCaptionFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
// Where a collapsed panel's large image starts below the button's top.
constexpr int kDefaultImageTop = 10;
// Around the small image of an application-menu copy.
constexpr int kMenuImageMargin = 3;

// The order of the tests is the priority: disabled beats high contrast, and high contrast beats a
// highlighted button. Otherwise the glyph is matched to the same caption text colour that
// OnFillRibbonPanelCaption returns for the panel's state, so it suits the fill beneath it.
int LaunchGlyphVariant(const CDovoRibbonLaunchButton& button, const CDovoRibbonPanel& panel) {
  if (button.IsDisabled()) return CDovoGlyphImages::kGray;
  if (dovoGlobalData.IsHighContrast()) return CDovoGlyphImages::GetStateByColor(dovoGlobalData.m_colorBarText, FALSE);
  if (button.IsHighlighted()) return CDovoGlyphImages::kBase;
  const COLORREF text =
      panel.IsHighlighted() ? dovoGlobalData.m_colorCaptionText : dovoGlobalData.m_colorInactiveCaptionText;
  return CDovoGlyphImages::GetStateByColor(text, FALSE);
}

}  // namespace

COLORREF CDovoVisualManager::OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel,
                                               CRect /*rectCaption*/) {
  COLORREF text = dovoGlobalData.m_colorBarText;
  // Focus on a collapsed panel's button wins over highlighting. It fills with the selection brush,
  // so the returned text colour has to change with it.
  if (pPanel->IsCollapsed() && pPanel->GetDefaultButton().IsFocused()) {
    pDC->FillRect(rectPanel, &dovoGlobalData.m_brushSelection);
    text = dovoGlobalData.m_colorSelectionText;
  } else if (pPanel->IsHighlighted() && !dovoGlobalData.IsHighContrast()) {
    CDovoDrawManager(*pDC).HighlightRect(rectPanel);
  }
  DrawClassicFrame(pDC, rectPanel, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarHighlight);
  // The shadow frame is the same size but sits one pixel up and to the left, and it is drawn
  // second, over the light one. A panel at 10 to 50 gets light lines at 10 to 50 and dark ones at
  // 9 to 49, so the pair reads as an engraved line.
  rectPanel.OffsetRect(-1, -1);
  DrawClassicFrame(pDC, rectPanel, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
  return text;
}

void CDovoVisualManager::OnDrawRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) {
  CRect rect = rectCaption;
  rect.DeflateRect(1, 1);
  rect.right -= 2;
  // High contrast skips the caption fill altogether, so the text takes the bar's colour to suit
  // the background already there.
  const COLORREF text =
      dovoGlobalData.IsHighContrast() ? dovoGlobalData.m_colorBarText : OnFillRibbonPanelCaption(pDC, pPanel, rect);
  // Narrowed only after the fill: the caption colour runs on beneath the launch button, while the
  // text is centred and shortened in the space to its left.
  if (pPanel->HasLaunchButton()) rect.right = pPanel->GetLaunchButton().GetRect().left;
  const COLORREF oldColour = pDC->SetTextColor(text);
  pDC->DrawText(pPanel->GetDisplayName(), rect, kPanelCaptionFlags);
  pDC->SetTextColor(oldColour);
}

COLORREF CDovoVisualManager::OnFillRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) {
  CDovoGlobalData& c = dovoGlobalData;
  const BOOL highlighted = pPanel->IsHighlighted();
  // Brush and returned text colour follow the same flag, read once, so they can't disagree.
  pDC->FillRect(rectCaption, highlighted ? &c.m_brushActiveCaption : &c.m_brushInactiveCaption);
  return highlighted ? c.m_colorCaptionText : c.m_colorInactiveCaptionText;
}

void CDovoVisualManager::OnDrawRibbonLaunchButton(CDC* pDC, CDovoRibbonLaunchButton* pButton,
                                                  CDovoRibbonPanel* pPanel) {
  // The fill must come first and the border last, or they would cover the glyph or be covered by
  // it.
  OnFillRibbonButton(pDC, pButton);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphLaunch, pButton->GetRect(), LaunchGlyphVariant(*pButton, *pPanel));
  OnDrawRibbonButtonBorder(pDC, pButton);
}

COLORREF CDovoVisualManager::OnDrawRibbonDefaultPaneButton(CDC* pDC, CDovoRibbonButton* pButton) {
  // On the ribbon the panel's own frame surrounds the button.
  if (!pButton->IsQATMode() && !pButton->m_bApplicationMenuCopy) {
    return OnDrawRibbonDefaultPaneButtonContext(pDC, pButton);
  }
  // The button has no panel frame around it here, so it brings its own background and border, with
  // the content drawn in between.
  OnFillRibbonButton(pDC, pButton);
  const COLORREF text = OnDrawRibbonDefaultPaneButtonContext(pDC, pButton);
  OnDrawRibbonButtonBorder(pDC, pButton);
  return text;
}

// Lays out the content in one of three ways: small image with text beside it for an
// application-menu copy, small image alone on the quick access toolbar, or large image with text
// below on the ribbon. The menu copy is tested first and so wins if both modes are set. The result
// is -1 in all three cases, which stands for no particular text colour.
COLORREF CDovoVisualManager::OnDrawRibbonDefaultPaneButtonContext(CDC* pDC, CDovoRibbonButton* pButton) {
  using Element = CDovoBaseRibbonElement;
  const CRect rect = pButton->GetRect();
  if (pButton->m_bApplicationMenuCopy) {
    const int imageLeft = rect.left + kMenuImageMargin;
    const int imageWidth = pButton->GetImageSize(Element::RibbonImageSmall).cx;
    pButton->DrawImage(pDC, Element::RibbonImageSmall, CRect(imageLeft, rect.top, imageLeft + imageWidth, rect.bottom));
    CRect rectText = rect;
    // With the button's left at 0 and an image 16 wide, the image spans 3 to 19 and the text
    // starts at 22.
    rectText.left = imageLeft + imageWidth + kMenuImageMargin;
    pDC->DrawText(pButton->m_strText, rectText, DT_SINGLELINE | DT_VCENTER);
  } else if (pButton->IsQATMode()) {
    pButton->DrawImage(pDC, Element::RibbonImageSmall, rect);
  } else {
    CRect rectImage = rect;
    rectImage.top += kDefaultImageTop;
    // With the button's top at 100 and an image 32 high, the image spans 110 to 142 and the text
    // gets everything from 142 down.
    rectImage.bottom = rectImage.top + pButton->GetImageSize(Element::RibbonImageLarge).cy;
    pButton->DrawImage(pDC, Element::RibbonImageLarge, rectImage);
    pButton->DrawDefaultPanelText(pDC, CRect(rect.left, rectImage.bottom, rect.right, rect.bottom));
  }
  return static_cast<COLORREF>(-1);
}

void CDovoVisualManager::OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CDovoRibbonButton* /*pButton*/, CRect rect,
                                                                BOOL /*bIsSelected*/, BOOL /*bHighlighted*/) {
  // A square as wide as the rectangle is high, at its right end: a rectangle from 0 to 40 that is
  // 12 high gives 28 to 40, and 29 to 39 after the deflation.
  CRect square(rect.right - rect.Height(), rect.top, rect.right, rect.bottom);
  square.DeflateRect(1, 1);
  pDC->FillRect(square, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, square, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
  // The arrow stands on a white copy of itself one pixel lower.
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, square + CPoint(0, 1), CDovoGlyphImages::kWhite);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, square, CDovoGlyphImages::kBase);
}

void CDovoVisualManager::OnDrawRibbonMainPanelFrame(CDC* pDC, CDovoRibbonMainPanel* /*pPanel*/, CRect rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
  // The light frame goes one pixel outside the given rectangle, so the caller's clipping must
  // leave room for it.
  rect.InflateRect(1, 1);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarHighlight);
}

void CDovoVisualManager::OnFillRibbonMenuArea(CDC* pDC, CDovoRibbonMainPanel* /*pPanel*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
}

void CDovoVisualManager::OnDrawRibbonRecentFilesFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  // The fill has covered the full width; the frame ends at the separator, so it encloses only the
  // part to its left.
  rect.right = pPanel->GetSeparatorX();
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorBtnHighlight);
}

void CDovoVisualManager::OnFillRibbonPanelMenuBar(CDC* pDC, CDovoRibbonPanelMenuBar* /*pBar*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

void CDovoVisualManager::OnFillRibbonPanelMenuBarList(CDC* pDC, CDovoRibbonPanelMenuBar* /*pBar*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
}

// An element that is null or has no parent panel gets 2. A borderless panel gets 0 even with the
// scenic look, because that test comes first.
int CDovoVisualManager::GetRibbonPopupBorderSize(const CDovoBaseRibbonElement* pElement) const {
  const CDovoRibbonPanel* panel = pElement != nullptr ? pElement->GetParentPanel() : nullptr;
  if (panel == nullptr) return 2;
  if (panel->IsBorderless()) return 0;
  return panel->IsScenicLook() ? 2 : 4;
}

COLORREF CDovoVisualManager::GetRibbonBackstageTextColor() {
  return dovoGlobalData.IsHighContrast() ? dovoGlobalData.m_colorBarText : RGB(0, 0, 0);
}
