#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::MakeIcon;

constexpr COLORREF kBackground = RGB(255, 255, 255);

// Three panels of a category laid out in a width and drawn, for a person to
// review: wide, every button large; narrow, the last panels step down or
// collapse into their buttons.
TEST(RibbonPanelDrawTest, PanelsDrawnWideAndNarrow) {
  const struct {
    const char* name;
    int width;
  } cases[] = {{"ribbon-panels-wide", 520}, {"ribbon-panels-narrow", 230}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonCategory category;
    category.SetName(L"Home");
    for (LPCTSTR name : {L"Clipboard", L"Font", L"Editing"}) {
      CDovoRibbonPanel* panel = category.AddPanel(name);
      panel->GetLaunchButton().SetID(0x9100);
      for (LPCTSTR text : {L"Paste", L"Copy", L"Format"}) {
        panel->Add(std::make_unique<CDovoRibbonButton>(0x9001, text, MakeIcon(32, RGB(40, 90, 200)), FALSE,
                                                       MakeIcon(16, RGB(200, 90, 40)), TRUE));
      }
    }
    wintest::MemoryCanvas canvas(CSize(c.width + 20, 140));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, canvas.size().cx, canvas.size().cy, kBackground);
    CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
    category.m_rect = CRect(10, 10, 10 + c.width, 10 + category.GetMaxHeight(dc));
    category.RecalcLayout(dc);
    dc->SetBkMode(TRANSPARENT);
    for (int index = 0; index < category.GetPanelCount(); ++index) category.GetPanel(index)->OnDraw(dc);
    dc->SelectObject(oldFont);
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/") + c.name + ".png");
    // Every panel left ink in its own rectangle, collapsed or not.
    for (int index = 0; index < category.GetPanelCount(); ++index) {
      const CRect rect = category.GetPanel(index)->GetRect();
      ASSERT_FALSE(rect.IsRectEmpty()) << index;
      EXPECT_LT(canvas.countPixels(kBackground, rect), rect.Width() * rect.Height()) << index;
    }
  }
}

}  // namespace
