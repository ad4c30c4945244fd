/*
 * Builds the frame, its menu and the menu bar that the menu bar tests run on, and takes them down
 * again. SetUp puts the built menu on the frame before the bar is created, and TearDown works back
 * through the bar, the child windows and the frame. The menu goes last, and only if the bar does
 * not hold it at that point.
 */
#include "ui/menus/tests/MenuBarTestSupport.h"

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/DovoPersonalizedMenus.h"

namespace menubartest {

HMENU BuildMenuBar(std::initializer_list<MenuEntry> entries) {
  HMENU menu = ::CreateMenu();
  // A sub-menu appended with MF_POPUP is destroyed together with this menu, so the returned handle
  // is the only one a caller has to destroy.
  for (const MenuEntry& entry : entries) ::AppendMenuW(menu, entry.flags, entry.command, entry.text);
  return menu;
}

HMENU BuildFrameMenu() {
  HMENU file = ::CreatePopupMenu();
  ::AppendMenuW(file, MF_STRING, 32863, L"&Open");
  ::AppendMenuW(file, MF_STRING, 32860, L"&Save");
  HMENU edit = ::CreatePopupMenu();
  ::AppendMenuW(edit, MF_STRING, 57634, L"&Copy");
  HMENU view = ::CreatePopupMenu();
  ::AppendMenuW(view, MF_STRING, 59393, L"&Status Bar");
  return BuildMenuBar({{L"&File", reinterpret_cast<UINT_PTR>(file), MF_POPUP},
                       {L"&Edit", reinterpret_cast<UINT_PTR>(edit), MF_POPUP},
                       {L"&View", reinterpret_cast<UINT_PTR>(view), MF_POPUP},
                       {nullptr, 0, MF_SEPARATOR},
                       {L"&Now", kNowCommand, MF_STRING}});
}

std::vector<CString> ButtonTexts(const CDovoToolBar& bar) {
  std::vector<CString> texts;
  for (int index = 0; index < bar.GetCount(); ++index) {
    const CDovoToolbarButton* button = bar.GetButton(index);
    texts.push_back(button->IsSeparator() ? CString(L"|") : button->m_strText);
  }
  return texts;
}

LRESULT NotingFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The message is noted and still passed on, so the frame's own handling of a reset runs as
  // usual.
  if (message == DOVO_WM_RESETMENU) m_resets.push_back(wParam);
  return CDovoFrameWnd::WindowProc(message, wParam, lParam);
}

// A failed assertion leaves SetUp early and skips the test body, but TearDown still runs, so it
// has to cope with a bar or frame that was never created.
void MenuBarFrameTest::SetUp() {
  ASSERT_TRUE(m_seam.installed());
  DovoResetPersonalizedMenus();
  m_frame = new NotingFrame;
  ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400)));
  // The handle is saved so that TearDown can ask Windows whether the frame still exists without
  // touching the frame object.
  m_frameHandle = m_frame->GetSafeHwnd();
  m_menu = BuildFrameMenu();
  ::SetMenu(m_frameHandle, m_menu);
  m_frame->m_nIDHelp = kTwoMenusResource;
  ASSERT_TRUE(m_bar.Create(m_frame));
}

void MenuBarFrameTest::TearDown() {
  for (int index = 0; index < m_bar.GetCount(); ++index) m_bar.GetButton(index)->OnCancelMode();
  if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  for (const auto& child : m_children) {
    if (child->GetSafeHwnd() != nullptr) child->DestroyWindow();
  }
  if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
  wintest::pumpPendingMessages();
  DovoResetPersonalizedMenus();
  // The bar destroys the menu it shows; sets kept for menus that go now
  // must not meet a later menu that gets the same handle.
  if (m_bar.GetMenu() != m_menu) ::DestroyMenu(m_menu);
  dovoMenuHash.CleanUp();
}

CWnd& MenuBarFrameTest::MakeChild(DWORD style) {
  auto child = std::make_unique<CWnd>();
  EXPECT_TRUE(child->CreateEx(0, AfxRegisterWndClass(0), L"Child", style, CRect(150, 150, 350, 300), nullptr, 0));
  // The vector holds pointers, so a reference returned earlier stays valid when more children make
  // the vector grow.
  m_children.push_back(std::move(child));
  return *m_children.back();
}

BOOL MenuBarFrameTest::PressKey(UINT key) {
  // The message is built by hand and given straight to the bar, so nothing passes through the
  // message queue.
  MSG msg = {m_bar.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
  return m_bar.PreTranslateMessage(&msg);
}

}  // namespace menubartest
