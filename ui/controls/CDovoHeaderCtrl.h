#pragma once
#include <afxcmn.h>

// The library's header control; the looks read which colours it asks for.
class CDovoHeaderCtrl : public CHeaderCtrl {
 public:
  // Set when one of its ancestors is a dialog.
  BOOL IsDialogControl() const { return m_bIsDlgControl; }
  // Set when it asks for the look's own colours rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  BOOL m_bIsDlgControl = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
};
