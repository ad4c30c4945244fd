// Builds the width table of three panels as a category does when it first
// lays out on a wide screen, and prints the time of one build of each, the
// entries it found and the work area it was measured in: a panel of large
// and small buttons in columns, one whose buttons all show compact in rows
// (the rows are probed up to the work area's width), and the quick access
// toolbar's overflow of a hundred commands in one row. Run by
// tools/bench-ribbon-panel-widths on a screen 3840 pixels wide.
#include <afxwin.h>

#include <cstdio>
#include <memory>

#include "testing/win32/Stopwatch.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

const int kRepeats = 20;
// A category's panel height for the default font: three rows and the caption.
const int kHeight = 92;

using wintest::Stopwatch;

HICON Icon(int side) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = side;
  info.bmiHeader.biHeight = side;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP colour = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HBITMAP mask = ::CreateBitmap(side, side, 1, 1, nullptr);
  ICONINFO icon = {TRUE, 0, 0, mask, colour};
  HICON result = ::CreateIconIndirect(&icon);
  ::DeleteObject(colour);
  ::DeleteObject(mask);
  return result;
}

void AddButtons(CDovoRibbonPanel& panel, int count, int largeEvery) {
  for (int index = 0; index < count; ++index) {
    CString text;
    text.Format(L"Command %d", index + 1);
    const BOOL large = largeEvery > 0 && index % largeEvery == 0;
    if (large) {
      panel.Add(std::make_unique<CDovoRibbonButton>(1000 + index, text, Icon(32), FALSE, nullptr, TRUE));
    } else {
      panel.Add(std::make_unique<CDovoRibbonButton>(1000 + index, Icon(16), text, TRUE));
    }
  }
}

void Measure(const char* name, CDovoRibbonPanel& panel, CDC* dc) {
  Stopwatch watch;
  for (int repeat = 0; repeat < kRepeats; ++repeat) panel.RecalcWidths(dc, kHeight);
  const double each = watch.Milliseconds() / kRepeats;
  std::printf("%-44s %9.3f ms  %3zu entries:", name, each, panel.GetWidths().size());
  for (int width : panel.GetWidths()) std::printf(" %d", width);
  std::printf("\n");
}

}  // namespace

int wmain() {
  CRect workArea;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  std::printf("work area %d x %d\n", workArea.Width(), workArea.Height());

  HDC screen = ::GetDC(nullptr);
  CDC* dc = CDC::FromHandle(screen);
  CFont* oldFont = dc->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  CDovoRibbonCategory category;
  category.GetSmallImages().SetImageSize(CSize(16, 16));

  CDovoRibbonPanel columns(L"Clipboard and font", &category);
  AddButtons(columns, 12, 4);
  Measure("12 buttons in columns, every 4th large", columns, dc);

  CDovoRibbonPanel rows(L"All compact", &category);
  rows.m_bAllCompactMode = TRUE;
  AddButtons(rows, 30, 0);
  Measure("30 compact buttons in up to 3 rows", rows, dc);

  CDovoRibbonPanel toolbar(L"", &category);
  toolbar.m_bAllCompactMode = TRUE;
  toolbar.m_bIsQATPopup = TRUE;
  AddButtons(toolbar, 100, 0);
  Measure("100 commands of the toolbar's overflow", toolbar, dc);

  dc->SelectObject(oldFont);
  ::ReleaseDC(nullptr, screen);
  return 0;
}
