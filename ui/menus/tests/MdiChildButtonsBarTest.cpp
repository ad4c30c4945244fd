/*
 * Puts the buttons of a maximized MDI child on a real toolbar and checks what the bar stores and
 * what it shows. The fixture owns a host window, a system menu and two bars; FillRow creates the
 * first bar and places copies of the buttons by hand. One test stores that bar to memory and loads
 * it into the second bar, the other renders the row and compares it with the system's glyphs.
 * Button positions matter: the icon is at index 0, the menus at 1 and 2, the window buttons from 3
 * on.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

constexpr int kBarWidth = 260;
constexpr int kBarHeight = 24;

// A system menu as a maximized MDI child has it.
class ChildSystemMenu {
 public:
  ChildSystemMenu() {
    ::AppendMenuW(m_menu, MF_STRING, SC_RESTORE, L"&Restore");
    ::AppendMenuW(m_menu, MF_STRING, SC_CLOSE, L"&Close");
  }
  ~ChildSystemMenu() { ::DestroyMenu(m_menu); }
  // The destructor destroys the menu, so a copy would destroy the same handle a second time.
  ChildSystemMenu(const ChildSystemMenu&) = delete;
  ChildSystemMenu& operator=(const ChildSystemMenu&) = delete;

  HMENU m_menu = ::CreatePopupMenu();
};

// The commands of the bar's buttons, with the class of each.
std::vector<std::pair<CString, UINT>> Buttons(CDovoToolBar& bar) {
  std::vector<std::pair<CString, UINT>> buttons;
  for (int index = 0; index < bar.GetCount(); ++index) {
    CDovoToolbarButton* button = bar.GetButton(index);
    buttons.emplace_back(CString(button->GetRuntimeClass()->m_lpszClassName), button->m_nID);
  }
  return buttons;
}

// A menu bar's row as a maximized child gives it: the child's icon, two
// menus, then the child's window buttons at the right end, one pixel apart,
// as the menu bar places them.
class MdiChildButtonsBarTest : public testing::Test {
 protected:
  void TearDown() override {
    // Only the storing test creates the second bar, hence the check for a window. The bars go
    // here, while the host window, their parent, still exists.
    for (CDovoToolBar* bar : {&m_bar, &m_restored}) {
      if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
  }

  void Create(CDovoToolBar& bar) {
    // The alignment is set before the window exists, and the call names CWnd::Create to make a
    // plain child window without going through any Create of the toolbar class.
    bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(bar.CWnd::Create(nullptr, L"Menu Bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBarWidth, kBarHeight),
                                 CWnd::FromHandle(m_host.handle()), 0xE806));
  }
  // Appends a copy of the button, as the menu bar inserts them, at `rect`.
  void Add(const CDovoToolbarButton& button, const CRect& rect) {
    const int index = m_bar.InsertButtonCopy(button);
    ASSERT_GE(index, 0);
    // The rectangle is set on the bar's copy, not on the button passed in, and no layout of the
    // bar is asked for: the tests rely on these exact places.
    m_bar.GetButton(index)->m_rect = rect;
  }
  void AddMenu(LPCTSTR text, const CRect& rect) {
    // The menus carry the id -1, which the storing test expects to find again after loading.
    CDovoToolbarMenuButton menu(static_cast<UINT>(-1), nullptr, -1, text);
    menu.m_bText = TRUE;
    menu.m_bImage = FALSE;
    Add(menu, rect);
  }
  // The row, with the window buttons of the given commands and styles.
  void FillRow(const std::vector<std::pair<UINT, UINT>>& windowButtons) {
    Create(m_bar);
    const CSize size(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
    // With a system size of 19 by 19, for example, the icon spans 2 to 21, File 23 to 63 and Edit
    // 63 to 103. The two free pixels after the icon are where the drawing test samples the
    // background.
    Add(CDovoToolbarSystemMenuButton(m_systemMenu.m_menu, nullptr), CRect(2, 1, 2 + size.cx, kBarHeight - 1));
    AddMenu(L"&File", CRect(4 + size.cx, 1, 44 + size.cx, kBarHeight - 1));
    AddMenu(L"&Edit", CRect(44 + size.cx, 1, 84 + size.cx, kBarHeight - 1));
    CRect client;
    m_bar.GetClientRect(client);
    const int count = static_cast<int>(windowButtons.size());
    // Counts back from the right end, one pixel of gap per button. With three buttons of 19 by 19
    // in a client area of 260 by 24, the first starts at 260 - 3 * 20 = 200 and the last ends at
    // 259; the top is (24 - 19) / 2 = 2.
    CRect place(CPoint(client.right - count * (size.cx + 1), (client.Height() - size.cy) / 2), size);
    for (const auto& [command, style] : windowButtons) {
      CDovoToolbarMenuButtonsButton button(command);
      button.m_nStyle = style;
      Add(button, place);
      place.OffsetRect(size.cx + 1, 0);
    }
  }

  wintest::TestWindow m_host{SIZE{kBarWidth, 60}};
  ChildSystemMenu m_systemMenu;
  CDovoToolBar m_bar;
  CDovoToolBar m_restored;
};

TEST_F(MdiChildButtonsBarTest, TheBarsStoredStateLeavesTheChildsButtonsOut) {
  FillRow({{SC_MINIMIZE, 0}, {SC_RESTORE, 0}, {SC_CLOSE, 0}});
  // The icon, two menus and three window buttons are on the bar before it is stored, so the two
  // left after loading show that four were dropped.
  ASSERT_EQ(m_bar.GetCount(), 6);
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    m_bar.Serialize(archive);
    archive.Close();
  }
  // Storing left the position at the end of the file, where loading would find nothing.
  file.SeekToBegin();
  Create(m_restored);
  {
    CArchive archive(&file, CArchive::load);
    m_restored.Serialize(archive);
    archive.Close();
  }
  const CString menu = CDovoToolbarMenuButton().GetRuntimeClass()->m_lpszClassName;
  EXPECT_EQ(Buttons(m_restored),
            (std::vector<std::pair<CString, UINT>>{{menu, static_cast<UINT>(-1)}, {menu, static_cast<UINT>(-1)}}));
}

TEST_F(MdiChildButtonsBarTest, TheRowShowsTheIconAndEachWindowButtonInItsState) {
  const std::vector<std::pair<UINT, UINT>> windowButtons = {
      {SC_MINIMIZE, 0}, {SC_RESTORE, 0}, {SC_CLOSE, 0}, {SC_CLOSE, TBBS_DISABLED}};
  FillRow(windowButtons);
  const wintest::MemoryCanvas shown = wintest::renderClient(m_bar.GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/mdi-child-buttons.png");

  // Each window button is the system's caption glyph of its command and state.
  for (size_t i = 0; i < windowButtons.size(); ++i) {
    // The window buttons follow the icon and the two menus, so number i is at index 3 + i.
    const CRect rect = m_bar.GetButton(3 + static_cast<int>(i))->m_rect;
    const UINT glyph = windowButtons[i].first == SC_MINIMIZE  ? DFCS_CAPTIONMIN
                       : windowButtons[i].first == SC_RESTORE ? DFCS_CAPTIONRESTORE
                                                              : DFCS_CAPTIONCLOSE;
    const UINT state = (windowButtons[i].second & TBBS_DISABLED) != 0 ? DFCS_INACTIVE : 0;
    // The expected glyph is drawn at the origin of a canvas as large as the button, so the loops
    // below shift by the button's corner when they read the bar's picture.
    const wintest::MemoryCanvas expected = wintest::renderDrawing(SIZE{rect.Width(), rect.Height()}, [&](HDC dc) {
      RECT face = {0, 0, rect.Width(), rect.Height()};
      ::DrawFrameControl(dc, &face, DFC_CAPTION, glyph | state);
    });
    int different = 0;
    for (int y = 0; y < rect.Height(); ++y) {
      for (int x = 0; x < rect.Width(); ++x)
        different += shown.pixel(rect.left + x, rect.top + y) != expected.pixel(x, y);
    }
    EXPECT_EQ(different, 0) << "window button " << i;
  }
  // The icon is drawn over the bar's background.
  const CRect icon = m_bar.GetButton(0)->m_rect;
  // Samples the free gap between the icon and the File menu, which starts two pixels after the
  // icon's right edge.
  const COLORREF background = shown.pixel(icon.right + 1, 1);
  // An icon that was not drawn would leave its rectangle nearly all background; more than half of
  // it must have another colour.
  EXPECT_LT(shown.countPixels(background, icon), icon.Width() * icon.Height() / 2);
}

}  // namespace
