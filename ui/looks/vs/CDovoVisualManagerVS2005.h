#pragma once
#include <afxwin.h>

#include "ui/looks/office2003/CDovoVisualManager2003.h"

// The VS2005 look: the Office 2003 colours toned down, highlight-coloured
// docking captions, Office XP tabs with the active one in the window colour,
// chamfered auto-hide buttons and smart docking.
class CDovoVisualManagerVS2005 : public CDovoVisualManager2003 {
  DECLARE_DYNCREATE(CDovoVisualManagerVS2005)

 public:
  CDovoVisualManagerVS2005();
  ~CDovoVisualManagerVS2005() override;

 protected:
  COLORREF m_clrActiveTabBorder = static_cast<COLORREF>(-1);
  CPen m_penActiveTabBorder;
  CBrush m_brMenuButtonDroppedDown;
  CBrush m_brMenuItemChecked;
  int m_nWindowsColorScheme = -1;
};
