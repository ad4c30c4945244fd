#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonLaunchButton.h"

class CDovoRibbonCategory;

// A group of elements on a category, with its name in a caption below them.
class CDovoRibbonPanel : public CObject {
 public:
  explicit CDovoRibbonPanel(LPCTSTR lpszName = L"", CDovoRibbonCategory* pParent = nullptr)
      : m_strName(lpszName), m_pParent(pParent) {}

  // The name shown in the caption.
  virtual CString GetDisplayName() const { return m_strName; }
  BOOL IsHighlighted() const { return m_bIsHighlighted; }
  // The flat look without panel backgrounds.
  BOOL IsScenicLook() const { return m_bScenicLook; }
  BOOL HasLaunchButton() const { return m_btnLaunch.m_nID != 0; }
  CDovoRibbonLaunchButton& GetLaunchButton() { return m_btnLaunch; }
  // Too narrow for its elements, it shows as one button.
  BOOL IsCollapsed() const { return m_bIsCollapsed; }
  // The button it shows while collapsed.
  CDovoRibbonDefaultPanelButton& GetDefaultButton() { return m_btnDefault; }
  // A panel drawn without a border of its own; plain panels have one.
  virtual BOOL IsBorderless() const { return FALSE; }
  CDovoRibbonCategory* GetParentCategory() const { return m_pParent; }
  // The menu element whose popup shows this panel, or null.
  CDovoBaseRibbonElement* GetParentMenuElement() const { return m_pParentMenuElement; }

  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bScenicLook = FALSE;
  BOOL m_bIsCollapsed = FALSE;
  // No separator after the panel in the scenic look, as for the category's last one.
  BOOL m_bNoSeparator = FALSE;
  // Not owned.
  CDovoBaseRibbonElement* m_pParentMenuElement = nullptr;

  // Shown as menu items; the application menu showing the backstage view; the window the panel is shown in.
  BOOL IsMenuMode() const { return m_bMenuMode; }
  virtual BOOL IsBackstageView() const { return m_bBackstageView; }
  CWnd* GetParentWnd() const { return m_pParentWnd; }
  BOOL m_bMenuMode = FALSE;
  BOOL m_bBackstageView = FALSE;
  // Not owned.
  CWnd* m_pParentWnd = nullptr;

  // The key tip that opens the panel while it is collapsed.
  void SetKeys(LPCTSTR lpszKeys) { m_strKeys = lpszKeys != nullptr ? lpszKeys : L""; }
  CString GetKeys() const { return m_strKeys; }
  CString m_strKeys;

  // The panel owns its elements, in the order they show.
  void Add(std::unique_ptr<CDovoBaseRibbonElement> pElement);
  int GetCount() const { return static_cast<int>(m_arElements.size()); }
  CDovoBaseRibbonElement* GetElement(int nIndex) const;
  // The element whose popup is open; null for none.
  CDovoBaseRibbonElement* GetDroppedDown() const;

 protected:
  CString m_strName;
  CDovoRibbonLaunchButton m_btnLaunch;
  CDovoRibbonDefaultPanelButton m_btnDefault;
  CDovoRibbonCategory* m_pParent;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arElements;
};
