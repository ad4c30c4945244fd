#pragma once
#include <cstring>

#include "platform/mfc/AfxDefs.h"

class CCmdTarget;
class CCmdUI;

// A handler as stored in a message map; the entry's signature says which
// member-function type it really has, and only that type is ever called.
typedef void (CCmdTarget::*AFX_PMSG)();

#define afx_msg
#define AFX_MSG_CALL

// How a handler is called: the C++ type of the member function, and how its
// arguments are taken from wParam/lParam. The ON_ macros pick the signature
// and check the handler against its exact type at compile time.
enum AfxSig : UINT_PTR {
  AfxSig_end = 0,

  // Commands, notifications and command UI (routed through OnCmdMsg).
  AfxSigCmd_v,         // void ()
  AfxSigCmd_b,         // BOOL ()                          ON_CONTROL_REFLECT_EX
  AfxSigCmd_RANGE,     // void (UINT nID)
  AfxSigCmd_EX,        // BOOL (UINT nID)
  AfxSigCmdUI,         // void (CCmdUI*)
  AfxSigNotify_v,      // void (NMHDR*, LRESULT*)
  AfxSigNotify_b,      // BOOL (NMHDR*, LRESULT*)
  AfxSigNotify_RANGE,  // void (UINT nID, NMHDR*, LRESULT*)
  AfxSigNotify_EX,     // BOOL (UINT nID, NMHDR*, LRESULT*)

  // Window messages (dispatched by CWnd::OnWndMsg).
  AfxSig_v_v,           // void ()
  AfxSig_b_v,           // BOOL ()
  AfxSig_u_v,           // UINT ()
  AfxSig_l_v,           // LRESULT ()
  AfxSig_h_v,           // HCURSOR ()
  AfxSig_l_w_l,         // LRESULT (WPARAM, LPARAM)
  AfxSig_v_w_l,         // void (WPARAM, LPARAM)                          thread messages
  AfxSig_i_CREATE,      // int (LPCREATESTRUCT)
  AfxSig_b_CREATE,      // BOOL (LPCREATESTRUCT)
  AfxSig_v_u_pt,        // void (UINT, CPoint)
  AfxSig_v_u_u_pt,      // void (UINT nFlags, UINT nButton, CPoint)       WM_XBUTTON*
  AfxSig_v_u_i_i,       // void (UINT, int, int)                          WM_SIZE, WM_DISPLAYCHANGE
  AfxSig_v_i_i,         // void (int, int)                                WM_MOVE
  AfxSig_b_D,           // BOOL (CDC*)
  AfxSig_v_W,           // void (CWnd*) from wParam
  AfxSig_v_W_l,         // void (CWnd*) from lParam                       WM_CAPTURECHANGED
  AfxSig_v_W_pt,        // void (CWnd*, CPoint)                           WM_CONTEXTMENU
  AfxSig_v_up,          // void (UINT_PTR)                                WM_TIMER
  AfxSig_v_u_l,         // void (UINT, LPARAM)
  AfxSig_v_u_u_split,   // void (UINT, UINT) from LOWORD/HIWORD(wParam)   WM_UPDATEUISTATE
  AfxSig_v_u_u_u,       // void (UINT nChar, UINT nRepCnt, UINT nFlags)
  AfxSig_u_u_u_u,       // UINT (UINT nChar, UINT nRepCnt, UINT nFlags)   WM_UNICHAR
  AfxSig_b_u_s_pt,      // BOOL (UINT, short, CPoint)                     WM_MOUSEWHEEL
  AfxSig_v_u_s_pt,      // void (UINT, short, CPoint)                     WM_MOUSEHWHEEL
  AfxSig_b_W_u_u,       // BOOL (CWnd*, UINT, UINT)                       WM_SETCURSOR
  AfxSig_i_W_u_u,       // int (CWnd*, UINT, UINT)                        WM_MOUSEACTIVATE
  AfxSig_v_b_NCCALC,    // void (BOOL, NCCALCSIZE_PARAMS*)
  AfxSig_v_u_sz,        // void (UINT, LPCTSTR)                           WM_SETTINGCHANGE
  AfxSig_v_sz,          // void (LPCTSTR)
  AfxSig_v_POS,         // void (WINDOWPOS*)
  AfxSig_v_MINMAX,      // void (MINMAXINFO*)
  AfxSig_b_HELPINFO,    // BOOL (HELPINFO*)
  AfxSig_l_pt,          // LRESULT (CPoint)                               WM_NCHITTEST
  AfxSig_h_D_W_u,       // HBRUSH (CDC*, CWnd*, UINT)                     WM_CTLCOLOR*
  AfxSig_b_b,           // BOOL (BOOL)
  AfxSig_v_b,           // void (BOOL)
  AfxSig_v_b_u,         // void (BOOL, UINT)                              WM_SHOWWINDOW
  AfxSig_v_u_W_b,       // void (UINT, CWnd*, BOOL)                       WM_ACTIVATE
  AfxSig_v_b_dw,        // void (BOOL, DWORD)                             WM_ACTIVATEAPP
  AfxSig_v_u_RECT,      // void (UINT, LPRECT)                            WM_SIZING, WM_MOVING
  AfxSig_v_i_STYLE,     // void (int, LPSTYLESTRUCT)
  AfxSig_v_b_W_W,       // void (BOOL, CWnd*, CWnd*)                      WM_MDIACTIVATE
  AfxSig_u_u_l,         // UINT (UINT, LPARAM)                            WM_POWERBROADCAST
  AfxSig_l_u_u_M,       // LRESULT (UINT, UINT, CMenu*)                   WM_MENUCHAR
  AfxSig_v_M_u_b,       // void (CMenu*, UINT, BOOL)                      WM_INITMENUPOPUP
  AfxSig_v_M,           // void (CMenu*)                                  WM_INITMENU
  AfxSig_v_u_u_hmenu,   // void (UINT, UINT, HMENU)                       WM_MENUSELECT
  AfxSig_v_i_DRAW,      // void (int, LPDRAWITEMSTRUCT)
  AfxSig_v_i_MEASURE,   // void (int, LPMEASUREITEMSTRUCT)
  AfxSig_v_i_DELETE,    // void (int, LPDELETEITEMSTRUCT)
  AfxSig_i_i_COMPARE,   // int (int, LPCOMPAREITEMSTRUCT)
  AfxSig_i_u_LB_u,      // int (UINT, CListBox*, UINT)                    WM_CHARTOITEM, WM_VKEYTOITEM
  AfxSig_v_u_u_SB,      // void (UINT, UINT, CScrollBar*)                 WM_HSCROLL, WM_VSCROLL
  AfxSig_b_W_COPYDATA,  // BOOL (CWnd*, COPYDATASTRUCT*)
  AfxSig_l_D_u,         // LRESULT (CDC*, UINT)                           WM_PRINTCLIENT
  AfxSig_v_HDROP,       // void (HDROP)
  AfxSig_v_u_W,         // void (UINT, CWnd*)                             WM_ENTERIDLE

  // Messages reflected to the child that caused them.
  AfxSig_h_D_u,         // HBRUSH (CDC*, UINT)                            WM_CTLCOLOR
  AfxSig_v_DRAW,        // void (LPDRAWITEMSTRUCT)
  AfxSig_v_MEASURE,     // void (LPMEASUREITEMSTRUCT)
  AfxSig_v_DELETE,      // void (LPDELETEITEMSTRUCT)
  AfxSig_i_COMPARE,     // int (LPCOMPAREITEMSTRUCT)
  AfxSig_i_u_u,         // int (UINT, UINT)                               WM_CHARTOITEM, WM_VKEYTOITEM
  AfxSig_v_u_u_scroll,  // void (UINT nSBCode, UINT nPos)                 WM_HSCROLL, WM_VSCROLL
};

// One entry of a message map. Registered messages keep the address of the
// variable holding their number in nSig, since the number is known only at
// run time.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;  // control code, notification code or CN_ code
  UINT nID;    // control id (or 0 for window messages)
  UINT nLastID;
  UINT_PTR nSig;
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Command codes routed through OnCmdMsg besides control notifications.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (static_cast<UINT>(-1))
#define CN_EVENT (static_cast<UINT>(-2))
#define CN_OLECOMMAND (static_cast<UINT>(-3))
#define CN_OLE_UNREGISTER (static_cast<UINT>(-4))

// Messages reflected to the control that sent them arrive at the control as
// WM_REFLECT_BASE plus the original number.
#define WM_REFLECT_BASE 0xBC00

// What OnCmdMsg receives for a WM_NOTIFY.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of calling the handler, to ask whether one exists.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  void (CCmdTarget::*pmf)();
};

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                          \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define BEGIN_TEMPLATE_MESSAGE_MAP(theClass, type_name, baseClass)    \
  template <typename type_name>                                       \
  const AFX_MSGMAP* theClass<type_name>::GetMessageMap() const {      \
    return GetThisMessageMap();                                       \
  }                                                                   \
  template <typename type_name>                                       \
  const AFX_MSGMAP* PASCAL theClass<type_name>::GetThisMessageMap() { \
    typedef theClass<type_name> ThisClass;                            \
    typedef baseClass TheBaseClass;                                   \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// ThisClass is used once so that a map without entries compiles quietly.
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, 0, AfxSig_end, nullptr }                                                           \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  static_cast<void>(sizeof(ThisClass));                                                         \
  return &messageMap;                                                                           \
  }

// The handler must have exactly the member-function type `type` once seen
// from the class that declares the signature; anything else fails to compile.
#define AfxMsgHandler(type, handler) AfxStoreHandler(static_cast<type>(handler))

// A member function pointer carried as another one of the same size, bit for
// bit as a cast would. Copied rather than cast: a cast between the two types
// warns, and the warning cannot be silenced in a precompiled header.
template <typename To, typename From>
inline To AfxCopyHandler(From pfn) {
  static_assert(sizeof(To) == sizeof(From), "member function pointers differ in size");
  To copied;
  std::memcpy(&copied, &pfn, sizeof copied);
  return copied;
}

// Stores a handler whose type the entry's signature records; only that
// type is ever used to call it.
template <typename Handler>
inline AFX_PMSG AfxStoreHandler(Handler pfn) {
  return AfxCopyHandler<AFX_PMSG>(pfn);
}

// The handler an entry stored, as the type its signature names.
template <typename Handler>
inline Handler AfxHandlerAs(AFX_PMSG pfn) {
  return AfxCopyHandler<Handler>(pfn);
}

// Command handlers are members of any command target: `function` is the
// function type, as in AfxCmdHandler(void (UINT), ...).
template <typename Function>
using AfxCommandMember = Function CCmdTarget::*;
#define AfxCmdHandler(function, handler) AfxStoreHandler(static_cast<AfxCommandMember<function>>(handler))

// Commands from menus, accelerators and buttons.
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND,                    \
   CN_COMMAND,                    \
   static_cast<WORD>(id),         \
   static_cast<WORD>(id),         \
   AfxSigCmd_v,                   \
   AfxCmdHandler(void(), &ThisClass::memberFxn)},
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND,                       \
   CN_COMMAND,                       \
   static_cast<WORD>(id),            \
   static_cast<WORD>(id),            \
   AfxSigCmd_EX,                     \
   AfxCmdHandler(BOOL(UINT), &ThisClass::memberFxn)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND,                                  \
   CN_COMMAND,                                  \
   static_cast<WORD>(id),                       \
   static_cast<WORD>(idLast),                   \
   AfxSigCmd_RANGE,                             \
   AfxCmdHandler(void(UINT), &ThisClass::memberFxn)},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND,                                     \
   CN_COMMAND,                                     \
   static_cast<WORD>(id),                          \
   static_cast<WORD>(idLast),                      \
   AfxSigCmd_EX,                                   \
   AfxCmdHandler(BOOL(UINT), &ThisClass::memberFxn)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  {WM_COMMAND,                              \
   CN_UPDATE_COMMAND_UI,                    \
   static_cast<WORD>(id),                   \
   static_cast<WORD>(id),                   \
   AfxSigCmdUI,                             \
   AfxCmdHandler(void(CCmdUI*), &ThisClass::memberFxn)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND,                                            \
   CN_UPDATE_COMMAND_UI,                                  \
   static_cast<WORD>(id),                                 \
   static_cast<WORD>(idLast),                             \
   AfxSigCmdUI,                                           \
   AfxCmdHandler(void(CCmdUI*), &ThisClass::memberFxn)},

// Control notifications through WM_COMMAND.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  {WM_COMMAND,                                 \
   static_cast<WORD>(wNotifyCode),             \
   static_cast<WORD>(id),                      \
   static_cast<WORD>(id),                      \
   AfxSigCmd_v,                                \
   AfxCmdHandler(void(), &ThisClass::memberFxn)},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
  {WM_COMMAND,                                               \
   static_cast<WORD>(wNotifyCode),                           \
   static_cast<WORD>(id),                                    \
   static_cast<WORD>(idLast),                                \
   AfxSigCmd_RANGE,                                          \
   AfxCmdHandler(void(UINT), &ThisClass::memberFxn)},
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
  {WM_COMMAND + WM_REFLECT_BASE,                   \
   static_cast<WORD>(wNotifyCode),                 \
   0,                                              \
   0,                                              \
   AfxSigCmd_v,                                    \
   AfxCmdHandler(void(), &ThisClass::memberFxn)},
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
  {WM_COMMAND + WM_REFLECT_BASE,                      \
   static_cast<WORD>(wNotifyCode),                    \
   0,                                                 \
   0,                                                 \
   AfxSigCmd_b,                                       \
   AfxCmdHandler(BOOL(), &ThisClass::memberFxn)},

// Control notifications through WM_NOTIFY.
#define ON_NOTIFY(wNotifyCode, id, memberFxn)        \
  {WM_NOTIFY,                                        \
   static_cast<WORD>(static_cast<int>(wNotifyCode)), \
   static_cast<WORD>(id),                            \
   static_cast<WORD>(id),                            \
   AfxSigNotify_v,                                   \
   AfxCmdHandler(void(NMHDR*, LRESULT*), &ThisClass::memberFxn)},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
  {WM_NOTIFY,                                               \
   static_cast<WORD>(static_cast<int>(wNotifyCode)),        \
   static_cast<WORD>(id),                                   \
   static_cast<WORD>(idLast),                               \
   AfxSigNotify_RANGE,                                      \
   AfxCmdHandler(void(UINT, NMHDR*, LRESULT*), &ThisClass::memberFxn)},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)     \
  {WM_NOTIFY,                                        \
   static_cast<WORD>(static_cast<int>(wNotifyCode)), \
   static_cast<WORD>(id),                            \
   static_cast<WORD>(id),                            \
   AfxSigNotify_EX,                                  \
   AfxCmdHandler(BOOL(UINT, NMHDR*, LRESULT*), &ThisClass::memberFxn)},
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
  {WM_NOTIFY,                                                  \
   static_cast<WORD>(static_cast<int>(wNotifyCode)),           \
   static_cast<WORD>(id),                                      \
   static_cast<WORD>(idLast),                                  \
   AfxSigNotify_EX,                                            \
   AfxCmdHandler(BOOL(UINT, NMHDR*, LRESULT*), &ThisClass::memberFxn)},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)    \
  {WM_NOTIFY + WM_REFLECT_BASE,                      \
   static_cast<WORD>(static_cast<int>(wNotifyCode)), \
   0,                                                \
   0,                                                \
   AfxSigNotify_v,                                   \
   AfxCmdHandler(void(NMHDR*, LRESULT*), &ThisClass::memberFxn)},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
  {WM_NOTIFY + WM_REFLECT_BASE,                      \
   static_cast<WORD>(static_cast<int>(wNotifyCode)), \
   0,                                                \
   0,                                                \
   AfxSigNotify_b,                                   \
   AfxCmdHandler(BOOL(NMHDR*, LRESULT*), &ThisClass::memberFxn)},

// User-defined and registered messages.
#define ON_MESSAGE(message, memberFxn) \
  {static_cast<UINT>(message),         \
   0,                                  \
   0,                                  \
   0,                                  \
   AfxSig_l_w_l,                       \
   AfxMsgHandler(LRESULT(CWnd::*)(WPARAM, LPARAM), &ThisClass::memberFxn)},
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
  {0xC000,                                                 \
   0,                                                      \
   0,                                                      \
   0,                                                      \
   reinterpret_cast<UINT_PTR>(&nMessageVariable),          \
   AfxMsgHandler(LRESULT(CWnd::*)(WPARAM, LPARAM), &ThisClass::memberFxn)},

// The old combined colour message; CWnd turns every WM_CTLCOLOR* message into
// it so that one handler serves all control types.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// What ON_WM_CTLCOLOR handlers receive through lParam once combined.
struct AFX_CTLCOLOR {
  HWND hWnd;
  HDC hDC;
  UINT nCtlType;
};
