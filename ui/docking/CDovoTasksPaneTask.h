#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoAccessibilityRecord.h"

class CDovoTasksPaneGroup;

// One task of a group: a command, a label (no command), a separator or a
// child window hosted in the pane.
class CDovoTasksPaneTask {
 public:
  CDovoTasksPaneTask() = default;
  virtual ~CDovoTasksPaneTask() = default;
  CDovoTasksPaneTask(const CDovoTasksPaneTask&) = default;
  CDovoTasksPaneTask& operator=(const CDovoTasksPaneTask&) = default;
  CDovoTasksPaneTask(CDovoTasksPaneGroup* pGroup, LPCTSTR lpszName, int nIcon, UINT uiCommandID,
                     DWORD_PTR dwUserData = 0, HWND hwndTask = nullptr, int nWindowHeight = 0)
      : m_pGroup(pGroup),
        m_strName(lpszName),
        m_nIcon(nIcon),
        m_uiCommandID(uiCommandID),
        m_dwUserData(dwUserData),
        m_hwndTask(hwndTask),
        m_nWindowHeight(nWindowHeight) {}
  // A link, a label or a separator, by its kind.
  virtual BOOL GetAccessibleData(CDovoAccessibilityRecord& data) const;

  // The group that holds the task; not owned.
  CDovoTasksPaneGroup* m_pGroup = nullptr;
  CString m_strName;
  // An index into the pane's image list; below 0 for none.
  int m_nIcon = -1;
  // 0 makes the task a label: never hot, never clicked.
  UINT m_uiCommandID = 0;
  DWORD_PTR m_dwUserData = 0;
  // The hosted window, not owned; null for none.
  HWND m_hwndTask = nullptr;
  // In client coordinates.
  CRect m_rect;
  BOOL m_bVisible = TRUE;
  BOOL m_bEnabled = TRUE;
  int m_nWindowHeight = 0;
  // 0 or less: the full width.
  int m_nWindowWidth = 0;
  // A narrower window's place: 0 stretched, 1 left, 2 right, 3 centred.
  int m_nWindowAlign = 0;
  BOOL m_bIsSeparator = FALSE;
  // Labels only.
  BOOL m_bIsBold = FALSE;
  // -1 takes the window text colour.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrTextHot = static_cast<COLORREF>(-1);
};
