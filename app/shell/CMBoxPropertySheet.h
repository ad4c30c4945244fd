#pragma once
#include <afxcmn.h>
#include <afxdlgs.h>

#include "app/shell/CMBoxPathSelectionPage.h"
#include "app/shell/CSelectEMailClientPage.h"
#include "app/shell/ShellFileDialogs.h"
#include "app/shell/SourceWizardState.h"
#include "ui/controls/CDovoPropertySheet.h"

// The source wizard, in which the user picks the mail client and then the
// mailbox files or folder that fill the frame's folder tree. The frame
// makes a fresh one for every run.
class CMBoxPropertySheet : public CDovoPropertySheet {
  DECLARE_DYNAMIC(CMBoxPropertySheet)

 public:
  // The pages read and write the frame's state, which outlives the sheet.
  explicit CMBoxPropertySheet(SourceWizardFrameState& frame, ShellFileDialogs& dialogs = ShellFileDialogs::System());
  ~CMBoxPropertySheet() override = default;

  // Escape never closes the wizard: only Cancel and Finish do.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  // The tips of the wizard's buttons; they watch the buttons themselves.
  CToolTipCtrl m_toolTip;
  CSelectEMailClientPage m_clientPage;
  CMBoxPathSelectionPage m_pathPage;

 private:
  void AddButtonImages();
  void AddButtonTips();
};
