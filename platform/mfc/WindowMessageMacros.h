/*
 * Builds the rows of a window class's message map, one macro for each message. A row pairs the
 * message number with an AfxSig_ code and a pointer to a member of ThisClass, which the
 * surrounding map must define; the handler's name is fixed by the macro. The code tells the
 * dispatcher how to unpack the arguments, while the member type is what the compiler checks, so
 * the two must be changed together. The macros at the end add WM_REFLECT_BASE to the number, for
 * messages handed back to the control they concern.
 */
#pragma once
#include "platform/mfc/MessageMap.h"

// Window-message entries of a message map. Each names its handler and checks
// it against the documented signature; the arguments are cracked from
// wParam/lParam by CWnd::OnWndMsg according to the signature.

#define AfxWindowMessageEntry(message, sig, type, memberFxn) \
  {static_cast<UINT>(message), 0, 0, 0, sig, AfxMsgHandler(type, &ThisClass::memberFxn)},

// The result is an int because -1 makes the creation fail and 0 lets it go on.
#define ON_WM_CREATE() AfxWindowMessageEntry(WM_CREATE, AfxSig_i_CREATE, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
// Takes the same structure as WM_CREATE but answers the other way round: FALSE stops the creation.
// Hence its own signature code.
#define ON_WM_NCCREATE() AfxWindowMessageEntry(WM_NCCREATE, AfxSig_b_CREATE, BOOL (CWnd::*)(LPCREATESTRUCT), OnNcCreate)
// AfxSig_v_v passes no arguments and takes no result, so what such a message carries in wParam or
// lParam does not reach the handler.
#define ON_WM_DESTROY() AfxWindowMessageEntry(WM_DESTROY, AfxSig_v_v, void (CWnd::*)(), OnDestroy)
// Arrives after WM_DESTROY, when the child windows are already gone; work that needs the children
// belongs in OnDestroy.
#define ON_WM_NCDESTROY() AfxWindowMessageEntry(WM_NCDESTROY, AfxSig_v_v, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() AfxWindowMessageEntry(WM_CLOSE, AfxSig_v_v, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() AfxWindowMessageEntry(WM_PAINT, AfxSig_v_v, void (CWnd::*)(), OnPaint)
// The message's update region in wParam is not among the handler's arguments.
#define ON_WM_NCPAINT() AfxWindowMessageEntry(WM_NCPAINT, AfxSig_v_v, void (CWnd::*)(), OnNcPaint)
// A nonzero result says the background is done; with zero, the window is still marked for erasing
// when painting begins.
#define ON_WM_ERASEBKGND() AfxWindowMessageEntry(WM_ERASEBKGND, AfxSig_b_D, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
// The UINT is the set of PRF_ flags from lParam, which say what parts to draw into the given
// device context.
#define ON_WM_PRINTCLIENT() \
  AfxWindowMessageEntry(WM_PRINTCLIENT, AfxSig_l_D_u, LRESULT (CWnd::*)(CDC*, UINT), OnPrintClient)
#define ON_WM_CANCELMODE() AfxWindowMessageEntry(WM_CANCELMODE, AfxSig_v_v, void (CWnd::*)(), OnCancelMode)
#define ON_WM_CHILDACTIVATE() AfxWindowMessageEntry(WM_CHILDACTIVATE, AfxSig_v_v, void (CWnd::*)(), OnChildActivate)
#define ON_WM_SYSCOLORCHANGE() AfxWindowMessageEntry(WM_SYSCOLORCHANGE, AfxSig_v_v, void (CWnd::*)(), OnSysColorChange)
#define ON_WM_FONTCHANGE() AfxWindowMessageEntry(WM_FONTCHANGE, AfxSig_v_v, void (CWnd::*)(), OnFontChange)
#define ON_WM_TIMECHANGE() AfxWindowMessageEntry(WM_TIMECHANGE, AfxSig_v_v, void (CWnd::*)(), OnTimeChange)
#define ON_WM_ENTERSIZEMOVE() AfxWindowMessageEntry(WM_ENTERSIZEMOVE, AfxSig_v_v, void (CWnd::*)(), OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE() AfxWindowMessageEntry(WM_EXITSIZEMOVE, AfxSig_v_v, void (CWnd::*)(), OnExitSizeMove)
// Sent only after a TrackMouseEvent request, which is used up by it; the handler's class must ask
// again to hear of the next leave.
#define ON_WM_MOUSELEAVE() AfxWindowMessageEntry(WM_MOUSELEAVE, AfxSig_v_v, void (CWnd::*)(), OnMouseLeave)
#define ON_WM_NCMOUSELEAVE() AfxWindowMessageEntry(WM_NCMOUSELEAVE, AfxSig_v_v, void (CWnd::*)(), OnNcMouseLeave)
// The handler's name leaves out the "Dwm" of the message: it is OnCompositionChanged.
#define ON_WM_DWMCOMPOSITIONCHANGED() \
  AfxWindowMessageEntry(WM_DWMCOMPOSITIONCHANGED, AfxSig_v_v, void (CWnd::*)(), OnCompositionChanged)
#define ON_WM_QUERYNEWPALETTE() \
  AfxWindowMessageEntry(WM_QUERYNEWPALETTE, AfxSig_b_v, BOOL (CWnd::*)(), OnQueryNewPalette)
// FALSE objects to the session ending. The reason in lParam is not passed on.
#define ON_WM_QUERYENDSESSION() \
  AfxWindowMessageEntry(WM_QUERYENDSESSION, AfxSig_b_v, BOOL (CWnd::*)(), OnQueryEndSession)
// The result is a combination of DLGC_ bits, not a yes or no, hence UINT.
#define ON_WM_GETDLGCODE() AfxWindowMessageEntry(WM_GETDLGCODE, AfxSig_u_v, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_THEMECHANGED() AfxWindowMessageEntry(WM_THEMECHANGED, AfxSig_l_v, LRESULT (CWnd::*)(), OnThemeChanged)
#define ON_WM_QUERYDRAGICON() AfxWindowMessageEntry(WM_QUERYDRAGICON, AfxSig_h_v, HCURSOR (CWnd::*)(), OnQueryDragIcon)
// The UINT holds the MK_ key flags and the point is in client coordinates, which can be negative
// while the mouse is captured.
#define ON_WM_MOUSEMOVE() AfxWindowMessageEntry(WM_MOUSEMOVE, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_MOUSEHOVER() \
  AfxWindowMessageEntry(WM_MOUSEHOVER, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnMouseHover)
#define ON_WM_LBUTTONDOWN() \
  AfxWindowMessageEntry(WM_LBUTTONDOWN, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AfxWindowMessageEntry(WM_LBUTTONUP, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
// Reaches only windows whose class has CS_DBLCLKS, as the one from AfxDefaultWndClass does. It
// replaces the second button-down: down, up, double click, up.
#define ON_WM_LBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_LBUTTONDBLCLK, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
  AfxWindowMessageEntry(WM_RBUTTONDOWN, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AfxWindowMessageEntry(WM_RBUTTONUP, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_RBUTTONDBLCLK, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() \
  AfxWindowMessageEntry(WM_MBUTTONDOWN, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP() AfxWindowMessageEntry(WM_MBUTTONUP, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_MBUTTONDBLCLK, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnMButtonDblClk)
// Needs one argument more than the other buttons: wParam holds the key flags in its low word and
// which X button in its high word.
#define ON_WM_XBUTTONDOWN() \
  AfxWindowMessageEntry(WM_XBUTTONDOWN, AfxSig_v_u_u_pt, void (CWnd::*)(UINT, UINT, CPoint), OnXButtonDown)
#define ON_WM_XBUTTONUP() \
  AfxWindowMessageEntry(WM_XBUTTONUP, AfxSig_v_u_u_pt, void (CWnd::*)(UINT, UINT, CPoint), OnXButtonUp)
#define ON_WM_XBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_XBUTTONDBLCLK, AfxSig_v_u_u_pt, void (CWnd::*)(UINT, UINT, CPoint), OnXButtonDblClk)
// Shares its signature with the client-area messages, but the UINT is a hit-test code such as
// HTCAPTION and the point is in screen coordinates.
#define ON_WM_NCMOUSEMOVE() \
  AfxWindowMessageEntry(WM_NCMOUSEMOVE, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcMouseMove)
#define ON_WM_NCMOUSEHOVER() \
  AfxWindowMessageEntry(WM_NCMOUSEHOVER, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcMouseHover)
#define ON_WM_NCLBUTTONDOWN() \
  AfxWindowMessageEntry(WM_NCLBUTTONDOWN, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() \
  AfxWindowMessageEntry(WM_NCLBUTTONUP, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_NCLBUTTONDBLCLK, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() \
  AfxWindowMessageEntry(WM_NCRBUTTONDOWN, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() \
  AfxWindowMessageEntry(WM_NCRBUTTONUP, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcRButtonUp)
#define ON_WM_NCRBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_NCRBUTTONDBLCLK, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcRButtonDblClk)
#define ON_WM_NCMBUTTONDOWN() \
  AfxWindowMessageEntry(WM_NCMBUTTONDOWN, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcMButtonDown)
#define ON_WM_NCMBUTTONUP() \
  AfxWindowMessageEntry(WM_NCMBUTTONUP, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcMButtonUp)
#define ON_WM_NCMBUTTONDBLCLK() \
  AfxWindowMessageEntry(WM_NCMBUTTONDBLCLK, AfxSig_v_u_pt, void (CWnd::*)(UINT, CPoint), OnNcMButtonDblClk)
// The distance is a short because it is signed: a high word of 0xFF88 in wParam means -120, one
// notch towards the user. The point is in screen coordinates.
#define ON_WM_MOUSEWHEEL() \
  AfxWindowMessageEntry(WM_MOUSEWHEEL, AfxSig_b_u_s_pt, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
// Has no result, unlike the vertical wheel, so a handler cannot report through it whether the
// message was used.
#define ON_WM_MOUSEHWHEEL() \
  AfxWindowMessageEntry(WM_MOUSEHWHEEL, AfxSig_v_u_s_pt, void (CWnd::*)(UINT, short, CPoint), OnMouseHWheel)
// Width and height share lParam: 0x01E00280 has 0x0280 = 640 in the low word and 0x01E0 = 480 in
// the high one.
#define ON_WM_SIZE() AfxWindowMessageEntry(WM_SIZE, AfxSig_v_u_i_i, void (CWnd::*)(UINT, int, int), OnSize)
// Same layout as WM_SIZE, but the UINT is the color depth in bits per pixel.
#define ON_WM_DISPLAYCHANGE() \
  AfxWindowMessageEntry(WM_DISPLAYCHANGE, AfxSig_v_u_i_i, void (CWnd::*)(UINT, int, int), OnDisplayChange)
// The position comes as two signed ints; on a monitor left of or above the primary one they can be
// negative.
#define ON_WM_MOVE() AfxWindowMessageEntry(WM_MOVE, AfxSig_v_i_i, void (CWnd::*)(int, int), OnMove)
// The window named is the other party: the one losing the focus here, the one gaining it in
// WM_KILLFOCUS. Windows may have none to name.
#define ON_WM_SETFOCUS() AfxWindowMessageEntry(WM_SETFOCUS, AfxSig_v_W, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AfxWindowMessageEntry(WM_KILLFOCUS, AfxSig_v_W, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_PALETTECHANGED() \
  AfxWindowMessageEntry(WM_PALETTECHANGED, AfxSig_v_W, void (CWnd::*)(CWnd*), OnPaletteChanged)
#define ON_WM_PALETTEISCHANGING() \
  AfxWindowMessageEntry(WM_PALETTEISCHANGING, AfxSig_v_W, void (CWnd::*)(CWnd*), OnPaletteIsChanging)
// Here the other window is in lParam, not in wParam as for the focus messages, so it needs
// AfxSig_v_W_l though the handler's type is the same.
#define ON_WM_CAPTURECHANGED() \
  AfxWindowMessageEntry(WM_CAPTURECHANGED, AfxSig_v_W_l, void (CWnd::*)(CWnd*), OnCaptureChanged)
// The point is in screen coordinates, and is (-1, -1) when the menu was asked for from the
// keyboard.
#define ON_WM_CONTEXTMENU() \
  AfxWindowMessageEntry(WM_CONTEXTMENU, AfxSig_v_W_pt, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
// The id is pointer-sized, since programs may use an address as a timer id; a UINT would cut it on
// 64-bit Windows.
#define ON_WM_TIMER() AfxWindowMessageEntry(WM_TIMER, AfxSig_v_up, void (CWnd::*)(UINT_PTR), OnTimer)
// The system uses the low four bits of the command itself, so a handler compares nID & 0xFFF0 with
// the SC_ values.
#define ON_WM_SYSCOMMAND() \
  AfxWindowMessageEntry(WM_SYSCOMMAND, AfxSig_v_u_l, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_PARENTNOTIFY() \
  AfxWindowMessageEntry(WM_PARENTNOTIFY, AfxSig_v_u_l, void (CWnd::*)(UINT, LPARAM), OnParentNotify)
// Both UINTs come out of wParam: 0x00030001 carries action 1 in the low word and element flags 3
// in the high word.
#define ON_WM_UPDATEUISTATE() \
  AfxWindowMessageEntry(WM_UPDATEUISTATE, AfxSig_v_u_u_split, void (CWnd::*)(UINT, UINT), OnUpdateUIState)
#define ON_WM_CHANGEUISTATE() \
  AfxWindowMessageEntry(WM_CHANGEUISTATE, AfxSig_v_u_u_split, void (CWnd::*)(UINT, UINT), OnChangeUIState)
// The three UINTs are the key, the repeat count and the flags; the last two are packed in lParam,
// so 0x001E0001 means count 1 and flags 0x001E.
#define ON_WM_KEYDOWN() AfxWindowMessageEntry(WM_KEYDOWN, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AfxWindowMessageEntry(WM_KEYUP, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SYSKEYDOWN() \
  AfxWindowMessageEntry(WM_SYSKEYDOWN, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP() \
  AfxWindowMessageEntry(WM_SYSKEYUP, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_CHAR() AfxWindowMessageEntry(WM_CHAR, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSCHAR() AfxWindowMessageEntry(WM_SYSCHAR, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnSysChar)
#define ON_WM_DEADCHAR() \
  AfxWindowMessageEntry(WM_DEADCHAR, AfxSig_v_u_u_u, void (CWnd::*)(UINT, UINT, UINT), OnDeadChar)
// Unlike the other character messages it has a result: a sender may first ask with UNICODE_NOCHAR
// whether the window handles the message at all.
#define ON_WM_UNICHAR() AfxWindowMessageEntry(WM_UNICHAR, AfxSig_u_u_u_u, UINT (CWnd::*)(UINT, UINT, UINT), OnUniChar)
// TRUE stops further handling; otherwise the cursor may be set again by default processing.
#define ON_WM_SETCURSOR() \
  AfxWindowMessageEntry(WM_SETCURSOR, AfxSig_b_W_u_u, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
// An int, because the answer is one of several MA_ codes that decide both activation and whether
// the click is dropped.
#define ON_WM_MOUSEACTIVATE() \
  AfxWindowMessageEntry(WM_MOUSEACTIVATE, AfxSig_i_W_u_u, int (CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
// When the BOOL is FALSE, lParam points to a single RECT, so only the first rectangle of the
// structure may be used.
#define ON_WM_NCCALCSIZE() \
  AfxWindowMessageEntry(WM_NCCALCSIZE, AfxSig_v_b_NCCALC, void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
// The string names the changed area and can be null, so it must be checked before it is read.
#define ON_WM_SETTINGCHANGE() \
  AfxWindowMessageEntry(WM_SETTINGCHANGE, AfxSig_v_u_sz, void (CWnd::*)(UINT, LPCTSTR), OnSettingChange)
#define ON_WM_DEVMODECHANGE() \
  AfxWindowMessageEntry(WM_DEVMODECHANGE, AfxSig_v_sz, void (CWnd::*)(LPTSTR), OnDevModeChange)
#define ON_WM_WINDOWPOSCHANGED() \
  AfxWindowMessageEntry(WM_WINDOWPOSCHANGED, AfxSig_v_POS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
// Shares the signature of WM_WINDOWPOSCHANGED, but here the structure can still be edited to alter
// the coming move or size.
#define ON_WM_WINDOWPOSCHANGING() \
  AfxWindowMessageEntry(WM_WINDOWPOSCHANGING, AfxSig_v_POS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_GETMINMAXINFO() \
  AfxWindowMessageEntry(WM_GETMINMAXINFO, AfxSig_v_MINMAX, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
// The message is WM_HELP; the macro and the handler are named after the HELPINFO structure it
// carries.
#define ON_WM_HELPINFO() AfxWindowMessageEntry(WM_HELP, AfxSig_b_HELPINFO, BOOL (CWnd::*)(HELPINFO*), OnHelpInfo)
// The point is in screen coordinates, and the LRESULT is an HT code that decides what the system
// takes the spot to be.
#define ON_WM_NCHITTEST() AfxWindowMessageEntry(WM_NCHITTEST, AfxSig_l_pt, LRESULT (CWnd::*)(CPoint), OnNcHitTest)
// Win32 sends a separate message for each kind of control, such as WM_CTLCOLOREDIT; this one entry
// has a UINT for the kind. The brush returned stays the handler's to delete.
#define ON_WM_CTLCOLOR() \
  AfxWindowMessageEntry(WM_CTLCOLOR, AfxSig_h_D_W_u, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
// Returning FALSE while the window is being deactivated keeps its caption drawn as active.
#define ON_WM_NCACTIVATE() AfxWindowMessageEntry(WM_NCACTIVATE, AfxSig_b_b, BOOL (CWnd::*)(BOOL), OnNcActivate)
#define ON_WM_ENABLE() AfxWindowMessageEntry(WM_ENABLE, AfxSig_v_b, void (CWnd::*)(BOOL), OnEnable)
#define ON_WM_ENDSESSION() AfxWindowMessageEntry(WM_ENDSESSION, AfxSig_v_b, void (CWnd::*)(BOOL), OnEndSession)
#define ON_WM_ENTERMENULOOP() AfxWindowMessageEntry(WM_ENTERMENULOOP, AfxSig_v_b, void (CWnd::*)(BOOL), OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() AfxWindowMessageEntry(WM_EXITMENULOOP, AfxSig_v_b, void (CWnd::*)(BOOL), OnExitMenuLoop)
#define ON_WM_SHOWWINDOW() AfxWindowMessageEntry(WM_SHOWWINDOW, AfxSig_v_b_u, void (CWnd::*)(BOOL, UINT), OnShowWindow)
// The state and the minimized flag share wParam, in the low and high words, with the other window
// in lParam between them in the handler's argument list.
#define ON_WM_ACTIVATE() \
  AfxWindowMessageEntry(WM_ACTIVATE, AfxSig_v_u_W_b, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_ACTIVATEAPP() \
  AfxWindowMessageEntry(WM_ACTIVATEAPP, AfxSig_v_b_dw, void (CWnd::*)(BOOL, DWORD), OnActivateApp)
// The rectangle is the live drag rectangle in screen coordinates; what the handler writes to it
// becomes the new size.
#define ON_WM_SIZING() AfxWindowMessageEntry(WM_SIZING, AfxSig_v_u_RECT, void (CWnd::*)(UINT, LPRECT), OnSizing)
#define ON_WM_MOVING() AfxWindowMessageEntry(WM_MOVING, AfxSig_v_u_RECT, void (CWnd::*)(UINT, LPRECT), OnMoving)
#define ON_WM_STYLECHANGED() \
  AfxWindowMessageEntry(WM_STYLECHANGED, AfxSig_v_i_STYLE, void (CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanged)
#define ON_WM_STYLECHANGING() \
  AfxWindowMessageEntry(WM_STYLECHANGING, AfxSig_v_i_STYLE, void (CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanging)
// The message carries just two window handles, so the BOOL, whether this window is the one
// activated, has to be worked out from them.
#define ON_WM_MDIACTIVATE() \
  AfxWindowMessageEntry(WM_MDIACTIVATE, AfxSig_v_b_W_W, void (CWnd::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
#define ON_WM_POWERBROADCAST() \
  AfxWindowMessageEntry(WM_POWERBROADCAST, AfxSig_u_u_l, UINT (CWnd::*)(UINT, LPARAM), OnPowerBroadcast)
// The result packs an MNC_ action in the high word and an item position in the low word, hence
// LRESULT.
#define ON_WM_MENUCHAR() \
  AfxWindowMessageEntry(WM_MENUCHAR, AfxSig_l_u_u_M, LRESULT (CWnd::*)(UINT, UINT, CMenu*), OnMenuChar)
#define ON_WM_INITMENUPOPUP() \
  AfxWindowMessageEntry(WM_INITMENUPOPUP, AfxSig_v_M_u_b, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_INITMENU() AfxWindowMessageEntry(WM_INITMENU, AfxSig_v_M, void (CWnd::*)(CMenu*), OnInitMenu)
// The menu stays a plain HMENU. Flags of 0xFFFF with a null menu mean that the menu was closed.
#define ON_WM_MENUSELECT() \
  AfxWindowMessageEntry(WM_MENUSELECT, AfxSig_v_u_u_hmenu, void (CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
// In this and the next three entries the int is the control's id from wParam, which is 0 when a
// menu sent the draw or measure message.
#define ON_WM_DRAWITEM() \
  AfxWindowMessageEntry(WM_DRAWITEM, AfxSig_v_i_DRAW, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
  AfxWindowMessageEntry(WM_MEASUREITEM, AfxSig_v_i_MEASURE, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_DELETEITEM() \
  AfxWindowMessageEntry(WM_DELETEITEM, AfxSig_v_i_DELETE, void (CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
// The int result gives the sort order of the two items: -1, 0 or 1.
#define ON_WM_COMPAREITEM() \
  AfxWindowMessageEntry(WM_COMPAREITEM, AfxSig_i_i_COMPARE, int (CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
// The list box, from lParam, stands between the key and the caret position, both from wParam. A
// result of -1 asks for the default action and -2 says all is done.
#define ON_WM_CHARTOITEM() \
  AfxWindowMessageEntry(WM_CHARTOITEM, AfxSig_i_u_LB_u, int (CWnd::*)(UINT, CListBox*, UINT), OnCharToItem)
#define ON_WM_VKEYTOITEM() \
  AfxWindowMessageEntry(WM_VKEYTOITEM, AfxSig_i_u_LB_u, int (CWnd::*)(UINT, CListBox*, UINT), OnVKeyToItem)
// The scroll bar pointer is for a control; the window's own standard scroll bars send a null
// handle in lParam.
#define ON_WM_HSCROLL() \
  AfxWindowMessageEntry(WM_HSCROLL, AfxSig_v_u_u_SB, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() \
  AfxWindowMessageEntry(WM_VSCROLL, AfxSig_v_u_u_SB, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
// The data belongs to the sender and is valid only during the call, so a handler that needs it
// later must copy it.
#define ON_WM_COPYDATA() \
  AfxWindowMessageEntry(WM_COPYDATA, AfxSig_b_W_COPYDATA, BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*), OnCopyData)
// The handler must release the HDROP with DragFinish when it is done with the names.
#define ON_WM_DROPFILES() AfxWindowMessageEntry(WM_DROPFILES, AfxSig_v_HDROP, void (CWnd::*)(HDROP), OnDropFiles)
#define ON_WM_ENTERIDLE() AfxWindowMessageEntry(WM_ENTERIDLE, AfxSig_v_u_W, void (CWnd::*)(UINT, CWnd*), OnEnterIdle)

// Reflected messages: the control that caused them handles them before its parent.
#define ON_WM_CTLCOLOR_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR, AfxSig_h_D_u, HBRUSH(CWnd::*)(CDC*, UINT), CtlColor)
// Handler names lose their "On" from here: DrawItem, MeasureItem, DeleteItem and CompareItem are
// the members DispatchOwnerDrawItem calls too. The control id is gone from the arguments, as the
// control itself is the receiver.
#define ON_WM_DRAWITEM_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_DRAWITEM, AfxSig_v_DRAW, void(CWnd::*)(LPDRAWITEMSTRUCT), DrawItem)
#define ON_WM_MEASUREITEM_REFLECT()                                                                             \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_MEASUREITEM, AfxSig_v_MEASURE, void(CWnd::*)(LPMEASUREITEMSTRUCT), \
                        MeasureItem)
#define ON_WM_DELETEITEM_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_DELETEITEM, AfxSig_v_DELETE, void(CWnd::*)(LPDELETEITEMSTRUCT), DeleteItem)
#define ON_WM_COMPAREITEM_REFLECT()                                                                            \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_COMPAREITEM, AfxSig_i_COMPARE, int(CWnd::*)(LPCOMPAREITEMSTRUCT), \
                        CompareItem)
// The list box pointer of ON_WM_CHARTOITEM is dropped for the same reason, which leaves the key
// and the position.
#define ON_WM_CHARTOITEM_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_CHARTOITEM, AfxSig_i_u_u, int(CWnd::*)(UINT, UINT), CharToItem)
#define ON_WM_VKEYTOITEM_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_VKEYTOITEM, AfxSig_i_u_u, int(CWnd::*)(UINT, UINT), VKeyToItem)
// The added base keeps this apart from the control's own WM_HSCROLL, so one map can hold both
// entries. No scroll bar pointer is passed.
#define ON_WM_HSCROLL_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_HSCROLL, AfxSig_v_u_u_scroll, void(CWnd::*)(UINT, UINT), HScroll)
#define ON_WM_VSCROLL_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_VSCROLL, AfxSig_v_u_u_scroll, void(CWnd::*)(UINT, UINT), VScroll)
// Uses the same signature code as ON_WM_PARENTNOTIFY; only the number and the handler's name
// differ.
#define ON_WM_PARENTNOTIFY_REFLECT() \
  AfxWindowMessageEntry(WM_REFLECT_BASE + WM_PARENTNOTIFY, AfxSig_v_u_l, void(CWnd::*)(UINT, LPARAM), ParentNotify)
