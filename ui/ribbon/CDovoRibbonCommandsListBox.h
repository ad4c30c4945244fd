#pragma once
#include <afxwin.h>

class CDovoBaseRibbonElement;
class CDovoRibbonBar;

// The customization's list of commands: each entry's item data is the
// ribbon element it stands for.
class CDovoRibbonCommandsListBox : public CListBox {
 public:
  // With bUniqueCommands an element with a menu is listed once too, like any other.
  explicit CDovoRibbonCommandsListBox(CDovoRibbonBar* pRibbonBar, BOOL bUniqueCommands = FALSE)
      : m_pRibbonBar(pRibbonBar), m_bUniqueCommands(bUniqueCommands) {}

  CDovoRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
  BOOL IsUniqueCommands() const { return m_bUniqueCommands; }
  // The listed element with the command; null when none is listed.
  CDovoBaseRibbonElement* FindListedCommand(UINT uiCmdID) const;

 private:
  CDovoRibbonBar* m_pRibbonBar;
  BOOL m_bUniqueCommands;
};
