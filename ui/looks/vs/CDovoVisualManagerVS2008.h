#pragma once
#include <afxwin.h>

#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

// The VS2008 look: rounded gradient menu highlights, one gradient across the
// frame behind the tab areas, theme-drawn tabs and, from Vista, the theme's
// own bar and menu colours.
class CDovoVisualManagerVS2008 : public CDovoVisualManagerVS2005 {
  DECLARE_DYNCREATE(CDovoVisualManagerVS2008)

 public:
  CDovoVisualManagerVS2008();
  ~CDovoVisualManagerVS2008() override;

 protected:
  BOOL m_bThemedColors = FALSE;
};
