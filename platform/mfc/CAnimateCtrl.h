/*
 * Drives the common controls' animation window by sending it ACM_ messages, so Create or another
 * way of attaching a window has to come first.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

// An animation control playing a silent AVI clip.
class CAnimateCtrl : public CWnd {
  DECLARE_DYNAMIC(CAnimateCtrl)

 public:
  CAnimateCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  BOOL Open(LPCTSTR lpszFileName) {
    return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, reinterpret_cast<LPARAM>(lpszFileName)));
  }
  // The number travels in the pointer argument, which the control then takes as a resource rather
  // than a file name.
  BOOL Open(UINT nID) { return Open(MAKEINTRESOURCE(nID)); }
  // ACM_OPEN with a null name closes the clip that is open.
  BOOL Close() { return Open(static_cast<LPCTSTR>(nullptr)); }
  // Both frame numbers share one LPARAM with 16 bits each, so 65536 would arrive as 0.
  BOOL Play(UINT nFrom, UINT nTo, UINT nRep) {
    return static_cast<BOOL>(SendMessage(ACM_PLAY, nRep, MAKELONG(nFrom, nTo)));
  }
  BOOL Stop() { return static_cast<BOOL>(SendMessage(ACM_STOP)); }
  BOOL Seek(UINT nTo) { return Play(nTo, nTo, 0); }
  BOOL IsPlaying() const { return static_cast<BOOL>(SendMessage(ACM_ISPLAYING)); }
};
