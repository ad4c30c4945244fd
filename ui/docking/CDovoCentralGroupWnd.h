#pragma once
#include <afxwin.h>

class CDovoSDCentralGroup;

// The one popup window of the central group; the group draws into it.
class CDovoCentralGroupWnd : public CWnd {
 public:
  CDovoCentralGroupWnd() = default;
  ~CDovoCentralGroupWnd() override = default;

  // The brushes from the parameters' colours, else the look's.
  void CreateBrushes(int theme);

  // Not owned: the group embeds this window.
  CDovoSDCentralGroup* m_pCentralGroup = nullptr;
  CBrush m_brushBackground;
  CBrush m_brushBorder;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
