/*
 * Counts font notices on toolbar buttons to show that a font update in the global data reaches
 * toolbars with a live window and skips those whose window is gone or was never created.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

class CountingButton : public CDovoToolbarButton {
 public:
  void OnGlobalFontsChanged() override { ++fontChanges; }
  int fontChanges = 0;
};

// A toolbar with one button.
struct Bar {
  // Members are initialised before this body runs, so the button already exists.
  Bar() { toolbar.m_Buttons.AddTail(button); }
  BOOL Create() { return toolbar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 120, 40), nullptr, 0); }
  CDovoToolBar toolbar;
  // Owned by the toolbar.
  CountingButton* button = new CountingButton;
};

// New library fonts reach the buttons of every toolbar whose window exists.
TEST(ToolbarFontsTest, NewFontsReachTheButtonsOfEveryLiveToolbar) {
  Bar live, secondLive, destroyed, unborn;
  ASSERT_TRUE(live.Create());
  ASSERT_TRUE(secondLive.Create());
  ASSERT_TRUE(destroyed.Create());
  // The toolbar object outlives its window, so its button's counter can still be read below.
  destroyed.toolbar.DestroyWindow();
  dovoGlobalData.UpdateFonts();
  EXPECT_EQ(live.button->fontChanges, 1);
  EXPECT_EQ(secondLive.button->fontChanges, 1);
  EXPECT_EQ(destroyed.button->fontChanges, 0);
  EXPECT_EQ(unborn.button->fontChanges, 0);
  live.toolbar.DestroyWindow();
  secondLive.toolbar.DestroyWindow();
}

}  // namespace
