/*
 * Keeps the chosen mail client in step in three places: the radio button that is on, m_strClient
 * and the frame's CurrentClient. A click reaches OnClientButton, which finds the client by button
 * id, asks if listed files would be lost, and lets Choose record the result. Refusing puts the old
 * button back and changes neither stored code.
 */
#include "app/shell/CSelectEMailClientPage.h"

#include <afxres.h>

#include "app/shell/MailClients.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/ClientPageResourceIds.h"

namespace {

constexpr LPCTSTR kFirstClient = _T("AppleMail");
constexpr LPCTSTR kSwitchQuestion =
    _T("Selection of another E-mail client will remove all the selected file(s) from list control.\n")
    _T("Do you want to proceed?");

}  // namespace

IMPLEMENT_DYNAMIC(CSelectEMailClientPage, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CSelectEMailClientPage, CDovoPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CLIENT_CLAWS_MAIL, IDC_CLIENT_WEBMAIL, OnClientButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CLIENT_APPLE_MAIL, IDC_CLIENT_SYLPHEED, OnClientButton)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CSelectEMailClientPage::CSelectEMailClientPage(SourceWizardFrameState& frame)
    : CDovoPropertyPage(IDD_SELECT_CLIENT), m_frame(frame), m_banner(IDB_CLIENT_BANNER) {
  EnableVisualManagerStyle(TRUE);
}

BOOL CSelectEMailClientPage::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  CheckDlgButton(IDC_CLIENT_APPLE_MAIL, BST_CHECKED);
  // Both copies must match the button checked above, since no click reports this first choice.
  m_strClient = kFirstClient;
  m_frame.CurrentClient = kFirstClient;
  return TRUE;
}

BOOL CSelectEMailClientPage::OnSetActive() {
  CWnd* sheet = GetParent();
  // Posted, so the sheet handles it after this activation has returned.
  sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_NEXT);
  if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_HIDE);
  if (CWnd* next = sheet->GetDlgItem(ID_WIZNEXT)) next->SetWindowText(_T("&Next >"));
  return CDovoPropertyPage::OnSetActive();
}

// Cancelling goes back to the client of the data on show, if any.
BOOL CSelectEMailClientPage::OnQueryCancel() {
  // With nothing loaded, CurrentClient keeps the choice made on this page.
  if (!m_frame.LoadedClient.IsEmpty()) m_frame.CurrentClient = m_frame.LoadedClient;
  return TRUE;
}

void CSelectEMailClientPage::OnClientButton(UINT id) {
  const MailClient* chosen = FindClientByButton(id);
  if (chosen == nullptr) return;
  const bool switching = m_strClient != chosen->code;
  // The question needs both a different client and listed files: with 3 files, clicking the
  // current client asks nothing, and with 0 files neither does a switch.
  if (switching && m_nListedFiles > 0 &&
      MessageBox(kSwitchQuestion, kMessageCaption, MB_ICONQUESTION | MB_YESNO) == IDNO) {
    // The buttons are one group: turning the old one on turns the new one off.
    if (const MailClient* current = FindClientByCode(m_strClient)) {
      CheckDlgButton(current->buttonId, BST_CHECKED);
      GetDlgItem(current->buttonId)->SetFocus();
    }
    return;
  }
  Choose(chosen->code);
}

// Also taken on a click of the chosen client: the path page then empties
// its list all the same.
void CSelectEMailClientPage::Choose(const CString& code) {
  m_strClient = code;
  // This also ends the need to ask: further switches go through silently until the count is set
  // above 0 again.
  m_nListedFiles = 0;
  m_frame.CurrentClient = code;
}

void CSelectEMailClientPage::OnPaint() {
  CPaintDC dc(this);
  m_banner.Paint(dc);
}

void CSelectEMailClientPage::OnMouseMove(UINT nFlags, CPoint point) {
  // The banner sees the point first, then the base class gets the message as usual.
  m_banner.OnMouseMove(point);
  CDovoPropertyPage::OnMouseMove(nFlags, point);
}

void CSelectEMailClientPage::OnLButtonDown(UINT nFlags, CPoint point) {
  m_banner.OnLButtonDown(point);
  CDovoPropertyPage::OnLButtonDown(nFlags, point);
}
