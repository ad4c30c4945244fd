/*
 * Finds the user tool for a button's command, giving null without a tools manager or for a button
 * with a user image.
 */
#include "ui/bars/DovoButtonUserTool.h"

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoUserToolsManager.h"

CDovoUserTool* ButtonUserTool(const CDovoToolbarButton& button) {
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools == nullptr || button.m_bUserButton) return nullptr;
  return tools->FindTool(button.m_nID);
}
