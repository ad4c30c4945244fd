/*
 * Sets a button's image and keeps the command manager's image for that command in step.
 * m_bUserButton selects which of two indexes applies, and a button left without an image shows its
 * text instead.
 */
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/DovoHeldImageRegistrations.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"

void CDovoToolbarButton::SetImage(int image) {
  if (IsSeparator()) {
    // A separator's width travels in the standard image index.
    m_iImage = image;
    return;
  }
  (m_bUserButton ? m_iUserImage : m_iImage) = image;
  if (!m_bLocked && m_nID != 0) {
    CDovoCommandManager* commands = GetCmdMgr();
    if (image != -1) {
      // Hold returning TRUE means the registration is held back for now, as while a stored button
      // is being read.
      if ((m_bUserButton || m_bRegisterImages) && !DovoHeldImageRegistrations::Hold(m_nID, image, m_bUserButton)) {
        commands->SetCmdImage(m_nID, image, m_bUserButton);
      }
    } else {
      m_iImage = commands->GetCmdImage(m_nID, FALSE);
      m_iUserImage = commands->GetCmdImage(m_nID, TRUE);
      // Setting -1 adopts the command's registered images; the flag flips when the kind in use has
      // none.
      if (m_iImage == -1 && !m_bUserButton) {
        m_bUserButton = TRUE;
      } else if (m_iUserImage == -1 && m_bUserButton) {
        m_bUserButton = FALSE;
      }
    }
  }
  if (GetImage() < 0) {
    m_bImage = FALSE;
    m_bText = TRUE;
  }
}

void CDovoToolbarButton::ResetImageToDefault() {
  // The signed test turns away 0 and -1 alike.
  if (m_bUserButton || static_cast<int>(m_nID) < 1) return;
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools != nullptr && tools->FindTool(m_nID) != nullptr) return;
  const int image = CDovoToolBar::GetDefaultImage(m_nID);
  if (image >= 0) {
    SetImage(image);
    return;
  }
  if (!m_bImage) return;
  m_bImage = FALSE;
  m_bText = TRUE;
  if (m_strText.IsEmpty()) LoadCommandTip(m_nID, m_strText);
}
