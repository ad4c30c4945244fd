/*
 * Binds the gesture functions of USER32 and the panning functions of UxTheme to pointers, and
 * forwards calls through them after a null test. The constructor does both lookups, and
 * CDovoGlobalData::Resume repeats them. CDovoGestureBase uses the wrappers to read a message,
 * close its handle and drive the panning feedback.
 */
#include "ui/foundation/CDovoGestureManager.h"

#include "ui/foundation/CDovoGestureConfig.h"
#include "ui/foundation/DovoSystemLibrary.h"

CDovoGestureManager::CDovoGestureManager() {
  LoadFunctions();
  LoadPanningFunctions();
}

void CDovoGestureManager::LoadFunctions() {
  m_moduleUser32 = DovoLoadSystemLibrary(L"USER32.DLL");
  DovoLookUpFunction(m_moduleUser32, "GetGestureInfo", m_pfnGetGestureInfo);
  DovoLookUpFunction(m_moduleUser32, "CloseGestureInfoHandle", m_pfnCloseGestureInfoHandle);
  DovoLookUpFunction(m_moduleUser32, "SetGestureConfig", m_pfnSetGestureConfig);
  DovoLookUpFunction(m_moduleUser32, "GetGestureConfig", m_pfnGetGestureConfig);
}

void CDovoGestureManager::LoadPanningFunctions() {
  m_moduleUxTheme = DovoLoadSystemLibrary(L"UxTheme.dll");
  DovoLookUpFunction(m_moduleUxTheme, "BeginPanningFeedback", m_pfnBeginPanningFeedback);
  DovoLookUpFunction(m_moduleUxTheme, "EndPanningFeedback", m_pfnEndPanningFeedback);
  DovoLookUpFunction(m_moduleUxTheme, "UpdatePanningFeedback", m_pfnUpdatePanningFeedback);
}

// The caller must have set info->cbSize. A missing function and a failed call both give FALSE,
// which ProcessGestureEvent handles alike.
BOOL CDovoGestureManager::GetGestureInfo(HGESTUREINFO gestureInfo, PGESTUREINFO info) {
  return m_pfnGetGestureInfo != nullptr && m_pfnGetGestureInfo(gestureInfo, info);
}

// Only for a handle that does not go on to default processing, which would close it as well.
BOOL CDovoGestureManager::CloseGestureInfoHandle(HGESTUREINFO gestureInfo) {
  return m_pfnCloseGestureInfoHandle != nullptr && m_pfnCloseGestureInfoHandle(gestureInfo);
}

BOOL CDovoGestureManager::SetGestureConfig(HWND window, CDovoGestureConfig& config) {
  if (m_pfnSetGestureConfig == nullptr) return FALSE;
  // The reserved argument must be 0, and the last one is the size of a single entry, not of the
  // array. The cast is needed because GetConfigs returns a const pointer.
  return m_pfnSetGestureConfig(window, 0, config.GetCount(), const_cast<PGESTURECONFIG>(config.GetConfigs()),
                               sizeof(GESTURECONFIG));
}

BOOL CDovoGestureManager::BeginPanningFeedback(HWND window) {
  return m_pfnBeginPanningFeedback != nullptr && m_pfnBeginPanningFeedback(window);
}

BOOL CDovoGestureManager::EndPanningFeedback(HWND window, BOOL animateBack) {
  return m_pfnEndPanningFeedback != nullptr && m_pfnEndPanningFeedback(window, animateBack);
}

// The offsets are totals for the whole pan, not steps since the last call.
BOOL CDovoGestureManager::UpdatePanningFeedback(HWND window, LONG totalOverpanX, LONG totalOverpanY, BOOL inInertia) {
  return m_pfnUpdatePanningFeedback != nullptr &&
         m_pfnUpdatePanningFeedback(window, totalOverpanX, totalOverpanY, inInertia);
}
