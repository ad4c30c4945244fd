/*
 * Hosts the wizard's two pages and dresses its four buttons. The constructor hands both pages the
 * same frame state and also gives the path page the client page. Once the base class has set up
 * the window, OnInitDialog walks kButtons twice, for images and then for tips, skipping buttons it
 * cannot find.
 */
#include "app/shell/CMBoxPropertySheet.h"

#include <afxres.h>

#include "resources/app/ClientPageResourceIds.h"
#include "ui/controls/CDovoButton.h"

namespace {

constexpr int kIconSize = 16;

// The wizard's own buttons.
const struct {
  int id;
  UINT icon;  // 0 for none
  LPCTSTR tip;
} kButtons[] = {
    {ID_WIZNEXT, IDI_WIZARD_NEXT, _T("Go to next step")},
    {ID_WIZBACK, IDI_WIZARD_BACK, _T("Go to previous step")},
    {IDCANCEL, IDI_WIZARD_CANCEL, _T("Close the wizard")},
    {ID_WIZFINISH, 0, _T("Finish")},
};

}  // namespace

IMPLEMENT_DYNAMIC(CMBoxPropertySheet, CDovoPropertySheet)

CMBoxPropertySheet::CMBoxPropertySheet(SourceWizardFrameState& frame, ShellFileDialogs& dialogs)
    : m_clientPage(frame), m_pathPage(frame, m_clientPage, dialogs) {
  AddPage(&m_clientPage);
  AddPage(&m_pathPage);
}

// Returning TRUE drops the key press, so the dialog's own key handling never turns it into
// IDCANCEL.
BOOL CMBoxPropertySheet::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDovoPropertySheet::PreTranslateMessage(pMsg);
}

BOOL CMBoxPropertySheet::OnInitDialog() {
  const BOOL result = CDovoPropertySheet::OnInitDialog();
  AddButtonImages();
  AddButtonTips();
  return result;
}

// Only buttons the look restyled can show an image.
void CMBoxPropertySheet::AddButtonImages() {
  for (const auto& button : kButtons) {
    if (button.icon == 0) continue;
    // FromHandlePermanent makes no temporary wrapper: a button without a lasting CWnd object gives
    // null and keeps its plain face.
    auto* control = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, button.id)));
    if (control == nullptr) continue;
    auto icon = static_cast<HICON>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(button.icon), IMAGE_ICON,
                                               kIconSize, kIconSize, LR_CREATEDIBSECTION));
    if (icon != nullptr) control->SetIconImage(icon);
  }
}

void CMBoxPropertySheet::AddButtonTips() {
  // Without a tooltip window the buttons still work, so a failure costs only the tips.
  if (!m_toolTip.Create(this)) return;
  for (const auto& button : kButtons) {
    if (CWnd* control = GetDlgItem(button.id)) m_toolTip.AddTool(control, button.tip);
  }
  m_toolTip.Activate(TRUE);
}
