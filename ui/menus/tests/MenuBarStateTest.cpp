#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

// A registry that cannot create the key whose path ends as the test says.
class KeyRefusingRegistry : public CDovoRegistry {
  DECLARE_DYNCREATE(KeyRefusingRegistry)

 public:
  BOOL CreateKey(LPCTSTR path) override {
    const CString key(path);
    return (s_refusedEnd.IsEmpty() || key.Right(s_refusedEnd.GetLength()) != s_refusedEnd) &&
           CDovoRegistry::CreateKey(path);
  }

  static inline CString s_refusedEnd;
};

IMPLEMENT_DYNCREATE(KeyRefusingRegistry, CDovoRegistry)

namespace {

constexpr UINT kDocumentMenuResource = menubartest::kThreeMenusResource;

// The menu bar's state in a sandboxed registry, with a workspace that
// tracks resources so that a changed menu resource is noticed.
class MenuBarStateTest : public menubartest::MenuBarFrameTest {
 protected:
  void SetUp() override {
    m_application.m_workspace = std::make_unique<CDovoWorkspace>(TRUE);
    MenuBarFrameTest::SetUp();
  }
  void TearDown() override {
    CDovoRegistryHolder::s_registryClass = nullptr;
    KeyRefusingRegistry::s_refusedEnd.Empty();
    MenuBarFrameTest::TearDown();
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pDocManager == m_documents) app->m_pDocManager = nullptr;
    delete m_documents;
  }

  // A document template of the three-menu resource, whose menu the bar
  // has shown before it went back to the frame's menu.
  CMultiDocTemplate& AddDocumentTemplate() {
    m_documents = new CDocManager;
    auto* documentTemplate =
        new CMultiDocTemplate(kDocumentMenuResource, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
    m_documents->AddDocTemplate(documentTemplate);
    AfxGetApp()->m_pDocManager = m_documents;
    m_bar.CreateFromMenu(documentTemplate->m_hMenuShared);
    m_bar.CreateFromMenu(m_menu);
    return *documentTemplate;
  }
  CString SectionPath() const { return m_application.ApplicationPath() + L"ZAVMenuBar\\"; }
  wintest::RegistryValue ReadButtons(LPCTSTR key) const {
    return wintest::readUserValue(std::wstring(SectionPath() + key), L"Buttons");
  }

  SandboxedApplication m_application;
  CDocManager* m_documents = nullptr;
};

TEST_F(MenuBarStateTest, EachTemplateMenuAndTheDefaultMenuHaveAStateOfTheirOwn) {
  AddDocumentTemplate();
  ASSERT_TRUE(m_bar.SaveState());
  // 0xE806 is the bar's ID, 0x386 the template's resource.
  EXPECT_EQ(ReadButtons(L"DIDAzarAdu-59398").result, ERROR_SUCCESS);
  EXPECT_EQ(ReadButtons(L"DIDAzarAdu-59398386").result, ERROR_SUCCESS);
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"|", L"&Now"}));
}

// Each menu's set has a key of its own; one that cannot be written makes
// the save fail, and the other set is written all the same.
TEST_F(MenuBarStateTest, AFailedWriteFailsTheSaveAfterEverySetWasTried) {
  const CString defaultKey = L"DIDAzarAdu-59398";
  const CString templateKey = L"DIDAzarAdu-59398386";
  const struct {
    const char* name;
    const wchar_t* refused;
    BOOL saved;
  } cases[] = {
      {"every key written", L"", TRUE},
      {"the template's key refused", L"\\DIDAzarAdu-59398386", FALSE},
      {"the default menu's key refused", L"\\DIDAzarAdu-59398", FALSE},
  };
  AddDocumentTemplate();
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(KeyRefusingRegistry);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const CString& key : {defaultKey, templateKey}) ::RegDeleteTreeW(HKEY_CURRENT_USER, SectionPath() + key);
    KeyRefusingRegistry::s_refusedEnd = c.refused;
    EXPECT_EQ(m_bar.SaveState(), c.saved);
    for (const CString& key : {defaultKey, templateKey}) {
      const bool refused = CString(c.refused) == L"\\" + key;
      EXPECT_EQ(ReadButtons(key).result == ERROR_SUCCESS, !refused) << CStringA(key).GetString();
    }
  }
}

TEST_F(MenuBarStateTest, ALoadedStateShowsTheCustomizedButtons) {
  m_bar.GetButton(4)->m_strText = L"&Later";
  ASSERT_TRUE(m_bar.SaveState());
  m_bar.CreateFromMenu(m_menu, TRUE, TRUE);
  ASSERT_EQ(m_bar.GetButton(4)->m_strText, L"&Now");
  ASSERT_TRUE(m_bar.LoadState());
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"|", L"&Later"}));
  EXPECT_TRUE(m_frame->m_resets.empty());
}

// The state was saved while the default menu's resource had two menus; it
// now has three: the bar is built afresh and the frame is told.
TEST_F(MenuBarStateTest, AChangedMenuResourceIsBuiltAfreshAndAnnounced) {
  const struct {
    const char* name;
    UINT resourceAtLoad;
    std::vector<WPARAM> resets;
  } cases[] = {{"the same resource", menubartest::kTwoMenusResource, {}},
               {"a changed resource", menubartest::kThreeMenusResource, {menubartest::kThreeMenusResource}}};
  for (const auto& test : cases) {
    m_bar.SetDefaultMenuResId(menubartest::kTwoMenusResource);
    m_bar.GetButton(4)->m_strText = L"&Later";
    ASSERT_TRUE(m_bar.SaveState()) << test.name;
    m_frame->m_resets.clear();
    m_bar.SetDefaultMenuResId(test.resourceAtLoad);
    ASSERT_TRUE(m_bar.LoadState()) << test.name;
    EXPECT_EQ(m_frame->m_resets, test.resets) << test.name;
    EXPECT_EQ(m_bar.GetButton(4)->m_strText, test.resets.empty() ? L"&Later" : L"&Now") << test.name;
  }
}

// Saved in maximize mode, the state holds the menu's items alone; without
// an MDI frame to give the child back the bar leaves maximize mode and
// keeps every item.
TEST_F(MenuBarStateTest, TheChildsButtonsAreNeverSaved) {
  m_bar.SetMaximizeMode(TRUE, &MakeChild(WS_OVERLAPPEDWINDOW));
  ASSERT_EQ(m_bar.GetCount(), 9);
  ASSERT_TRUE(m_bar.SaveState());
  const std::vector<CString> items{L"&File", L"&Edit", L"&View", L"|", L"&Now"};
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), items);
  EXPECT_FALSE(m_bar.IsMaximizeMode());

  // Read as a plain toolbar, which knows no resource to merge with.
  m_application.m_workspace = std::make_unique<CDovoWorkspace>(FALSE);
  CDovoToolBar reader;
  ASSERT_TRUE(reader.LoadState(SectionPath(), CDovoMenuBar::kMenuBarId));
  EXPECT_EQ(menubartest::ButtonTexts(reader), items);
}

}  // namespace
