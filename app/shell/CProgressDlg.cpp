/*
 * Keeps a bar moving on a timer, with no link to real progress, and passes on a confirmed stop.
 * The IDOK button and the window's close both lead to OnStop, which sends UWM_STOP_SCAN to
 * m_pNotifyWnd; whoever owns the dialog has to take it down.
 */
#include "app/shell/CProgressDlg.h"

#include "app/shell/ShellMessages.h"
#include "resources/app/ShellResourceIds.h"

namespace {

constexpr UINT_PTR kStepTimer = 1;
constexpr UINT kStepPeriod = 100;  // ms; two points a step, so the bar crosses in five seconds

}  // namespace

BEGIN_MESSAGE_MAP(CProgressDlg, CDovoDialog)
ON_COMMAND(IDOK, OnStop)
ON_WM_CLOSE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* pParent) : CDovoDialog(IDD_ADD_FOLDER_PROGRESS, pParent) {
  EnableVisualManagerStyle(TRUE);
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS_BAR, m_wndProgress);
  DDX_Control(pDX, IDC_PROGRESS_FOLDER_NAME, m_wndFolderName);
}

BOOL CProgressDlg::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  m_wndProgress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  m_wndProgress.SendMessage(PBM_SETSTEP, 2, 0);
  SetTimer(kStepTimer, kStepPeriod, nullptr);
  return TRUE;
}

// The walk cannot be left by Escape: only Stop ends it.
BOOL CProgressDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDovoDialog::PreTranslateMessage(pMsg);
}

// Without a notify window a Yes does nothing.
void CProgressDlg::OnStop() {
  if (MessageBox(_T("Do you want to stop the current process?"), kMessageCaption, MB_YESNO | MB_ICONQUESTION) ==
          IDYES &&
      m_pNotifyWnd != nullptr) {
    m_pNotifyWnd->SendMessage(UWM_STOP_SCAN, 0, 0);
  }
}

void CProgressDlg::OnClose() { OnStop(); }

// After 50 steps of 2 the bar stands at 100; the next PBM_STEPIT starts it over from 0, so it
// loops for as long as the timer runs.
void CProgressDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kStepTimer) {
    KillTimer(kStepTimer);
    SetTimer(kStepTimer, kStepPeriod, nullptr);
    m_wndProgress.SendMessage(PBM_STEPIT, 0, 0);
  }
  Default();
}
