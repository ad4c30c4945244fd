#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoWinXPVisualManager, CDovoVisualManagerXP)

BOOL CDovoWinXPVisualManager::m_bThemed3DTabs = FALSE;

CDovoWinXPVisualManager::CDovoWinXPVisualManager(BOOL bTemporary) : CDovoVisualManagerXP(bTemporary) {}

CDovoWinXPVisualManager::~CDovoWinXPVisualManager() = default;
