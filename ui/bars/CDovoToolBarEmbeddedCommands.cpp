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
  const auto control = reinterpret_cast<HWND>(lParam);
  if (message == WM_COMMAND && FindEmbeddedButton(control) != nullptr) {
    // The control may take its notification back first, as controls do on
    // any window; what it leaves goes to its button. A notification the
    // button refuses goes nowhere: the control bar would send it to the
    // owner.
    if (!ReflectLastMsg(control)) OnCommand(wParam, lParam);
    return 0;
  }
  return CDovoBaseToolBar::WindowProc(message, wParam, lParam);
}
