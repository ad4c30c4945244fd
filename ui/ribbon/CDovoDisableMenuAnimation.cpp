#include "ui/ribbon/CDovoDisableMenuAnimation.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The animation the system asks for: fading needs the animation switched on too.
int SystemAnimationType() {
  if (!dovoGlobalData.m_menuAnimation) return 0;
  return dovoGlobalData.m_menuFade ? 3 : 2;
}

}  // namespace

CDovoDisableMenuAnimation::CDovoDisableMenuAnimation() : m_nSavedAnimationType(CDovoPopupMenu::m_AnimationType) {
  if (m_nSavedAnimationType == CDovoPopupMenu::kSystemAnimation) m_nSavedAnimationType = SystemAnimationType();
  CDovoPopupMenu::m_AnimationType = 0;
}

CDovoDisableMenuAnimation::~CDovoDisableMenuAnimation() { CDovoPopupMenu::m_AnimationType = m_nSavedAnimationType; }
