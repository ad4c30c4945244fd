#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonRecentFilesList.h"
#include "ui/ribbon/CDovoRibbonSearchBox.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

namespace {

// The search box starts right of the commands column's left edge by what
// the look's margin around the menu leaves of this.
constexpr int kSearchBoxRoom = 4;
// Between two buttons of the bottom row, and what each gets beside its own width.
constexpr int kBottomGap = 4;
constexpr int kBottomExtra = 3;

}  // namespace

void CDovoRibbonMainPanel::Reposition(CDC* pDC, const CRect& rect) {
  const int mx = m_nXMargin;
  const int my = m_nYMargin;
  m_nContentHeight = 0;
  int y = m_bShowResults ? m_rectCommands.top : m_nTopOffset;
  if (!m_bLayoutInPlace) {
    m_rectCommands = rect;
    m_rectCommands.DeflateRect(mx, my, mx, my);
    m_rectCommands.top += m_nTopOffset;
  }
  if (m_bShowResults) {
    for (int index = 0; index < GetCommandCount(); ++index) GetElement(index)->m_rect.SetRectEmpty();
  }
  y = LayOutCommands(pDC, rect, y);
  if (!m_bShowResults) {
    LayOutRightElement(pDC);
    if (m_nBottomCount > 0) {
      y = LayOutBottomRow(pDC, rect, m_rectCommands.bottom + my);
    } else {
      // The strip goes under the right-hand element too, which may reach below the commands.
      y = std::max(y, static_cast<int>(m_rectCommands.bottom - rect.top)) + dovoGlobalData.m_textHeight;
    }
  }
  for (const auto& element : m_arElements) element->OnAfterChangeRect(pDC);
  m_nContentHeight = y;
  if (m_bLayoutInPlace) return;
  m_rect = rect;
  m_rect.bottom = rect.top + y + my;
  m_rect.right = rect.left + m_nPanelWidth + mx;
}

// The commands, or the search's results in their place, one under the other
// as wide as the widest; a result that would end below the column is not shown.
int CDovoRibbonMainPanel::LayOutCommands(CDC* pDC, const CRect& rect, int y) {
  const int mx = m_nXMargin;
  const int my = m_nYMargin;
  const int largeImageWidth = m_pParent != nullptr ? m_pParent->GetLargeImages().GetImageSize().cx : 0;
  const int first = m_bShowResults ? GetCount() - m_nResultCount : 0;
  const int last = m_bShowResults ? GetCount() : GetCommandCount();
  int widest = m_nCommandsMinWidth;
  for (int index = first; index < last; ++index) {
    CDovoBaseRibbonElement* element = GetElement(index);
    // A command that opens more room for its sub-items keeps its text further in.
    if (element->IsCommandButtonMode() && element->HasSubItems()) element->m_nCommandButtonMargin = 6;
    element->OnCalcTextSize(pDC);
    element->m_bIsMenuMode = TRUE;
    const CSize size = element->GetSize(pDC);
    if (size == CSize(0, 0)) {
      element->m_rect.SetRectEmpty();
      continue;
    }
    element->m_rect = CRect(CPoint(rect.left + mx, rect.top + y + my), size);
    if (m_bShowResults && element->m_rect.bottom > m_rectCommands.bottom) element->m_rect.SetRectEmpty();
    widest = std::max(widest, static_cast<int>(size.cx));
    y += size.cy;
  }
  const int columnWidth = widest + 2 * mx;
  if (!m_bLayoutInPlace) {
    m_rectCommands.right = m_rectCommands.left + columnWidth;
    m_rectCommands.bottom = y + my;
    m_rectCommands.InflateRect(1, 1);
    m_nPanelWidth = columnWidth + 2 * mx;
  }
  for (int index = first; index < last; ++index) {
    CDovoBaseRibbonElement* element = GetElement(index);
    if (element->m_rect.IsRectEmpty()) continue;
    element->m_rect.right = m_bShowResults ? m_rectCommands.right : element->m_rect.left + columnWidth;
    // Separators start at the texts, not under the images.
    if (largeImageWidth > 0 && dynamic_cast<CDovoRibbonSeparator*>(element) != nullptr) {
      element->m_rect.left += largeImageWidth + 4;
    }
  }
  return y;
}

// Right of the commands and at least as tall as they are; the commands
// column grows down to its height.
void CDovoRibbonMainPanel::LayOutRightElement(CDC* pDC) {
  m_nSeparatorX = m_rectCommands.right;
  if (m_pRightElement == nullptr) return;
  auto* recentFiles = dynamic_cast<CDovoRibbonRecentFilesList*>(m_pRightElement);
  if (recentFiles != nullptr && recentFiles->GetCount() == 0) recentFiles->FillList();
  m_pRightElement->SetInitialMode();
  m_pRightElement->OnCalcTextSize(pDC);
  const CSize size = m_pRightElement->GetSize(pDC);
  const double scale = dovoGlobalData.m_dpiScale;
  int width = scale != 1.0 ? static_cast<int>(m_nRightWidth * scale) : m_nRightWidth;
  width = std::max(width, static_cast<int>(size.cx));
  if (m_rectCommands.Height() < size.cy) m_rectCommands.bottom = m_rectCommands.top + size.cy;
  CRect placed(m_rectCommands.right, m_rectCommands.top, m_rectCommands.right + width, m_rectCommands.bottom);
  if (recentFiles == nullptr) placed.DeflateRect(0, 1);
  m_pRightElement->m_rect = placed;
  if (!m_bLayoutInPlace) m_nPanelWidth += width;
}

// The search box under the commands, then the buttons from the right edge
// leftwards, wrapping onto a new row where they would pass the left limit.
int CDovoRibbonMainPanel::LayOutBottomRow(CDC* pDC, const CRect& rect, int y) {
  const int right = rect.left + m_nPanelWidth - m_nXMargin;
  int x = right;
  int rowHeight = 0;
  int leftLimit = rect.left + m_nXMargin;
  if (m_pSearchBox != nullptr) {
    m_pSearchBox->OnCalcTextSize(pDC);
    const int indent =
        m_pParent != nullptr
            ? std::max(0, kSearchBoxRoom - CDovoVisualManager::GetInstance()->GetRibbonMainPanelMargin(m_pParent))
            : 0;
    m_pSearchBox->SetWidth(m_rectCommands.Width() - indent);
    const int height = m_pSearchBox->GetSize(pDC).cy;
    m_pSearchBox->m_rect = CRect(m_rectCommands.left + indent, y, m_rectCommands.right, y + height);
    rowHeight = std::max(rowHeight, height);
    leftLimit = m_rectCommands.right - indent;
  }
  for (int step = 0; step < m_nBottomCount; ++step) {
    CDovoBaseRibbonElement* element = GetElement(GetCount() - 1 - step - m_nResultCount);
    if (element == m_pSearchBox) continue;
    element->OnCalcTextSize(pDC);
    CSize size = element->GetSize(pDC);
    if (size == CSize(0, 0)) {
      element->m_rect.SetRectEmpty();
      continue;
    }
    size.cx += kBottomExtra;
    if (x - size.cx < leftLimit) {
      x = right;
      y += rowHeight;
      rowHeight = 0;
      leftLimit = rect.left + m_nXMargin;
    }
    element->m_rect = CRect(x - size.cx, y, x, y + size.cy);
    rowHeight = std::max(rowHeight, static_cast<int>(size.cy));
    x -= size.cx + kBottomGap;
  }
  return y + rowHeight;
}
