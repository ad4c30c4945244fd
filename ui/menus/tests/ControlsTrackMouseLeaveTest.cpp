/*
 * Sends a mouse move to a hot part of each of seven controls and checks that the library's leave
 * timer then runs on the control's window. A table gives each control a function that creates it
 * and one that finds its hot point, and a single loop does the rest. The second function runs
 * after the first, because some hot points come from the control's own layout.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/menus/DovoTrackMouseLeave.h"

namespace {

// A picker that says where its drop-down button is.
class ShownPicker : public CDovoDateTimeCtrl {
 public:
  // The rectangle is a member that outside code cannot reach, hence the derived class.
  CRect DropDownRect() const { return m_rectDropDown; }
};

// Controls whose hot parts wait for the cursor to leave ask the library's
// tracking for it, not the system's: a mouse move onto a hot part of each
// leaves the library's tracking timer on its window.
TEST(ControlsTrackMouseLeaveTest, HotControlsTrackTheLeaveThroughTheLibrary) {
  // The toolbar's button gives its command an image for the whole program:
  // the menus of later tests would show it.
  struct SharedImagesCleared {
    // Done in a destructor so that it also runs when an ASSERT leaves the test early. The object
    // is declared before the parent window and so is destroyed after it.
    ~SharedImagesCleared() {
      CDovoToolBar::CleanUp();
      GetCmdMgr()->ClearAllCmdImages();
    }
  } const cleared;
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(600, 400, 900, 700), nullptr, 0));
  const CRect place(10, 10, 150, 60);
  const CPoint corner(5, 5);
  const struct {
    const char* name;
    // The functions capture the parent and the rectangle by reference, so the table can be used
    // only while those live.
    std::function<std::unique_ptr<CWnd>()> make;
    // Where the move goes: a part that turns hot.
    std::function<CPoint(CWnd&)> hotPoint;
  } controls[] = {
      {"header",
       [&] {
         auto header = std::make_unique<CDovoHeaderCtrl>();
         EXPECT_TRUE(header->Create(WS_CHILD | WS_VISIBLE | HDS_HORZ, place, &parent, 1));
         return std::unique_ptr<CWnd>(std::move(header));
       },
       [&](CWnd&) { return corner; }},
      {"spin button",
       [&] {
         auto spin = std::make_unique<CDovoSpinButtonCtrl>();
         EXPECT_TRUE(spin->Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, place, &parent, 2));
         return std::unique_ptr<CWnd>(std::move(spin));
       },
       [&](CWnd&) { return corner; }},
      {"list box",
       [&] {
         auto list = std::make_unique<CDovoListBox>();
         EXPECT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, place, &parent, 3));
         // The row gives the corner point an item to lie on, as an empty list would have nothing
         // to turn hot.
         list->AddString(L"Row");
         return std::unique_ptr<CWnd>(std::move(list));
       },
       [&](CWnd&) { return corner; }},
      {"toolbar",
       [&] {
         auto bar = std::make_unique<CDovoToolBar>();
         EXPECT_TRUE(bar->Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 4));
         const UINT commands[] = {0xE100};
         bar->SetButtons(commands, 1);
         // The bar gets its size after its button, and the hot point is read from the button's
         // rectangle once that is done.
         bar->MoveWindow(place);
         return std::unique_ptr<CWnd>(std::move(bar));
       },
       [&](CWnd& bar) { return static_cast<CDovoToolBar&>(bar).GetButton(0)->m_rect.CenterPoint(); }},
      {"date-time picker",
       [&] {
         auto picker = std::make_unique<ShownPicker>();
         EXPECT_TRUE(picker->Create(L"", WS_CHILD | WS_VISIBLE, place, &parent, 5));
         return std::unique_ptr<CWnd>(std::move(picker));
       },
       [&](CWnd& picker) { return static_cast<ShownPicker&>(picker).DropDownRect().CenterPoint(); }},
      {"slider",
       [&] {
         auto slider = std::make_unique<CDovoSliderCtrl>();
         EXPECT_TRUE(slider->Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, place, &parent, 6));
         return std::unique_ptr<CWnd>(std::move(slider));
       },
       [&](CWnd&) { return corner; }},
      {"caption bar",
       [&] {
         auto caption = std::make_unique<CDovoCaptionBar>();
         EXPECT_TRUE(caption->Create(WS_CHILD | WS_VISIBLE | CBRS_TOP, &parent, 7, 30));
         // SWP_FRAMECHANGED makes Windows work out the client area again even if the size stays
         // the same.
         caption->SetWindowPos(nullptr, 0, 0, 280, 30, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
         caption->SetButton(L"Options", 100, CDovoCaptionBar::ALIGN_LEFT, FALSE);
         return std::unique_ptr<CWnd>(std::move(caption));
       },
       [&](CWnd& caption) { return static_cast<CDovoCaptionBar&>(caption).GetButtonRect().CenterPoint(); }},
  };
  for (const auto& entry : controls) {
    std::unique_ptr<CWnd> control = entry.make();
    ASSERT_NE(control->GetSafeHwnd(), nullptr) << entry.name;
    const CPoint point = entry.hotPoint(*control);
    // SendMessage returns after the control has handled the move, so the timer can be looked for
    // at once, without pumping messages.
    control->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    // KillTimer succeeds only for a timer that exists on this window. That makes it the check, and
    // it also stops the timer before the window goes.
    EXPECT_TRUE(::KillTimer(control->GetSafeHwnd(), kTrackMouseLeaveTimerId)) << entry.name;
    // The window is destroyed while the object is still whole, so the control's own message
    // handlers see it go. Left to the destructor of CWnd, the derived parts would be gone by then.
    control->DestroyWindow();
  }
  parent.DestroyWindow();
  wintest::pumpPendingMessages();
}

}  // namespace
