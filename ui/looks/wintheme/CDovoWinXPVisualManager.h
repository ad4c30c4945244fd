#pragma once
#include <afxwin.h>

#include "ui/looks/officexp/CDovoVisualManagerXP.h"

// The Windows-theme look: every element the running visual style knows is
// drawn by the theme; where its theme class is not open, the Office XP look
// draws it instead.
class CDovoWinXPVisualManager : public CDovoVisualManagerXP {
  DECLARE_DYNCREATE(CDovoWinXPVisualManager)

 public:
  explicit CDovoWinXPVisualManager(BOOL bTemporary = FALSE);
  ~CDovoWinXPVisualManager() override;

  // Makes plain 3D tabs theme-drawn; the look switch sets it before creating this look.
  static BOOL m_bThemed3DTabs;

  // Bars, menus and toolbar buttons.

  // Captions, frames, tabs, controls, the tasks pane and grids.

 protected:
  BOOL m_bOfficeXPStyleMenus = FALSE;
  COLORREF m_clrCalendarCaption = static_cast<COLORREF>(-1);
  COLORREF m_clrCalendarCaptionText = static_cast<COLORREF>(-1);
};
