/*
 * Holds window helpers: icon lookup and greying, the drop shadow, mouse wheel routing and the
 * choice of top-level frame. GetWndIcon and EnableWindowShadow accept a null window or one without
 * a handle and then do nothing. The work is done through window messages and class data, so a
 * change to class data reaches beyond the window passed in.
 */
#include "ui/foundation/CDovoGlobalUtils.h"

#include <afxdlgs.h>
#include <commctrl.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// A big icon scaled to the small size through an image list; the caller
// owns the copy.
HICON SmallCopyOf(HICON big) {
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
  if (list == nullptr) return nullptr;
  HICON copy = nullptr;
  if (ImageList_AddIcon(list, big) >= 0 && ImageList_GetImageCount(list) == 1) {
    // ImageList_GetIcon creates a new icon, so the list can be destroyed while the copy lives on.
    copy = ImageList_GetIcon(list, 0, ILD_NORMAL);
  }
  ImageList_Destroy(list);
  return copy;
}

int ShowCommandOf(HWND window) {
  if (::IsZoomed(window)) return SW_SHOWMAXIMIZED;
  return ::IsIconic(window) ? SW_SHOWMINIMIZED : SW_SHOW;
}

}  // namespace

// Tries the window's small icon, a scaled copy of its big one, the class icons and last the
// application icon. The scaled copy alone belongs to the caller, and destroy reports that; the
// other icons are shared and must not be destroyed.
HICON CDovoGlobalUtils::GetWndIcon(CWnd* window, BOOL* destroy, BOOL noDefault) const {
  if (destroy != nullptr) *destroy = FALSE;
  HWND handle = window != nullptr ? window->GetSafeHwnd() : nullptr;
  if (handle == nullptr) return nullptr;
  HICON icon = reinterpret_cast<HICON>(::SendMessage(handle, WM_GETICON, ICON_SMALL, 0));
  if (icon != nullptr) return icon;
  HICON big = reinterpret_cast<HICON>(::SendMessage(handle, WM_GETICON, ICON_BIG, 0));
  // If scaling fails, the search goes on to the class icons instead of returning the big icon at
  // the wrong size.
  if (big != nullptr) icon = SmallCopyOf(big);
  if (icon != nullptr) {
    if (destroy != nullptr) *destroy = TRUE;
    return icon;
  }
  icon = reinterpret_cast<HICON>(::GetClassLongPtr(handle, GCLP_HICONSM));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::GetClassLongPtr(handle, GCLP_HICON));
  if (icon != nullptr || noDefault) return icon;
  const BOOL dialog = dynamic_cast<CDialog*>(window) != nullptr || dynamic_cast<CPropertySheet*>(window) != nullptr;
  return dialog ? nullptr : dovoGlobalData.m_iconApplication;
}

HICON CDovoGlobalUtils::GrayIcon(HICON icon) const {
  if (icon == nullptr) return nullptr;
  HBITMAP bitmap = CDovoDrawManager::CreateBitmapFromIcon(icon);
  if (bitmap == nullptr) return nullptr;
  BITMAP info = {};
  ::GetObject(bitmap, sizeof(info), &info);
  CDovoToolBarImages strip;
  // The image size equals the whole bitmap, so the strip holds a single image and index 0 is the
  // complete icon.
  strip.SetImageSize(CSize(info.bmWidth, info.bmHeight));
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
  strip.GrayImages(1.0);
  return strip.ExtractIcon(0);
}

void CDovoGlobalUtils::EnableWindowShadow(CWnd* window, BOOL enable) const {
  HWND handle = window != nullptr ? window->GetSafeHwnd() : nullptr;
  if (handle == nullptr) return;
  // The shadow is a class style, so the change affects all windows of the same class.
  const ULONG_PTR style = ::GetClassLongPtr(handle, GCL_STYLE);
  const ULONG_PTR wanted = enable ? (style | CS_DROPSHADOW) : (style & ~static_cast<ULONG_PTR>(CS_DROPSHADOW));
  // Leaving early when nothing changes spares a visible window the hide and show below.
  if (wanted == style) return;
  ::SetClassLongPtr(handle, GCL_STYLE, static_cast<LONG_PTR>(wanted));
  if (!::IsWindowVisible(handle)) return;
  // The class style only shows after the window is shown again.
  const int show = ShowCommandOf(handle);
  ::ShowWindow(handle, SW_HIDE);
  ::ShowWindow(handle, show);
  ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Hiding a window can let another one come forward, so the main window is raised again.
  if (AfxGetMainWnd() == window) ::BringWindowToTop(handle);
}

// Sends the wheel message to the window under the cursor instead of the one with the focus. FALSE
// means that window is not in MFC's permanent map and the message was not passed on.
BOOL CDovoGlobalUtils::ProcessMouseWheel(WPARAM wParam, LPARAM lParam) const {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  HWND under = ::WindowFromPoint(cursor);
  if (under == nullptr || CWnd::FromHandlePermanent(under) == nullptr) return FALSE;
  HWND focus = ::GetFocus();
  if (focus != nullptr) {
    wchar_t className[32] = {};
    ::GetClassNameW(focus, className, 32);
    const bool combo = _wcsicmp(className, L"COMBOBOX") == 0 || _wcsicmp(className, L"ComboBoxEx32") == 0;
    // An open combo box with the focus keeps the wheel, so its list scrolls even when the cursor
    // is elsewhere.
    if (combo && ::SendMessage(focus, CB_GETDROPPEDSTATE, 0, 0) != 0) {
      ::SendMessage(focus, WM_MOUSEWHEEL, wParam, lParam);
      return TRUE;
    }
  }
  ::SendMessage(under, WM_MOUSEWHEEL, wParam, lParam);
  return TRUE;
}

CWnd* CDovoGlobalUtils::GetTopLevelFrame(const CWnd& window) const {
  // The override, when set, wins for whatever window is asked about.
  if (m_topLevelFrameOverride != nullptr) return m_topLevelFrameOverride;
  return window.GetTopLevelFrame();
}
