#pragma once
#include <afxole.h>
#include <afxwin.h>

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoAccessibilityRecord.h"

class CDovoToolBarImages;
class CDovoToolbarMenuButton;

// One button of a toolbar; its style holds the TBBS_ state bits the looks
// paint from.
class CDovoToolbarButton : public CObject {
  DECLARE_SERIAL(CDovoToolbarButton)

 public:
  CDovoToolbarButton() = default;
  // A button for a command showing image `image` of the toolbar strips, or
  // of the user images with `userImage`. Unless locked, the command's image
  // of that strip is tied to the command manager.
  CDovoToolbarButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE, BOOL locked = FALSE);
  ~CDovoToolbarButton() override = default;

  // Takes over what the other button shows and does; derived buttons copy
  // their own fields after these.
  virtual void CopyFrom(const CDovoToolbarButton& source);
  // The button moved to another bar: it takes the bar's glass and learns
  // whether the bar is a toolbar proper.
  virtual void OnChangeParentWnd(CWnd* parent);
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
  // In customize mode a button that cannot be customized shows disabled:
  // system commands and those the application lists as never customized.
  virtual BOOL IsCustomizable() const;
  // Disabled as its text shows it: by customizability in customize mode, else by the disabled bit.
  BOOL IsShownDisabled() const {
    return CDovoToolBar::IsCustomizeMode() ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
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
  virtual void OnPressCancelled() {}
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
  virtual BOOL GetKeyboardShortcutText(CString& strLabel) const;
  // The image the button shows: its user image or its standard one.
  int GetImage() const { return m_bUserButton ? m_iUserImage : m_iImage; }

  // Customizing: the button may fill the customize menu itself (TRUE), may
  // be resized, reacts to a double click and goes back to its default image.
  virtual BOOL OnCustomizeMenu(CMenu* pMenu) {
    (void)pMenu;
    return FALSE;
  }
  virtual BOOL CanBeResized() const { return FALSE; }
  virtual void OnDblClk(CWnd* pWnd) { (void)pWnd; }
  // The command's registered image, else its text.
  virtual void ResetImageToDefault();
  // A button with a window of its own may paint it with a brush of its own.
  virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) {
    (void)pDC;
    (void)nCtlColor;
    return nullptr;
  }

  BOOL m_bText = FALSE;
  BOOL m_bImage = TRUE;
  BOOL m_bTextBelow = FALSE;
  // A menu row shows its whole label; cleared by a menu too narrow for it,
  // the row ends the label in "...".
  BOOL m_bWholeText = TRUE;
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
  // A second label, carried along by copies.
  CString m_strTextCustom;
  // Set to 1 by the command lists while the button is dragged from them.
  DWORD_PTR m_dwdItemData = 0;
  // The label's size under the image, measured with the button's size.
  CSize m_sizeText = CSize(0, 0);
  // While set the state painter paints nothing; a kind that paints its
  // own state sets it around the base drawing.
  BOOL m_bDisableFill = FALSE;
  // The parent is a toolbar proper, not a menu.
  BOOL m_bOnPlainToolbar = FALSE;
  // The bar was last put on glass.
  BOOL m_bOnGlass = FALSE;

  // The label as the button shows it: upper-cased on a menu bar when the
  // look asks for it.
  virtual CString GetDisplayText() const;

  // Fills the button's face for its state through the current look; the
  // second entry is the look's fill for menu image columns.
  void DrawButtonState(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bSecondEntry);

  // Drawing the label and the customize list row.
  // FALSE: the button draws no border of its own state.
  virtual BOOL HasBorder() const { return TRUE; }
  // TRUE: on glass the label keeps the colour it is given.
  virtual BOOL KeepsTextColorOnGlass() const { return FALSE; }
  // Draws the label plainly, or on glass in a colour that reads on the frame.
  virtual void DrawButtonText(CDC* pDC, const CString& strText, CRect rect, UINT uiDTFlags, COLORREF clrText,
                              CDovoVisualManager::CDovoButtonState state);
  // Draws the button as a row of the Customize dialog's command lists;
  // answers the width the image column and the text take.
  virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected);

  // Storing and dragging. A button is made from stored or dragged data only
  // when its class is one of the library's own storable button classes.
  void Serialize(CArchive& ar) override;
  static BOOL IsStorableClass(const CRuntimeClass* buttonClass);
  // One entry of a stored button list: a new button, or null for a null
  // entry; anything else (a class not allowed, a reference to an earlier
  // object, garbage) throws an archive exception.
  static CDovoToolbarButton* ReadStored(CArchive& ar);
  // As ReadStored, and FALSE for a null entry. A button past the bounds its
  // kind keeps while live was read to its end and is left out: `button`
  // stays null, and the entries after it still load.
  static BOOL ReadStoredOrSkip(CArchive& ar, std::unique_ptr<CDovoToolbarButton>& button);
  // FALSE for a button holding more than its kind takes in use.
  virtual BOOL IsWithinStoredBounds() const { return TRUE; }
  // A list in the form of the platform's object lists: the count, then each
  // button with its class. Reading stops at a null entry and answers FALSE;
  // the buttons read so far are the caller's. A button past its bounds is
  // left out, as ReadStoredOrSkip leaves it.
  static BOOL ReadStoredList(CArchive& ar, CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons);
  static void WriteStoredList(CArchive& ar, const CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons);
  // The clipboard format of dragged buttons, registered on first use: the
  // application's name for it, else one named after the module, so that only
  // the same program takes the drags.
  static CLIPFORMAT GetClipboardFormat();
  // FALSE keeps the button from being dragged; it is only selected.
  virtual BOOL OnBeforeDrag() const { return TRUE; }
  // Puts the button into the source in the clipboard format.
  virtual BOOL PrepareDrag(COleDataSource& source);
  // A new button from dragged data; null on any error.
  static CDovoToolbarButton* CreateFromOleData(COleDataObject* data);
  virtual BOOL CanBeDroppedOn(const CDovoToolBar* bar) const {
    (void)bar;
    return TRUE;
  }
  // FALSE: the dropped button is not placed on the bar after all.
  virtual BOOL OnBeforeDrop(CDovoToolBar* target) {
    (void)target;
    return TRUE;
  }
  // A resizable button takes its new width.
  virtual void OnSize(int width) { (void)width; }
  // Buttons are the same when they carry the same command.
  virtual BOOL CompareWith(const CDovoToolbarButton& other) const { return m_nID == other.m_nID; }

  // Embedded controls, context help and accessibility.
  // The window of an embedded control, null for none.
  virtual HWND GetHwnd() { return nullptr; }
  // TRUE when the embedded control's notification is a command of the button.
  virtual BOOL NotifyCommand(int nNotifyCode) {
    (void)nNotifyCode;
    return FALSE;
  }
  virtual void EnableEmbeddedWindow(BOOL bEnable = TRUE);
  virtual BOOL IsEmbeddedWindowOrChild(HWND hWnd);
  // Kept, and the embedded control hears that the bar went on or off glass.
  virtual void SetOnGlass(BOOL bOnGlass);
  // TRUE when the button shows its own help in context-help mode.
  virtual BOOL OnContextHelp(CWnd* pWnd) {
    (void)pWnd;
    return FALSE;
  }
  // 1 when an accessibility client sees the button as a child of its bar.
  virtual int IsVisibleItem() const { return m_bVisible && !m_rect.IsRectEmpty() && !IsSeparator() ? 1 : 0; }
  // Describes the button, as `pWnd` shows it, in the record.
  virtual BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record);

  // The rest of the contract every button kind shares.
  // A button that stands for its command's other buttons takes their state.
  virtual void CopyFromSameCommandButton() {}
  // A button dropped on a menu gives the menu item made from it its tip
  // text when it has no text of its own; FALSE refuses the drop.
  virtual BOOL PrepareMenuItemCopy(CDovoToolbarMenuButton& menuItem);
  // The tip the button's frame gives it; FALSE when the frame has none.
  virtual BOOL GetFrameToolTipText(CWnd* pWnd, CString& strText);
  // An Alt+drag moved the button onto a bar.
  virtual void OnMovedByAltDrag() {}
  virtual BOOL IsEmbeddedWindowVisible();
  virtual BOOL EmbeddedWindowHasFocus();
  virtual BOOL GetCustomToolTipText(CString& strText) {
    (void)strText;
    return FALSE;
  }
  // Separators, wrapped rows and embedded windows divide a toolbar's
  // buttons into groups; FALSE off a toolbar.
  virtual BOOL IsFirstInGroup();
  virtual BOOL IsLastInGroup();
  virtual BOOL IsOnPlainToolbar() const { return m_bOnPlainToolbar; }
  // Shows image `image` of the button's strip (a separator's width),
  // registering it for the command; -1 takes the command's images.
  virtual void SetImage(int image);

  // Cleared while the workspace restores its state: standard images are
  // not registered with the command manager meanwhile.
  static inline BOOL m_bRegisterImages = TRUE;
  // The application's name for the drag format; empty for the module's own.
  static inline CString m_strClipboardFormatName;

 private:
  // What follows the first line feed of the command's string, the tip
  // part; FALSE when the string has none.
  static BOOL LoadCommandTip(UINT id, CString& tip);
};

inline void CDovoToolBar::OnGlobalFontsChanged() {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    m_Buttons.GetNext(position)->OnGlobalFontsChanged();
  }
}
