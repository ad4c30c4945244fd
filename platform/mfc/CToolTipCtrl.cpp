/*
 * Registers tools with a tooltip window and queries or changes them later. The tooltip knows a
 * tool by its window handle and ID together, so the methods for existing tools build that pair
 * through ToolOf, and the pWnd and nIDTool given must match those used in AddTool. NewToolOf
 * extends the pair with what is needed at registration. The struct is then sent to the control,
 * which keeps its own record.
 */
#include "platform/mfc/CToolTipCtrl.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/AfxResourceHandle.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// A tool is pWnd itself when nIDTool is 0, else the area nIDTool of it.
TOOLINFO ToolOf(CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO info = {};
  // The control uses the size to recognise the struct version and rejects one it does not know.
  info.cbSize = sizeof(TOOLINFO);
  info.hwnd = pWnd->GetSafeHwnd();
  if (nIDTool == 0) {
    // Tells the control that uId holds a window handle rather than a number chosen by the caller.
    info.uFlags = TTF_IDISHWND;
    info.uId = reinterpret_cast<UINT_PTR>(pWnd->GetSafeHwnd());
  } else {
    info.uId = nIDTool;
  }
  return info;
}

// The tooltip watches the tool's mouse messages itself.
TOOLINFO NewToolOf(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRectTool) {
  TOOLINFO info = ToolOf(pWnd, nIDTool);
  // Makes the tooltip subclass the tool's window, so callers need not pass mouse messages through
  // RelayEvent.
  info.uFlags |= TTF_SUBCLASS;
  // Without a rectangle the area stays empty. That suits a whole-window tool, whose rectangle the
  // control ignores; a tool with its own ID needs one in client coordinates.
  if (lpRectTool != nullptr) info.rect = *lpRectTool;
  return info;
}

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  // Topmost keeps the tip above the window it describes. The control sets its own size and
  // position when it shows a tip.
  return CWnd::CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  TOOLINFO info = NewToolOf(pWnd, nIDTool, lpRectTool);
  // LPSTR_TEXTCALLBACK, the declared default, passes through unchanged and makes the control ask
  // the tool's window for the text when it is needed.
  info.lpszText = const_cast<LPTSTR>(lpszText);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  TOOLINFO info = NewToolOf(pWnd, nIDTool, lpRectTool);
  // The text is given as a string resource ID, so the control also needs the module to load it
  // from.
  info.hinst = AfxFindStringResourceHandle(nIDText);
  info.lpszText = MAKEINTRESOURCE(nIDText);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO info = ToolOf(pWnd, nIDTool);
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO info = ToolOf(pWnd, nIDTool);
  info.lpszText = const_cast<LPTSTR>(lpszText);
  SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
  // The message has no room argument; tooltip texts are short.
  wchar_t text[1024] = {};
  TOOLINFO info = ToolOf(pWnd, nIDTool);
  info.lpszText = text;
  SendMessage(TTM_GETTEXT, 1024, reinterpret_cast<LPARAM>(&info));
  // The buffer starts zeroed, so an unknown tool gives an empty string.
  str = text;
}

BOOL CToolTipCtrl::GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const {
  // Assigns the TOOLINFO part only; szText is set up separately below.
  static_cast<TOOLINFO&>(ToolInfo) = ToolOf(pWnd, nIDTool);
  ToolInfo.szText[0] = 0;
  // The record points into itself, so its lpszText is valid as long as ToolInfo lives, and a copy
  // of it would still point at the original's szText.
  ToolInfo.lpszText = ToolInfo.szText;
  return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&ToolInfo)));
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const {
  TTHITTESTINFO hit = {};
  hit.hwnd = pWnd->GetSafeHwnd();
  hit.pt = pt;
  hit.ti.cbSize = sizeof(TOOLINFO);
  if (!SendMessage(TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))) return FALSE;
  // Written on a hit only; after FALSE the caller's struct is unchanged. A null pointer just asks
  // whether a tool is there.
  if (lpToolInfo != nullptr) *lpToolInfo = hit.ti;
  return TRUE;
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
  TOOLINFO info = ToolOf(pWnd, nIDTool);
  // lpRect must not be null. The rectangle has meaning for a tool with its own ID, not for one
  // that is a whole window.
  info.rect = *lpRect;
  SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&info));
}
