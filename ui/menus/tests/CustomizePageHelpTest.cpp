/*
 * Opens property pages one after another in a plain sheet and compares the context help ID that
 * Windows holds for each listed control with the control's ID plus a fixed base. A table pairs a
 * factory for each page with its control IDs, and one frame serves as parent of the sheets
 * throughout the loop.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoOptionsPage.h"
#include "ui/menus/CDovoToolbarsPage.h"
#include "ui/menus/tests/CustomizePageHost.h"

namespace {

// Added to the control ID: 16611 is 0x40E3, so its help ID is 0x450E3.
constexpr DWORD kHelpIdBase = 0x41000;

// Context help finds each control's topic by its help ID.
TEST(CustomizePageHelpTest, DISABLED_EveryControlWithATopicCarriesItsIdAboveTheHelpBase) {
  // Made on the heap because an MFC frame deletes itself with its window: DestroyWindow at the end
  // frees it.
  CDovoFrameWnd* frame = new CDovoFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 420)));
  const struct {
    const char* page;
    std::function<std::unique_ptr<CPropertyPage>()> make;
    std::vector<UINT> controls;
  } pages[] = {
      {"Toolbars",
       [&] { return std::make_unique<CDovoToolbarsPage>(frame); },
       {16611, 16612, 16613, 16614, 16615, 16616, 16617}},
      {"Options",
       [] { return std::make_unique<CDovoOptionsPage>(TRUE); },
       {16651, 16652, 16653, 16654, 16655, 16656, 16657}},
      {"Menu",
       [&] { return std::make_unique<CDovoMenuPage>(frame, FALSE); },
       {16621, 16622, 16623, 16624, 16625, 16626}},
  };
  for (const auto& entry : pages) {
    std::unique_ptr<CPropertyPage> page = entry.make();
    // Declared after the page, so it is destroyed first and the sheet's window goes while the page
    // object still exists.
    customizetest::CustomizePageHost host(*page, frame);
    for (UINT id : entry.controls) {
      CWnd* control = page->GetDlgItem(static_cast<int>(id));
      ASSERT_NE(control, nullptr) << entry.page << " " << id;
      EXPECT_EQ(::GetWindowContextHelpId(control->GetSafeHwnd()), id + kHelpIdBase) << entry.page << " " << id;
    }
  }
  frame->DestroyWindow();
  wintest::pumpPendingMessages();
}

}  // namespace
