/*
 * Runs the two-page save wizard and dresses its standard buttons with icons and tips. The
 * constructor builds both pages around the records it is given, so what the user enters lands
 * there directly. Once the window exists, OnInitDialog stretches the divider and sets up the
 * buttons, and mouse moves over the sheet refresh the tips to suit the page shown. A message from
 * outside ends the modal run with IDOK.
 */
#include "app/shell/CEmlToPstPropertySheet.h"

#include <afxres.h>

#include "app/shell/ShellMessages.h"
#include "resources/app/SaveWizardResourceIds.h"
#include "ui/controls/CDovoButton.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kDividerId = 12326;

const struct {
  int id;
  UINT icon;
} kButtonImages[] = {
    {ID_WIZNEXT, IDI_SAVE_WIZARD_NEXT}, {ID_WIZBACK, IDI_SAVE_WIZARD_BACK}, {IDCANCEL, IDI_SAVE_WIZARD_CANCEL}};

}  // namespace

IMPLEMENT_DYNAMIC(CEmlToPstPropertySheet, CDovoPropertySheet)

BEGIN_MESSAGE_MAP(CEmlToPstPropertySheet, CDovoPropertySheet)
ON_WM_MOUSEMOVE()
ON_MESSAGE(UWM_END_SAVE_WIZARD, OnEndSaveWizard)
END_MESSAGE_MAP()

CEmlToPstPropertySheet::CEmlToPstPropertySheet(FilterCriteria& criteria, SaveOptions& options, WorkerControl& workers,
                                               ShellFileDialogs& dialogs)
    : m_pFilterPage(new CFilterCriteriaPage(criteria)),
      m_pDestinationPage(new CPstDestinationSelectionPage(options, workers, dialogs)) {
  // The flag has to be set before the sheet's window is created, since the system reads it from
  // the header at that point.
  m_psh.dwFlags |= PSH_WIZARD;
  EnableVisualManagerStyle(TRUE);
  AddPage(m_pFilterPage);
  AddPage(m_pDestinationPage);
}

CEmlToPstPropertySheet::~CEmlToPstPropertySheet() {
  // The sheet keeps bare pointers to its pages and does not free them, so they are deleted here,
  // once.
  delete m_pFilterPage;
  delete m_pDestinationPage;
}

BOOL CEmlToPstPropertySheet::OnInitDialog() {
  const BOOL result = CDovoPropertySheet::OnInitDialog();
  SetWindowText(_T("Conversion Options"));
  if (CWnd* divider = GetDlgItem(kDividerId)) {
    CRect rect;
    divider->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Keeps the divider's height and top but starts it at the left edge, 750 pixels wide.
    divider->MoveWindow(0, rect.top, 750, rect.Height());
  }
  AddButtonImages();
  if (m_toolTip.Create(this)) {
    UpdateButtonTips();
    m_toolTip.Activate(TRUE);
  }
  return result;
}

// Only buttons the look restyled can show an image.
void CEmlToPstPropertySheet::AddButtonImages() {
  for (const auto& button : kButtonImages) {
    // The permanent map returns just those windows that already have a lasting C++ object.
    // GetDlgItem could hand back a temporary plain CWnd, which would fail the cast anyway; a
    // button without such an object is skipped.
    auto* control = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, button.id)));
    if (control == nullptr) continue;
    auto icon = static_cast<HICON>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(button.icon), IMAGE_ICON,
                                               kIconSize, kIconSize, LR_CREATEDIBSECTION));
    if (icon != nullptr) control->SetIconImage(icon);
  }
}

// Next says what it does on the page shown: go on, or start the save.
void CEmlToPstPropertySheet::UpdateButtonTips() {
  if (m_toolTip.GetSafeHwnd() == nullptr) return;
  if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
    // The caption tells the pages apart: a Next button reading exactly "Save" starts the save, and
    // other captions mean a further step.
    CString caption;
    next->GetWindowText(caption);
    // The old tool is removed first, so repeated calls replace the tip instead of registering the
    // button again.
    m_toolTip.DelTool(next);
    m_toolTip.AddTool(next, caption == _T("Save") ? _T("Start the saving process") : _T("Go to next step"));
  }
  if (CWnd* back = GetDlgItem(ID_WIZBACK)) {
    m_toolTip.DelTool(back);
    m_toolTip.AddTool(back, _T("Go to previous step"));
  }
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
    m_toolTip.DelTool(cancel);
    m_toolTip.AddTool(cancel, _T("Close the wizard"));
  }
}

BOOL CEmlToPstPropertySheet::PreTranslateMessage(MSG* pMsg) {
  // The tip control sees the message before Escape is swallowed below, so it can follow the mouse
  // and hide on input.
  if (m_toolTip.GetSafeHwnd() != nullptr) m_toolTip.RelayEvent(pMsg);
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDovoPropertySheet::PreTranslateMessage(pMsg);
}

void CEmlToPstPropertySheet::OnMouseMove(UINT nFlags, CPoint point) {
  // The caption of Next can change with the page, so the tips are rebuilt here rather than set
  // once.
  UpdateButtonTips();
  CDovoPropertySheet::OnMouseMove(nFlags, point);
}

LRESULT CEmlToPstPropertySheet::OnEndSaveWizard(WPARAM, LPARAM) {
  EndDialog(IDOK);
  return 1;
}
