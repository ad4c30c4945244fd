/*
 * Paints one row of a popup menu. DrawMenuItem turns label rows and drop-down list rows over to
 * short painters of their own; other rows get their highlight, image column, label, accelerator
 * and sub-menu arrow in that order. The order matters, because the frame of the image column
 * decides where text and highlight begin, and the font and text colour set in the device context
 * carry over to later steps. RowStateOf gathers the flags that the image column and the highlight
 * share.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/MenuItemImageColumn.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoDropDownListBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The command of a row that only names the group of rows below it.
constexpr UINT kLabelRowId = 0xFFFFFFFE;
// The id of a row that has a sub-menu and no command; it gets an arrow without further flags and
// is not drawn as the default item.
constexpr UINT kSubMenuOnlyId = 0xFFFFFFFF;
// Between the image column and the label, beyond the look's image margin.
constexpr int kTextGap = 2;
// In pixels: before the label of an ordinary row, and on both sides of a label row.
constexpr int kLabelIndent = 3;
// Kept free between an accelerator and the column of sub-menu arrows.
constexpr int kAcceleratorGap = 3;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;

// Puts back the text colour, background mode and font the row changed.
class RowDcScope {
 public:
  // Captures the state as it is now, so it must be constructed before the row changes the device
  // context.
  explicit RowDcScope(CDC& dc)
      : m_dc(dc), m_textColour(dc.GetTextColor()), m_backgroundMode(dc.GetBkMode()), m_font(dc.GetCurrentFont()) {}
  // Runs on every way out of DrawMenuItem, so the early returns for label and list rows restore
  // the context too.
  ~RowDcScope() {
    m_dc.SetTextColor(m_textColour);
    m_dc.SetBkMode(m_backgroundMode);
    if (m_font != nullptr) m_dc.SelectObject(m_font);
  }
  RowDcScope(const RowDcScope&) = delete;
  RowDcScope& operator=(const RowDcScope&) = delete;

 private:
  CDC& m_dc;
  COLORREF m_textColour;
  int m_backgroundMode;
  CFont* m_font;
};

// The look paints the row first and hands back the colour for the text that goes over it.
void DrawLabelRow(CDC* pDC, const CString& text, const CRect& row) {
  const COLORREF colour = CDovoVisualManager::GetInstance()->OnDrawMenuLabel(pDC, row);
  CRect rectText = row;
  rectText.DeflateRect(kLabelIndent, 0);
  // Taking 2 off the bottom raises the vertically centred text by one pixel.
  rectText.bottom -= 2;
  pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  pDC->SetTextColor(colour);
  pDC->DrawText(text, rectText, kTextFormat);
}

// A row of a drop-down list: the list draws its text over the look's highlight.
void DrawListRow(CDC* pDC, CDovoToolbarMenuButton& item, CDovoDropDownListBar& listBar, const CRect& row,
                 BOOL bHighlight) {
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  COLORREF colour = pLook->GetMenuItemTextColor(&item, bHighlight, FALSE);
  if (bHighlight) pLook->OnHighlightMenuItem(pDC, &item, row, colour);
  // Set before the list draws, so that its text starts out with the colour that fits the
  // highlight.
  pDC->SetTextColor(colour);
  listBar.GetList().OnDrawItem(pDC, &item, bHighlight);
}

// A locked toolbar's menu shows that toolbar's own images, at the menu image size.
void UseRelatedToolBarImages(const CDovoPopupMenuBar& menuBar, MenuItemImages& images) {
  CDovoToolBar* pToolBar = menuBar.m_pRelatedToolBar;
  // Without a related toolbar, or with one that is not locked, the images passed by the caller
  // stay in use.
  if (pToolBar == nullptr || !pToolBar->IsLocked()) return;
  // The draw size is set only when the menu's current image size differs from the general one.
  if (menuBar.GetCurrentMenuImageSize() != CDovoToolBar::GetMenuImageSize()) {
    images.drawSize = CDovoToolBar::GetMenuImageSize();
  }
  CDovoToolBar::ImageStrips& own = pToolBar->m_lockedImages;
  // A locked toolbar without menu images lends its normal ones.
  images.strip = own.menu.GetCount() > 0 ? &own.menu : &own.normal;
}

// The label without its mnemonic marks; a doubled ampersand stays doubled
// so that the text still shows one.
CString WithoutMnemonic(const CString& label) {
  // "&Save" becomes "Save", while "Cut && Paste" is kept as it is, since DrawText shows the pair
  // as one ampersand. A single ampersand at the end is dropped.
  CString shown;
  for (int index = 0; index < label.GetLength(); ++index) {
    if (label[index] != _T('&')) {
      shown += label[index];
    } else if (index + 1 < label.GetLength() && label[index + 1] == _T('&')) {
      shown += _T("&&");
      // Steps over the second ampersand of the pair, which would otherwise be looked at again as a
      // mark of its own.
      ++index;
    }
  }
  return shown;
}

// Cuts characters off the end until the rest fits with the dots. The dots are added even to a
// label that would fit, so the caller checks m_bWholeText first. If nothing fits, only the dots
// remain. Widths are measured in the font now selected, so a bold font must already be in place.
CString ShortenedToFit(CDC* pDC, CString label, int width) {
  static const CString ellipsis(_T("..."));
  while (!label.IsEmpty() && pDC->GetTextExtent(label + ellipsis).cx > width) {
    label.Truncate(label.GetLength() - 1);
  }
  return label + ellipsis;
}

// Disabled text stands out of the face by a light copy under it.
void DrawRowText(CDC* pDC, const CString& text, CRect rect, UINT format, COLORREF colour, BOOL embossed) {
  // The light copy goes one pixel right and down and is drawn first, so that the real text covers
  // it.
  if (embossed) {
    CRect rectRaised = rect;
    rectRaised.OffsetRect(1, 1);
    pDC->SetTextColor(dovoGlobalData.m_colorBtnHighlight);
    pDC->DrawText(text, rectRaised, format);
  }
  pDC->SetTextColor(colour);
  pDC->DrawText(text, rect, format);
}

// A null pointer or a window not yet created counts as left to right.
BOOL IsRightToLeft(const CWnd* pWnd) {
  return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

void DrawLabelAndAccelerator(CDC* pDC, const CDovoToolbarMenuButton& item, CRect rectText, COLORREF colour,
                             BOOL bCustomizeMode, BOOL bEmbossable) {
  CString label = item.m_strText;
  CString accelerator;
  // Splits at the first tab: "Open\tCtrl+O" gives the label "Open" and the accelerator "Ctrl+O".
  // Without a tab the whole text is the label.
  const int tab = label.Find(_T('\t'));
  if (tab >= 0) {
    accelerator = label.Mid(tab + 1);
    label.Truncate(tab);
  }
  rectText.left += kLabelIndent;
  if (!item.m_bWholeText) label = ShortenedToFit(pDC, label, rectText.Width());
  // While keyboard cues are hidden the marks are removed; customize mode keeps them.
  if (!dovoGlobalData.m_showKeyboardCues && !bCustomizeMode) label = WithoutMnemonic(label);
  const BOOL embossed = bEmbossable && CDovoVisualManager::GetInstance()->m_bEmbossDisabledImage;
  DrawRowText(pDC, label, rectText, kTextFormat, colour, embossed);
  if (accelerator.IsEmpty()) return;
  CRect rectAccelerator = rectText;
  // Room for the arrow is left on rows without one too, so accelerators line up down the menu. A
  // glyph 9 pixels wide moves the right edge in by 12.
  rectAccelerator.right -= CDovoGlyphImages::Size().cx + kAcceleratorGap;
  DrawRowText(pDC, accelerator, rectAccelerator, kTextFormat | DT_RIGHT, colour, embossed);
}

void DrawSubMenuArrow(CDC* pDC, CDovoToolbarMenuButton& item, const CRect& row, const CRect& rectText, BOOL bHighlight,
                      BOOL bDisabled) {
  // A command row gets an arrow only if it has m_bArrow or m_bAlwaysPopup.
  if (item.m_nID != kSubMenuOnlyId && !item.m_bArrow && !item.m_bAlwaysPopup) return;
  // The symbol font stays selected afterwards, which is why the arrow comes last in the row;
  // RowDcScope puts the old font back.
  pDC->SelectObject(&dovoGlobalData.m_fontSymbols);
  // The symbol font's arrows: right, left, down.
  CString glyph = _T("4");
  if (item.m_bDownArrow) {
    glyph = _T("6");
  } else if (IsRightToLeft(item.m_pWndParent)) {
    glyph = _T("3");
  }
  if (item.IsSplitMenuItem()) {
    item.m_rectSplit = row;
    // The split part is as wide as the glyph at the row's right end: a row ending at 200 with a
    // 10-pixel glyph gives 190 to 200. OnClick tests the cursor against this rectangle, so it is
    // valid only after the row has been painted.
    item.m_rectSplit.left = row.right - pDC->GetTextExtent(glyph).cx;
    CDovoVisualManager::GetInstance()->OnDrawMenuItemButton(pDC, &item, item.m_rectSplit, bHighlight, bDisabled);
  }
  CRect rectGlyph = rectText;
  pDC->DrawText(glyph, rectGlyph, kTextFormat | DT_RIGHT);
}

MenuRowState RowStateOf(const CDovoToolbarMenuButton& item, BOOL bCustomizeMode, BOOL bHighlight,
                        BOOL bGrayDisabledButtons, BOOL bContentOnly) {
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  MenuRowState state;
  state.highlight = bHighlight;
  // In customize mode a row looks disabled when it cannot be customized, whatever its command's
  // state.
  state.disabled = bCustomizeMode ? !item.IsCustomizable() : (item.m_nStyle & TBBS_DISABLED) != 0;
  state.customize = bCustomizeMode;
  state.grayDisabled = bGrayDisabledButtons;
  state.contentOnly = bContentOnly;
  state.wholeRow = pLook->IsHighlightWholeMenuItem();
  // A checked item is framed however the look lights the row, unless the look frames it itself.
  const BOOL checked = (item.m_nStyle & TBBS_CHECKED) != 0;
  state.paintState = !state.wholeRow || (checked && !pLook->IsOwnerDrawMenuCheck());
  return state;
}

BOOL IsDefaultItem(const CDovoToolbarMenuButton& item, const CDovoPopupMenuBar* pMenuBar) {
  // Separators, rows with only a sub-menu and rows that always open a popup are not shown as
  // default, even if marked.
  if (item.m_nID == 0 || item.m_nID == kSubMenuOnlyId || item.m_bAlwaysPopup) return FALSE;
  return item.m_bDefaultItem || (pMenuBar != nullptr && pMenuBar->m_uiDefaultCommand == item.m_nID);
}

// Lights the text part of the row, beside a framed image or mark, and gives the text colour on it.
void HighlightTextArea(CDC* pDC, CDovoToolbarMenuButton& item, const CRect& row, const MenuItemImageColumn& column,
                       BOOL bContentOnly, COLORREF& colour) {
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  if (bContentOnly) {
    // The caller has already painted the highlight, so only the text colour is needed.
    colour = pLook->GetHighlightedMenuItemTextColor(&item);
    return;
  }
  // Covers the image column as well; it is narrowed below when a check, image or system glyph
  // stands there. With the frame's right edge at 24 and a margin of 2, the highlight then starts
  // at 27.
  CRect rectHighlight(column.frame.left, column.frame.top, row.right - 1, column.frame.bottom);
  if ((item.m_nStyle & TBBS_CHECKED) != 0 || column.imageDrawn || column.systemGlyphDrawn) {
    rectHighlight.left = column.frame.right + 1 + pLook->GetMenuImageMargin();
  }
  pLook->OnHighlightMenuItem(pDC, &item, rectHighlight, colour);
}

}  // namespace

void CDovoToolbarMenuButton::DrawMenuItem(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bCustomizeMode,
                                          BOOL bHighlight, BOOL bGrayDisabledButtons, BOOL bContentOnly) {
  RowDcScope dcScope(*pDC);
  pDC->SetBkMode(TRANSPARENT);
  if (m_nID == kLabelRowId) {
    DrawLabelRow(pDC, m_strText, rect);
    return;
  }
  if (auto* pListBar = dynamic_cast<CDovoDropDownListBar*>(m_pWndParent)) {
    DrawListRow(pDC, *this, *pListBar, rect, bHighlight);
    return;
  }
  const auto* pMenuBar = dynamic_cast<const CDovoPopupMenuBar*>(m_pWndParent);
  MenuItemImages images;
  // Both start as the caller's images; a related toolbar replaces only the strip and leaves the
  // prepared images alone.
  images.prepared = images.strip = pImages;
  if (pMenuBar != nullptr) UseRelatedToolBarImages(*pMenuBar, images);
  // A sub-menu stays lit while it is open, unless it is about to close.
  if (m_pPopupMenu != nullptr && !m_bClosePending) bHighlight = TRUE;

  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  const MenuRowState state = RowStateOf(*this, bCustomizeMode, bHighlight, bGrayDisabledButtons, bContentOnly);
  COLORREF colour = pLook->GetMenuItemTextColor(this, bHighlight, state.disabled);
  // Painted before the image column, so that images land on top of the highlight.
  if (state.wholeRow && bHighlight && !bContentOnly) pLook->OnHighlightMenuItem(pDC, this, rect, colour);
  // Must come before the label is drawn, because shortening measures with the selected font.
  if (IsDefaultItem(*this, pMenuBar)) pDC->SelectObject(&dovoGlobalData.m_fontMainBold);

  const MenuItemImageColumn column = DrawMenuItemImageColumn(pDC, *this, rect, images, state);
  CRect rectText = rect;
  // With the frame ending at 24 and a margin of 2 the text area starts at 28, and the label 3
  // pixels further in.
  rectText.left = column.frame.right + kTextGap + pLook->GetMenuImageMargin();
  if (bHighlight && !state.wholeRow) HighlightTextArea(pDC, *this, rect, column, bContentOnly, colour);
  // A highlighted row is not embossed, even when it is disabled.
  DrawLabelAndAccelerator(pDC, *this, rectText, colour, bCustomizeMode, state.disabled && !bHighlight);
  DrawSubMenuArrow(pDC, *this, rect, rectText, bHighlight, state.disabled);
}
