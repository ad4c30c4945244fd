/*
 * Opens the ribbon's customize sheet the way a user would: a stub answers the bar's context menu
 * with a command id, the ribbon runs its modal sheet, and a ModalDriver callback inspects the
 * sheet and presses Cancel. What it saw is copied into a SeenSheet, so the tests can assert after
 * the modal loop has ended. The fixture swaps two global pointers, the context menu manager and
 * the user tools manager, and puts both back in TearDown.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/CDovoRibbonCustomize.h"
#include "ui/ribbon/CDovoRibbonCustomizeQATPage.h"
#include "ui/ribbon/CDovoRibbonCustomizeRibbonPage.h"
#include "ui/ribbon/CDovoRibbonToolsPage.h"
#include "ui/ribbon/tests/CustomizationRibbonTest.h"

namespace {

using namespace ribbontest;

// Both ids are negative, so MenuChooser's cast to UINT wraps them: -102 is returned as 4294967194.
constexpr int kMoreCommands = -102;
constexpr int kCustomizeRibbon = -109;

// Answers the bar's context menu with a chosen item instead of showing it.
class MenuChooser : public CDovoContextMenuManager {
 public:
  UINT TrackPopupMenu(HMENU /*menu*/, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    return static_cast<UINT>(m_choice);
  }
  int m_choice = 0;
};

// What the customize sheet showed while it ran.
struct SeenSheet {
  bool ran = false;
  std::wstring title;
  int pages = 0;
  std::string activePage;
  bool ok = false;
  bool cancel = false;
  bool apply = false;
};

class RibbonCustomizeDialogTest : public CustomizationRibbonTest {
 protected:
  void SetUp() override {
    CustomizationRibbonTest::SetUp();
    m_previousMenus = g_pContextMenuManager;
    g_pContextMenuManager = &m_chooser;
    m_previousTools = CDovoUserToolsManager::s_instance;
    // Without a tools manager the sheet has no tools page, so the page counts start from a known
    // state; a test that wants the page sets its own manager.
    CDovoUserToolsManager::s_instance = nullptr;
    m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPaste});
  }
  void TearDown() override {
    // The globals are restored while m_chooser still exists, since the menu pointer refers to that
    // member of the fixture.
    CDovoUserToolsManager::s_instance = m_previousTools;
    g_pContextMenuManager = m_previousMenus;
    CustomizationRibbonTest::TearDown();
  }

  // Opens the sheet from the bar's context menu and closes it with Cancel,
  // noting what it showed; `look` runs on the sheet before it closes.
  SeenSheet Run(int choice, const std::function<void(CDovoRibbonCustomize&)>& look = {}) {
    SeenSheet seen;
    m_chooser.m_choice = choice;
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&seen, &look](HWND modal) {
      // FromHandlePermanent finds the C++ object already attached to the window, which the cast
      // needs; a temporary wrapper would be a plain CWnd. For another kind of dialog `ran` stays
      // false.
      auto* sheet = dynamic_cast<CDovoRibbonCustomize*>(CWnd::FromHandlePermanent(modal));
      if (sheet == nullptr) return;
      seen.ran = true;
      wchar_t title[128] = {};
      ::GetWindowTextW(modal, title, 128);
      seen.title = title;
      seen.pages = sheet->GetPageCount();
      CPropertyPage* active = sheet->GetActivePage();
      seen.activePage = active != nullptr ? active->GetRuntimeClass()->m_lpszClassName : "";
      if (dynamic_cast<CDovoRibbonToolsPage*>(active) != nullptr) seen.activePage = "tools";
      // A button that is missing and one that exists but is hidden both count as not shown.
      const auto shown = [modal](int id) {
        const HWND button = ::GetDlgItem(modal, id);
        return button != nullptr && ::IsWindowVisible(button) != FALSE;
      };
      seen.ok = shown(IDOK);
      seen.cancel = shown(IDCANCEL);
      seen.apply = shown(ID_APPLY_NOW);
      if (look) look(*sheet);
      wintest::ModalDriver::pressDialogButton(IDCANCEL)(modal);
    });
    // This call returns only after the sheet has closed, so the driver has to be in place before
    // it.
    EXPECT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
    EXPECT_TRUE(driver.ran());
    return seen;
  }

  MenuChooser m_chooser;
  CDovoContextMenuManager* m_previousMenus = nullptr;
  CDovoUserToolsManager* m_previousTools = nullptr;
};

TEST_F(RibbonCustomizeDialogTest, TheSheetIsTitledWithTheApplicationAndHasNoApply) {
  const SeenSheet seen = Run(kMoreCommands);
  ASSERT_TRUE(seen.ran);
  ASSERT_NE(AfxGetApp(), nullptr);
  // An empty application name would let an empty title pass the comparison below.
  EXPECT_FALSE(std::wstring(AfxGetApp()->m_pszAppName).empty());
  EXPECT_EQ(seen.title, AfxGetApp()->m_pszAppName);
  EXPECT_TRUE(seen.ok);
  EXPECT_TRUE(seen.cancel);
  EXPECT_FALSE(seen.apply);
}

// A bar that does not let the user customize the ribbon shows the toolbar's
// page, and the tools page only with user tools.
TEST_F(RibbonCustomizeDialogTest, ABarWithoutRibbonCustomizationShowsTheToolbarsPage) {
  const SeenSheet alone = Run(kMoreCommands);
  EXPECT_EQ(alone.pages, 1);
  EXPECT_EQ(alone.activePage, "CDovoRibbonCustomizeQATPage");

  CDovoUserToolsManager tools(33100, 33101, 33110);
  // The manager is local to the test, so the global pointer is cleared again before the test
  // returns. With it the page count goes from 1 to 2, and the toolbar's page stays the active one.
  CDovoUserToolsManager::s_instance = &tools;
  const SeenSheet withTools = Run(kMoreCommands, [](CDovoRibbonCustomize& sheet) {
    EXPECT_NE(sheet.GetToolsPage(), nullptr);
    EXPECT_EQ(sheet.GetPage(1), sheet.GetToolsPage());
  });
  CDovoUserToolsManager::s_instance = nullptr;
  EXPECT_EQ(withTools.pages, 2);
  EXPECT_EQ(withTools.activePage, "CDovoRibbonCustomizeQATPage");
}

// With ribbon customization the sheet opens on the page of the command that
// opened it.
TEST_F(RibbonCustomizeDialogTest, EachCommandOpensItsOwnPage) {
  // The page order is the same for both commands, toolbar at 0 and ribbon at 1, so
  // kCustomizeRibbon has to activate the second page and not just leave the first one showing.
  m_ribbon.EnableCustomization();
  const struct {
    int choice;
    const char* page;
  } cases[] = {{kCustomizeRibbon, "CDovoRibbonCustomizeRibbonPage"}, {kMoreCommands, "CDovoRibbonCustomizeQATPage"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const SeenSheet seen = Run(c.choice, [](CDovoRibbonCustomize& sheet) {
      EXPECT_EQ(sheet.GetPage(0), sheet.GetQATPage());
      EXPECT_EQ(sheet.GetPage(1), sheet.GetRibbonPage());
    });
    EXPECT_EQ(seen.pages, 2);
    EXPECT_EQ(seen.activePage, c.page);
    EXPECT_FALSE(seen.apply);
  }
}

TEST_F(RibbonCustomizeDialogTest, TheSheetIsSeen) {
  CDovoUserToolsManager tools(33100, 33101, 33110);
  CDovoUserToolsManager::s_instance = &tools;
  m_ribbon.EnableCustomization();
  Run(kCustomizeRibbon, [](CDovoRibbonCustomize& sheet) {
    // RDW_UPDATENOW paints before the call returns, so the capture does not depend on paint
    // messages still waiting in the queue.
    sheet.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    const wintest::MemoryCanvas shown = wintest::captureWindow(sheet.GetSafeHwnd());
    // A failed ASSERT leaves only this lambda; Run still presses Cancel afterwards, so the modal
    // loop ends.
    ASSERT_TRUE(shown.valid());
    EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/ribbon-customize-sheet.png"));
  });
  CDovoUserToolsManager::s_instance = nullptr;
}

}  // namespace
