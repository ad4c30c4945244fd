#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoShellManager.h"
#include "ui/frames/CDovoWorkspace.h"

CDovoWorkspace::~CDovoWorkspace() {
  if (s_current == this) s_current = nullptr;
  // Each manager clears its own global pointer as it goes.
  if (m_shellManagerCreated) delete dovoShellManager;
  if (m_tooltipManagerCreated) delete CDovoTooltipManager::GetInstance();
}

BOOL CDovoWorkspace::InitShellManager() {
  if (dovoShellManager != nullptr) return FALSE;
  new CDovoShellManager;
  m_shellManagerCreated = TRUE;
  return TRUE;
}

BOOL CDovoWorkspace::InitTooltipManager() {
  if (CDovoTooltipManager::GetInstance() != nullptr) return FALSE;
  new CDovoTooltipManager;
  m_tooltipManagerCreated = TRUE;
  return TRUE;
}

CDovoTooltipManager* CDovoWorkspace::GetTooltipManager() {
  InitTooltipManager();
  return CDovoTooltipManager::GetInstance();
}
