#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonLaunchButton.h"

// A group of elements on a category, with its name in a caption below them.
class CDovoRibbonPanel : public CObject {
 public:
  explicit CDovoRibbonPanel(LPCTSTR lpszName = L"") : m_strName(lpszName) {}

  // The name shown in the caption.
  virtual CString GetDisplayName() const { return m_strName; }
  BOOL IsHighlighted() const { return m_bIsHighlighted; }
  // The flat look without panel backgrounds.
  BOOL IsScenicLook() const { return m_bScenicLook; }
  BOOL HasLaunchButton() const { return m_btnLaunch.m_nID != 0; }
  CDovoRibbonLaunchButton& GetLaunchButton() { return m_btnLaunch; }

  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bScenicLook = FALSE;

 protected:
  CString m_strName;
  CDovoRibbonLaunchButton m_btnLaunch;
};
