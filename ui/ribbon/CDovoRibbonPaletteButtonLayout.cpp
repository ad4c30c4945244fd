/*
 * Measures a gallery, divides its rectangle into cells and sizes its popup. GetRegularSize asks
 * for room for m_nPanelColumns columns, ReduceSize lowers that number step by step, and
 * OnAfterChangeRect works out from the rectangle finally given how many columns, rows and scroll
 * steps there are. RepositionIcons relies on those results, so it has to run again whenever the
 * grid or the scroll offset changes.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// Space around each icon of a grid of large icons.
int CellMargin(BOOL smallIcons) { return smallIcons ? 0 : 4; }

}  // namespace

CSize CDovoRibbonPaletteButton::GetCategorySmallImageSize() const {
  return m_pParentCategory != nullptr ? m_pParentCategory->GetSmallImageSize() : CSize(16, 16);
}

CSize CDovoRibbonPaletteButton::GetRegularSize(CDC* pDC) {
  const CSize item = GetItemSize();
  // Up to one and a half small images high counts as small: 24 pixels for 16 x 16 images.
  m_bSmallIcons = item.cy <= GetCategorySmallImageSize().cy * 3 / 2;
  if (m_bResetColumns && !m_bSmallIcons) {
    // A popup that shows a panel, not a whole category, has room for fewer columns.
    m_nPanelColumns = m_pParentMenu != nullptr && !m_pParentMenu->m_bCategoryPopup ? 3 : 6;
  }
  // The reset happens once after SetInitialMode; repeating it on later measurements would undo the
  // columns ReduceSize took away.
  m_bResetColumns = FALSE;
  if (IsButtonMode()) return CDovoRibbonButton::GetRegularSize(pDC);
  if (m_arIcons.empty()) CreateIcons();
  CSize size;
  if (m_bSmallIcons) {
    int rows = 3;
    const CSize large = m_pParentCategory != nullptr ? m_pParentCategory->GetImageSize(TRUE) : CSize(0, 0);
    // With large images 32 high and items 16 high this gives 64 / 16 = 4 rows.
    if (large.cy != 0 && item.cy != 0) rows = std::max(3, static_cast<int>(large.cy * 2 / item.cy));
    size = CSize(item.cx * m_nPanelColumns, rows * item.cy + 6);
  } else {
    size = CSize((item.cx + 2 * CellMargin(FALSE)) * m_nPanelColumns, item.cy + 18);
  }
  size.cx += GetDropDownImageWidth() + 12;
  return size;
}

CSize CDovoRibbonPaletteButton::GetCompactSize(CDC* pDC) {
  // A grid has no compact form, so the size of the plain button stands in for it.
  return IsButtonMode() ? CDovoRibbonButton::GetCompactSize(pDC) : CDovoRibbonButton::GetRegularSize(pDC);
}

BOOL CDovoRibbonPaletteButton::HasLargeMode() const {
  if (m_bIsCustom) return FALSE;
  return m_bIsButtonMode ? CDovoRibbonButton::HasLargeMode() : TRUE;
}

void CDovoRibbonPaletteButton::SetInitialMode(BOOL bMax) {
  CDovoRibbonButton::SetInitialMode(bMax);
  m_bResetColumns = TRUE;
  m_bIsCollapsed = FALSE;
}

// Goes from 6 columns to 5, 4 and 3, and the next call collapses the gallery; small icons collapse
// at once. CanBeReduced then returns FALSE.
void CDovoRibbonPaletteButton::ReduceSize(CDC* /*pDC*/) {
  if (m_bSmallIcons || m_nPanelColumns <= 3) {
    m_bIsCollapsed = TRUE;
  } else {
    --m_nPanelColumns;
  }
}

void CDovoRibbonPaletteButton::OnAfterChangeRect(CDC* pDC) {
  CDovoRibbonButton::OnAfterChangeRect(pDC);
  m_nScrollOffset = 0;
  m_nScrollTotal = 0;
  const CSize item = GetItemSize();
  if (item.cx == 0 || item.cy == 0 || IsButtonMode()) {
    // Zero rows make RepositionIcons hide the ordinary icons; it skips the side buttons, so they
    // are emptied here.
    m_nColumns = m_nRows = 0;
    RepositionIcons();
    for (CDovoBaseRibbonElement* element : m_arIcons) {
      auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
      if (icon != nullptr && icon->IsSpecial()) icon->m_rect.SetRectEmpty();
    }
    return;
  }
  const int side = GetDropDownImageWidth() + 6;
  const int margin = CellMargin(m_bSmallIcons);
  CRect grid = m_rect;
  grid.DeflateRect(0, margin, side, margin);
  m_nColumns = grid.Width() / (item.cx + 2 * margin);
  m_nRows = grid.Height() / (item.cy + 2 * margin);
  // Rows needed, rounded up, less the rows in view: 20 icons in 6 columns with 2 rows shown give 3
  // - 2 + 1 = 2. The result is zero or less when everything fits, which disables row down.
  if (m_nColumns > 0) m_nScrollTotal = m_nIcons / m_nColumns - m_nRows + (m_nIcons % m_nColumns != 0 ? 1 : 0);
  RepositionIcons();
  PlaceSideButtons();
}

void CDovoRibbonPaletteButton::RepositionIcons() {
  const CSize item = GetItemSize();
  const int margin = CellMargin(m_bSmallIcons);
  CRect grid = m_rect;
  grid.DeflateRect(0, margin);
  const CSize cell(item.cx + 2 * margin, item.cy + 2 * margin);
  const int offsetY = std::max(0, static_cast<int>((grid.Height() - cell.cy * m_nRows) / 2));
  int row = 0;
  int column = 0;
  for (CDovoBaseRibbonElement* element : m_arIcons) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    // Elements of another type, such as group captions, take no cell in place.
    if (icon == nullptr) continue;
    icon->m_bIsFirstInRow = icon->m_bIsLastInRow = icon->m_bIsFirstInColumn = icon->m_bIsLastInColumn = FALSE;
    icon->SetParentMenu(m_pParentMenu);
    if (icon->GetIndex() == CDovoRibbonPaletteIcon::kRowUp) icon->m_bIsDisabled = m_nScrollOffset == 0;
    if (icon->GetIndex() == CDovoRibbonPaletteIcon::kRowDown) icon->m_bIsDisabled = m_nScrollOffset >= m_nScrollTotal;
    if (icon->IsSpecial()) continue;
    const int visibleRow = row - m_nScrollOffset;
    if (visibleRow < 0 || visibleRow >= m_nRows) {
      icon->m_rect.SetRectEmpty();
    } else {
      icon->m_rect = CRect(CPoint(grid.left + cell.cx * column + 2, grid.top + offsetY + visibleRow * cell.cy), cell);
      icon->m_bIsFirstInRow = column == 0;
      icon->m_bIsLastInRow = column + 1 == m_nColumns;
      icon->m_bIsFirstInColumn = visibleRow == 0;
      icon->m_bIsLastInColumn = visibleRow + 1 == m_nRows;
    }
    icon->RecalcCheckRect();
    // Hidden icons are counted too, since row and column follow from the icon's position in the
    // whole list.
    if (++column == m_nColumns) {
      column = 0;
      ++row;
    }
  }
}

void CDovoRibbonPaletteButton::PlaceSideButtons() {
  const int side = GetDropDownImageWidth() + 6;
  CRect column = m_rect;
  column.DeflateRect(1, 3);
  column.right -= 2;
  column.left = column.right - side;
  const int height = column.Height() / 3;
  std::vector<CDovoRibbonPaletteIcon*> buttons;
  for (CDovoBaseRibbonElement* element : m_arIcons) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    if (icon != nullptr && icon->IsSpecial()) buttons.push_back(icon);
  }
  int top = column.top;
  for (size_t index = 0; index < buttons.size(); ++index) {
    // The last button takes what the division by 3 leaves: a height of 62 gives 20, 20 and 22.
    const int bottom = index + 1 == buttons.size() ? column.bottom : top + height;
    buttons[index]->m_rect = CRect(column.left, top, column.right, bottom);
    top = bottom;
  }
}

int CDovoRibbonPaletteButton::GetMenuRowHeight() const { return GetItemSize().cy + 2 * CellMargin(m_bSmallIcons); }

int CDovoRibbonPaletteButton::GetMenuColumns() const {
  if (m_nIconsInRow >= 1) return m_nIconsInRow;
  if (m_bSmallIcons) return 10;
  return IsButtonMode() ? 4 : std::max(4, m_nPanelColumns);
}

int CDovoRibbonPaletteButton::GetMenuWidth(CDC* pDC) const {
  if (!m_bTextItems) return GetMenuColumns() * (GetItemSize().cx + 2 * CellMargin(m_bSmallIcons));
  // Text items set the width by the widest of them, widened to the host control where there is
  // one.
  int width = 0;
  for (CDovoBaseRibbonElement* icon : m_arIcons)
    width = std::max(width, static_cast<int>(icon->GetIntermediateSize(pDC).cx));
  if (m_pHostWnd != nullptr && m_pHostWnd->GetSafeHwnd() != nullptr) {
    CRect client;
    m_pHostWnd->GetClientRect(client);
    width = std::max(width, client.Width());
  }
  return width;
}
