#pragma once
#include "platform/mfc/CControlBar.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/ControlBarStyles.h"

// A dialog template's controls as a bar across the top (or, with
// CBRS_ALIGN_BOTTOM, the bottom) of a frame, as tall as the template. Its
// controls' commands go to the frame, and the frame's handlers enable them.
class CDialogBar : public CControlBar {
  DECLARE_DYNAMIC(CDialogBar)

 public:
  CDialogBar();
  BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
  BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

  CSize m_sizeDefault;  // the template's size; the bar's height
  BOOL m_bAutoDelete;   // the object goes with its window

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

  UINT m_nBarStyle;

  DECLARE_MESSAGE_MAP()
};
