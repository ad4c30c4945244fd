#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoAccessibilityRecord.h"

class CDovoToolBarImages;

// One button of a toolbar; its style holds the TBBS_ state bits the looks
// paint from.
class CDovoToolbarButton : public CObject {
  DECLARE_DYNCREATE(CDovoToolbarButton)

 public:
  CDovoToolbarButton() = default;
  // A button for a command showing image `image` of the toolbar strips, or
  // of the user images with `userImage`.
  CDovoToolbarButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE, BOOL locked = FALSE);
  ~CDovoToolbarButton() override = default;

  // Takes over what the other button shows and does; derived buttons copy
  // their own fields after these.
  virtual void CopyFrom(const CDovoToolbarButton& source);
  // The button moved to another bar.
  virtual void OnChangeParentWnd(CWnd* parent) { m_pWndParent = parent; }
  // The button leaves its bar or the bar ends what the mouse was doing.
  virtual void OnCancelMode() {}
  virtual void SetStyle(UINT style) { m_nStyle = style; }
  // What to redraw when the button changes.
  virtual CRect GetInvalidateRect() const { return m_rect; }
  BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }

  // The command, 0 for a separator.
  UINT m_nID = 0;
  // The image in the toolbar strips, and the one in the user images.
  int m_iImage = -1;
  int m_iUserImage = -1;
  // The button shows its user image rather than its toolbar image.
  BOOL m_bUserButton = FALSE;
  CString m_strText;

  // The library fonts were made again; buttons with windows of their own
  // give them the new fonts.
  virtual void OnGlobalFontsChanged() {}
  // In customize mode a button that cannot be customized shows disabled.
  virtual BOOL IsUsableInCustomizeMode() const { return TRUE; }
  // Disabled as its text shows it: by customizability in customize mode, else by the disabled bit.
  BOOL IsShownDisabled() const {
    return CDovoToolBar::IsCustomizeMode() ? !IsUsableInCustomizeMode() : (m_nStyle & TBBS_DISABLED) != 0;
  }

  // What the toolbar asks of the button while it paints, lays out and
  // presses it.
  virtual void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
                      BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons);
  virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz);
  // TRUE when the button handled the press itself (a menu button opens its popup).
  virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay) {
    (void)pWnd;
    (void)bDelay;
    return FALSE;
  }
  // TRUE when the button handled the release itself.
  virtual BOOL OnClickUp() { return FALSE; }
  // The press ended away from the button.
  virtual void OnCancelClick() {}
  virtual BOOL IsDroppedDown() const { return FALSE; }
  // A button with a window of its own registers its own tool with the bar's
  // tooltip control and answers TRUE; FALSE lets the bar add one.
  virtual BOOL OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip, CString& strTipText) {
    (void)pWndParent;
    (void)iButtonIndex;
    (void)wndToolTip;
    (void)strTipText;
    return FALSE;
  }
  virtual BOOL CanBeStored() const { return TRUE; }
  virtual void SetRadio() {}
  virtual void OnMove() {}
  virtual void OnShow(BOOL bShow) { (void)bShow; }
  // The shortcut of the command in the accelerators of the top-level frame
  // (or its active child); FALSE when it has none.
  virtual BOOL GetKeyboardShortcut(CString& strLabel) const;
  // The image the button shows: its user image or its standard one.
  int GetImage() const { return m_bUserButton ? m_iUserImage : m_iImage; }

  BOOL m_bText = FALSE;
  BOOL m_bImage = TRUE;
  BOOL m_bTextBelow = FALSE;
  // The button ends its row.
  BOOL m_bWrap = FALSE;
  // The user left the button on the bar.
  BOOL m_bVisible = TRUE;
  // The layout moved the button behind the chevron.
  BOOL m_bIsHidden = FALSE;

  UINT m_nStyle = 0;
  // Where the button sits, in its bar's client coordinates.
  CRect m_rect;
  // The bar that holds the button, or null.
  CWnd* m_pWndParent = nullptr;
  // The orientation of the bar the button sits on.
  BOOL m_bHorz = TRUE;
  // A locked button belongs to a bar the user cannot customize.
  BOOL m_bLocked = FALSE;

  // Embedded controls, context help and accessibility.
  // The window of an embedded control, null for none.
  virtual HWND GetHwnd() { return nullptr; }
  // TRUE when the embedded control's notification is a command of the button.
  virtual BOOL NotifyCommand(int nNotifyCode) {
    (void)nNotifyCode;
    return FALSE;
  }
  void EnableEmbeddedWindow(BOOL bEnable = TRUE);
  BOOL IsEmbeddedWindowOrChild(HWND hWnd);
  // The embedded control hears that the bar went on or off glass.
  void SetOnGlass(BOOL bOnGlass);
  // TRUE when the button shows its own help in context-help mode.
  virtual BOOL OnContextHelp(CWnd* pWnd) {
    (void)pWnd;
    return FALSE;
  }
  // 1 when an accessibility client sees the button as a child of its bar.
  virtual int IsVisibleItem() const { return m_bVisible && !m_rect.IsRectEmpty() && !IsSeparator() ? 1 : 0; }
  // Describes the button, as `pWnd` shows it, in the record.
  virtual BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record);
};

inline void CDovoToolBar::OnGlobalFontsChanged() {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    m_Buttons.GetNext(position)->OnGlobalFontsChanged();
  }
}
