/*
 * Lays a ribbon panel out in the rectangle its category gives it. Reposition measures the caption
 * and elements, places them in columns or rows, and falls back to Collapse when they do not fit.
 * The column layout repeats with ReduceOneStep shrinking elements a little each time, and
 * FinishLayout then aligns the columns and settles the final width, launcher and caption. An empty
 * element rectangle means not placed, and later steps skip such elements.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// Large is the state that is neither compact nor intermediate.
BOOL IsLarge(const CDovoBaseRibbonElement& element) {
  return !element.IsCompactMode() && !element.IsIntermediateMode();
}

}  // namespace

// Height the panel asks for. With font height 15, small images 16, padding 4 and three rows, the
// rows take 3 * 26 = 78; a vertical margin of 2 makes 78 + 4 + 3 = 85, unless some element is
// taller.
int CDovoRibbonPanel::GetHeight(CDC* pDC) {
  m_btnDefault.OnCalcTextSize(pDC);
  int rowHeight = 0;
  if (m_pParent != nullptr) {
    rowHeight = std::max(static_cast<int>(CDovoRibbonTextMeasure::GetFontHeight(pDC)),
                         static_cast<int>(m_pParent->GetSmallImageSize().cy)) +
                m_sizePadding.cy + 6;
  }
  int height = std::max(m_nMaxRows * rowHeight, static_cast<int>(m_btnDefault.GetRegularSize(pDC).cy));
  for (const auto& element : m_arElements) {
    element->OnCalcTextSize(pDC);
    height = std::max(height, static_cast<int>(element->GetRegularSize(pDC).cy));
  }
  return height + 2 * m_nYMargin + 3;
}

CSize CDovoRibbonPanel::GetCaptionSize(CDC* pDC) {
  if (m_bAllCompactMode) return CSize(0, 0);
  CString name = GetDisplayName();
  // A blank is measured instead of an empty name, so the caption keeps the height of a text line.
  if (name.IsEmpty()) name = L" ";
  CSize size = CDovoRibbonTextMeasure::GetTextExtent(pDC, name);
  size.cy += m_nYMargin + 1;
  // Room for the square launch button.
  if (HasLaunchButton()) size.cx += size.cy + 1;
  return size;
}

// Widens or narrows a finished panel without a new layout: the elements stay where they are, and
// the launcher moves to end one pixel inside the new right edge.
void CDovoRibbonPanel::StretchTo(int nRight) {
  m_rect.right = nRight;
  CRect launch = m_btnLaunch.GetRect();
  if (!launch.IsRectEmpty()) {
    launch.OffsetRect(nRight - 1 - launch.right, 0);
    m_btnLaunch.SetRect(launch);
  }
  if (m_bShowCaption) m_rectCaption.right = nRight;
}

void CDovoRibbonPanel::Collapse(CDC* pDC) {
  // Emptied rectangles keep the elements from being hit or drawn while only the default button
  // shows.
  for (const auto& element : m_arElements) element->SetRect(CRect(0, 0, 0, 0));
  m_rect.right = m_rect.left + m_btnDefault.GetRegularSize(pDC).cx;
  m_btnDefault.SetRect(m_rect);
  m_bIsCollapsed = TRUE;
  m_nRows = 0;
  m_bShowCaption = FALSE;
  // The request to collapse holds for one layout; the next one tries the full panel again.
  m_bForceCollapse = FALSE;
}

void CDovoRibbonPanel::Reposition(CDC* pDC, const CRect& rect) {
  m_rectMenuAreaTop.SetRectEmpty();
  m_rectMenuAreaBottom.SetRectEmpty();
  // Palette and menu popups have layouts of their own, and nothing below applies to them.
  if (m_pPaletteButton != nullptr) {
    RepositionPalette(pDC, rect);
    return;
  }
  if (m_bMenuMode) {
    RepositionMenu(pDC, rect);
    return;
  }
  m_rectCaption.SetRectEmpty();
  m_btnDefault.SetParentCategory(m_pParent);
  m_btnLaunch.SetParentCategory(m_pParent);
  m_btnLaunch.m_pParentPanel = this;
  m_btnDefault.OnCalcTextSize(pDC);
  // Measured ahead of any collapse because FinishLayout also uses it as the least width of the
  // open panel.
  const int collapsedWidth = m_btnDefault.GetRegularSize(pDC).cx;
  m_rect = rect;
  m_btnLaunch.SetRect(CRect(0, 0, 0, 0));
  if (m_bForceCollapse) {
    Collapse(pDC);
    return;
  }
  m_btnDefault.SetRect(CRect(0, 0, 0, 0));
  m_bIsCollapsed = FALSE;
  m_nFullWidth = 0;
  m_nRows = 0;
  m_bShowCaption = TRUE;

  const CSize caption = GetCaptionSize(pDC);
  // The panel is at least as wide as its caption, even if the given rectangle is narrower.
  m_rect.right = m_rect.left + std::max(static_cast<int>(caption.cx), rect.Width());
  const int availWidth = m_rect.Width() - m_nXMargin;
  int availHeight = m_rect.Height() - caption.cy - m_nYMargin;
  // Modes are set anew for each layout, so sizes reduced by an earlier, narrower one do not carry
  // over.
  for (const auto& element : m_arElements) {
    element->OnCalcTextSize(pDC);
    if (m_bAllCompactMode) {
      element->SetCompactMode(TRUE);
    } else {
      element->SetInitialMode(FALSE);
    }
    element->m_bAllCompactMode = m_bAllCompactMode;
    element->m_nRow = -1;
  }
  const BOOL laidOut = m_bAlignByColumn && !m_bAllCompactMode
                           ? RepositionColumns(pDC, m_rect, availWidth, availHeight)
                           : RepositionRows(pDC, m_rect, availWidth, availHeight, caption.cy);
  if (!laidOut) {
    Collapse(pDC);
    return;
  }
  if (!m_bAllCompactMode) FinishLayout(caption, collapsedWidth);
}

// Fills columns from top to bottom and starts over after each reduction until the total width
// fits. Returns FALSE when an element is too tall or nothing more can shrink. With a height of 66
// and elements 22 high, the fourth opens a second column.
BOOL CDovoRibbonPanel::RepositionColumns(CDC* pDC, const CRect& rect, int nAvailWidth, int nAvailHeight) {
  for (;;) {
    int x = 0;
    int y = 0;
    int columnWidth = 0;
    std::map<int, int> columnCounts;
    for (const auto& element : m_arElements) {
      CSize size = element->GetSize(pDC);
      if (size == CSize(0, 0)) {
        element->SetRect(CRect(0, 0, 0, 0));
        continue;
      }
      // A separator closes the current column, takes the full height, and the next element starts
      // a new column after it.
      if (element->IsSeparator()) {
        const int left = rect.left + x + columnWidth + m_nXMargin;
        const int top = rect.top + m_nYMargin;
        element->SetRect(CRect(left, top, left + size.cx, top + nAvailHeight));
        x += columnWidth + size.cx + m_nXMargin;
        y = 0;
        columnWidth = 0;
        continue;
      }
      if (element->IsWholeRowHeight()) size.cy = nAvailHeight;
      if (y + size.cy > nAvailHeight) {
        // Taller than the panel: no column holds it.
        if (y == 0) return FALSE;
        x += columnWidth;
        y = 0;
        columnWidth = 0;
      }
      const int left = rect.left + x + m_nXMargin;
      const int top = rect.top + y + m_nYMargin;
      element->SetRect(CRect(left, top, left + size.cx, top + size.cy));
      // Elements of one column share their left edge, which serves as its key when ReduceOneStep
      // looks for room.
      ++columnCounts[left];
      columnWidth = std::max(columnWidth, static_cast<int>(size.cx));
      y += size.cy;
    }
    const int total = x + columnWidth;
    if (total <= nAvailWidth) {
      m_nFullWidth = total;
      return TRUE;
    }
    if (columnWidth == 0 || !ReduceOneStep(pDC, columnCounts)) return FALSE;
  }
}

// Makes the mildest reduction still possible and returns TRUE, so that the caller lays out again;
// FALSE means nothing is left to shrink. The attempts run in a fixed order, and it needs the
// rectangles and column counts of the pass just finished.
BOOL CDovoRibbonPanel::ReduceOneStep(CDC* pDC, const std::map<int, int>& columnCounts) {
  const int count = GetCount();
  auto at = [this](int index) { return m_arElements[static_cast<size_t>(index)].get(); };
  for (int index = 0; index < count; ++index) {
    if (!at(index)->GetRect().IsRectEmpty() && at(index)->CanBeReduced()) {
      at(index)->ReduceSize(pDC);
      return TRUE;
    }
  }
  // A run of large elements, as many as a column holds, steps down together.
  const int runLength = std::min(m_nMaxRows, count);
  int run = 0;
  // Counts from the right, so the rightmost run goes first. With five large elements and three
  // rows, the run is complete at index 2 and elements 2, 3 and 4 step down.
  for (int index = count - 1; index >= 0; --index) {
    CDovoBaseRibbonElement* element = at(index);
    if (element->GetRect().IsRectEmpty()) continue;
    run = IsLarge(*element) && element->CanBeCompacted() ? run + 1 : 0;
    if (run == runLength) {
      for (int step = index; step < count && run > 0; ++step) {
        if (at(step)->GetRect().IsRectEmpty()) continue;
        at(step)->SetCompactMode(TRUE);
        --run;
      }
      return TRUE;
    }
  }
  // A full column of intermediate elements turns compact.
  run = 0;
  int columnLeft = -1;
  for (int index = count - 1; index >= 0; --index) {
    CDovoBaseRibbonElement* element = at(index);
    if (element->GetRect().IsRectEmpty()) continue;
    // An element of another column starts counting that column.
    if (element->GetRect().left != columnLeft) {
      columnLeft = element->GetRect().left;
      run = 0;
    }
    run = element->IsIntermediateMode() && element->HasCompactMode() ? run + 1 : 0;
    if (run == m_nMaxRows) {
      for (int step = index; step < count && run > 0; ++step) {
        if (at(step)->GetRect().IsRectEmpty()) continue;
        at(step)->SetCompactMode(TRUE);
        --run;
      }
      return TRUE;
    }
  }
  // A large element joins the column of intermediate ones after it when that has room.
  const int start = count > 2 ? 1 : 0;
  for (int index = start; index < count - 1; ++index) {
    CDovoBaseRibbonElement* element = at(index);
    if (element->GetRect().IsRectEmpty() || !IsLarge(*element) || !element->CanBeCompacted()) continue;
    CDovoBaseRibbonElement* next = at(index + 1);
    if (!next->IsIntermediateMode()) continue;
    const auto column = columnCounts.find(next->GetRect().left);
    // The counts come from the last pass: a column of 2 with a limit of 3 takes one more, a full
    // one does not.
    if (column != columnCounts.end() && column->second < m_nMaxRows) {
      element->SetCompactMode(TRUE);
      return TRUE;
    }
    break;
  }
  // Last resort: the remaining intermediate elements that have a compact form take it together.
  BOOL changed = FALSE;
  for (int index = start; index < count; ++index) {
    CDovoBaseRibbonElement* element = at(index);
    if (element->GetRect().IsRectEmpty() || !element->IsIntermediateMode() || !element->HasCompactMode()) continue;
    element->SetCompactMode(TRUE);
    changed = TRUE;
  }
  return changed;
}

// Calls pfnColumn with the first and last index of each run of placed neighbours sharing a left
// edge. The callback must leave the left edges alone, since they mark where a column ends.
void CDovoRibbonPanel::ForEachColumn(void (CDovoRibbonPanel::*pfnColumn)(int, int, int), int nCaptionHeight) {
  int first = -1;
  // Goes one past the last element, so the final column is closed by the same test.
  for (int index = 0; index <= GetCount(); ++index) {
    CDovoBaseRibbonElement* element = index < GetCount() ? GetElement(index) : nullptr;
    const BOOL placed = element != nullptr && !element->GetRect().IsRectEmpty();
    if (first >= 0 && (!placed || element->GetRect().left != GetElement(first)->GetRect().left)) {
      (this->*pfnColumn)(first, index - 1, nCaptionHeight);
      first = -1;
    }
    if (placed && first < 0) first = index;
  }
}

void CDovoRibbonPanel::CenterColumn(int nFirst, int nLast, int nCaptionHeight) {
  const int space = m_rect.Height() - nCaptionHeight - 2 * m_nYMargin;
  const int used = GetElement(nLast)->GetRect().bottom - m_rect.top - m_nYMargin;
  // With a panel height of 100, caption 16 and margin 2, space is 80; a column using 60 moves down
  // by 10. A column that fills the height would give a negative value and stays put.
  const int offset = std::max(0, (space - used) / 2);
  for (int index = nFirst; index <= nLast; ++index) {
    CRect moved = GetElement(index)->GetRect();
    moved.OffsetRect(0, offset);
    GetElement(index)->SetRect(moved);
  }
}

// Gives the elements of a column the width of the widest one, moving only their right edges.
void CDovoRibbonPanel::JustifyColumn(int nFirst, int nLast, int /*nCaptionHeight*/) {
  int widest = 0;
  for (int index = nFirst; index <= nLast; ++index) widest = std::max(widest, GetElement(index)->GetRect().Width());
  for (int index = nFirst; index <= nLast; ++index) {
    CRect widened = GetElement(index)->GetRect();
    widened.right = widened.left + widest;
    GetElement(index)->SetRect(widened);
  }
}

void CDovoRibbonPanel::FinishLayout(const CSize& caption, int nCollapsedWidth) {
  // Both adjustments come before the right edge is measured below.
  if (m_bAlignByColumn && m_bCenterColumnVert) ForEachColumn(&CDovoRibbonPanel::CenterColumn, caption.cy);
  if (m_bAlignByColumn && m_bJustifyColumns) ForEachColumn(&CDovoRibbonPanel::JustifyColumn, caption.cy);
  int usedWidth = m_nFullWidth - 1;
  if (m_bAlignByColumn) {
    int right = m_rect.left;
    for (const auto& element : m_arElements) {
      if (!element->GetRect().IsRectEmpty()) right = std::max(right, static_cast<int>(element->GetRect().right));
    }
    usedWidth = std::max(0, static_cast<int>(right - m_rect.left - m_nXMargin / 2 - 1));
  }
  // A caption wider than the elements centres them under it.
  if (usedWidth < caption.cx) {
    // A caption of 100 over elements 60 wide moves them 20 to the right. Unplaced elements are
    // shifted too, but their rectangles stay empty.
    const int offset = (caption.cx - usedWidth) / 2;
    for (const auto& element : m_arElements) {
      CRect moved = element->GetRect();
      moved.OffsetRect(offset, 0);
      element->SetRect(moved);
    }
    usedWidth = caption.cx;
    m_nFullWidth = std::max(m_nFullWidth, static_cast<int>(caption.cx));
  }
  if (m_arElements.empty()) m_nFullWidth = std::max(nCollapsedWidth, static_cast<int>(caption.cx)) + m_nXMargin;
  // An open panel is never narrower than its collapsed form.
  m_rect.right = usedWidth < nCollapsedWidth ? m_rect.left + nCollapsedWidth + m_nXMargin
                                             : m_rect.left + usedWidth + 2 * m_nXMargin;
  // Placed only now, when the right edge is final. Without a permitted command the rectangle stays
  // empty as Reposition set it, so the launcher is neither drawn nor hit.
  if (HasLaunchButton() && CDovoToolBar::IsCommandPermitted(m_btnLaunch.m_nID)) {
    CRect inner = m_rect;
    inner.DeflateRect(1, 1);
    m_btnLaunch.SetRect(
        CRect(inner.right - caption.cy, inner.bottom - caption.cy + 1, inner.right - 1, inner.bottom - 1));
  }
  // The caption is the strip along the bottom, as wide as the finished panel.
  m_rectCaption = m_rect;
  m_rectCaption.top = m_rect.bottom - caption.cy - 1;
}
