#include "ui/bars/CDovoToolBar.h"

CDovoToolbarButton* CDovoToolBar::FindEmbeddedButton(HWND hControl) const {
  if (hControl == nullptr) return nullptr;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr && pButton->IsEmbeddedWindowOrChild(hControl)) return pButton;
  }
  return nullptr;
}

LRESULT CDovoToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && FindEmbeddedButton(reinterpret_cast<HWND>(lParam)) != nullptr) {
    // A notification the button refuses goes nowhere; the control bar
    // would otherwise send it to the owner.
    OnCommand(wParam, lParam);
    return 0;
  }
  return CDovoBaseToolBar::WindowProc(message, wParam, lParam);
}
