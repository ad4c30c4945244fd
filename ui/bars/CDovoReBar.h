#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// A bar of bands that holds other bars; they take its background. The
// window is the system's rebar control, so its bands answer the rebar
// messages.
class CDovoReBar : public CDovoControlBar {
 public:
  // The frame's rebar.
  static constexpr UINT kDefaultId = 0xE804;

  using CDovoControlBar::Create;

  BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
              DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
              UINT nID = kDefaultId) {
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_COOL_CLASSES};
    if (!::InitCommonControlsEx(&classes)) return FALSE;
    m_dwBarStyle = dwStyle & CBRS_ALL;
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle;
    return CWnd::Create(REBARCLASSNAME, nullptr, windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
  }

  // The user may not move the bands; kept with the bands' state.
  BOOL m_bLocked = FALSE;
};
