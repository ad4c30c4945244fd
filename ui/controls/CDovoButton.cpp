/*
 * Sets up the button's kind from its window style, keeps its font and drawing modes, and reports
 * its role and state to accessibility clients. The window itself becomes owner-drawn, so the style
 * no longer tells a check box from a push button; InitStyle therefore stores the kind in flags
 * that the rest of the class relies on. Creation and subclassing both pass through it.
 */
#include "ui/controls/CDovoButton.h"

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CDovoButton, CButton)

BEGIN_MESSAGE_MAP(CDovoButton, CButton)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_CANCELMODE()
ON_WM_KILLFOCUS()
ON_WM_ENABLE()
ON_WM_SETCURSOR()
ON_WM_TIMER()
ON_WM_GETDLGCODE()
ON_WM_DESTROY()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(BM_GETCHECK, OnGetCheck)
ON_MESSAGE(BM_SETCHECK, OnSetCheck)
ON_MESSAGE(BM_SETIMAGE, OnSetImage)
ON_MESSAGE(BM_GETIMAGE, OnGetImage)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLBACKSTAGEMODE, OnSetControlBackstageMode)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

CDovoButton::CDovoButton() { EnableActiveAccessibility(); }

CDovoButton::~CDovoButton() {
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  // CleanUp is virtual, but a call from a destructor runs this class's version and not an override
  // in a derived class, whose part is already gone.
  CleanUp();
}

// Flags are set here and never cleared. During creation this runs twice, from PreCreateWindow and
// again from PreSubclassWindow, and the second time the type bits are already rewritten; the kind
// found first survives because the default case leaves it alone.
void CDovoButton::InitStyle(DWORD dwStyle) {
  switch (dwStyle & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON:
      m_bDefaultButton = TRUE;
      break;
    case BS_CHECKBOX:
      m_bCheckButton = TRUE;
      break;
    case BS_AUTOCHECKBOX:
      m_bCheckButton = m_bAutoCheck = TRUE;
      break;
    case BS_RADIOBUTTON:
      m_bRadioButton = TRUE;
      break;
    case BS_3STATE:
      m_bCheckButton = m_b3State = TRUE;
      break;
    case BS_AUTO3STATE:
      m_bCheckButton = m_b3State = m_bAutoCheck = TRUE;
      break;
    case BS_AUTORADIOBUTTON:
      m_bRadioButton = m_bAutoCheck = TRUE;
      break;
    default:
      break;
  }
  // Push-like boxes look like push buttons, so they keep the centred default and ignore
  // BS_LEFTTEXT.
  if ((m_bCheckButton || m_bRadioButton) && (dwStyle & BS_PUSHLIKE) == 0) {
    if (dwStyle & BS_LEFTTEXT) m_bLeftText = TRUE;
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so as a mask it isolates both bits. With neither
    // set the text goes left.
    const DWORD horizontal = dwStyle & BS_CENTER;
    m_nAlignStyle = horizontal == BS_CENTER ? ALIGN_CENTER : horizontal == BS_RIGHT ? ALIGN_RIGHT : ALIGN_LEFT;
  }
  // Themed buttons follow whether the application runs with a resource module, decided once.
  if (!m_bWinXPTheme && !m_bWinXPThemeDecided) {
    // Both flags are static, so the first button decides for the whole process. A later
    // EnableThemedButtons(FALSE) lasts, because this block does not run again.
    m_bWinXPThemeDecided = TRUE;
    m_bWinXPTheme = AfxGetResourceHandle() != nullptr;
  }
}

BOOL CDovoButton::PreCreateWindow(CREATESTRUCT& cs) {
  // The style must be read before BS_OWNERDRAW is merged in, since that overwrites the type bits.
  InitStyle(cs.style);
  cs.style |= BS_OWNERDRAW;
  cs.style &= ~BS_DEFPUSHBUTTON;
  return CButton::PreCreateWindow(cs);
}

void CDovoButton::PreSubclassWindow() {
  InitStyle(GetStyle());
  ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW, 0);
  CButton::PreSubclassWindow();
  // Our own BM_GETCHECK is not in place yet: this asks the system control.
  const LRESULT check = ::SendMessage(GetSafeHwnd(), BM_GETCHECK, 0, 0);
  // An indeterminate box sets both flags: the state is not BST_UNCHECKED, so it also counts as
  // checked.
  m_bChecked = check != BST_UNCHECKED;
  if (m_b3State && check == BST_INDETERMINATE) m_bIndeterminate = TRUE;
}

CString CDovoButton::GetDrawnText() const {
  CString text;
  if (m_bDrawText) GetWindowText(text);
  return text;
}

void CDovoButton::SetDrawText(BOOL bSet, BOOL bRedraw) {
  m_bDrawText = bSet;
  // Before the window exists only the flag is stored, as there is nothing to repaint.
  if (bRedraw && GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
}

void CDovoButton::SetMouseCursorHand() { m_hCursor = dovoGlobalData.GetHandCursor(); }

void CDovoButton::RedrawNow() {
  Invalidate();
  UpdateWindow();
}

LRESULT CDovoButton::OnSetFont(WPARAM wParam, LPARAM lParam) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  // The low word of lParam is the redraw flag of WM_SETFONT.
  if (LOWORD(lParam) != 0) RedrawNow();
  return 0;
}

// Null until a font has been set, which by the WM_GETFONT convention stands for the system font.
LRESULT CDovoButton::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hFont); }

LRESULT CDovoButton::OnSetControlVMMode(WPARAM wParam, LPARAM) {
  // The mode is only stored; the button shows it at its next repaint, which this does not trigger.
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoButton::OnSetControlAero(WPARAM wParam, LPARAM) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoButton::OnSetControlBackstageMode(WPARAM, LPARAM) {
  // Both parameters are ignored, so this message can turn the mode on but not off.
  m_bBackstageMode = TRUE;
  return 0;
}

HRESULT CDovoButton::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  const HRESULT result = CButton::get_accRole(varChild, pvarRole);
  if (FAILED(result) || pvarRole == nullptr) return result;
  // The base class result is replaced only for these kinds; a plain push button keeps the role it
  // was given.
  if (m_bRadioButton || m_bCheckButton) {
    pvarRole->vt = VT_I4;
    pvarRole->lVal = m_bRadioButton ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
  }
  return result;
}

HRESULT CDovoButton::get_accState(VARIANT varChild, VARIANT* pvarState) {
  const HRESULT result = CButton::get_accState(varChild, pvarState);
  if (FAILED(result) || pvarState == nullptr) return result;
  // The bit is added to the states already reported, and only when the variant really holds an
  // integer. An indeterminate box is reported as checked too, since m_bChecked is set for it.
  if (m_bChecked && pvarState->vt == VT_I4) pvarState->lVal |= STATE_SYSTEM_CHECKED;
  return result;
}
