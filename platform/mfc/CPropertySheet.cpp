/*
 * Runs the system's property sheet over a list of page objects. Construct fills the header m_psh,
 * AddPage collects pages, and Create turns each page into a system handle and opens a modeless
 * sheet. DoModal uses the same Create, then disables the owner and runs its own message loop until
 * ContinueModal finds the sheet closed or EndDialog stops it. Many methods work in two ways:
 * before the window exists they change m_psh or the list, afterwards they send a message to the
 * sheet. m_psh points into m_strCaption, so the two are changed together.
 */
#include "platform/mfc/CPropertySheet.h"

#include <vector>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/PropertySheetFont.h"
#include "afxres.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// Called for WM_INITDIALOG through the message map.
BOOL CPropertySheet::OnInitDialog() {
  // The tabs' row style must be set before the system lays the sheet out.
  if (!m_bStacked) {
    if (HWND hWndTab = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL))
      CWnd::ModifyStyle(hWndTab, TCS_MULTILINE, TCS_SINGLELINE, 0);
  }
  // Passes the message on to the system's own procedure, which lays out the sheet; its answer is
  // the result.
  const BOOL bResult = static_cast<BOOL>(Default());
  // DoModal clears m_bModeless while it calls Create, so a modal sheet is not centred here.
  if (m_bModeless && (GetStyle() & WS_CHILD) == 0) CenterWindow();
  return bResult;
}

CTabCtrl* CPropertySheet::GetTabControl() const {
  if (m_hWnd == nullptr) return nullptr;
  auto hWndTab = reinterpret_cast<HWND>(::SendMessage(m_hWnd, PSM_GETTABCONTROL, 0, 0));
  return static_cast<CTabCtrl*>(CWnd::FromHandle(hWndTab));
}

CPropertySheet::CPropertySheet() : m_psh(), m_pParentWnd(nullptr) { CommonConstruct(nullptr, 0); }

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : m_psh(), m_pParentWnd(nullptr) {
  Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_psh(), m_pParentWnd(nullptr) {
  Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                               HPALETTE hpalWatermark, HBITMAP hbmHeader)
    : m_psh(), m_pParentWnd(nullptr) {
  Construct(nIDCaption, pParentWnd, iSelectPage);
  SetWizard97(hbmWatermark, hpalWatermark, hbmHeader);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                               HPALETTE hpalWatermark, HBITMAP hbmHeader)
    : m_psh(), m_pParentWnd(nullptr) {
  Construct(pszCaption, pParentWnd, iSelectPage);
  SetWizard97(hbmWatermark, hpalWatermark, hbmHeader);
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
  CommonConstruct(pParentWnd, iSelectPage);
  m_strCaption.LoadString(nIDCaption);
  // Taken after the string is loaded, since loading can move the buffer the header points to.
  m_psh.pszCaption = m_strCaption;
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
  CommonConstruct(pParentWnd, iSelectPage);
  m_strCaption = pszCaption;
  m_psh.pszCaption = m_strCaption;
}

// Clears the whole header, including wizard flags and bitmaps, so anything set in m_psh must come
// after Construct. The list of pages is left as it is.
void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage) {
  m_psh = {};
  m_psh.dwSize = sizeof(PROPSHEETHEADER);
  m_psh.dwFlags = PSH_PROPSHEETPAGE;
  m_psh.hInstance = AfxGetInstanceHandle();
  m_psh.nStartPage = iSelectPage;
  m_pParentWnd = pParentWnd;
}

// Must follow Construct, which resets the flags. Each handle is optional, and its flag is set only
// when there is one, so the system never looks at an empty field. The USE flags say that the
// fields hold handles and not resource names.
void CPropertySheet::SetWizard97(HBITMAP hbmWatermark, HPALETTE hpalWatermark, HBITMAP hbmHeader) {
  m_psh.dwFlags |= PSH_WIZARD97;
  if (hbmWatermark != nullptr) {
    m_psh.dwFlags |= PSH_WATERMARK | PSH_USEHBMWATERMARK;
    m_psh.hbmWatermark = hbmWatermark;
  }
  if (hpalWatermark != nullptr) {
    m_psh.dwFlags |= PSH_USEHPLWATERMARK;
    m_psh.hplWatermark = hpalWatermark;
  }
  if (hbmHeader != nullptr) {
    m_psh.dwFlags |= PSH_HEADER | PSH_USEHBMHEADER;
    m_psh.hbmHeader = hbmHeader;
  }
}

namespace {

// The styles the sheet being created asks for; the system's callback
// carries no data of ours, and the sheet is made on this thread.
thread_local DWORD t_dwSheetStyle = static_cast<DWORD>(-1);
// Zero adds nothing to the template's extended style.
thread_local DWORD t_dwSheetExStyle = 0;

// The head of an extended dialog template, which the system headers lack.
#pragma pack(push, 2)
struct DialogTemplateExHead {
  // The field order and the 2-byte packing must match the template in memory: exStyle lies at byte
  // 8 and style at byte 12, whereas a plain DLGTEMPLATE has style at 0 and the extended style at
  // 4.
  WORD dlgVer;
  WORD signature;
  DWORD helpID;
  DWORD exStyle;
  DWORD style;
};
#pragma pack(pop)

// Called by the system while PropertySheet runs. PSCB_PRECREATE comes before the window is made,
// with lParam pointing to the dialog template, so a style changed now takes effect from the start.
int CALLBACK SheetCallback(HWND, UINT uMsg, LPARAM lParam) {
  if (uMsg != PSCB_PRECREATE) return 0;
  // The template is an extended one when it starts with version 1, 0xFFFF.
  auto* pWords = reinterpret_cast<WORD*>(lParam);
  const bool bExtended = pWords[0] == 1 && pWords[1] == 0xFFFF;
  // These are references into the template, so the assignments below change the template itself.
  DWORD& rStyle = bExtended ? reinterpret_cast<DialogTemplateExHead*>(lParam)->style
                            : reinterpret_cast<DLGTEMPLATE*>(lParam)->style;
  DWORD& rExStyle = bExtended ? reinterpret_cast<DialogTemplateExHead*>(lParam)->exStyle
                              : reinterpret_cast<DLGTEMPLATE*>(lParam)->dwExtendedStyle;
  // The font bits say what the template holds; they stay.
  if (t_dwSheetStyle != static_cast<DWORD>(-1)) rStyle = t_dwSheetStyle | (rStyle & (DS_SETFONT | DS_FIXEDSYS));
  rExStyle |= t_dwSheetExStyle;
  return 0;
}

}  // namespace

// Returns FALSE if the sheet is already open or has no pages. The pages' handles are all made
// first, then the styles and the creation hook are set just around the call to PropertySheet.
BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
  if (m_hWnd != nullptr || m_pages.GetSize() == 0) return FALSE;
  if (pParentWnd == nullptr) pParentWnd = m_pParentWnd;
  // The sheet owns the page handles from the call on, whether it succeeds
  // or not.
  std::vector<HPROPSHEETPAGE> pages;
  for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
    HPROPSHEETPAGE hPage = CreatePageInSheetFont(GetPage(static_cast<int>(i))->m_psp, IsWizard());
    // PropertySheet has not been called yet, so the handles made so far are still ours to destroy.
    if (hPage == nullptr) {
      for (HPROPSHEETPAGE hCreated : pages) ::DestroyPropertySheetPage(hCreated);
      return FALSE;
    }
    pages.push_back(hPage);
  }
  // The header now carries page handles in phpage; PSH_PROPSHEETPAGE would make the system read
  // the same field as an array of page structures. PSH_MODELESS makes the call return at once with
  // the window.
  m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPSHEETPAGE) | PSH_MODELESS;
  m_psh.hwndParent = pParentWnd->GetSafeHwnd();
  m_psh.nPages = static_cast<UINT>(pages.size());
  m_psh.phpage = pages.data();
  m_psh.dwFlags |= PSH_USECALLBACK;
  m_psh.pfnCallback = SheetCallback;
  t_dwSheetStyle = dwStyle;
  t_dwSheetExStyle = dwExStyle;
  // Joins this object to the sheet's window as it is created, so that WM_INITDIALOG already
  // reaches OnInitDialog.
  AfxHookWindowCreate(this);
  const INT_PTR nResult = ::PropertySheet(&m_psh);
  // Also needed when no window was made, or the hook could catch an unrelated window later.
  AfxUnhookWindowCreate();
  // Back to the neutral values, so the next sheet on this thread doesn't inherit these styles.
  t_dwSheetStyle = static_cast<DWORD>(-1);
  t_dwSheetExStyle = 0;
  // The array belongs to the local vector and ends with this call.
  m_psh.phpage = nullptr;
  // A modeless call returns the window handle, or 0 or -1 on failure; m_hWnd shows that the object
  // was joined to the window as well.
  return nResult != 0 && nResult != -1 && m_hWnd != nullptr;
}

// Disables the owner, opens the sheet with Create, loops until the sheet is done, then undoes
// these steps in an order that hands activation back to the owner.
INT_PTR CPropertySheet::DoModal() {
  HWND hWndTop = nullptr;
  HWND hWndParent = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop)->GetSafeHwnd();
  bool bEnableParent = false;
  if (hWndParent != nullptr && ::IsWindowEnabled(hWndParent)) {
    ::EnableWindow(hWndParent, FALSE);
    // Remembered so that an owner which was already disabled stays so at the end.
    bEnableParent = true;
  }

  // Stays -1 if Create fails.
  m_nModalResult = -1;
  m_bModeless = FALSE;
  const BOOL bCreated = Create(CWnd::FromHandle(hWndParent));
  m_bModeless = TRUE;
  if (bCreated) {
    m_nModalResult = IDCANCEL;
    m_bContinueModal = TRUE;
    // Asked once before the loop, so a sheet that is already finished never waits for another
    // message.
    if (ContinueModal()) RunModalLoop(MLF_SHOWONIDLE);
    m_bContinueModal = FALSE;
  }

  if (m_hWnd != nullptr)
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  // The owner is enabled before the sheet is destroyed; a disabled owner could not take
  // activation, and Windows might bring another program's window to the front.
  if (bEnableParent) ::EnableWindow(hWndParent, TRUE);
  if (hWndParent != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
  DestroyWindow();
  // Undoes the disabling of the top-level window that GetSafeOwner reported.
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  return m_nModalResult;
}

// A modeless sheet that the user closed has no current page any more.
BOOL CPropertySheet::ContinueModal() {
  // EndDialog has ended the loop, and the result it gave stands.
  if (!CWnd::ContinueModal()) return FALSE;
  if (::SendMessage(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0) return TRUE;
  // Read now, while the sheet's window still exists.
  m_nModalResult = ClosedResult();
  m_bContinueModal = FALSE;
  return FALSE;
}

int CPropertySheet::ClosedResult() const {
  // Positive answers mean accepted, including those that ask for a restart; 0 is cancelled and -1
  // an error.
  if (::SendMessage(m_hWnd, PSM_GETRESULT, 0, 0) <= 0) return IDCANCEL;
  return IsWizard() ? ID_WIZFINISH : IDOK;
}

// In a modal loop this only ends the loop and leaves the destroying to DoModal; otherwise the
// window goes at once.
void CPropertySheet::EndDialog(int nEndID) {
  if (m_bContinueModal)
    EndModalLoop(nEndID);
  else
    DestroyWindow();
}

// Before the window exists the page is only listed, and Create makes its handle later. The caller
// keeps ownership and must keep the page alive.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
  m_pages.Add(pPage);
  if (m_hWnd == nullptr) return;
  if (HPROPSHEETPAGE hPage = CreatePageInSheetFont(pPage->m_psp, IsWizard()))
    ::SendMessage(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage));
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
  const int nPage = GetPageIndex(pPage);
  if (nPage >= 0) RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  // Sent before the list shrinks, while nPage means the same page in both.
  if (m_hWnd != nullptr) ::SendMessage(m_hWnd, PSM_REMOVEPAGE, nPage, 0);
  m_pages.RemoveAt(nPage);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  for (int i = 0; i < GetPageCount(); ++i) {
    if (GetPage(i) == pPage) return i;
  }
  return -1;
}

int CPropertySheet::GetActiveIndex() const {
  // Before the window exists, the page the sheet will open on counts as active.
  if (m_hWnd == nullptr) return static_cast<int>(m_psh.nStartPage);
  auto hWndPage = reinterpret_cast<HWND>(::SendMessage(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
  for (int i = 0; i < GetPageCount(); ++i) {
    // Pages not yet shown may have no window; the null test keeps them from matching when the
    // sheet reports no current page.
    if (hWndPage != nullptr && GetPage(i)->m_hWnd == hWndPage) return i;
  }
  return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  const int nPage = GetActiveIndex();
  return nPage >= 0 && nPage < GetPageCount() ? GetPage(nPage) : nullptr;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  // Also catches the -1 that GetPageIndex gives for a page not in this sheet.
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (m_hWnd == nullptr) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  return static_cast<BOOL>(::SendMessage(m_hWnd, PSM_SETCURSEL, nPage, 0));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle) {
  m_strCaption = lpszText;
  // The new text may lie in another buffer, so the header's pointer is renewed.
  m_psh.pszCaption = m_strCaption;
  // Only the PSH_PROPTITLE bit is taken from nStyle; the other header flags keep their values.
  m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
  if (m_hWnd != nullptr) ::SendMessage(m_hWnd, PSM_SETTITLE, nStyle, reinterpret_cast<LPARAM>(lpszText));
}

// Posted, as the system's own helper does: the sheet's message filter sees it.
void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
  ::PostMessage(m_hWnd, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

void CPropertySheet::SetFinishText(LPCTSTR lpszText) {
  ::SendMessage(m_hWnd, PSM_SETFINISHTEXT, 0, reinterpret_cast<LPARAM>(lpszText));
}

// The message has no answer: pressing is all there is to it.
BOOL CPropertySheet::PressButton(int nButton) {
  if (m_hWnd == nullptr) return FALSE;
  ::SendMessage(m_hWnd, PSM_PRESSBUTTON, nButton, 0);
  return TRUE;
}

// Lets the sheet handle Tab, Enter, Escape and the page-switching keys; TRUE means the message is
// used up and must not be dispatched again.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
  return static_cast<BOOL>(::SendMessage(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}
