/*
 * Moves data between a window's controls and its member variables, in the direction
 * m_bSaveAndValidate gives. UpdateData builds a CDataExchange and passes it to the virtual
 * DoDataExchange, the place for calls to the DDX_ and DDV_ functions. A DDX_ function looks its
 * control up through PrepareCtrl or PrepareEditCtrl, which records it, so that a check after it
 * knows where the focus belongs. A failed check leaves by a CUserException, which UpdateData turns
 * into FALSE.
 */
#include "platform/mfc/CDataExchange.h"

#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CNotSupportedException.h"
#include "platform/mfc/CUserException.h"
#include "platform/mfc/CWinApp.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(nullptr), m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  // A missing control is a fault of the program, not of the user's input.
  if (hWndCtrl == nullptr) AfxThrowNotSupportedException();
  m_idLastControl = hWndCtrl;
  // Cleared for each control and set only by PrepareEditCtrl, so the flag cannot carry over from
  // an earlier edit.
  m_bEditLastControl = FALSE;
  return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND hWndCtrl = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return hWndCtrl;
}

void CDataExchange::Fail() {
  // While the controls are being filled the focus stays where it is; the exception is thrown
  // either way.
  if (m_bSaveAndValidate && m_idLastControl != nullptr) {
    ::SetFocus(m_idLastControl);
    if (m_bEditLastControl) ::SendMessage(m_idLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  // The controls' change notifications during the transfer are the
  // transfer's own, not the user's.
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // Put back at the end, so a nested UpdateData leaves the outer transfer's lockout in force.
  HWND hWndOldLockout = pState->m_hLockoutNotifyWindow;
  pState->m_hLockoutNotifyWindow = m_hWnd;
  // Nothing is rolled back: members stored before a failed check keep their new values although
  // the result is FALSE.
  BOOL bOK = FALSE;
  try {
    DoDataExchange(&dx);
    bOK = TRUE;
  } catch (CUserException* e) {
    e->Delete();
  }
  pState->m_hLockoutNotifyWindow = hWndOldLockout;
  return bOK;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CString AfxDataExchangeWindowText(HWND hWnd) {
  CString text;
  // The length leaves out the terminating null but GetWindowText's limit counts it: 5 characters
  // are read with a limit of 6.
  const int nLength = ::GetWindowTextLength(hWnd);
  ::GetWindowText(hWnd, text.GetBufferSetLength(nLength), nLength + 1);
  text.ReleaseBuffer();
  return text;
}

void AfxDataExchangeSetText(HWND hWnd, LPCTSTR lpszText) {
  if (AfxDataExchangeWindowText(hWnd) != lpszText) ::SetWindowText(hWnd, lpszText);
}

void AfxDataExchangeFail(CDataExchange* pDX, LPCTSTR lpszPrompt) {
  // The prompt comes first because Fail does not return; the focus moves once the box is closed.
  AfxMessageBox(lpszPrompt, MB_ICONEXCLAMATION);
  pDX->Fail();
}

namespace {

bool IsRadioButton(HWND hWnd) { return (::SendMessage(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; }

}  // namespace

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // Subclassing is done once: later transfers find the window attached and leave it alone.
  if (rControl.m_hWnd != nullptr) return;
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  // An OLE control's window object also takes its calls to the control.
  rControl.AttachControlSite(pDX->m_pDlgWnd, static_cast<UINT>(nIDC));
  if (!rControl.SubclassWindow(hWndCtrl)) AfxThrowNotSupportedException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = AfxDataExchangeWindowText(hWndCtrl);
  else
    AfxDataExchangeSetText(hWndCtrl, value);
}

// The member holds the button's own check state: 0 unchecked, 1 checked, 2 indeterminate.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0));
  else
    ::SendMessage(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  // nIDC is the first button of a group: the buttons up to the next
  // WS_GROUP are numbered from 0; -1 means none is checked.
  if (pDX->m_bSaveAndValidate) value = -1;
  int nButton = 0;
  // Tested at the end, since a first button that carries WS_GROUP itself would otherwise stop the
  // loop at once.
  do {
    if (IsRadioButton(hWndCtrl)) {
      if (pDX->m_bSaveAndValidate) {
        if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != BST_UNCHECKED) value = nButton;
      } else {
        ::SendMessage(hWndCtrl, BM_SETCHECK, nButton == value ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      // Only radio buttons are counted: with a radio button, a label and a checked radio button,
      // the label gets no number and value becomes 1.
      ++nButton;
    }
    hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
  } while (hWndCtrl != nullptr && (::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & WS_GROUP) == 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    // A drop-down list has no text of its own: the selected item is it.
    if ((::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & 0x0F) == CBS_DROPDOWNLIST) {
      const auto nIndex = static_cast<int>(::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0));
      // Emptied first, so that no selection yields an empty string instead of the old value.
      value.Empty();
      if (nIndex != CB_ERR) {
        const auto nLength = static_cast<int>(::SendMessage(hWndCtrl, CB_GETLBTEXTLEN, nIndex, 0));
        ::SendMessage(hWndCtrl, CB_GETLBTEXT, nIndex, reinterpret_cast<LPARAM>(value.GetBufferSetLength(nLength)));
        value.ReleaseBuffer();
      }
    } else {
      value = AfxDataExchangeWindowText(hWndCtrl);
    }
  } else if (::SendMessage(hWndCtrl, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))) == CB_ERR) {
    // Not among the items: an editable combo box shows it all the same.
    ::SetWindowText(hWndCtrl, value);
  }
}

// An index of -1 means no selection in both directions, being CB_ERR on reading and clearing the
// selection on writing.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0));
  else
    ::SendMessage(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Belongs right after the field's own DDX_ call, as the edit to limit or focus is the last one
// prepared. With nChars 5, a text of 5 passes and one of 6 fails.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() > nChars) {
      CString message;
      message.Format(L"Enter no more than %d characters.", nChars);
      AfxDataExchangeFail(pDX, message);
    }
  } else if (pDX->m_idLastControl != nullptr && pDX->m_bEditLastControl) {
    // Keeps the user from typing more than fits in the first place.
    ::SendMessage(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
  }
}
