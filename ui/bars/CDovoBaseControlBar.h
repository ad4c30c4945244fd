#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

class CDovoMiniFrameWnd;

// The base of every control bar: its bar style (CBRS_ bits) and whether it
// was made inside a dialog.
class CDovoBaseControlBar : public CDovoWnd {
 public:
  // The CBRS_ALIGN_ bits of the side the bar is docked at.
  virtual DWORD GetCurrentAlignment() const { return m_dwBarStyle & CBRS_ALIGN_ANY; }
  BOOL IsHorizontal() const { return (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0; }
  // The nearest ancestor that is a mini frame, or null.
  CDovoMiniFrameWnd* GetParentMiniFrame() const;
  // Undocked: the bar sits in a floating mini frame.
  virtual BOOL IsFloating() const { return GetParentMiniFrame() != nullptr; }
  virtual BOOL CanFloat() const { return m_bCanFloat; }
  // The sides (CBRS_ALIGN_ bits) the bar may dock to; 0 when it cannot dock.
  DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
  void SetEnabledAlignment(DWORD alignment) { m_dwEnabledAlignment = alignment & CBRS_ALIGN_ANY; }
  // Only docking panes join tab groups.
  virtual BOOL CanBeAttached() const { return FALSE; }
  // Whether `bar` may dock beside this bar or as its tab.
  virtual BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const {
    (void)bar;
    return FALSE;
  }

  virtual BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
  // Visibility as the registry or an archive last gave it.
  BOOL GetRestoredVisible() const { return m_restoredVisible; }
  BOOL IsStateLoaded() const { return m_stateLoaded; }

  // A bar has no length of its own: stretched it spans its parent along its
  // orientation, otherwise it asks for nothing.
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
  // Shows or hides the bar; a floating bar takes its mini frame with it and
  // has the frame check whether it still holds a visible bar.
  virtual void ShowControlBar(BOOL show, BOOL delay, BOOL activate);

  // The bar's visibility is kept in the registry under its ID, or under the
  // window's control ID for -1; a sub-ID other than -1 tells apart bars that
  // share an ID. Nothing is read or written without a registry path, so
  // nothing lands at the root of the user's hive.
  virtual BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1));
  virtual BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1));

  // Fills the client area through the look; bars draw their items on top.
  virtual void DoPaint(CDC* pDC);
  // Selects the bar's font into the DC and answers the one it replaced.
  CFont* SelectDefaultFont(CDC* pDC);
  // The bar's items follow the update handlers of `pTarget`; a plain bar has none.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    (void)pTarget;
    (void)bDisableIfNoHndler;
  }

  DWORD m_dwBarStyle = 0;
  // TRUE when the bar's parent window was a CDialog when the bar was made.
  BOOL m_bIsDlgControl = FALSE;
  // The user may tear the bar off its dock; set when the bar is created.
  BOOL m_bCanFloat = FALSE;
  DWORD m_dwEnabledAlignment = 0;

 protected:
  // The system metrics changed: the library reads them again.
  afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The bar's registry key, empty when the application keeps no state.
  CString StateKey(LPCTSTR profileName, int id, UINT subId) const;

  BOOL m_restoredVisible = FALSE;
  BOOL m_stateLoaded = FALSE;
};
