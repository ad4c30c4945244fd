#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"

namespace docktest {

// A docking pane that a test puts into auto-hide mode at an edge as the
// pane's pin does: it gets a default slider of its own, marked for
// auto-hide, that holds it.
class AutoHideTestPane : public CDovoDockingControlBar {
 public:
  // A visible child of `frame`, `size` large, with the text its button shows.
  BOOL CreateIn(CFrameWnd* frame, CSize size, UINT id, LPCTSTR text) {
    if (!Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(CPoint(150, 100), size), frame, id, 0)) return FALSE;
    SetWindowText(text);
    return TRUE;
  }

  // FALSE when the slider cannot be made.
  BOOL EnterAutoHideMode(DWORD alignment) {
    CDovoSlider* slider = CreateDefaultSlider(alignment, GetParent());
    if (slider == nullptr) return FALSE;
    m_bAutoHideMode = TRUE;
    SetBarAlignment(alignment);
    SetDefaultSlider(slider->GetSafeHwnd());
    slider->SetAutoHideMode(TRUE);
    slider->AddControlBar(this);
    return TRUE;
  }

  // A framed face, so that a picture shows where the pane is.
  void DoPaint(CDC* pDC) override {
    CRect client;
    GetClientRect(client);
    pDC->FillSolidRect(client, kFace);
    pDC->Draw3dRect(client, kEdge, kEdge);
  }
  static constexpr COLORREF kFace = RGB(0xD8, 0xE8, 0xF8);
  static constexpr COLORREF kEdge = RGB(0x30, 0x50, 0x80);
};

}  // namespace docktest
