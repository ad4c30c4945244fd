/*
 * Sends four progress reports through ForwardToProgressDialog to a window that records them,
 * checking that message, parameters and answer come through intact and that a null or destroyed
 * handle gives 0.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/ForwardToProgressDialog.h"
#include "app/shell/ShellMessages.h"

namespace {

struct Report {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Report& other) const {
    return message == other.message && wParam == other.wParam && lParam == other.lParam;
  }
};

class RecordingDialog : public CWnd {
 public:
  RecordingDialog() { CreateEx(0, AfxRegisterWndClass(0), _T("progress"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  std::vector<Report> m_reports;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Lower numbers include the system's own messages, which CWnd must handle for the window to be
    // created and destroyed.
    if (message >= WM_USER) {
      m_reports.push_back({message, wParam, lParam});
      // Numbers each answer by the reports so far: 41 for the first, 44 for the fourth, the same
      // figures the test works out before each call.
      return 40 + static_cast<LRESULT>(m_reports.size());
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(ForwardToProgressDialog, PassesReportsUnchangedOnlyWhileTheDialogExists) {
  static wchar_t item[] = L"Inbox.mbx+Inbox";
  const Report reports[] = {
      {UWM_PROGRESS_POS, 37, 0},
      {UWM_PROGRESS_ITEM, 0, reinterpret_cast<LPARAM>(item)},
      {UWM_PROGRESS_TOTAL, 120, 0},
      {UWM_PROGRESS_FOLDER, 0, reinterpret_cast<LPARAM>(item)},
  };
  RecordingDialog dialog;
  // Copied out now because the CWnd loses its handle in DestroyWindow, and the later calls need
  // the old value.
  const HWND handle = dialog.GetSafeHwnd();
  for (const Report& report : reports) {
    const LRESULT answer = 41 + static_cast<LRESULT>(dialog.m_reports.size());
    EXPECT_EQ(ForwardToProgressDialog(handle, report.message, report.wParam, report.lParam), answer);
  }
  EXPECT_EQ(dialog.m_reports, std::vector<Report>(std::begin(reports), std::end(reports)));

  dialog.DestroyWindow();
  for (const Report& report : reports) {
    EXPECT_EQ(ForwardToProgressDialog(handle, report.message, report.wParam, report.lParam), 0);
  }
  EXPECT_EQ(ForwardToProgressDialog(nullptr, UWM_PROGRESS_POS, 1, 0), 0);
  EXPECT_EQ(dialog.m_reports.size(), std::size(reports));
}

}  // namespace
