#pragma once

#include <afxdlgs.h>

#include <functional>
#include <vector>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/PropertySheetResourceIds.h"

namespace dialogtest {

// A page that can refuse to be left, as a page with invalid input does.
class GuardedPage : public CDovoPropertyPage {
 public:
  using CDovoPropertyPage::CDovoPropertyPage;
  BOOL OnKillActive() override { return m_mayLeave && CDovoPropertyPage::OnKillActive(); }
  BOOL m_mayLeave = TRUE;
};

// The two pages of the test templates.
struct Pages {
  GuardedPage name{IDD_SHEET_PAGE_NAME};
  GuardedPage options{IDD_SHEET_PAGE_OPTIONS};

  void AddTo(CDovoPropertySheet& sheet) {
    sheet.AddPage(&name);
    sheet.AddPage(&options);
  }
};

// Notes the WM_COMMANDs it receives, the pages that report becoming active
// and the caption drags it is asked to start instead of starting them; its
// page animation runs tick by tick in place of the thread timer.
class RecordingSheet : public CDovoPropertySheet {
 public:
  explicit RecordingSheet(LPCTSTR caption = _T("Sheet")) : CDovoPropertySheet(caption) {}

  void OnActivatePage(CPropertyPage* pPage) override {
    m_activations++;
    CDovoPropertySheet::OnActivatePage(pPage);
  }
  void SetEffect(int effect) { m_effect = effect; }
  BOOL IsAnimating() const { return !m_transitionRect.IsRectEmpty(); }
  void RunToEnd() {
    for (int tick = 0; tick < 10000 && IsAnimating(); ++tick) OnTimerStep();
  }

  std::vector<WPARAM> m_commands;
  std::vector<CPoint> m_captionDrags;
  int m_activations = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) m_commands.push_back(wParam);
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
      m_captionDrags.push_back(CPoint(lParam));
      return 0;
    }
    return CDovoPropertySheet::WindowProc(message, wParam, lParam);
  }
};

// A sheet in a look with the two test pages, shown modelessly and
// destroyed with the object; `prepare` runs before the window exists.
struct ShownSheet {
  explicit ShownSheet(CDovoPropertySheet::PropSheetLook look,
                      const std::function<void(CDovoPropertySheet&)>& prepare = {}, int navigationWidth = 100) {
    sheet.SetLook(look, navigationWidth);
    if (prepare) prepare(sheet);
    pages.AddTo(sheet);
    created = sheet.Create();
  }
  ~ShownSheet() {
    if (sheet.GetSafeHwnd() != nullptr) sheet.DestroyWindow();
  }

  Pages pages;
  RecordingSheet sheet;
  BOOL created = FALSE;
};

inline CRect RectIn(const CWnd& window, const CWnd& parent) {
  CRect rect;
  window.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

inline void RunPosted() {
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
}

}  // namespace dialogtest
