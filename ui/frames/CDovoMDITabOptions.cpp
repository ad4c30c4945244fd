#include "ui/frames/CDovoMDITabOptions.h"

#include "ui/looks/core/CDovoVisualManager.h"

CDovoMDITabOptions::CDovoMDITabOptions() : m_nTabBorderSize(CDovoVisualManager::GetInstance()->GetMDITabBorderSize()) {}
