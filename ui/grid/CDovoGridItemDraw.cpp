/*
 * Paints a grid cell in layers and works out its button rectangle and grid lines. OnDrawValue runs
 * the layers in order: background, colour scale, data bar, icon and image, then text. The
 * background step hands back the text colour, and the icon step narrows the shared rectangle, so
 * the text gets what is left. Colours fall back from the item's or column's own settings through
 * the grid's colour set to the visual manager or built-in values. The button and the borders are
 * drawn by separate calls that OnDrawValue does not make.
 */
#include <algorithm>
#include <cmath>

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridDataStateIconSet.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridItemTextFormat.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Stands for a colour that is not set; finding it sends the lookup on to the next source.
const COLORREF kNoColor = static_cast<COLORREF>(-1);

// The grid's own colour scale, used when neither the colour set nor the look
// gives one.
const COLORREF kScaleLow = RGB(250, 149, 150);
const COLORREF kScaleMid = RGB(255, 235, 132);
const COLORREF kScaleHigh = RGB(99, 190, 123);

const COLORREF kDataBarFill = RGB(205, 221, 249);
const COLORREF kDataBarFrame = RGB(156, 187, 243);

// A value outside 0 to 100 switches a data bar or icon set off. The colour scale does not use this
// test: it refuses negatives and caps the rest.
bool InDecorationRange(int level) { return level >= 0 && level <= 100; }

// Alignments of an image strip's DrawEx.
const int kAlignNear = 0;
const int kAlignMiddle = 1;
const int kAlignFar = 2;
const int kStretch = 3;

// The text starts past an icon on the left, or ends before one on the right.
void MovePastIcon(CRect& rect, bool right, int width) {
  if (right) {
    rect.right -= width;
  } else {
    rect.left += width;
  }
}

void FillSolid(CDC* dc, const CRect& rect, COLORREF colour) {
  CBrush brush(colour);
  dc->FillRect(rect, &brush);
}

}  // namespace

void CDovoGridItem::OnDrawValue(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const COLORREF text = OnFillBackground(dc, rect);
  // kNoColor in oldText also means that the text colour was not changed, so the end of the method
  // has nothing to restore.
  const COLORREF oldText = text != kNoColor ? dc->SetTextColor(text) : kNoColor;

  if (GetInPlaceWnd() == nullptr) {
    OnDrawColorScale(dc, rect);
    OnDrawDataBar(dc, rect);
  }
  // Takes rect by reference and moves its edge past what it draws, so it has to run before the
  // text is placed.
  OnDrawImage(dc, rect);
  rect.DeflateRect(3, 2);

  // A merged block shows its top-left cell.
  CDovoGridItem* source = GetMergedMainItem();
  if (source == nullptr) source = this;
  const UINT format = GridItemTextFormat(source->m_dwFlags, source->GetAlign());
  m_bValueIsTruncated = grid->DrawItemText(dc, source->GetLabel(), rect, format);

  if (oldText != kNoColor) dc->SetTextColor(oldText);
}

// Fills the cell and returns its text colour, or kNoColor to leave the one in the device context.
// The cases are tried in order: selection, current cell, the item's own background, the
// alternating row colours, then the visual manager. The first one that paints ends the search.
COLORREF CDovoGridItem::OnFillBackground(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return kNoColor;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const CDovoGridColors& colours = grid->m_ColorData;

  CDovoGridItem* currentItem = grid->GetCurSelItem();
  const GridMergedRange* merged = GetMergedRangeObject();
  // The cells of a block share one range object, so equal pointers mean that the current item lies
  // in the same block and this cell is drawn as current too.
  const bool sameBlock = merged != nullptr && currentItem != nullptr && currentItem->GetMergedRangeObject() == merged;
  const bool current = grid->IsEditable() && (currentItem == this || sameBlock);
  const bool currentOwnLook = current && !grid->m_bCurrentCellAsSelected;
  const bool editing = GetInPlaceWnd() != nullptr;
  rect.top++;
  const Extras& extras = ReadExtras();
  COLORREF text = extras.text != kNoColor ? extras.text : colours.m_clrText;

  BOOL selected = FALSE;
  if (CanDrawSelected()) {
    // When single whole rows are selected, the row's state decides and the item's own flag is
    // ignored, so the cells of a row look alike.
    const bool rowSelection = grid->IsSingleSel() && grid->IsWholeRowSel() && m_pGridRow != nullptr;
    selected = rowSelection ? m_pGridRow->IsSelected() : m_bSelected;
  }

  if (selected && m_pGridRow != nullptr && m_pGridRow->HasValueField() && !currentOwnLook && !editing) {
    // One more pixel takes in the column at the right edge, where the vertical grid line runs.
    if (grid->IsFocused() && grid->IsWholeRowSel()) rect.right++;
    text = grid->OnFillSelItem(dc, rect);
    // A scale colour under the cell would swallow light text.
    if (extras.colorScalePercent != -1 && CDovoDrawManager::IsLightColor(text)) text = dovoGlobalData.m_colorBtnText;
    return text;
  }

  if (currentOwnLook) {
    // The fill stops where the button begins, as OnDrawButton paints that part itself.
    if (!extras.buttonRect.IsRectEmpty()) rect.right = extras.buttonRect.left;
    const BOOL border = grid->IsSelectionBorderEnabled();
    const bool severalOrGrouped =
        grid->GetSelectionRangeCount() > 1 || grid->GetColumnsInfo().GetGroupColumnCount() > 0;
    // The frame is made by filling the whole cell dark and then painting the inside one pixel
    // smaller on each side. With the selection border enabled it is drawn only when there are
    // several ranges or grouped columns.
    if ((grid->m_bCurrentCellFrame && !border) || (border && severalOrGrouped)) {
      dc->FillRect(rect, &dovoGlobalData.m_brushDarkShadow);
      rect.DeflateRect(1, 1);
    }
    if (grid->m_brBackground.GetSafeHandle() != nullptr) {
      dc->FillRect(rect, &grid->m_brBackground);
    } else {
      const COLORREF lookText = look->OnFillGridItem(grid, dc, rect, selected, TRUE, FALSE);
      if (text == kNoColor) text = lookText;
    }
    return text;
  }

  const CDovoGridItemID id = GetID();
  if (extras.background != kNoColor) {
    FillSolid(dc, rect, extras.background);
    return text;
  }
  if (!id.IsNull()) {
    const CDovoGridColors::ColorData& block = grid->IsOddRow(id) ? colours.m_EvenColors : colours.m_OddColors;
    // A colour block whose Draw returns false leaves the cell to the visual manager. Its text
    // colour yields to the item's own, but goes before the grid's general text colour.
    if (block.Draw(dc, rect, TRUE)) {
      if (extras.text == kNoColor && block.m_clrText != kNoColor) text = block.m_clrText;
      return text;
    }
  }

  const BOOL sortedMark =
      grid->IsSortedColumnMarked() && !id.IsNull() && grid->GetColumnsInfo().GetColumnSortState(m_iColumn) != 0;
  const COLORREF lookText = look->OnFillGridItem(grid, dc, rect, selected, FALSE, sortedMark);
  if (text == kNoColor) text = lookText;
  return text;
}

void CDovoGridItem::OnDrawColorScale(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  const int percent = ReadExtras().colorScalePercent;
  if (grid == nullptr || percent < 0) return;
  // Values above 100 are capped, so 130 is painted like 100.
  const int level = std::min(percent, 100);

  const CDovoGridColors& colours = grid->m_ColorData;
  COLORREF low = colours.m_ColorScaleLowColors.m_clrBackground;
  COLORREF mid = colours.m_ColorScaleMidColors.m_clrBackground;
  COLORREF high = colours.m_ColorScaleHighColors.m_clrBackground;
  // Both ends of the scale must be set. If either is missing, the visual manager is asked for the
  // colours, or the built-in three replace them all, including a middle colour that was set.
  if (low == kNoColor || high == kNoColor) {
    if (grid->IsVisualManagerStyle()) {
      CDovoVisualManager::GetInstance()->GetGridColorScaleBaseColors(grid, low, mid, high);
    } else {
      low = kScaleLow;
      mid = kScaleMid;
      high = kScaleHigh;
    }
  }
  // A scale with only two colours gets a middle halfway between them.
  if (mid == kNoColor) mid = CDovoDrawManager::InterpolateColors(low, high, 0.5);

  // The two halves meet at mid, and the weights of each mix add up to 50. Level 75 mixes high and
  // mid 25 to 25, level 50 is mid alone (0 to 50), and level 20 mixes low and mid 30 to 20.
  COLORREF colour = level >= 50 ? CDovoDrawManager::SmartMixColors(high, mid, 1.0, level - 50, 100 - level)
                                : CDovoDrawManager::SmartMixColors(low, mid, 1.0, 50 - level, level);
  if (dovoGlobalData.m_highContrastBlack && !grid->IsVisualManagerStyle()) {
    colour = CDovoDrawManager::ColorMakeDarker(colour, 0.5);
  }
  // The scale covers the selection fill painted before it, so the darker shade is what still shows
  // the selection.
  if (m_bSelected) colour = CDovoDrawManager::ColorMakeDarker(colour, 0.1);
  FillSolid(dc, rect, colour);
}

void CDovoGridItem::OnDrawDataBar(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  const int percent = ReadExtras().dataBarPercent;
  if (grid == nullptr || !InDecorationRange(percent)) return;
  rect.top++;
  rect.DeflateRect(1, 1);
  // A width of 98 at 40 percent gives 3920 / 100 = 39 pixels. The minimum of one pixel keeps a bar
  // of 0 percent visible.
  rect.right = rect.left + std::max(rect.Width() * percent / 100, 1);

  // The first source that paints wins: the column's colours, the grid's set, the visual manager,
  // and last the built-in fill with its frame.
  const CDovoGridColors::ColorData* columnColours = grid->GetColumnDataBarColors(m_iColumn);
  if (columnColours != nullptr && columnColours->Draw(dc, rect)) return;
  if (grid->m_ColorData.m_DataBarColors.Draw(dc, rect)) return;
  if (grid->IsVisualManagerStyle()) {
    CDovoVisualManager::GetInstance()->OnFillGridDataBar(grid, dc, rect);
    return;
  }
  FillSolid(dc, rect, kDataBarFill);
  dc->Draw3dRect(rect, kDataBarFrame, kDataBarFrame);
}

void CDovoGridItem::OnDrawImage(CDC* dc, CRect& rect) {
  const int iconSetPercent = ReadExtras().iconSetPercent;
  const bool iconSet = InDecorationRange(iconSetPercent);
  if (m_iImage < 0 && !iconSet) return;
  // The icon goes first and moves rect, so that an image drawn after a left-hand icon lands beside
  // it and not on top of it. During an edit the icon is left out but the image is still drawn.
  if (iconSet && GetInPlaceWnd() == nullptr) OnDrawIconSet(dc, rect);

  CDovoGridCtrl* grid = GetOwnerList();
  CImageList* images = grid != nullptr ? grid->GetImageList() : nullptr;
  if (images == nullptr || m_iImage < 0) return;
  int width = 0;
  int height = 0;
  ::ImageList_GetIconSize(images->GetSafeHandle(), &width, &height);
  // An image that does not fit leaves the whole width to the text.
  if (rect.right < rect.left + width) return;
  // Centres the image, with the added 1 rounding an odd remainder downwards in the cell: top 10,
  // bottom 30 and height 15 give 26 / 2 = 13.
  const int y = (rect.top + rect.bottom - height + 1) / 2;
  ::ImageList_Draw(images->GetSafeHandle(), m_iImage, dc->GetSafeHdc(), rect.left + 1, y, ILD_NORMAL);
  rect.left += width;
}

void CDovoGridItem::OnDrawIconSet(CDC* dc, CRect& rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  CDovoGridDataStateIconSet* set = nullptr;
  CDovoToolBarImages* strip = grid->GetColumnIconSet(m_iColumn, &set);
  // Without a set, or with one that has no bitmap, the built-in arrows, in
  // order, at the left.
  if (strip == nullptr || strip->GetImageWell() == nullptr) {
    strip = &grid->m_IconSetImages;
    set = nullptr;
  }
  const int count = strip->GetCount();
  if (count == 0) return;
  // Splits the percentage into equal steps, one for each icon. With five icons, 39 gives 195 / 100
  // = 1, while 100 gives 5, which the clamp brings back to the last index, 4.
  int index = std::clamp(count * ReadExtras().iconSetPercent / 100, 0, count - 1);
  // Mirrors the index: of five icons, number 1 becomes number 3.
  if (set != nullptr && set->m_bReverseOrder) index = count - index - 1;
  const bool right = set != nullptr && set->m_nSide == CDovoGridDataStateIconSet::kRightSide;
  const CSize image = strip->GetImageSize();
  const double scale = grid->GetZoomScale();

  // At normal size the strip aligns the icon itself. Any other zoom needs a computed rectangle,
  // because the image is stretched to fill it.
  if (scale == 1.0) {
    CRect place = rect;
    place.DeflateRect(3, 0);
    place.top++;
    // Too narrow for the icon: it takes its margin back.
    if (place.Width() < image.cx) {
      if (right) {
        place.right = rect.right;
      } else {
        place.left = rect.left;
      }
    }
    strip->DrawEx(dc, place, index, right ? kAlignFar : kAlignNear, kAlignMiddle);
    MovePastIcon(rect, right, image.cx + 3);
    return;
  }
  // Sizes are rounded up: at a zoom of 1.25 the margin is 4 pixels (from 3.75) and a 16-pixel icon
  // becomes 20.
  const int margin = static_cast<int>(std::ceil(3 * scale));
  CRect place = rect;
  place.DeflateRect(margin, 1);
  const CSize scaled(static_cast<int>(std::ceil(scale * image.cx)), static_cast<int>(std::ceil(scale * image.cy)));
  const int top = place.top + (place.Height() - scaled.cy) / 2;
  const int left = right ? rect.right - scaled.cx : rect.left;
  strip->DrawEx(dc, CRect(CPoint(left, top), scaled), index, kStretch, kStretch);
  MovePastIcon(rect, right, scaled.cx + margin);
}

void CDovoGridItem::OnDrawButton(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  dc->FillRect(rect, grid->IsControlBarColors() ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // A temporary object, there because the visual manager's drawing calls take a button as an
  // argument.
  CDovoToolbarComboBoxButton button;
  if ((m_dwFlags & ItemList) != 0) {
    look->OnDrawComboDropButton(dc, rect, !m_bEnabled, m_bButtonIsDown, m_bButtonIsDown, &button);
    return;
  }
  dc->DrawText(L"...", rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  look->OnDrawButtonBorder(
      dc, &button, rect, m_bButtonIsDown ? CDovoVisualManager::ButtonsIsPressed : CDovoVisualManager::ButtonsIsRegular);
}

// Puts the button at the right end of the cell. With a right edge of 200 and a button width of 20,
// its left edge is 200 - 20 + 3 = 183. In a grid that cannot be edited the rectangle is emptied,
// which OnFillBackground takes as having no button.
void CDovoGridItem::AdjustButtonRect() {
  const CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || !grid->IsEditable()) {
    EmptyButtonRect();
    return;
  }
  CRect& button = WriteExtras().buttonRect;
  button = m_Rect;
  button.left = button.right - grid->m_nButtonWidth + 3;
  button.top++;
}

// A cell draws only its bottom and right lines. The cells above and to the left supply the other
// two, so a shared edge is not drawn twice.
void CDovoGridItem::GetGridLines(BOOL& top, BOOL& bottom, BOOL& left, BOOL& right) const {
  top = FALSE;
  bottom = TRUE;
  left = FALSE;
  right = TRUE;
}

// The result is not a position but four line widths, one for each side; the lines chosen above
// give 0, 0, 1, 1.
CRect CDovoGridItem::GetGridLinesRect() const {
  BOOL top = FALSE;
  BOOL bottom = FALSE;
  BOOL left = FALSE;
  BOOL right = FALSE;
  GetGridLines(top, bottom, left, right);
  return CRect(left ? 1 : 0, top ? 1 : 0, right ? 1 : 0, bottom ? 1 : 0);
}

void CDovoGridItem::OnDrawBorders(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr || !grid->m_bGridLines) return;
  BOOL top = FALSE;
  BOOL bottom = FALSE;
  BOOL left = FALSE;
  BOOL right = FALSE;
  GetGridLines(top, bottom, left, right);
  CPen* oldPen = dc->SelectObject(&grid->m_penHLine);
  if (bottom) {
    dc->MoveTo(rect.left, rect.bottom);
    // LineTo leaves out its end point, so the extra pixel is needed to reach the corner at
    // rect.right.
    dc->LineTo(rect.right + 1, rect.bottom);
    // Under a wider row above, the cell closes its own top.
    if (!top && m_Rect.left < grid->m_nLastRowRight) {
      dc->MoveTo(rect.left, rect.top);
      dc->LineTo(rect.right + 1, rect.top);
    }
  }
  if (right) {
    dc->SelectObject(&grid->m_penVLine);
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.right, rect.bottom);
  }
  // Gives the device context back its earlier pen, whichever of the grid's two pens is selected by
  // now.
  dc->SelectObject(oldPen);
}
