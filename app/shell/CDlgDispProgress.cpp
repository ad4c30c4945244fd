#include "app/shell/CDlgDispProgress.h"

#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/DialogResourceIds.h"

namespace {

constexpr UINT_PTR kHideTimer = 1;
constexpr UINT kHidePeriod = 1000;  // ms
constexpr COLORREF kDialogColor = RGB(213, 228, 242);
constexpr COLORREF kTextBackColor = RGB(229, 230, 237);

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDispProgress, CDovoDialog)
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_CTLCOLOR()
ON_MESSAGE(UWM_PROGRESS_POS, OnProgressPos)
ON_MESSAGE(UWM_PROGRESS_ITEM, OnProgressItem)
ON_MESSAGE(UWM_PROGRESS_FOLDER, OnProgressFolder)
ON_MESSAGE(UWM_PROGRESS_TOTAL, OnProgressTotal)
END_MESSAGE_MAP()

CDlgDispProgress::CDlgDispProgress(CWnd* pOwnerPage)
    : CDovoDialog(IDD_SAVE_PROGRESS, pOwnerPage), m_pOwnerPage(pOwnerPage) {
  EnableVisualManagerStyle(TRUE);
  m_brushDialog.CreateSolidBrush(kDialogColor);
}

CDlgDispProgress::~CDlgDispProgress() = default;

void CDlgDispProgress::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SAVE_PROGRESS_ITEM, m_wndItem);
  DDX_Control(pDX, IDC_SAVE_PROGRESS_FOLDER, m_wndFolder);
  DDX_Control(pDX, IDC_SAVE_PROGRESS_SOURCE, m_wndSource);
  DDX_Control(pDX, IDC_PROGRESS_BAR, m_wndProgress);
  DDX_Control(pDX, IDC_SAVE_PROGRESS_ANIMATION, m_wndAnimation);
}

BOOL CDlgDispProgress::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  SaveProgressDialog = m_hWnd;
  m_wndAnimation.SendMessage(ACM_OPEN, reinterpret_cast<WPARAM>(AfxGetResourceHandle()),
                             reinterpret_cast<LPARAM>(MAKEINTRESOURCE(IDR_SAVE_PROGRESS_ANIMATION)));
  m_wndAnimation.SendMessage(ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, static_cast<WORD>(-1)));
  SetTimer(kHideTimer, kHidePeriod, nullptr);
  SetForegroundWindow();
  m_wndFolder.SetWindowText(_T(""));
  m_wndSource.SetWindowText(_T(""));
  return TRUE;
}

// The save waits at its gate for as long as either question is open, and
// the stop goes out only once the user has read that it was given. The
// pause answers whether a save was there to stop: one that has ended, or
// is past its last gate, shows its own finish, and a Cancel then asks
// nothing and claims no stop.
void CDlgDispProgress::OnCancel() {
  if (!PauseSave()) {
    ResumeSave();
    return;
  }
  if (MessageBox(_T("Do you really want to stop current process?"), kMessageCaption, MB_YESNO | MB_ICONQUESTION) ==
      IDYES) {
    // A save that could not ready its destination passes no gate, and may
    // end while the question is open.
    if (!PauseSave()) {
      ResumeSave();
      return;
    }
    MessageBox(_T("Saving process aborted by the user."), kMessageCaption, MB_OK | MB_ICONINFORMATION);
    m_pOwnerPage->SendMessage(UWM_STOP_SAVE, 0, 0);
  } else {
    ResumeSave();
  }
}

bool CDlgDispProgress::PauseSave() { return m_pOwnerPage->SendMessage(UWM_PAUSE_SAVE, 0, 1) != 0; }

// The gate holds the list loads and tree walks too.
void CDlgDispProgress::ResumeSave() { m_pOwnerPage->SendMessage(UWM_PAUSE_SAVE, 0, 0); }

// A report after this finds no dialog rather than a window that went.
void CDlgDispProgress::OnDestroy() {
  if (SaveProgressDialog == m_hWnd) SaveProgressDialog = nullptr;
  CDovoDialog::OnDestroy();
}

void CDlgDispProgress::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kHideTimer && !m_bKeepShown) ShowWindow(SW_HIDE);
  Default();
}

HBRUSH CDlgDispProgress::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  CDovoDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetBkColor(kTextBackColor);
  return static_cast<HBRUSH>(m_brushDialog.GetSafeHandle());
}

LRESULT CDlgDispProgress::OnProgressPos(WPARAM wParam, LPARAM) {
  m_wndProgress.SendMessage(PBM_SETPOS, wParam, 0);
  return 1;
}

LRESULT CDlgDispProgress::OnProgressItem(WPARAM, LPARAM lParam) {
  m_wndItem.SetWindowText(lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : _T(""));
  return 1;
}

// The sender joins the source file and the saving folder with the first "+";
// a folder may hold more of them.
LRESULT CDlgDispProgress::OnProgressFolder(WPARAM, LPARAM lParam) {
  const CString text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : _T("");
  const int plus = text.Find(_T('+'));
  const CString source = plus < 0 ? CString() : text.Left(plus);
  const CString folder = plus < 0 ? text : text.Mid(plus + 1);
  m_wndSource.SetWindowText(_T("Source File : ") + source);
  m_wndFolder.SetWindowText(_T("Saving Folder : ") + folder);
  return 1;
}

LRESULT CDlgDispProgress::OnProgressTotal(WPARAM wParam, LPARAM) {
  m_nTotal = static_cast<int>(wParam);
  return 1;
}
