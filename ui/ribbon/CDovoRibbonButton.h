#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A ribbon button; with a menu it may split into a command part and a
// menu part beside or below it.
class CDovoRibbonButton : public CDovoBaseRibbonElement {
 public:
  CDovoRibbonButton() = default;
  // Image indexes are of the category's strips; -1 for none.
  CDovoRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1) {
    m_nID = nID;
    m_strText = lpszText;
    m_nSmallImageIndex = nSmallImageIndex;
    m_nLargeImageIndex = nLargeImageIndex;
  }

  // The index of its image in the category's large or small strip.
  int GetImageIndex(BOOL bLargeImage) const { return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex; }
  void SetImageIndex(int nIndex, BOOL bLargeImage) { (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex; }
  int m_nSmallImageIndex = -1;
  int m_nLargeImageIndex = -1;

  // Application-menu commands open their sub-items as a panel, not a menu.
  virtual BOOL HasMenu() const { return (m_hMenu != nullptr || !m_arSubItems.empty()) && !m_bApplicationMenuCommand; }
  CDovoBaseRibbonElement* GetFirstSubItem() const override {
    return m_arSubItems.empty() ? nullptr : m_arSubItems.front().get();
  }
  void AddSubItem(std::unique_ptr<CDovoBaseRibbonElement> item) { m_arSubItems.push_back(std::move(item)); }
  int GetSubItemCount() const { return static_cast<int>(m_arSubItems.size()); }

  // Empty for a button without a menu part.
  CRect GetCommandRect() const { return m_rectCommand; }
  CRect GetMenuRect() const { return m_rectMenu; }
  BOOL IsMenuOnBottom() const { return m_bMenuOnBottom; }
  // Which part of a highlighted split button the mouse is over.
  BOOL IsCommandAreaHighlighted() const { return m_bIsCommandHighlighted; }
  BOOL IsMenuAreaHighlighted() const { return m_bIsMenuHighlighted; }

  // Not owned.
  HMENU m_hMenu = nullptr;
  CRect m_rectCommand;
  CRect m_rectMenu;
  BOOL m_bMenuOnBottom = FALSE;
  BOOL m_bIsCommandHighlighted = FALSE;
  BOOL m_bIsMenuHighlighted = FALSE;

  // The page a backstage command opens: its first sub-item, or null.
  CDovoBaseRibbonElement* GetBackstageAttachedView() const {
    return IsBackstageViewMode() && !m_arSubItems.empty() ? m_arSubItems.front().get() : nullptr;
  }

 protected:
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arSubItems;
};
