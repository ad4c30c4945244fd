#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonPanel.h"

// The application menu: its commands, the recent files beside them and the
// buttons at the bottom. It has no caption of its own.
class CDovoRibbonMainPanel : public CDovoRibbonPanel {
 public:
  using CDovoRibbonPanel::CDovoRibbonPanel;

  // The x of the line between the commands and the recent files.
  int GetSeparatorX() const { return m_nSeparatorX; }
  // The column of commands, left of the recent files.
  CRect GetCommandsRect() const { return m_rectCommands; }
  // The plain application menu is never in display mode.
  virtual BOOL IsDisplayMode() const { return FALSE; }

  // A key typed in the search box while its results are listed: Up and Down
  // move among the results only, Enter runs the one highlighted. FALSE for
  // other keys and while no results are listed.
  BOOL OnSearchKey(UINT nChar);

  int m_nSeparatorX = 0;
  CRect m_rectCommands;
};
