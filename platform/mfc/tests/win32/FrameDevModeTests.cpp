/*
 * Sends WM_DEVMODECHANGE to a frame and checks whether the application replaces its stored printer
 * settings. That happens only when the frame is the application's main window and the message
 * names the selected printer. Each row starts with a new application holding a zeroed DEVMODE,
 * whose handle shows afterwards whether it was replaced.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <winspool.h>

#include <string>

#include "DevNames.h"
#include "testing/win32/win32/TestPrinter.h"

namespace {

using wintest::TestPrinter;

const wchar_t* const kPrinterName = TestPrinter::kName;

// Copies the name out before unlocking, as the pointer is good only while the block is locked. The
// handle must be valid.
std::wstring DeviceNameOf(HGLOBAL hDevMode) {
  const auto* pDevMode = static_cast<const DEVMODEW*>(::GlobalLock(hDevMode));
  std::wstring name(pDevMode->dmDeviceName);
  ::GlobalUnlock(hDevMode);
  return name;
}

TEST(FrameDevModeChange, TheMainFrameRefreshesTheApplicationsPrinterSettings) {
  TestPrinter printer;
  ASSERT_TRUE(printer.Installed());
  const struct {
    const char* what;
    bool mainFrame;
    const wchar_t* device;
    bool refreshed;
  } cases[] = {
      {"our printer, told to the main frame", true, kPrinterName, true},
      {"another printer", true, L"Laser", false},
      {"our printer, told to another frame", false, kPrinterName, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWinApp app(_T("DevModeTests"));
    auto* frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, _T("Printing"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    if (c.mainFrame) app.m_pMainWnd = frame;
    HGLOBAL hStale = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
    app.SelectPrinter(DevNames(L"winspool", kPrinterName, L"FILE:"), hStale);

    std::wstring device = c.device;
    // SendMessage returns after the frame has handled the message, so the local buffer outlives
    // its use.
    frame->SendMessage(WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(device.data()));
    if (c.refreshed) {
      ASSERT_NE(hStale, app.m_hDevMode);
      EXPECT_EQ(kPrinterName, DeviceNameOf(app.m_hDevMode));
    } else {
      EXPECT_EQ(hStale, app.m_hDevMode);
    }
    // Cleared before the window goes, since MFC posts a quit message when the main window is
    // destroyed, and that would stay in the queue for later tests.
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
  }
}

}  // namespace
