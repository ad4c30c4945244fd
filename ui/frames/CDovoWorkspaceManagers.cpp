/*
 * Creates the library's shared managers on request and deletes them with the workspace. Each Init
 * method makes a manager only when none exists, and relies on the constructor to publish the
 * object, because the result of new is not kept. A flag then records that this workspace made it.
 * The destructor deletes only flagged managers, so one made elsewhere is left to its maker.
 */
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoShellManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoWorkspace.h"

CDovoWorkspace::~CDovoWorkspace() {
  // Another workspace may be the current one by now, and its pointer must survive.
  if (s_current == this) s_current = nullptr;
  // Each manager clears its own global pointer as it goes.
  if (m_keyboardManagerCreated) delete CDovoKeyboardManager::GetInstance();
  if (m_mouseManagerCreated) delete CDovoMouseManager::s_instance;
  if (m_userToolsManagerCreated) delete CDovoUserToolsManager::s_instance;
  if (m_shellManagerCreated) delete dovoShellManager;
  if (m_tooltipManagerCreated) delete CDovoTooltipManager::GetInstance();
}

BOOL CDovoWorkspace::InitShellManager() {
  // FALSE means that a manager was there already; its flag is not touched, so ownership does not
  // change.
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
  // The result does not matter: either way a manager exists for the next line.
  InitTooltipManager();
  return CDovoTooltipManager::GetInstance();
}

BOOL CDovoWorkspace::InitKeyboardManager() {
  if (CDovoKeyboardManager::GetInstance() != nullptr) return FALSE;
  new CDovoKeyboardManager;
  m_keyboardManagerCreated = TRUE;
  return TRUE;
}

BOOL CDovoWorkspace::InitMouseManager() {
  if (CDovoMouseManager::s_instance != nullptr) return FALSE;
  new CDovoMouseManager;
  m_mouseManagerCreated = TRUE;
  return TRUE;
}

BOOL CDovoWorkspace::InitUserToolsManager(UINT toolsEntryCommand, UINT firstToolCommand, UINT lastToolCommand,
                                          CRuntimeClass* toolClass, UINT argumentsMenuId, UINT initialDirMenuId) {
  if (CDovoUserToolsManager::s_instance != nullptr) return FALSE;
  new CDovoUserToolsManager(toolsEntryCommand, firstToolCommand, lastToolCommand, toolClass, nullptr, nullptr,
                            argumentsMenuId, initialDirMenuId);
  m_userToolsManagerCreated = TRUE;
  return TRUE;
}
