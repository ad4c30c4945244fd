// An outlook page keeps no buttons of its own in the registry: the initial
// buttons saved with its state tell whether the program's initial buttons
// changed since, and a page whose initial buttons changed takes them.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr UINT kPageId = 501;
constexpr UINT kPresentButton = 500;

std::vector<UINT> ButtonIds(CDovoOutlookBarPane& pane) {
  std::vector<UINT> ids;
  for (int i = 0; i < pane.GetCount(); ++i) ids.push_back(pane.GetButton(i)->m_nID);
  return ids;
}

class OutlookBarPaneStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    // The initial buttons are saved beside the page's state.
    m_application.m_workspace = std::make_unique<CDovoWorkspace>(TRUE);
  }
  void TearDown() override {
    for (auto& page : m_pages) {
      if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    }
    AfxDeleteTempMaps();
  }

  // A page given `initial` as its initial buttons that shows another one.
  CDovoOutlookBarPane& NewPage(const std::vector<UINT>& initial) {
    m_pages.push_back(std::make_unique<CDovoOutlookBarPane>());
    CDovoOutlookBarPane& page = *m_pages.back();
    EXPECT_TRUE(page.Create(CWnd::FromHandle(m_host.handle()), WS_CHILD | WS_VISIBLE | CBRS_LEFT, kPageId));
    EXPECT_TRUE(page.SetButtons(initial.data(), static_cast<int>(initial.size())));
    page.RemoveAllButtons();
    EXPECT_TRUE(page.AddButton(-1, L"Present", kPresentButton));
    return page;
  }

  SandboxedApplication m_application;
  wintest::TestWindow m_host{SIZE{200, 400}};
  std::vector<std::unique_ptr<CDovoOutlookBarPane>> m_pages;
};

TEST_F(OutlookBarPaneStateTest, APageWhoseInitialButtonsChangedSinceItsStateWasSavedTakesTheNewOnes) {
  const struct {
    const char* name;
    std::vector<UINT> saved;
    std::vector<UINT> now;
    std::vector<UINT> loaded;
  } cases[] = {
      {"unchanged", {301, 302, 303}, {301, 302, 303}, {kPresentButton}},
      {"a button gained", {301, 302}, {301, 302, 303}, {301, 302, 303}},
      {"a button lost", {301, 302, 303}, {301, 303}, {301, 303}},
      {"a button replaced", {301, 302, 303}, {301, 309, 303}, {301, 309, 303}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(NewPage(c.saved).SaveState(nullptr, kPageId));
    CDovoOutlookBarPane& reader = NewPage(c.now);
    EXPECT_TRUE(reader.LoadState(nullptr, kPageId));
    EXPECT_EQ(ButtonIds(reader), c.loaded);
  }
}

}  // namespace
