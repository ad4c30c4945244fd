#include "ui/controls/tests/DialogTestSupport.h"

#include <commctrl.h>

#include "ui/controls/tests/ReskinResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace dialogtest {

namespace {

LRESULT CALLBACK ProbeProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DOVO_WM_ONSETCONTROLVMMODE || message == DOVO_WM_ONSETCONTROLAERO ||
      message == DOVO_WM_ONSETCONTROLBACKSTAGEMODE) {
    ProbeLog().push_back({hWnd, message, wParam});
    return 0;
  }
  return ::DefWindowProc(hWnd, message, wParam, lParam);
}

}  // namespace

std::vector<Heard>& ProbeLog() {
  static std::vector<Heard> log;
  return log;
}

void RegisterProbeClass() {
  WNDCLASS probe = {};
  if (::GetClassInfo(::GetModuleHandle(nullptr), _T("ReskinProbe"), &probe)) return;
  probe.lpfnWndProc = ProbeProcedure;
  probe.hInstance = ::GetModuleHandle(nullptr);
  probe.lpszClassName = _T("ReskinProbe");
  probe.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  ASSERT_NE(::RegisterClass(&probe), 0);
}

std::vector<WPARAM> HeardBy(HWND window, UINT message) {
  std::vector<WPARAM> heard;
  for (const Heard& entry : ProbeLog()) {
    if (entry.window == window && entry.message == message) heard.push_back(entry.wParam);
  }
  return heard;
}

LRESULT BoundStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DOVO_WM_ONSETCONTROLVMMODE) m_heardLookMode.push_back(wParam);
  return CStatic::WindowProc(message, wParam, lParam);
}

int ProbeDialog::DefaultCount(UINT message) const {
  int count = 0;
  for (UINT reached : m_defaultMessages) count += reached == message ? 1 : 0;
  return count;
}

LRESULT ProbeDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  m_defaultMessages.push_back(message);
  return CDovoDialog::DefWindowProc(message, wParam, lParam);
}

void ProbeDialog::DoDataExchange(CDataExchange* pDX) {
  if (m_bindStatic) DDX_Control(pDX, IDC_RESKIN_BOUND_TEXT, m_bound);
}

void DialogTest::SetUp() {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_PROGRESS_CLASS | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
  ASSERT_TRUE(::InitCommonControlsEx(&controls));
  RegisterProbeClass();
  ProbeLog().clear();
}

void DialogTest::TearDown() {
  ProbeLog().clear();
  dovoGlobalData.m_highContrastBlack = FALSE;
  CDovoVisualManager::DestroyInstance(FALSE);
}

}  // namespace dialogtest
