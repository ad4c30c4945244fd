/*
 * Wraps a common-controls toolbar window, turning method calls into TB_ messages to it. The class
 * holds no button data, so the window must be created before other calls. Buttons are addressed in
 * two ways: by zero-based position for inserting, deleting and reading them, and by command ID for
 * their state. CommandToIndex leads from the second to the first.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

// A toolbar control of buttons.
class CToolBarCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolBarCtrl)

 public:
  CToolBarCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Must be sent before buttons are added to a toolbar made by Create: the control uses the size
  // to tell which version of TBBUTTON the caller has.
  void SetButtonStructSize(int nSize) { SendMessage(TB_BUTTONSTRUCTSIZE, static_cast<WPARAM>(nSize)); }
  // lpButtons points to an array of nNumButtons structs, appended after the present buttons.
  BOOL AddButtons(int nNumButtons, LPTBBUTTON lpButtons) {
    return static_cast<BOOL>(
        SendMessage(TB_ADDBUTTONS, static_cast<WPARAM>(nNumButtons), reinterpret_cast<LPARAM>(lpButtons)));
  }
  // The new button goes before the one at nIndex.
  BOOL InsertButton(int nIndex, LPTBBUTTON lpButton) {
    return static_cast<BOOL>(
        SendMessage(TB_INSERTBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
  }
  BOOL DeleteButton(int nIndex) { return static_cast<BOOL>(SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex))); }
  int GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
  BOOL GetButton(int nIndex, LPTBBUTTON lpButton) const {
    return static_cast<BOOL>(
        SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
  }
  // Gives -1 when no button has this command ID.
  int CommandToIndex(UINT nID) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nID)); }
  BOOL EnableButton(int nID, BOOL bEnable = TRUE) {
    // The message reads the flag from the low word of the LPARAM; the high word must be zero. The
    // other state setters pack theirs the same way.
    return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bEnable, 0)));
  }
  BOOL CheckButton(int nID, BOOL bCheck = TRUE) {
    return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bCheck, 0)));
  }
  BOOL PressButton(int nID, BOOL bPress = TRUE) {
    return static_cast<BOOL>(SendMessage(TB_PRESSBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bPress, 0)));
  }
  BOOL HideButton(int nID, BOOL bHide = TRUE) {
    return static_cast<BOOL>(SendMessage(TB_HIDEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bHide, 0)));
  }
  BOOL IsButtonEnabled(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, static_cast<WPARAM>(nID)));
  }
  BOOL IsButtonChecked(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID)));
  }
  BOOL IsButtonPressed(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONPRESSED, static_cast<WPARAM>(nID)));
  }
  BOOL IsButtonHidden(int nID) const {
    return static_cast<BOOL>(SendMessage(TB_ISBUTTONHIDDEN, static_cast<WPARAM>(nID)));
  }
  // Returns the TBSTATE_ bits together, or -1 when no button has this ID. As -1 has all bits set,
  // test for it before testing single bits.
  int GetState(int nID) const { return static_cast<int>(SendMessage(TB_GETSTATE, static_cast<WPARAM>(nID))); }
  // Replaces the whole state. To change one bit, start from GetState; passing TBSTATE_CHECKED
  // alone would also disable the button, as TBSTATE_ENABLED is missing.
  BOOL SetState(int nID, UINT nState) {
    return static_cast<BOOL>(SendMessage(TB_SETSTATE, static_cast<WPARAM>(nID), MAKELPARAM(nState, 0)));
  }
  // Takes a position, not a command ID, and fails for a hidden button.
  BOOL GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(
        SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
  }
  BOOL SetButtonSize(CSize size) {
    // Width goes in the low word and height in the high word, 16 bits each: 24 by 22 becomes
    // 0x00160018.
    return static_cast<BOOL>(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
  }
  // To be set before bitmaps are added, since the control cuts them into images of this size.
  BOOL SetBitmapSize(CSize size) {
    return static_cast<BOOL>(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
  }
  // Call after changing button or bitmap sizes, so that the toolbar window is resized to match.
  void AutoSize() { SendMessage(TB_AUTOSIZE); }
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(TB_GETEXTENDEDSTYLE)); }
  // Replaces all extended styles and returns the old ones; combine with GetExtendedStyle to keep
  // those already set.
  DWORD SetExtendedStyle(DWORD dwExStyle) {
    return static_cast<DWORD>(SendMessage(TB_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(dwExStyle)));
  }
  // The point is in the toolbar's client coordinates. A negative result means no button was hit,
  // though a separator may have been.
  int HitTest(LPPOINT ppt) const { return static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(ppt))); }
};
