#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/ModalDriver.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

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

// What the frame answers the customize notice with, and the enabled states
// it was put in: a modal sheet over it disables it and enables it again.
LRESULT g_frameAnswer = 0;
std::vector<WPARAM> g_enables;

LRESULT CALLBACK AnswerCustomizeNotice(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == DOVO_WM_ON_RIBBON_CUSTOMIZE) return g_frameAnswer;
  if (message == WM_ENABLE) g_enables.push_back(wParam);
  return ::DefSubclassProc(window, message, wParam, lParam);
}

class RibbonCustomize : public ribbontest::TwoCategoryRibbonTest {
 protected:
  void SetUp() override {
    TwoCategoryRibbonTest::SetUp();
    m_previousManager = g_pContextMenuManager;
    g_pContextMenuManager = &m_chooser;
    m_ribbon.EnableCustomization();
    m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {0xE125});
    ASSERT_TRUE(::SetWindowSubclass(m_window, AnswerCustomizeNotice, 1, 0));
  }
  void TearDown() override {
    ::RemoveWindowSubclass(m_window, AnswerCustomizeNotice, 1);
    g_pContextMenuManager = m_previousManager;
    TwoCategoryRibbonTest::TearDown();
  }

  MenuChooser m_chooser;
  CDovoContextMenuManager* m_previousManager = nullptr;
};

// A frame that leaves the notice unanswered gets the customize sheet, run
// modally over it; a frame that answers customizes the ribbon itself.
TEST_F(RibbonCustomize, TheSheetRunsOverTheFrameUnlessTheFrameAnswers) {
  const struct {
    const char* what;
    int choice;
    LRESULT answer;
    BOOL sheet;
  } cases[] = {{"Customize the Ribbon...", kCustomizeRibbon, 0, TRUE},
               {"More Commands...", kMoreCommands, 0, TRUE},
               {"Customize the Ribbon..., answered", kCustomizeRibbon, 1, FALSE},
               {"More Commands..., answered", kMoreCommands, 1, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_enables.clear();
    g_frameAnswer = c.answer;
    m_chooser.m_choice = c.choice;
    std::unique_ptr<wintest::ModalDriver> driver;
    if (c.sheet) {
      driver = std::make_unique<wintest::ModalDriver>(wintest::ModalDriver::Awaited::dialog,
                                                      wintest::ModalDriver::pressDialogButton(IDCANCEL));
    }
    EXPECT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
    if (driver != nullptr) {
      EXPECT_TRUE(driver->ran());
    }
    EXPECT_EQ(g_enables, c.sheet ? (std::vector<WPARAM>{FALSE, TRUE}) : std::vector<WPARAM>{});
    EXPECT_TRUE(::IsWindowEnabled(m_window));
  }
}

}  // namespace
