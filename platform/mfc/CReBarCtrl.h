/*
 * Wraps the system's rebar control. Bands are kept by the control and addressed by a zero-based
 * index, so the window must exist before the band methods are used.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

// A rebar holding bands of child windows.
class CReBarCtrl : public CWnd {
  DECLARE_DYNAMIC(CReBarCtrl)

 public:
  CReBarCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  UINT GetBandCount() const { return static_cast<UINT>(SendMessage(RB_GETBANDCOUNT)); }
  // The caller fills in cbSize and the fMask bits that say which fields count. An index of -1 adds
  // the band at the end.
  BOOL InsertBand(UINT uIndex, REBARBANDINFO* prbbi) {
    return static_cast<BOOL>(SendMessage(RB_INSERTBAND, uIndex, reinterpret_cast<LPARAM>(prbbi)));
  }
  BOOL DeleteBand(UINT uBand) { return static_cast<BOOL>(SendMessage(RB_DELETEBAND, uBand)); }
  // fMask chooses what is read; for text the caller supplies the buffer and its size.
  BOOL GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const {
    return static_cast<BOOL>(SendMessage(RB_GETBANDINFO, uBand, reinterpret_cast<LPARAM>(prbbi)));
  }
  BOOL SetBandInfo(UINT uBand, REBARBANDINFO* prbbi) {
    return static_cast<BOOL>(SendMessage(RB_SETBANDINFO, uBand, reinterpret_cast<LPARAM>(prbbi)));
  }
  UINT GetBarHeight() const { return static_cast<UINT>(SendMessage(RB_GETBARHEIGHT)); }
  UINT GetRowCount() const { return static_cast<UINT>(SendMessage(RB_GETROWCOUNT)); }
  // The result holds the widths of the four borders, not a position; GetRect gives the band's
  // place.
  void GetBandBorders(UINT uBand, LPRECT prc) const {
    SendMessage(RB_GETBANDBORDERS, uBand, reinterpret_cast<LPARAM>(prc));
  }
  BOOL GetRect(UINT uBand, LPRECT prc) const {
    return static_cast<BOOL>(SendMessage(RB_GETRECT, uBand, reinterpret_cast<LPARAM>(prc)));
  }
  // The 0 asks for the full width rather than the band's ideal width.
  void MaximizeBand(UINT uBand) { SendMessage(RB_MAXIMIZEBAND, uBand, 0); }
  void MinimizeBand(UINT uBand) { SendMessage(RB_MINIMIZEBAND, uBand); }
  BOOL ShowBand(UINT uBand, BOOL fShow = TRUE) { return static_cast<BOOL>(SendMessage(RB_SHOWBAND, uBand, fShow)); }
  // Gives -1 for an unknown id. An index changes when bands are moved, the id does not.
  int IDToIndex(UINT uBandID) const { return static_cast<int>(SendMessage(RB_IDTOINDEX, uBandID)); }
};
