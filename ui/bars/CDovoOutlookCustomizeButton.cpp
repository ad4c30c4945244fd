/*
 * Paints the button and fills its drop-down menu. Painting follows the menu: while it is dropped
 * down, the button keeps its pressed look. The menu itself comes from the base class, and three
 * commands with texts from string resources are appended to it.
 */
#include "ui/bars/CDovoOutlookCustomizeButton.h"

#include <utility>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_DYNCREATE(CDovoOutlookCustomizeButton, CCustomizeButton)

namespace {

constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphChevronRight = 11;
// "Show More Buttons", "Show Fewer Buttons" and "Navigation Pane Options..."
constexpr UINT kShowMoreString = 17029;
constexpr UINT kShowFewerString = 17030;
constexpr UINT kOptionsString = 17031;

}  // namespace

void CDovoOutlookCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                         BOOL /*bCustomizeMode*/, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                         BOOL /*bGrayDisabledButtons*/) {
  // An open menu lights the face even when the mouse has moved off, and it outranks the highlight
  // when the state is chosen.
  const BOOL open = IsDroppedDown();
  DrawButtonState(pDC, rect, bHighlight || open, FALSE);
  const CDovoVisualManager::CDovoButtonState state = open         ? CDovoVisualManager::ButtonsIsPressed
                                                     : bHighlight ? CDovoVisualManager::ButtonsIsHighlighted
                                                                  : CDovoVisualManager::ButtonsIsRegular;
  // The glyph variant follows the text colour the look gives for this state, so the glyphs match
  // the face behind them.
  const int variant = GlyphVariantFor(CDovoVisualManager::GetInstance()->GetToolbarButtonTextColor(this, state));
  // In a button from y 0 to 40 with glyphs 9 high, the chevron gets 11 to 20 and the arrow 20 to
  // 29.
  const CSize glyph = CDovoGlyphImages::Size();
  // The two glyphs stacked, the pair centred in the button.
  CRect upper(rect.left, rect.CenterPoint().y - glyph.cy, rect.right, rect.CenterPoint().y);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphChevronRight, upper, variant);
  upper.OffsetRect(0, glyph.cy);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, upper, variant);
}

CDovoPopupMenu* CDovoOutlookCustomizeButton::CreatePopupMenu() {
  CDovoPopupMenu* popup = CCustomizeButton::CreatePopupMenu();
  if (popup == nullptr) return nullptr;
  // A separator is needed only below items the base class added; otherwise it would open the menu.
  if (popup->GetMenuItemCount() > 0) popup->InsertSeparator();
  for (const auto& [command, string] : {std::pair{kShowMoreButtons, kShowMoreString},
                                        {kShowFewerButtons, kShowFewerString},
                                        {kShowOptions, kOptionsString}}) {
    CString text;
    text.LoadString(string);
    popup->InsertItem(CDovoToolbarMenuButton(command, nullptr, -1, text));
  }
  return popup;
}
