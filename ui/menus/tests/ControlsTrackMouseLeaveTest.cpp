#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/menus/DovoTrackMouseLeave.h"

namespace {

// Controls whose hot parts wait for the cursor to leave ask the library's
// tracking for it, not the system's: a mouse move over each leaves the
// library's tracking timer on its window.
TEST(ControlsTrackMouseLeaveTest, HotControlsTrackTheLeaveThroughTheLibrary) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(600, 400, 900, 700), nullptr, 0));
  const CRect place(10, 10, 150, 60);
  const struct {
    const char* name;
    std::function<std::unique_ptr<CWnd>()> make;
  } controls[] = {
      {"header",
       [&] {
         auto header = std::make_unique<CDovoHeaderCtrl>();
         EXPECT_TRUE(header->Create(WS_CHILD | WS_VISIBLE | HDS_HORZ, place, &parent, 1));
         return std::unique_ptr<CWnd>(std::move(header));
       }},
      {"spin button",
       [&] {
         auto spin = std::make_unique<CDovoSpinButtonCtrl>();
         EXPECT_TRUE(spin->Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, place, &parent, 2));
         return std::unique_ptr<CWnd>(std::move(spin));
       }},
      {"list box",
       [&] {
         auto list = std::make_unique<CDovoListBox>();
         EXPECT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, place, &parent, 3));
         list->AddString(L"Row");
         return std::unique_ptr<CWnd>(std::move(list));
       }},
  };
  for (const auto& entry : controls) {
    std::unique_ptr<CWnd> control = entry.make();
    ASSERT_NE(control->GetSafeHwnd(), nullptr) << entry.name;
    control->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(::KillTimer(control->GetSafeHwnd(), kTrackMouseLeaveTimerId)) << entry.name;
    control->DestroyWindow();
  }
  parent.DestroyWindow();
  wintest::pumpPendingMessages();
}

}  // namespace
