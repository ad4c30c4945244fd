#pragma once
#include <vector>

#include "ui/ribbon/CDovoRibbonPanelMenu.h"

// The floating mini toolbar: a few compact ribbon buttons shown near the
// pointer, over a selection. It fades as the pointer moves away and closes
// once the pointer is far enough; shown with a context menu it stays opaque
// until one of its buttons is clicked. One floaty at most is open: a new
// one closes the current one. The window owns the object.
class CDovoRibbonFloaty : public CDovoRibbonPanelMenu {
 public:
  CDovoRibbonFloaty();
  ~CDovoRibbonFloaty() override;

  // The open floaty; null for none.
  static CDovoRibbonFloaty* GetCurrent() { return s_pCurrent; }
  // Forgets the open floaty without closing it, as a new process starts.
  static void ResetCurrent() { s_pCurrent = nullptr; }

  // Copies of the elements, all compact, shown at the screen point as the
  // current floaty; in context-menu mode it neither fades nor closes by
  // distance. FALSE when the window cannot be made, and the object is gone.
  BOOL Show(CDovoRibbonBar* pRibbonBar, const std::vector<CDovoBaseRibbonElement*>& arElements, CPoint point,
            BOOL bContextMenuMode = FALSE);
  // A button was clicked: a floaty shown with a context menu starts fading.
  void LeaveContextMenuMode();
  BOOL IsContextMenuMode() const { return m_bContextMenuMode; }
  // The opacity last applied: 0 invisible, 255 opaque.
  BYTE GetAlpha() const { return m_nAlpha; }

  HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
  BOOL UseShadowWindow() const override { return TRUE; }

  // The fading timer's ID and period; the popup bars' timer seam starts it.
  static constexpr UINT_PTR kFadeTimerId = 3;
  static constexpr UINT kFadePeriod = 100;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

 private:
  // The opacity the pointer's place asks for; TRUE when it changed. Posts
  // WM_CLOSE, and answers FALSE, when the pointer went too far or another
  // menu took over.
  BOOL UpdateTransparency();
  void ApplyAlpha();
  BOOL HasBusyElement() const;

  static inline CDovoRibbonFloaty* s_pCurrent = nullptr;

  BOOL m_bContextMenuMode = FALSE;
  BYTE m_nAlpha = 0;
  // The pointer has been over the floaty: it may go further before it closes.
  BOOL m_bEntered = FALSE;
  // An element's popup was open while the pointer was away: opaque until it comes back.
  BOOL m_bPopupWasOpen = FALSE;
};
