/*
 * Implements the toolbar button that shows the last chosen command of a second toolbar and owns
 * the link to its popup. SetDefaultCommand looks the command up in that toolbar and takes over its
 * image and text; the popup's toolbar calls it again for each choice. The hold timer and the popup
 * both refer back to the button, so the destructor releases them before the button goes.
 */
#include "ui/bars/CDovoDropDownToolbarButton.h"

#include "ui/bars/CDovoDropDownFrame.h"
#include "ui/bars/CDovoDropDownToolBar.h"

IMPLEMENT_SERIAL(CDovoDropDownToolbarButton, CDovoToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

// The customize menu's commands that would change the button's image or text.
const UINT kImageAndTextCommands[] = {16914, 16915, 16916, 16913, 16911};

}  // namespace

CDovoDropDownToolbarButton::CDovoDropDownToolbarButton() { m_bLocked = TRUE; }

CDovoDropDownToolbarButton::CDovoDropDownToolbarButton(LPCTSTR lpszName, CDovoToolBar* pToolBar, UINT id)
    : m_pToolBar(pToolBar), m_strName(lpszName != nullptr ? lpszName : _T("")) {
  m_bLocked = TRUE;
  // The toolbar is already set by the initializer list, which this lookup depends on.
  SetDefaultCommand(id);
}

CDovoDropDownToolbarButton::~CDovoDropDownToolbarButton() {
  StopHold();
  if (m_pPopupMenu != nullptr) {
    CDovoDropDownFrame* popup = m_pPopupMenu;
    // With this link cleared, the frame's own teardown skips the button that is being destroyed.
    // DestroyWindow then also deletes the frame, so popup is not used after it.
    popup->m_pParentBtn = nullptr;
    m_pPopupMenu = nullptr;
    if (popup->GetSafeHwnd() != nullptr) popup->DestroyWindow();
  }
}

void CDovoDropDownToolbarButton::StopHold() {
  if (m_uiTimer != 0 && m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
    ::KillTimer(m_pWndParent->GetSafeHwnd(), m_uiTimer);
  }
  m_uiTimer = 0;
  // The pending button is shared by all buttons of this type, so it is cleared only if it is this
  // one.
  if (s_pPendingButton == this) s_pPendingButton = nullptr;
}

// A source of another type gives only its base part. The copy points at the same second toolbar,
// while timer and popup are not taken over here.
void CDovoDropDownToolbarButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* other = dynamic_cast<const CDovoDropDownToolbarButton*>(&source);
  if (other == nullptr) return;
  m_pToolBar = other->m_pToolBar;
  m_strName = other->m_strName;
  m_iSelectedImage = other->m_iSelectedImage;
}

void CDovoDropDownToolbarButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  // Cleared after the base call, so the button ends up without text whatever that call set.
  m_bText = FALSE;
  m_strText.Empty();
  m_bUserButton = FALSE;
}

// The image position counts buttons but not separators: for New, separator, Open, Save, the
// command of Save gets image 2. A command that is not found is still kept as the ID, with image 0
// and the previous default text.
void CDovoDropDownToolbarButton::SetDefaultCommand(UINT uiCmd) {
  m_nID = uiCmd;
  m_iSelectedImage = 0;
  if (m_pToolBar == nullptr) return;
  int imagePosition = 0;
  for (int index = 0; index < m_pToolBar->GetCount(); ++index) {
    const CDovoToolbarButton* button = m_pToolBar->GetButton(index);
    if (button == nullptr || button->IsSeparator()) continue;
    if (button->m_nID == uiCmd) {
      m_bLocalUserButton = button->m_bUserButton;
      m_strDefaultText = button->m_strText;
      // A locked toolbar's images are in the order of its buttons.
      m_iSelectedImage = m_bLocalUserButton ? button->m_iUserImage : imagePosition;
      return;
    }
    ++imagePosition;
  }
}

// Only repaints the button; the popup calls it at its end, after the pressed style is gone.
void CDovoDropDownToolbarButton::OnCancelMode() {
  if (m_pWndParent == nullptr || m_pWndParent->GetSafeHwnd() == nullptr) return;
  m_pWndParent->InvalidateRect(m_rect);
  m_pWndParent->UpdateWindow();
}

BOOL CDovoDropDownToolbarButton::OnCustomizeMenu(CMenu* pMenu) {
  for (const UINT command : kImageAndTextCommands) pMenu->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
  return TRUE;
}

int CDovoDropDownToolbarButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  const CString ownText = m_strText;
  // The name stands in for the text just for this drawing and is swapped back before returning.
  m_strText = m_strName;
  const int width = CDovoToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
  m_strText = ownText;
  return width;
}

BOOL CDovoDropDownToolbarButton::IsOnPlainToolbar() const {
  return !m_bInternalDraw && CDovoToolbarButton::IsOnPlainToolbar();
}

// Returns what follows the first line feed: "Open a file\nOpen" gives "Open". A missing string or
// one without a line feed gives an empty tip.
CString CDovoDropDownToolbarButton::CommandTip(UINT id) {
  CString text;
  if (!text.LoadString(id)) return CString();
  const int lineFeed = text.Find(_T('\n'));
  return lineFeed < 0 ? CString() : text.Mid(lineFeed + 1);
}
