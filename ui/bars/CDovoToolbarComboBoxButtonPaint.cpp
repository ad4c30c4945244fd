/*
 * Paints a combo box button on its bar and a sample of it in the customize list. OnDraw sets the
 * text colour, lets the visual manager draw frame, edit area and drop button of a flat combo, then
 * adds the text and the label below. A button without a combo window, or on a vertical bar, is
 * drawn by the base class instead. The rectangles m_rectCombo and m_rectButton must be laid out
 * before the drawing starts.
 */
#include <algorithm>

#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/DovoEmbeddedButtonLook.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Either style bit means that the combo paints its own items, so DrawComboText goes through
// DrawItem.
constexpr DWORD kOwnerDrawn = CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE;

// Puts the DC's text colour back after the look drew with its own.
class TextColourKeeper {
 public:
  // The colour is read at construction and restored at the end of the scope. Copying is off so
  // that one object does one restore.
  explicit TextColourKeeper(CDC* dc) : m_dc(dc), m_colour(dc->GetTextColor()) {}
  ~TextColourKeeper() { m_dc->SetTextColor(m_colour); }
  TextColourKeeper(const TextColourKeeper&) = delete;
  TextColourKeeper& operator=(const TextColourKeeper&) = delete;

 private:
  CDC* m_dc;
  COLORREF m_colour;
};

}  // namespace

void CDovoToolbarComboBoxButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                        BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                        BOOL bGrayDisabledButtons) {
  if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr || !bHorz) {
    CDovoToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                               bGrayDisabledButtons);
    return;
  }
  const BOOL disabled = IsShownDisabled();
  if (disabled) {
    pDC->SetTextColor(dovoGlobalData.m_colorGrayText);
  } else {
    pDC->SetTextColor(bHighlight ? CDovoToolBar::GetHotTextColor() : dovoGlobalData.m_colorBtnText);
  }
  // A flat combo, frame and label alike, is highlighted while its edit is hot.
  const BOOL highlighted = bHighlight || (m_bFlat && m_bIsHotEdit);
  if (m_bFlat) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    const BOOL dropped = m_pWndCombo->GetDroppedState();
    CRect inner = m_rectCombo;
    inner.DeflateRect(2, 2);
    {
      // Made after the text colour was chosen above, so the label further down is drawn with that
      // colour and not with one left by the look.
      const TextColourKeeper keeper(pDC);
      look->OnDrawComboBorder(pDC, m_rectCombo, disabled, dropped, highlighted, this);
      look->OnFillComboEditArea(pDC, inner, disabled, dropped, highlighted, this);
      CRect drop = m_rectButton;
      if (dovoGlobalData.m_highContrastBlack) drop.DeflateRect(1, 1);
      // A combo squeezed too narrow gets no drop button: with inner.left at 2, the button must
      // start at 4 or further right.
      if (inner.left + 1 < drop.left) look->OnDrawComboDropButton(pDC, drop, disabled, dropped, highlighted, this);
    }
    // A separate edit paints its own text, and with neither text nor prompt there is nothing to
    // draw.
    if (m_pWndEdit == nullptr && !(m_strEdit.IsEmpty() && m_strPrompt.IsEmpty())) {
      DrawComboText(pDC, inner, disabled, highlighted, dropped);
    }
  }
  if (m_bTextBelow && !m_strText.IsEmpty()) DrawLabelBelow(pDC, rect, highlighted);
}

void CDovoToolbarComboBoxButton::DrawComboText(CDC* pDC, const CRect& inner, BOOL bDisabled, BOOL bHighlight,
                                               BOOL bDropped) {
  CRect text = inner;
  // The text ends where the drop button starts, whatever the width of the inner area.
  text.right = m_rectButton.left;
  text.DeflateRect(2, 2);
  if ((m_dwStyle & kOwnerDrawn) != 0) {
    // The structure is filled by hand because this drawing does not come from a WM_DRAWITEM.
    // ODS_COMBOBOXEDIT tells the item drawing that it paints the selection field, not a row of the
    // list. With nothing selected, GetCurSel's -1 turns into the itemID 0xFFFFFFFF, so DrawItem
    // must expect that value.
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = m_nID;
    item.itemID = static_cast<UINT>(m_pWndCombo->GetCurSel());
    item.itemAction = 0;
    item.itemState = ODS_COMBOBOXEDIT | (bDisabled ? ODS_DISABLED : 0);
    item.hwndItem = m_pWndCombo->GetSafeHwnd();
    item.hDC = pDC->GetSafeHdc();
    item.rcItem = text;
    item.itemData = m_pWndCombo->GetItemData(m_pWndCombo->GetCurSel());
    m_pWndCombo->DrawItem(&item);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL prompt = m_strEdit.IsEmpty();
  COLORREF colour = look->GetComboboxTextColor(this, bDisabled, bHighlight, bDropped);
  // A prompt colour of -1 means that none was set, and the look's own is used.
  if (prompt) colour = m_clrPrompt != static_cast<COLORREF>(-1) ? m_clrPrompt : look->GetPromptTextColor();
  const COLORREF saved = pDC->SetTextColor(colour);
  DrawButtonText(pDC, prompt ? m_strPrompt : m_strEdit, text, DT_SINGLELINE | DT_VCENTER, colour,
                 CDovoVisualManager::ButtonsIsRegular);
  pDC->SetTextColor(saved);
}

void CDovoToolbarComboBoxButton::DrawLabelBelow(CDC* pDC, const CRect& rect, BOOL bHighlight) {
  DovoDrawLabelUnderControl(pDC, this, m_nStyle, m_strText, m_sizeText.cy, rect, bHighlight, m_rectCombo.bottom);
}

int CDovoToolbarComboBoxButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  const int used = CDovoToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
  CRect sample = rect;
  // The base class returns the width it used, and the sample takes the rest less a gap of 10, but
  // at least 20. In a row 200 wide with 80 used, it gets the right-hand 110 pixels.
  sample.left = sample.right - std::max(20, rect.Width() - (used + 10));
  sample.DeflateRect(1, 1);
  pDC->FillRect(sample, &dovoGlobalData.m_brushWindow);
  pDC->Draw3dRect(sample, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorShadow);
  CRect drop = sample;
  // For a sample 20 high the drop button is first 18 wide, then 16 by 18 once a pixel is taken off
  // each side to clear the frame.
  drop.left = drop.right - drop.Height() + 2;
  drop.DeflateRect(1, 1);
  CDovoVisualManager::GetInstance()->OnDrawComboDropButton(pDC, drop, FALSE, FALSE, FALSE, this);
  // The sample reaches the right edge, so the whole row counts as used.
  return rect.Width();
}

HBRUSH CDovoToolbarComboBoxButton::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  return DovoEmbeddedControlColors(pDC, this);
}
