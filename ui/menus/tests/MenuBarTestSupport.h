#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace menubartest {

// Menus of the test resources: File and Edit, and the same with View added.
constexpr UINT kTwoMenusResource = 901;
constexpr UINT kThreeMenusResource = 902;
// File and Window, with the MDI window commands.
constexpr UINT kWindowMenuResource = 903;
constexpr UINT kNowCommand = 32870;

// One item of a menu a test builds: text, command (a sub-menu's handle with
// MF_POPUP) and MF_ flags.
struct MenuEntry {
  LPCWSTR text;
  UINT_PTR command;
  UINT flags;
};

// A menu bar handle of the entries; the caller owns it.
HMENU BuildMenuBar(std::initializer_list<MenuEntry> entries);
// The frame's menu: File, Edit and View, a separator and the command Now.
HMENU BuildFrameMenu();
// The texts of the bar's buttons, separators as "|".
std::vector<CString> ButtonTexts(const CDovoToolBar& bar);

// A frame that notes the menu resets it is told of.
class NotingFrame : public CDovoFrameWnd {
 public:
  std::vector<WPARAM> m_resets;
  // The menus the menu bar showed after its resets.
  std::vector<HMENU> m_menuBarResets;
  void OnMenuBarReset(HMENU hMenu) override { m_menuBarResets.push_back(hMenu); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A frame of resource kTwoMenusResource showing BuildFrameMenu, and a menu
// bar created in it. The keys and the cursor are the test's.
class MenuBarFrameTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A top-level window with the styles, standing in for a maximized MDI child.
  CWnd& MakeChild(DWORD style);
  // TRUE when the bar took the key.
  BOOL PressKey(UINT key);

  PopupMenuSettings m_settings;
  wintest::InputSeam m_seam;
  NotingFrame* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  HMENU m_menu = nullptr;
  CDovoMenuBar m_bar;
  std::vector<std::unique_ptr<CWnd>> m_children;
};

}  // namespace menubartest
