/*
 * Looks up theme, window and desktop composition functions in system libraries at run time and
 * wraps them, so that the program also starts where Windows lacks some of them. The loaders fill
 * the m_pfn pointers, ClearEntryPoints resets them, and the wrappers test their pointer before
 * calling through it. A missing function thus looks to the caller like a failed call: FALSE, a
 * null bitmap or -1, depending on the wrapper.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoSystemLibrary.h"

// The theme drawing methods and GetThemeBitmap depend on these pointers, so this must run before
// them or they take their fallback.
void CDovoGlobalData::LoadThemeFunctions() {
  m_moduleUxTheme = DovoLoadSystemLibrary(L"UxTheme.dll");
  DovoLookUpFunction(m_moduleUxTheme, "DrawThemeParentBackground", m_pfnDrawThemeParentBackground);
  DovoLookUpFunction(m_moduleUxTheme, "DrawThemeTextEx", m_pfnDrawThemeTextEx);
  DovoLookUpFunction(m_moduleUxTheme, "DrawThemeIcon", m_pfnDrawThemeIcon);
  DovoLookUpFunction(m_moduleUxTheme, "BeginBufferedPaint", m_pfnBeginBufferedPaint);
  DovoLookUpFunction(m_moduleUxTheme, "BufferedPaintSetAlpha", m_pfnBufferedPaintSetAlpha);
  DovoLookUpFunction(m_moduleUxTheme, "EndBufferedPaint", m_pfnEndBufferedPaint);
  DovoLookUpFunction(m_moduleUxTheme, "SetWindowTheme", m_pfnSetWindowTheme);
  DovoLookUpFunction(m_moduleUxTheme, "GetThemeBitmap", m_pfnGetThemeBitmap);
}

void CDovoGlobalData::LoadUser32Functions() {
  // These two are looked up only under the condition below, so they are cleared first. A second
  // run without layered window support would otherwise keep the old addresses.
  // m_layeredWindowsSupported must be set before this runs.
  m_pfnSetLayeredWindowAttributes = nullptr;
  m_pfnUpdateLayeredWindow = nullptr;
  m_moduleUser32 = DovoLoadSystemLibrary(L"USER32.DLL");
  DovoLookUpFunction(m_moduleUser32, "ChangeWindowMessageFilter", m_pfnChangeWindowMessageFilter);
  if (m_moduleUser32 != nullptr && m_layeredWindowsSupported) {
    DovoLookUpFunction(m_moduleUser32, "SetLayeredWindowAttributes", m_pfnSetLayeredWindowAttributes);
    DovoLookUpFunction(m_moduleUser32, "UpdateLayeredWindow", m_pfnUpdateLayeredWindow);
  }
}

void CDovoGlobalData::LoadDwmFunctions() {
  m_moduleDwm = DovoLoadSystemLibrary(L"dwmapi.dll");
  DovoLookUpFunction(m_moduleDwm, "DwmExtendFrameIntoClientArea", m_pfnDwmExtendFrameIntoClientArea);
  DovoLookUpFunction(m_moduleDwm, "DwmDefWindowProc", m_pfnDwmDefWindowProc);
  DovoLookUpFunction(m_moduleDwm, "DwmIsCompositionEnabled", m_pfnDwmIsCompositionEnabled);
  DovoLookUpFunction(m_moduleDwm, "DwmSetIconicThumbnail", m_pfnDwmSetIconicThumbnail);
  DovoLookUpFunction(m_moduleDwm, "DwmSetWindowAttribute", m_pfnDwmSetWindowAttribute);
  DovoLookUpFunction(m_moduleDwm, "DwmSetIconicLivePreviewBitmap", m_pfnDwmSetIconicLivePreviewBitmap);
  DovoLookUpFunction(m_moduleDwm, "DwmInvalidateIconicBitmaps", m_pfnDwmInvalidateIconicBitmaps);
}

// Puts every wrapper into its "not available" state. The module handles are left alone, and a new
// function pointer needs its line here too.
void CDovoGlobalData::ClearEntryPoints() {
  m_pfnSetLayeredWindowAttributes = nullptr;
  m_pfnUpdateLayeredWindow = nullptr;
  m_pfnNotifyWinEvent = nullptr;
  m_pfnDrawThemeParentBackground = nullptr;
  m_pfnDrawThemeTextEx = nullptr;
  m_pfnDrawThemeIcon = nullptr;
  m_pfnBeginBufferedPaint = nullptr;
  m_pfnBufferedPaintSetAlpha = nullptr;
  m_pfnEndBufferedPaint = nullptr;
  m_pfnDwmExtendFrameIntoClientArea = nullptr;
  m_pfnDwmDefWindowProc = nullptr;
  m_pfnDwmIsCompositionEnabled = nullptr;
  m_pfnDwmSetWindowAttribute = nullptr;
  m_pfnDwmSetIconicThumbnail = nullptr;
  m_pfnDwmSetIconicLivePreviewBitmap = nullptr;
  m_pfnDwmInvalidateIconicBitmaps = nullptr;
  m_pfnChangeWindowMessageFilter = nullptr;
  m_pfnSetWindowTheme = nullptr;
  m_pfnGetThemeBitmap = nullptr;
}

HBITMAP CDovoGlobalData::GetThemeBitmap(HTHEME theme, int part, int state, int property, ULONG flags) {
  HBITMAP bitmap = nullptr;
  if (theme == nullptr || m_pfnGetThemeBitmap == nullptr) return nullptr;
  // The bitmap counts only when the call succeeds; a failure gives null whatever was written to
  // it.
  return SUCCEEDED(m_pfnGetThemeBitmap(theme, part, state, property, flags, &bitmap)) ? bitmap : nullptr;
}

BOOL CDovoGlobalData::SetLayeredAttrib(HWND window, COLORREF key, BYTE alpha, DWORD flags) {
  // The && turns a non-zero result into exactly TRUE, and a missing function into FALSE.
  return m_pfnSetLayeredWindowAttributes != nullptr && m_pfnSetLayeredWindowAttributes(window, key, alpha, flags);
}

BOOL CDovoGlobalData::UpdateLayeredWindow(HWND window, HDC screenDc, POINT* position, SIZE* size, HDC sourceDc,
                                          POINT* sourcePosition, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
  return m_pfnUpdateLayeredWindow != nullptr &&
         m_pfnUpdateLayeredWindow(window, screenDc, position, size, sourceDc, sourcePosition, key, blend, flags);
}

void CDovoGlobalData::NotifyWinEvent(DWORD event, HWND window, LONG objectId, LONG childId) {
  // There is no result, so a missing function simply means that no event is sent.
  if (m_pfnNotifyWinEvent != nullptr) m_pfnNotifyWinEvent(event, window, objectId, childId);
}

BOOL CDovoGlobalData::DwmExtendFrameIntoClientArea(HWND window, const MARGINS* margins) {
  // Only S_OK counts as done. Another success code such as S_FALSE comes back as FALSE, as in the
  // other Dwm wrappers that compare with S_OK.
  return m_pfnDwmExtendFrameIntoClientArea != nullptr && m_pfnDwmExtendFrameIntoClientArea(window, margins) == S_OK;
}

LRESULT CDovoGlobalData::DwmDefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // -1 marks the function as missing and differs from the 0 that result starts with, which the
  // caller gets when the call stores nothing.
  if (m_pfnDwmDefWindowProc == nullptr) return -1;
  LRESULT result = 0;
  m_pfnDwmDefWindowProc(window, message, wParam, lParam, &result);
  return result;
}

// Asked afresh each time, because the user or the system can switch composition while the program
// runs. DrawTextOnGlass and DrawIconOnGlass choose their path by it.
BOOL CDovoGlobalData::DwmIsCompositionEnabled() {
  // Starting at FALSE makes a call that fails without storing a value read as "off".
  BOOL enabled = FALSE;
  if (m_pfnDwmIsCompositionEnabled == nullptr) return FALSE;
  m_pfnDwmIsCompositionEnabled(&enabled);
  return enabled;
}

BOOL CDovoGlobalData::DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
  return m_pfnDwmSetWindowAttribute != nullptr && m_pfnDwmSetWindowAttribute(window, attribute, value, size) == S_OK;
}

BOOL CDovoGlobalData::DwmSetIconicThumbnail(HWND window, HBITMAP bitmap, DWORD flags) {
  return m_pfnDwmSetIconicThumbnail != nullptr && m_pfnDwmSetIconicThumbnail(window, bitmap, flags) == S_OK;
}

BOOL CDovoGlobalData::DwmSetIconicLivePreviewBitmap(HWND window, HBITMAP bitmap, POINT* clientOrigin, DWORD flags) {
  return m_pfnDwmSetIconicLivePreviewBitmap != nullptr &&
         m_pfnDwmSetIconicLivePreviewBitmap(window, bitmap, clientOrigin, flags) == S_OK;
}

BOOL CDovoGlobalData::DwmInvalidateIconicBitmaps(HWND window) {
  return m_pfnDwmInvalidateIconicBitmaps != nullptr && m_pfnDwmInvalidateIconicBitmaps(window) == S_OK;
}

BOOL CDovoGlobalData::EnableWindowNcRendering(HWND window, BOOL enable) {
  const DWORD policy = enable ? DWMNCRP_ENABLED : DWMNCRP_DISABLED;
  // The attribute is passed by address and size, so the policy needs a variable of its own. The
  // null test happens in DwmSetWindowAttribute, and without that function this returns FALSE.
  return DwmSetWindowAttribute(window, DWMWA_NCRENDERING_POLICY, &policy, sizeof(policy));
}

// The filter belongs to the whole process, not to one window, which is why no window handle is
// passed.
BOOL CDovoGlobalData::ChangeWindowMessageFilter(UINT message, DWORD flag) {
  return m_pfnChangeWindowMessageFilter != nullptr && m_pfnChangeWindowMessageFilter(message, flag);
}
