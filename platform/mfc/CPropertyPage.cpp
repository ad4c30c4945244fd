/*
 * Describes a dialog to the system as a property sheet page and turns the sheet's notifications
 * into virtual calls. The constructors and Construct end in CommonConstruct, which fills m_psp
 * with the template, the titles and a pointer back to the object. When the sheet makes the page's
 * window, PageCallback uses that pointer to join object and window. From then on OnNotify picks
 * out the sheet's messages, and Notify calls the matching member and translates its answer into
 * the code the sheet expects.
 */
#include "platform/mfc/CPropertyPage.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CPropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() : m_psp(), m_bFirstSetActive(TRUE) { CommonConstruct(nullptr, 0, 0, 0); }

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD) : m_psp(), m_bFirstSetActive(TRUE) {
  CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption, 0, 0);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD) : m_psp(), m_bFirstSetActive(TRUE) {
  CommonConstruct(lpszTemplateName, nIDCaption, 0, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle, DWORD)
    : m_psp(), m_bFirstSetActive(TRUE) {
  CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption, nIDHeaderTitle, nIDHeaderSubTitle);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle) {
  CommonConstruct(MAKEINTRESOURCE(nIDTemplate), nIDCaption, nIDHeaderTitle, nIDHeaderSubTitle);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle) {
  CommonConstruct(lpszTemplateName, nIDCaption, nIDHeaderTitle, nIDHeaderSubTitle);
}

// Starts m_psp afresh, so whatever a caller put there before is lost. The structure then holds
// pointers into this object's strings and to the object itself, so the page must stay alive as
// long as a sheet uses it.
void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption, UINT nIDHeaderTitle,
                                    UINT nIDHeaderSubTitle) {
  m_lpszTemplateName = lpszTemplateName;
  // A resource number is only packed into the pointer and has no text to copy. A real name is
  // copied, because the template is looked up again later, when the caller's string may be gone.
  if (lpszTemplateName != nullptr && !IS_INTRESOURCE(lpszTemplateName)) {
    m_strTemplateName = lpszTemplateName;
    m_lpszTemplateName = m_strTemplateName;
  }
  m_psp = {};
  m_psp.dwSize = sizeof(PROPSHEETPAGE);
  m_psp.dwFlags = PSP_USECALLBACK;
  // Finds the module that holds this dialog template, so that a page may come from another module
  // than the program's own.
  if (m_lpszTemplateName != nullptr) m_psp.hInstance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
  m_psp.pszTemplate = m_lpszTemplateName;
  m_psp.pfnDlgProc = AfxDlgProc;
  // PageCallback gets the object back from this value.
  m_psp.lParam = reinterpret_cast<LPARAM>(this);
  m_psp.pfnCallback = PageCallback;
  // The flag is set only once the text has loaded; without it the tab shows the caption from the
  // dialog template. The two header texts follow the same pattern.
  if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption)) {
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
  }
  if (nIDHeaderTitle != 0 && m_strHeaderTitle.LoadString(nIDHeaderTitle)) {
    m_psp.pszHeaderTitle = m_strHeaderTitle;
    m_psp.dwFlags |= PSP_USEHEADERTITLE;
  }
  if (nIDHeaderSubTitle != 0 && m_strHeaderSubTitle.LoadString(nIDHeaderSubTitle)) {
    m_psp.pszHeaderSubTitle = m_strHeaderSubTitle;
    m_psp.dwFlags |= PSP_USEHEADERSUBTITLE;
  }
  m_bFirstSetActive = TRUE;
}

// The sheet makes the page's window right after this: the page object is
// joined to it from its first message on.
UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, LPPROPSHEETPAGE ppsp) {
  if (message == PSPCB_CREATE) AfxHookWindowCreate(reinterpret_cast<CPropertyPage*>(ppsp->lParam));
  // Non-zero on PSPCB_CREATE lets the page be made; zero would prevent it.
  return TRUE;
}

CPropertySheet* CPropertyPage::GetParentSheet() const {
  // Looks only among windows that already have a lasting object, so the result is NULL for a sheet
  // that is not one of ours.
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  if (pParent == nullptr || !pParent->IsKindOf(RUNTIME_CLASS(CPropertySheet))) return nullptr;
  return static_cast<CPropertySheet*>(pParent);
}

void CPropertyPage::SetModified(BOOL bChanged) {
  ::SendMessage(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(::GetParent(m_hWnd), PSM_QUERYSIBLINGS, wParam, lParam);
}

// Meant for changes that can't be undone: the sheet disables Cancel and renames OK to Close.
void CPropertyPage::CancelToClose() { ::SendMessage(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0); }

BOOL CPropertyPage::OnSetActive() {
  // OnInitDialog has just filled the controls the first time.
  if (m_bFirstSetActive)
    m_bFirstSetActive = FALSE;
  else
    UpdateData(FALSE);
  return TRUE;
}

// A failed validation in UpdateData gives FALSE, which Notify turns into a refusal, and the user
// stays on the page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

// The active page gets OnKillActive before this, so its members already hold the control values
// when OnOK runs.
BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

// Does nothing in place of the dialog's own handling: the sheet closes the pages, a page doesn't
// close itself.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

LRESULT CPropertyPage::OnWizardNext() { return 0; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }

BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

// The members answer TRUE for yes, but the sheet mostly wants 0 for yes and non-zero for a
// refusal, so most answers are inverted here. The Next and Back results already are sheet codes
// and pass unchanged.
LRESULT CPropertyPage::Notify(const NMHDR* pNMHDR) {
  switch (pNMHDR->code) {
    case PSN_SETACTIVE:
      return OnSetActive() ? 0 : -1;
    case PSN_KILLACTIVE:
      return OnKillActive() ? FALSE : TRUE;
    case PSN_APPLY:
      // A refused apply keeps the sheet open and leaves the current page where it is.
      return OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
    case PSN_RESET:
      OnReset();
      return 0;
    case PSN_QUERYCANCEL:
      return OnQueryCancel() ? FALSE : TRUE;
    case PSN_WIZNEXT:
      return OnWizardNext();
    case PSN_WIZBACK:
      return OnWizardBack();
    case PSN_WIZFINISH:
      return OnWizardFinish() ? FALSE : TRUE;
    default:
      return 0;
  }
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // The codes are negative numbers in an unsigned field, and PSN_FIRST is the top of the range, so
  // the test below compares them as signed. PSN_SETACTIVE is -200, equal to PSN_FIRST, and passes.
  const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
  // Only the sheet's own notifications; the page's controls go the usual way.
  if (pNMHDR->hwndFrom != ::GetParent(m_hWnd) || static_cast<int>(pNMHDR->code) > static_cast<int>(PSN_FIRST) ||
      static_cast<int>(pNMHDR->code) < static_cast<int>(PSN_LAST))
    return CDialog::OnNotify(wParam, lParam, pResult);
  *pResult = Notify(pNMHDR);
  // The sheet may read the answer the dialog way as well.
  ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, *pResult);
  return TRUE;
}
