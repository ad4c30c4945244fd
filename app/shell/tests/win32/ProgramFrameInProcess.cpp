/*
 * Creates the main frame through its MFC runtime class, first supplying an application object when
 * none exists, because m_pMainWnd is set on it.
 */
#include "app/shell/tests/win32/ProgramFrameInProcess.h"

#include "app/shell/CMainFrame.h"
#include "resources/app/ShellResourceIds.h"

namespace {

constexpr UINT_PTR kWizardTimer = 3;

}  // namespace

CMainFrame* OpenProgramFrame(std::unique_ptr<CWinApp>& ownApp, const wchar_t* appName) {
  if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(appName);
  auto* frame = static_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
  if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr)) return nullptr;
  // Stopped before the caller pumps messages, which is when a WM_TIMER would be delivered.
  frame->KillTimer(kWizardTimer);
  AfxGetApp()->m_pMainWnd = frame;
  return frame;
}
