#pragma once
#include "platform/mfc/AfxDefs.h"

class CCmdTarget;
class CMenu;
class CWnd;

// The user-interface item of one command (a menu item, a bar button, a
// control) while its state is being updated: ON_UPDATE_COMMAND_UI handlers
// set the state through it, and each kind of item applies it its own way.
class CCmdUI {
 public:
  CCmdUI();
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0 off, 1 on, 2 indeterminate
  virtual void SetRadio(BOOL bOn = TRUE);
  virtual void SetText(LPCTSTR lpszText);
  // Lets the next command target decide as well.
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks pTarget to update this item. With bDisableIfNoHndler, an item that
  // no update handler enabled is enabled exactly when some target handles
  // the command. TRUE when an update handler ran.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

  UINT m_nID;
  UINT m_nIndex;      // position of the item in its menu or bar
  CMenu* m_pMenu;     // for menu items
  CMenu* m_pSubMenu;  // for popups, the submenu whose first item stands for it
  CWnd* m_pOther;     // for bars and controls
  UINT m_nIndexMax;   // last position + 1, to iterate over m_nIndex
  CMenu* m_pParentMenu;
  BOOL m_bEnableChanged;
  BOOL m_bContinueRouting;
};
