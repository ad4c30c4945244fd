#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "ui/controls/CDovoDialog.h"

namespace dialogtest {

// A registered message as a window heard it.
struct Heard {
  HWND window;
  UINT message;
  WPARAM wParam;
};

// Windows of the class "ReskinProbe", a class outside the re-skinning table,
// note the library's registered control messages they are sent here.
std::vector<Heard>& ProbeLog();
void RegisterProbeClass();
// The wParams of `message` that `window` heard, in order.
std::vector<WPARAM> HeardBy(HWND window, UINT message);

// A static that a dialog binds through data exchange, as dialogs bind their
// members; it notes the look-mode messages it hears.
class BoundStatic : public CStatic {
 public:
  std::vector<WPARAM> m_heardLookMode;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A dialog of the test templates that notes every message reaching the
// platform's default processing, and can bind the bound static.
class ProbeDialog : public CDovoDialog {
 public:
  explicit ProbeDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDovoDialog(nIDTemplate, pParentWnd) {}

  int DefaultCount(UINT message) const;

  std::vector<UINT> m_defaultMessages;
  BOOL m_bindStatic = FALSE;
  BoundStatic m_bound;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;
};

// The recording look is current during each test; the probe class and the
// common controls are ready, the probe log is empty, and high contrast is
// off afterwards.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  wintest::RecordingLook m_look;
};

}  // namespace dialogtest
