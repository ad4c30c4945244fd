#pragma once
#include <afxcmn.h>
#include <afxdlgs.h>

#include "app/shell/CSelectEMailClientPage.h"
#include "app/shell/SourceClient.h"
#include "ui/controls/CDovoPropertySheet.h"

// The source wizard, in which the user picks the mail client and then the
// mailbox files or folder that fill the frame's folder tree. The frame
// makes a fresh one for every run.
class CMBoxPropertySheet : public CDovoPropertySheet {
  DECLARE_DYNAMIC(CMBoxPropertySheet)

 public:
  CMBoxPropertySheet();
  ~CMBoxPropertySheet() override = default;

  // Escape never closes the wizard: only Cancel and Finish do.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  // The frame fills it before the run and reads the choice back after.
  SourceClient m_client;
  // The tips of the wizard's buttons; they watch the buttons themselves.
  CToolTipCtrl m_toolTip;
  CSelectEMailClientPage m_clientPage{m_client};

 private:
  void AddButtonImages();
  void AddButtonTips();
};
