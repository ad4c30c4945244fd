#pragma once
#include <afxwin.h>

class CDovoToolBoxPage;

// One tool of a tool box page; the page owns it.
class CDovoToolBoxButton {
 public:
  CDovoToolBoxButton() = default;
  CDovoToolBoxButton(LPCTSTR lpszLabel, int nImage, int nToolID)
      : m_strLabel(lpszLabel), m_iImage(nImage), m_nID(nToolID) {}
  virtual ~CDovoToolBoxButton() = default;

  // Its image from the page's strip, and in list mode its label beside it,
  // framed by the look while hot or selected.
  virtual void OnDraw(CDC* pDC, CDovoToolBoxPage& page);

  // The tool's text: also its accessible name and tooltip.
  CString m_strLabel;
  int m_iImage = -1;
  // The tooltip tool's ID and the tool's identity.
  int m_nID = 0;
  // In the page's client coordinates; empty while scrolled out of view.
  CRect m_rect;
  // The mouse is over the tool.
  BOOL m_bIsHot = FALSE;
  // The page's chosen tool.
  BOOL m_bIsSelected = FALSE;
};
