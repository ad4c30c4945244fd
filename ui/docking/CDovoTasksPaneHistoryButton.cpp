#include "ui/docking/CDovoTasksPaneHistoryButton.h"

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneToolBar.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_SERIAL(CDovoTasksPaneHistoryButton, CDovoToolbarMenuButton, 1)

// Locked: the image is one of the pane's own strip, and must not become the
// command's image everywhere else.
CDovoTasksPaneHistoryButton::CDovoTasksPaneHistoryButton(UINT id, int image, LPCTSTR text, BOOL userImage) {
  m_nID = id;
  m_bUserButton = userImage;
  m_bLocked = TRUE;
  SetImage(image);
  m_strText = text != nullptr ? text : _T("");
}

void CDovoTasksPaneHistoryButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarMenuButton::OnChangeParentWnd(parent);
  m_pPane = CDovoTasksPaneToolBar::GetPaneOf(parent);
  // The arrow shows even while no page lies that way.
  m_bArrow = TRUE;
}

void CDovoTasksPaneHistoryButton::RebuildMenu() {
  if (m_pPane == nullptr) return;
  if (m_nID == CDovoTasksPaneToolBar::kBack) {
    m_pPane->GetPreviousPages(m_pages);
  } else {
    m_pPane->GetNextPages(m_pages);
  }
  const HMENU menu = ::CreatePopupMenu();
  for (POSITION position = m_pages.GetHeadPosition(); position != nullptr;) {
    ::AppendMenu(menu, MF_STRING, m_nID, m_pages.GetNext(position));
  }
  CreateFromMenu(menu);
  ::DestroyMenu(menu);
}

CDovoPopupMenu* CDovoTasksPaneHistoryButton::CreatePopupMenu() {
  auto* popup = new CDovoPopupMenu;
  popup->m_pMessageWnd = m_pMessageWnd;
  return popup;
}
