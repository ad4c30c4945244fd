#pragma once
#include "ui/foundation/CDovoGlobalData.h"

// Either high-contrast scheme: the look keeps to the system's own colours.
inline BOOL IsHighContrast() { return dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite; }
