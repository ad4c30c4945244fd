/*
 * Computes toolbar geometry in two stages. WrapButtons marks where rows end for a given width, and
 * CalcSize, CentreRow and AdjustLocations read those flags, so a trial wrap replaces the
 * arrangement of the one before. SizeToLength searches for a width by repeating WrapButtons and
 * leaves the flags of its final choice. AdjustLocations then assigns rectangles, hides idle
 * separators and collects what overflows. The items and the public flags must be filled in first,
 * because the measuring reads them.
 */
#include "ui/bars/CDovoToolBarLayout.h"

#include <algorithm>

CDovoToolBarLayout::CDovoToolBarLayout(CDovoToolBarMeasure& measure, CSize cell, CSize buttonSize)
    : m_measure(measure), m_cell(cell), m_buttonSize(buttonSize) {}

int CDovoToolBarLayout::ButtonCount() const {
  const int count = static_cast<int>(items.size());
  return hasChevron && count > 0 ? count - 1 : count;
}

BOOL CDovoToolBarLayout::IsChevron(int index) const { return hasChevron && index == ButtonCount(); }

CSize CDovoToolBarLayout::Measure(int index, CSize defaultSize) {
  if (IsChevron(index) && chevronEmpty) return CSize(0, 0);
  return m_measure.MeasureButton(index, defaultSize, horizontal);
}

int CDovoToolBarLayout::WrapButtons(int width, int height) {
  if (floating) height = kUnbounded;
  int available = width;
  if (!floating && horizontal && hasChevron) available -= Measure(ButtonCount(), m_cell).cx;
  int x = 0;
  int y = 0;
  int rows = 1;
  Item* previous = nullptr;
  for (int i = 0; i < ButtonCount(); ++i) {
    Item& item = items[i];
    item.wrap = FALSE;
    if (!item.shown) continue;
    const CSize size = item.separator && x == 0 ? CSize(0, 0) : Measure(i, m_cell);
    // The flag goes on the last shown item before the overrun, and a separator never triggers a
    // wrap itself. For 23 pixel buttons and an available width of 50, the third would end at 69,
    // so the second gets the flag and there are two rows.
    if (x + size.cx > available && y + size.cy < height && !item.separator && previous != nullptr) {
      previous->wrap = TRUE;
      x = 0;
      y += size.cy + kRowGap;
      ++rows;
    }
    x += size.cx;
    previous = &item;
  }
  return rows;
}

CSize CDovoToolBarLayout::CalcSize(BOOL vertical) {
  if (ButtonCount() == 0) return m_buttonSize;
  CSize result = m_cell;
  // Horizontal rows begin one pixel in and vertical bars one pixel down, matching the start that
  // AdjustLocations uses.
  const int rowStart = vertical ? 0 : 1;
  int x = rowStart;
  int y = vertical ? 1 : 0;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (IsChevron(i) && floating) continue;
    const Item& item = items[i];
    CSize size = Measure(i, m_cell);
    if (!vertical && item.separator && (x == rowStart || item.wrap)) size = CSize(0, 0);
    result.cx = std::max<int>(result.cx, x + size.cx);
    result.cy = std::max<int>(result.cy, y + size.cy);
    if (vertical) {
      y += size.cy;
      continue;
    }
    x += size.cx;
    if (item.wrap) {
      x = rowStart;
      y += m_cell.cy + kRowGap;
    }
  }
  return result;
}

void CDovoToolBarLayout::SizeToLength(int length, BOOL vertical) {
  if (vertical) {
    SizeToHeight(length);
  } else {
    SizeToWidth(length);
  }
}

void CDovoToolBarLayout::SizeToWidth(int length) {
  const int fewestRows = WrapButtons(length, kUnbounded);
  // If even zero width gives that row count, every width up to the length does and no search is
  // needed.
  if (WrapButtons(0, kUnbounded) != fewestRows) {
    int low = 0;
    int high = length;
    // The loop keeps low too narrow and high wide enough. With three 23 pixel buttons, length 100
    // and no chevron it ends at low 68 and high 69.
    while (low < high) {
      const int middle = (low + high) / 2;
      if (WrapButtons(middle, kUnbounded) == fewestRows) {
        high = middle;
      } else if (low == middle) {
        // The last trial was the failing low, so its flags must be replaced by those for high.
        WrapButtons(high, kUnbounded);
        break;
      } else {
        low = middle;
      }
    }
  }
  WrapButtons(CalcSize(FALSE).cx, kUnbounded);
}

// Widening stops at one row at the latest: no width makes a bar lower, and a
// step of at least a pixel gets there even with empty buttons.
void CDovoToolBarLayout::SizeToHeight(int length) {
  WrapButtons(kUnbounded, kUnbounded);
  CSize size = CalcSize(FALSE);
  // One row is as low as the bar gets, so a length no greater than its height keeps it.
  if (length <= size.cy) return;
  const int step = std::max<int>(1, m_buttonSize.cx);
  int width = 0;
  int rows = 0;
  do {
    width += step;
    rows = WrapButtons(width, kUnbounded);
    size = CalcSize(FALSE);
  } while (size.cy > length && rows > 1);
  WrapButtons(size.cx, kUnbounded);
}

// The room kept free for the chevron while `index` is placed: none for the
// last button when the chevron would have nothing to show.
CSize CDovoToolBarLayout::ChevronRoom(int index, CSize chevron) const {
  const BOOL lastButton = index == ButtonCount() - 1;
  if (lastButton && !chevronHasCommand && overflow.empty()) return CSize(0, 0);
  return chevron;
}

// Moves the row that ends with `last` right by half its free room; a row
// with no room to spare stays where it is.
void CDovoToolBarLayout::CentreRow(int last, int rowWidth, const CRect& client, int start) {
  // With client.right 200, a row 100 wide and start 1, the shift is 99 / 2 = 49.
  const int shift = (client.right - rowWidth - start) / 2;
  if (shift <= 0) return;
  for (int i = last; i >= 0 && (i == last || !items[i].wrap); --i) items[i].rect.OffsetRect(shift, 0);
}

void CDovoToolBarLayout::AdjustLocations(const CRect& client) {
  overflow.clear();
  if (items.empty()) return;
  const int start = horizontal ? client.left + 1 : client.top + 1;
  const BOOL overflowAllowed = hasChevron && !floating && !customizeMode;
  CSize chevron(0, 0);
  if (hasChevron && !floating) {
    // Cleared so that Measure returns the real chevron size and not 0 x 0.
    chevronEmpty = FALSE;
    const CSize defaultSize = horizontal ? CSize(m_cell.cx, client.Height()) : CSize(client.Width(), m_cell.cy);
    chevron = Measure(ButtonCount(), defaultSize);
  }
  int offset = start;
  int rowWidth = 0;
  int rowTop = client.top;
  BOOL lastShownWasSeparator = FALSE;
  for (int i = 0; i < ButtonCount(); ++i) {
    Item& item = items[i];
    BOOL visible = TRUE;
    CSize size = Measure(i, m_cell);
    if (item.separator && (offset == start || lastShownWasSeparator)) {
      size = CSize(0, 0);
      visible = FALSE;
    }
    const int before = offset;
    if (horizontal) {
      item.rect = CRect(offset, rowTop, offset + size.cx, rowTop + size.cy);
      offset += size.cx;
      rowWidth += size.cx;
    } else {
      item.rect = CRect(client.left, offset, client.left + size.cx, offset + size.cy);
      offset += size.cy;
    }
    if (overflowAllowed) {
      const CSize room = ChevronRoom(i, chevron);
      const BOOL outside =
          horizontal ? item.rect.right > client.right - room.cx : item.rect.bottom > client.bottom - room.cy;
      if (outside) {
        visible = FALSE;
        // The place is given back, so a smaller button further on can still take it.
        offset = before;
        overflow.push_back(i);
      }
    }
    item.hidden = !visible;
    // A hidden item does not count, so two separators with only overflowed buttons between them
    // show as one.
    if (visible) lastShownWasSeparator = item.separator;
    if (horizontal && (item.wrap || i == ButtonCount() - 1)) {
      if (centreRows) CentreRow(i, rowWidth, client, start);
      offset = start;
      rowWidth = 0;
      rowTop += m_cell.cy + kRowGap;
    }
  }
  if (!hasChevron) return;
  Item& chevronItem = items.back();
  chevronItem.hidden = floating || (!chevronHasCommand && overflow.empty());
  if (chevronItem.hidden) {
    chevronItem.rect.SetRectEmpty();
  } else if (horizontal) {
    // With client.right 200 and a chevron 12 wide this runs from 188 to 199.
    chevronItem.rect = CRect(client.right - chevron.cx, client.top, client.right - 1, client.bottom);
  } else {
    chevronItem.rect = CRect(client.left, client.bottom - 1 - chevron.cy, client.right, client.bottom - 1);
  }
}
