#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"

// The docking pane a tab window puts round an ordinary window added as a
// detachable tab, so that the tab can float and dock like any pane. The
// wrapped window fills the pane's client area; the pane remembers its
// caption in the registry.
class CDovoDockingCBWrapper : public CDovoDockingControlBar {
  DECLARE_SERIAL(CDovoDockingCBWrapper)

 public:
  // Takes the window in as its only child. A library bar lends the pane
  // the sides it may dock to and its loaded state; any other window may
  // dock everywhere. The window stays the caller's.
  virtual BOOL SetWrappedWnd(CWnd* pWnd);
  virtual CWnd* GetWrappedWnd() const { return m_wrappedWnd; }

  // "BarName" holds the caption, beside the pane's own values.
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;

  // The rectangle the wrapper is created with and first floats at.
  CRect m_initialRect{30, 30, 180, 180};
  // The sides a wrapped ordinary window may dock to.
  DWORD m_defaultAlignment = CBRS_ALIGN_ANY;

 protected:
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_wrappedWnd = nullptr;
};
