#pragma once
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicDialogBar.h"

// The etched pair a bar's grippers, separators and borders are drawn in: a
// bar that keeps its dialog's colours takes the system button colours.
struct ClassicBarColours {
  COLORREF highlight;
  COLORREF shadow;
};

// pBar may be NULL: the bar colours apply then.
inline ClassicBarColours GetClassicBarColours(const CDovoBaseControlBar* pBar) {
  if (IsClassicDialogBar(pBar)) return {dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow};
  return {dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow};
}
