#pragma once
#include "ui/bars/CDovoBaseControlBar.h"

// A bar inside a dialog that keeps the dialog's classic colours.
inline BOOL IsClassicDialogBar(const CDovoBaseControlBar* pBar) {
  return pBar != nullptr && pBar->m_bIsDlgControl && !pBar->IsVisualManagerStyle();
}
