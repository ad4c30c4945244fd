#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/foundation/CDovoAccessibilityRecord.h"

class CDovoTasksPane;
class CDovoTasksPanePage;

// One group of a tasks pane: a caption over its tasks. A group without a
// caption has no caption row and never collapses by the mouse. It owns its
// tasks, so it moves but never copies.
class CDovoTasksPaneGroup {
 public:
  CDovoTasksPaneGroup() = default;
  CDovoTasksPaneGroup(CDovoTasksPanePage* pPage, LPCTSTR lpszCaption) : m_pPage(pPage), m_strName(lpszCaption) {}
  virtual ~CDovoTasksPaneGroup() = default;
  CDovoTasksPaneGroup(CDovoTasksPaneGroup&&) = default;
  CDovoTasksPaneGroup& operator=(CDovoTasksPaneGroup&&) = default;

  // The caption, as a push button.
  virtual BOOL GetAccessibleData(CDovoAccessibilityRecord& data) const;
  BOOL HasCaption() const { return !m_strName.IsEmpty(); }

  // The pane that holds the group; not owned.
  CDovoTasksPane* m_pPane = nullptr;
  // The page the group shows on; not owned.
  CDovoTasksPanePage* m_pPage = nullptr;
  // The caption text.
  CString m_strName;
  // The caption row, in client coordinates.
  CRect m_rect;
  // The tasks' area below the caption.
  CRect m_rectGroup;
  // In display order.
  std::vector<std::unique_ptr<CDovoTasksPaneTask>> m_tasks;
  // The last such group of a page sits at the bottom while nothing scrolls.
  BOOL m_bIsBottom = FALSE;
  BOOL m_bIsSpecial = FALSE;
  BOOL m_bIsCollapsed = FALSE;
  // Not owned; null when the caption has no icon.
  HICON m_hIcon = nullptr;
  CSize m_sizeIcon;
  // -1 takes the look's caption colours.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrTextHot = static_cast<COLORREF>(-1);
};
