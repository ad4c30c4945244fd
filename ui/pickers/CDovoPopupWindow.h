#pragma once
#include <afxwin.h>

// A desktop alert: a small popup window with a caption that the look fills.
class CDovoPopupWindow : public CWnd {
 public:
  BOOL HasSmallCaption() const { return m_bSmallCaption; }
  BOOL HasLargeCaption() const { return m_bLargeCaption; }

  BOOL m_bSmallCaption = TRUE;
  BOOL m_bLargeCaption = FALSE;
};
