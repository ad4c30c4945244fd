#include "ui/bars/CDovoToolbarButton.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"

IMPLEMENT_SERIAL(CDovoToolbarButton, CObject, 1)

CDovoToolbarButton::CDovoToolbarButton(UINT id, int image, LPCTSTR text, BOOL userImage, BOOL locked)
    : m_nID(id), m_bUserButton(userImage), m_strText(text != nullptr ? text : _T("")), m_bLocked(locked) {
  if (userImage) {
    m_iUserImage = image;
  } else {
    m_iImage = image;
  }
}

void CDovoToolbarButton::CopyFrom(const CDovoToolbarButton& source) {
  m_nID = source.m_nID;
  m_bLocked = source.m_bLocked;
  m_bUserButton = source.m_bUserButton;
  m_nStyle = source.m_nStyle;
  m_iImage = source.m_iImage;
  m_iUserImage = source.m_iUserImage;
  m_strText = source.m_strText;
}

void CDovoToolbarButton::ResetImageToDefault() {
  const int image = CDovoToolBar::GetDefaultImage(m_nID);
  if (image < 0) {
    m_bImage = FALSE;
    m_bText = TRUE;
    return;
  }
  m_bUserButton = FALSE;
  m_iImage = image;
  m_bImage = TRUE;
}

CString CDovoToolbarButton::GetDisplayText() const {
  CString text = m_strText;
  if (dynamic_cast<const CDovoMenuBar*>(m_pWndParent) != nullptr &&
      CDovoVisualManager::GetInstance()->IsTopLevelMenuItemUpperCase()) {
    text.MakeUpper();
  }
  return text;
}
