/*
 * Returns the settings shared by popup menus to fixed values and leaves no menu active.
 */
#include "ui/menus/CDovoPopupMenu.h"

void CDovoPopupMenu::ResetClassSettings() {
  SetActiveMenu(nullptr);
  m_AnimationType = 0;
  m_AnimationSpeed = 15;
  m_bMenuShadows = TRUE;
  m_bForceRightToLeft = FALSE;
}
