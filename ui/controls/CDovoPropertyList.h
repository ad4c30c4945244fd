#pragma once
#include <afxwin.h>

// A list of named properties in groups; the looks colour its group rows.
class CDovoPropertyList : public CWnd {
 public:
  // Either the look's own style or the list's own choice paints it in bar
  // colours rather than button colours.
  BOOL UsesBarColors() const { return m_bVisualManagerStyle || m_bControlBarColors; }

 protected:
  BOOL m_bVisualManagerStyle = FALSE;
  BOOL m_bControlBarColors = FALSE;
};
