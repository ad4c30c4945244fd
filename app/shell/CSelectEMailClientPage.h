#pragma once
#include <afxdlgs.h>

#include "app/shell/SourceWizardState.h"
#include "app/shell/WizardPageBanner.h"
#include "ui/controls/CDovoPropertyPage.h"

// The source wizard's first page: one radio button per mail client. Every
// run starts on AppleMail. Switching clients after files were listed on the
// next page empties that list, so the user is asked first.
class CSelectEMailClientPage : public CDovoPropertyPage {
  DECLARE_DYNAMIC(CSelectEMailClientPage)

 public:
  // The choice goes into the frame's state, which outlives the page.
  explicit CSelectEMailClientPage(SourceWizardFrameState& frame);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnQueryCancel() override;

  CString m_strClient;  // the code of the client whose button is on
  // Rows in the path page's list when the user last came back from it;
  // 0 tells that page to empty its list.
  int m_nListedFiles = 0;

 protected:
  afx_msg void OnClientButton(UINT id);
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void Choose(const CString& code);

  SourceWizardFrameState& m_frame;
  WizardPageBanner m_banner;
};
