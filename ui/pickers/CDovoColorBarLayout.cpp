// Where the colour bar's cells and rows go, and how a bar placed as a
// dialog control sizes its cells to the place it was given.
#include <algorithm>
#include <cmath>

#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

// Rounds up so that a partly filled last row still counts: 10 cells in 4 columns give (10 + 3) / 4
// = 3 rows. A divisor of zero or less gives 0.
int CeilDiv(int value, int divisor) { return divisor > 0 ? (value + divisor - 1) / divisor : 0; }

// The cut-off root plus one keeps the grid near square and never at zero columns: 40 colours give
// 6 + 1 = 7, an empty list gives 1.
int SquareRootColumns(int count) { return static_cast<int>(std::sqrt(static_cast<double>(count))) + 1; }

}  // namespace

BOOL CDovoColorBar::ShowsDocumentColors() const { return m_bShowDocColorsWhenDocked || IsFloating(); }

// The docked counts apply to a standalone bar that is not floating. Docked horizontally, the row
// count leads and the columns follow: 40 colours in 3 rows give 14 columns. Otherwise the columns
// lead, and a count below 1 falls back to the square root.
void CDovoColorBar::GetColumnsAndRows(BOOL bVert, int& nColumns, int& nRows) const {
  const int count = static_cast<int>(m_colors.GetSize());
  const BOOL docked = m_bStandalone && !IsFloating();
  if (docked && !bVert && m_nNumRowsHorzDocked > 0) {
    nRows = m_nNumRowsHorzDocked;
    nColumns = CeilDiv(count, nRows);
    return;
  }
  nColumns = docked && m_nNumColumnsVertDocked >= 1 ? m_nNumColumnsVertDocked : m_nNumColumns;
  if (nColumns < 1) nColumns = SquareRootColumns(count);
  nRows = CeilDiv(count, nColumns);
}

// Height of what stands outside the main grid. It has to agree with the steps AdjustLocations
// takes: the 4 equals the distance it moves down past a separator.
int CDovoColorBar::GetExtraHeight(int nColumns) const {
  int height = 0;
  if (!m_strAutoColor.IsEmpty()) {
    height += m_nTextButtonHeight;
  } else if (!m_strOtherColor.IsEmpty()) {
    height += m_nVertMargin;
  }
  if (!m_strOtherColor.IsEmpty()) height += m_nTextButtonHeight;
  if (!m_strDocColors.IsEmpty() && !m_lstDocColors.IsEmpty() && ShowsDocumentColors()) {
    height += CeilDiv(static_cast<int>(m_lstDocColors.GetCount()), nColumns) * m_nBoxHeight + m_nTextButtonHeight +
              m_nVertMargin + 4;
  }
  return height;
}

CSize CDovoColorBar::CalcSize(BOOL bVertical) const {
  int columns = 0;
  int rows = 0;
  GetColumnsAndRows(bVertical, columns, rows);
  return CSize(columns * m_nBoxWidth + 2 * m_nHorzMargin,
               rows * m_nBoxHeight + GetExtraHeight(columns) + 2 * m_nVertMargin);
}

// Lays the buttons out in list order with a running position x, y. A hidden button gets an empty
// rectangle and takes no room, so the order of the list decides the picture.
void CDovoColorBar::AdjustLocations() {
  if (GetSafeHwnd() == nullptr || m_bResizing) return;
  CRect area;
  GetClientRect(area);
  area.DeflateRect(m_nHorzMargin + m_nHorzOffset, m_nVertMargin + m_nVertOffset);
  int x = area.left;
  int y = area.top;
  // Wrapping waits for the next cell, so a row that is exactly full still has x right of the edge
  // and is closed here too. At the left edge nothing moves.
  const auto newRow = [&]() {
    if (x > area.left) {
      x = area.left;
      y += m_nBoxHeight + m_nVertMargin;
    }
  };

  // The custom cell gets room only while no earlier button shows the selection: not the automatic
  // button, and not a matching plain cell, which clears this flag further down.
  BOOL showCustom = !(!m_strAutoColor.IsEmpty() && m_colorSelected == static_cast<COLORREF>(-1));
  BOOL afterSeparator = FALSE;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoToolbarButton* button = GetButton(index);
    const CRect before = button->m_rect;
    auto* cell = dynamic_cast<CDovoToolBarColorButton*>(button);
    if (button->IsSeparator()) {
      // Hidden cells leave afterSeparator set, so when the document colours are hidden the
      // separators around them do not show as two lines.
      if (afterSeparator) {
        button->m_rect.SetRectEmpty();
      } else {
        newRow();
        button->m_rect = CRect(x, y, x + area.Width(), y + 2);
        y += 4;
        x = area.left;
        afterSeparator = TRUE;
      }
    } else if (cell == nullptr) {
      // A button of another kind keeps its rectangle and takes no room.
      continue;
    } else if (cell->m_bIsDocument && !ShowsDocumentColors()) {
      cell->m_rect.SetRectEmpty();
    } else if (!cell->IsPlainCell()) {
      newRow();
      const int height = m_nTextButtonHeight - m_nVertMargin / 2;
      if (cell->m_bIsOther && showCustom) {
        // Leaves exactly one box at the right end for the custom cell that follows. The shift of y
        // centres that cell on the button: height 24 and box 18 move it down 3.
        const int width = area.Width() - m_nBoxWidth;
        cell->m_rect = CRect(x, y, x + width, y + height);
        x += width;
        y += (height - m_nBoxHeight) / 2;
      } else {
        cell->m_rect = CRect(x, y, x + area.Width(), y + height);
        y += height;
        x = area.left;
      }
      // Shrunk after the position has moved on, so the inset does not shift later cells.
      if (cell->m_bIsOther) cell->m_rect.DeflateRect(m_nHorzMargin / 2, m_nVertMargin / 2);
      afterSeparator = FALSE;
    } else {
      if (area.right < x + m_nBoxWidth) {
        x = area.left;
        y += m_nBoxHeight;
      }
      if (cell->m_bIsCustom && !showCustom) {
        cell->m_rect.SetRectEmpty();
      } else {
        cell->m_rect = CRect(x, y, x + m_nBoxWidth, y + m_nBoxHeight);
        x += m_nBoxWidth;
        afterSeparator = FALSE;
      }
      if (!cell->m_bIsCustom && cell->m_Color == m_colorSelected) showCustom = FALSE;
    }
    if (button->m_rect != before) button->OnMove();
  }
  UpdateTooltips();
}

void CDovoColorBar::FitCellsToClient(BOOL bSquare, BOOL bCenter) {
  CRect client;
  GetClientRect(client);
  // One dimension at a time: step the cell until the bar's size meets the
  // client's, ending at or just under it.
  const auto fit = [this](int& cell, int target, BOOL height) {
    const auto measure = [this, height]() {
      const CSize size = CalcSize(TRUE);
      return height ? size.cy : size.cx;
    };
    // Take 5 columns, no margins and a target of 103. A cell of 16 measures 80 and grows to 21,
    // which is 105 and too much, so it goes back to 20. A cell of 24 shrinks until 100 is under
    // the target, also at 20. No cell goes below 1.
    const int step = measure() < target ? 1 : -1;
    for (;;) {
      const int current = measure();
      if (current == target || (step < 0 && current < target) || cell + step < 1) break;
      if (step > 0 && current > target) {
        cell--;
        if (height) UpdateTextButtonHeight();
        break;
      }
      cell += step;
      // The text buttons are part of the measured height, so they are brought up to date before
      // the next measurement.
      if (height) UpdateTextButtonHeight();
    }
  };
  fit(m_nBoxHeight, client.Height(), TRUE);
  fit(m_nBoxWidth, client.Width(), FALSE);
  // A client smaller than the margins leaves the cells one pixel wide.
  m_nBoxWidth = std::max(m_nBoxWidth - 1, 1);
  m_nBoxHeight = std::max(m_nBoxHeight - 1, 1);
  UpdateTextButtonHeight();
  if (bSquare) {
    m_nBoxWidth = m_nBoxHeight = std::min(m_nBoxWidth, m_nBoxHeight);
    UpdateTextButtonHeight();
  }
  m_nHorzOffset = 0;
  m_nVertOffset = 0;
  if (bCenter) {
    const CSize size = CalcSize(TRUE);
    // CalcSize includes the margins, so what is left over is split evenly: a client of 103 and a
    // size of 95 give an offset of 4. AdjustLocations adds it to the margin.
    m_nHorzOffset = (client.Width() - size.cx) / 2;
    m_nVertOffset = (client.Height() - size.cy) / 2;
  }
  AdjustLocations();
}

BOOL CDovoColorBar::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns, CPalette* pPalette) {
  EnableLargeIconScaling(FALSE);
  if (nColumns < 1) {
    CArray<COLORREF, COLORREF> colors;
    const int count = InitColorsFromPalette(colors, pPalette);
    nColumns = -1;
    // Tries ever fewer columns of square cells until the rows grow taller than the rectangle, then
    // takes one column more. With 40 colours in 100 by 50 and no margins, 9 columns give 4 rows of
    // 11 = 44, 8 give 5 rows of 12 = 60, so 9 is chosen. A width of 0 is passed over.
    for (int n = count; n >= 1; --n) {
      const int width = (rect.Width() - 2 * m_nHorzMargin) / n;
      if (width != 0 && rect.Height() - 2 * m_nVertMargin < (count / n) * width) {
        nColumns = n + 1;
        break;
      }
    }
  }
  if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nID, pPalette, nColumns, 0, 0)) return FALSE;
  // The cells fill the rectangle: no border, gripper or inner margin of a
  // toolbar takes room from them.
  SetBorders(0, 0, 0, 0);
  SetBarStyle(GetBarStyle() & ~(CBRS_BORDER_ANY | CBRS_GRIPPER));
  // Must come before the fit, which reads the client rectangle.
  MoveWindow(rect);
  FitCellsToClient(TRUE, TRUE);
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetOwner(pParentWnd);
  m_bRouteToFrameIfOwnerNotFrame = FALSE;
  m_nCommandID = nID;
  InheritParentVisualStyle(pParentWnd);
  return TRUE;
}
