#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

namespace docktest {

// A dockable bar of a fixed full size and a minimum size, both given as
// length along its row and thickness across it, so that the row rules can
// be checked with plain numbers. Docked in a side dock bar it stands
// upright: its length runs down.
class FixedSizeTestBar : public CDovoControlBar {
 public:
  FixedSizeTestBar(int length, int thickness, int minimumLength = 1)
      : m_length(length), m_thickness(thickness), m_minimumLength(minimumLength) {}

  // A visible child of `parent` (a dock bar, or the frame before docking)
  // that may float and dock anywhere.
  BOOL CreateIn(CWnd* parent, UINT id) {
    if (!Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, m_length, m_thickness), parent, id,
                DOVO_CBRS_FLOAT)) {
      return FALSE;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
  }

  CSize CalcFixedLayout(BOOL /*stretch*/, BOOL horizontal) override {
    return horizontal ? CSize(m_length, m_thickness) : CSize(m_thickness, m_length);
  }
  void GetMinSize(CSize& size) const override {
    size = IsHorizontal() ? CSize(m_minimumLength, m_thickness) : CSize(m_thickness, m_minimumLength);
  }
  // A framed box with the bar's text, so that a picture shows where it is.
  void DoPaint(CDC* pDC) override {
    CRect client;
    GetClientRect(client);
    pDC->FillSolidRect(client, kFace);
    pDC->Draw3dRect(client, kEdge, kEdge);
    CString text;
    GetWindowText(text);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kEdge);
    pDC->DrawText(text, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  static constexpr COLORREF kFace = RGB(0xF4, 0xE8, 0xC8);
  static constexpr COLORREF kEdge = RGB(0x40, 0x40, 0x60);

  int m_length;
  int m_thickness;
  int m_minimumLength;
};

}  // namespace docktest
