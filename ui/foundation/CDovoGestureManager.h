#pragma once
#include <afx.h>
#include <uxtheme.h>

class CDovoGestureConfig;

// The touch functions of USER32 and the panning-feedback functions of
// UxTheme, looked up at run time: every wrapper returns FALSE when its
// function is missing, so gestures then go to default processing.
class CDovoGestureManager {
 public:
  CDovoGestureManager();
  virtual ~CDovoGestureManager() = default;

  void LoadFunctions();
  void LoadPanningFunctions();

  BOOL GetGestureInfo(HGESTUREINFO gestureInfo, PGESTUREINFO info);
  BOOL CloseGestureInfoHandle(HGESTUREINFO gestureInfo);
  BOOL SetGestureConfig(HWND window, CDovoGestureConfig& config);
  BOOL BeginPanningFeedback(HWND window);
  BOOL EndPanningFeedback(HWND window, BOOL animateBack);
  BOOL UpdatePanningFeedback(HWND window, LONG totalOverpanX, LONG totalOverpanY, BOOL inInertia);

  // The modules are never freed.
  HMODULE m_moduleUser32 = nullptr;
  HMODULE m_moduleUxTheme = nullptr;
  BOOL(WINAPI* m_pfnGetGestureInfo)(HGESTUREINFO, PGESTUREINFO) = nullptr;
  BOOL(WINAPI* m_pfnCloseGestureInfoHandle)(HGESTUREINFO) = nullptr;
  BOOL(WINAPI* m_pfnSetGestureConfig)(HWND, DWORD, UINT, PGESTURECONFIG, UINT) = nullptr;
  BOOL(WINAPI* m_pfnGetGestureConfig)(HWND, DWORD, DWORD, PUINT, PGESTURECONFIG, UINT) = nullptr;
  BOOL(WINAPI* m_pfnBeginPanningFeedback)(HWND) = nullptr;
  BOOL(WINAPI* m_pfnEndPanningFeedback)(HWND, BOOL) = nullptr;
  BOOL(WINAPI* m_pfnUpdatePanningFeedback)(HWND, LONG, LONG, BOOL) = nullptr;
};

// The process-wide gesture manager.
extern CDovoGestureManager dovoGestureManager;
