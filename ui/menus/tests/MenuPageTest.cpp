/*
 * Drives the frame menu part of the Menu customize page with a real MDI frame, menu bar and
 * document templates. A test opens the page in a host sheet, picks menus or clicks controls, and
 * closes the page by destroying the host; closing also stores the animation and shadow choices and
 * puts the bar back on the active menu. Many checks compare menu handles, because the same menu is
 * held by the bar, the frame, a template and its child windows, and a reset has to replace it in
 * them. The application's main window and document manager are borrowed for each test and given
 * back afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoPersonalizedMenus.h"
#include "ui/menus/tests/CustomizePageHost.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

using customizetest::CustomizePageHost;

// Document, child frame and view add next to nothing. A template creates them from their run-time
// classes, which is why each is declared with DECLARE_DYNCREATE.
class PageDocument : public CDocument {
  DECLARE_DYNCREATE(PageDocument)
};

IMPLEMENT_DYNCREATE(PageDocument, CDocument)

class PageChild : public CDovoMDIChildWnd {
  DECLARE_DYNCREATE(PageChild)
};

IMPLEMENT_DYNCREATE(PageChild, CMDIChildWnd)

class PageView : public CView {
  DECLARE_DYNCREATE(PageView)

 protected:
  // CView leaves OnDraw pure virtual, so a view that is to be created must define it, even if it
  // draws nothing.
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(PageView, CView)

// Notes the menu resets it is told of.
class ResetNotingFrame : public CDovoMDIFrameWnd {
 public:
  std::vector<WPARAM> m_resets;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // wParam is the resource ID of the menu that was reset, for example 903 for the menu that Mail
    // and Note share.
    if (message == DOVO_WM_RESETMENU) m_resets.push_back(wParam);
    return CDovoMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// An MDI frame showing the two-menu resource as its default menu on a menu
// bar, in customize mode, with three document templates: Mail and Note
// share the Window menu resource, Text has the three-menu one.
class MenuPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // The CWinApp constructor makes the new object the one AfxGetApp returns. If the process
    // already has an application, that one is used and m_ownApp stays null.
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MenuPageTest");
    DovoResetPersonalizedMenus();
    CWinApp* app = AfxGetApp();
    m_frame = new ResetNotingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_savedMainWnd = app->m_pMainWnd;
    app->m_pMainWnd = m_frame;
    m_frame->m_hMenuDefault = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(menubartest::kTwoMenusResource));
    ::SetMenu(m_frameHandle, m_frame->m_hMenuDefault);
    m_frame->m_nIDHelp = menubartest::kTwoMenusResource;
    ASSERT_TRUE(m_bar.Create(m_frame));
    // The same resource the handle above was loaded from. When this menu is reset through the
    // page, the frame is told this number, 901.
    m_bar.SetDefaultMenuResId(menubartest::kTwoMenusResource);

    m_documents = new CDocManager;
    // MFC splits these strings at the newlines. The second field, Mail, is the name the page
    // lists, and the last one, Mail message, is the description it shows.
    m_mail = AddTemplate(menubartest::kWindowMenuResource, L"\nMail\nMail\n\n\nMail.Document\nMail message");
    AddTemplate(menubartest::kWindowMenuResource, L"\nNote\nNote\n\n\nNote.Document\nNote");
    m_text = AddTemplate(menubartest::kThreeMenusResource, L"\nText\nText\n\n\nText.Document\nText file");
    m_savedDocuments = app->m_pDocManager;
    app->m_pDocManager = m_documents;
    CDovoToolBar::SetCustomizeMode(TRUE);
  }
  void TearDown() override {
    // The page closes while the bar, the frame and the templates still exist, because closing
    // makes it switch the bar back to the active menu.
    m_host.reset();
    CDovoToolBar::SetCustomizeMode(FALSE);
    CWinApp* app = AfxGetApp();
    // OnCloseDocument closes the document's child frame and then deletes the document, so the
    // pointers in m_opened are spent after this loop.
    for (CDocument* document : m_opened) document->OnCloseDocument();
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    // The templates and the window destroy the menus they hold.
    m_bar.m_hMenu = nullptr;
    // The main window going would post the thread a quit, which stops the
    // message pumps of every later test: the frame stops being it first.
    app->m_pMainWnd = m_savedMainWnd;
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    app->m_pDocManager = m_savedDocuments;
    // Deleting the manager deletes its templates, and these destroy their shared menus. It
    // therefore waits until the frame is gone and the pending messages are handled.
    delete m_documents;
    dovoMenuHash.CleanUp();
    DovoResetPersonalizedMenus();
  }

  CMultiDocTemplate* AddTemplate(UINT resourceId, LPCWSTR strings) {
    auto* docTemplate = new CMultiDocTemplate(resourceId, RUNTIME_CLASS(PageDocument), RUNTIME_CLASS(PageChild),
                                              RUNTIME_CLASS(PageView));
    // Set by hand so that two templates can use one menu resource and still have names of their
    // own.
    docTemplate->m_strDocStrings = strings;
    // The document manager owns the template from here on; the returned pointer is only borrowed.
    m_documents->AddDocTemplate(docTemplate);
    return docTemplate;
  }
  CFrameWnd* OpenDocument(CMultiDocTemplate& docTemplate) {
    // A null path makes the template create a new, empty document. The child frame is then found
    // through the document's first view, and null is returned if no document came about.
    CDocument* document = docTemplate.OpenDocumentFile(nullptr);
    EXPECT_NE(document, nullptr);
    if (document == nullptr) return nullptr;
    m_opened.push_back(document);
    POSITION position = document->GetFirstViewPosition();
    return document->GetNextView(position)->GetParentFrame();
  }

  void Open(CFrameWnd* parentFrame, BOOL autoFromMenus = TRUE) {
    // The old host goes before the page it shows is replaced, so a test may call Open again and
    // thereby closes the previous page first.
    m_host.reset();
    m_page = std::make_unique<CDovoMenuPage>(parentFrame, autoFromMenus);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame);
  }
  // The type of the second argument alone picks the overload: an int such as FALSE sets
  // autoFromMenus, a UINT becomes the sheet's flags, which decide whether the animation and shadow
  // controls are shown.
  void Open(CFrameWnd* parentFrame, UINT flags) {
    m_host.reset();
    m_page = std::make_unique<CDovoMenuPage>(parentFrame, TRUE);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame, flags);
  }
  CComboBox& Combo(UINT id) { return *static_cast<CComboBox*>(m_page->GetDlgItem(static_cast<int>(id))); }
  std::vector<CString> Items(UINT id) {
    std::vector<CString> items;
    for (int i = 0; i < Combo(id).GetCount(); i++) {
      CString text;
      Combo(id).GetLBText(i, text);
      items.push_back(text);
    }
    return items;
  }
  // The user picks the item of the frame menu list.
  void ChooseMenu(LPCWSTR name) {
    const int item = Combo(CDovoMenuPage::kMenuList).FindStringExact(-1, name);
    // A failure here only leaves this helper; the calling test goes on with the menu that was
    // chosen before.
    ASSERT_NE(item, CB_ERR) << CStringA(name).GetString();
    Combo(CDovoMenuPage::kMenuList).SetCurSel(item);
    CustomizePageHost::Notify(*m_page, CDovoMenuPage::kMenuList, CBN_SELCHANGE);
  }
  CString Description() {
    CString text;
    m_page->GetDlgItemText(CDovoMenuPage::kMenuDescription, text);
    return text;
  }
  // The texts of the bar's menu items, without the buttons after them.
  std::vector<CString> MenuTexts() {
    std::vector<CString> texts;
    // GetMenuItem gives null past the last item, which ends the loop. Items without a text are
    // left out of the list.
    for (int i = 0; m_bar.GetMenuItem(i) != nullptr; i++) {
      if (!m_bar.GetMenuItem(i)->m_strText.IsEmpty()) texts.push_back(m_bar.GetMenuItem(i)->m_strText);
    }
    return texts;
  }

  PopupMenuSettings m_settings;
  // Declared before the bar and the page, so an application made by the fixture is destroyed after
  // them.
  std::unique_ptr<CWinApp> m_ownApp;
  CWnd* m_savedMainWnd = nullptr;
  CDocManager* m_savedDocuments = nullptr;
  ResetNotingFrame* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  CDovoMenuBar m_bar;
  CDocManager* m_documents = nullptr;
  CMultiDocTemplate* m_mail = nullptr;
  CMultiDocTemplate* m_text = nullptr;
  std::vector<CDocument*> m_opened;
  std::unique_ptr<CDovoMenuPage> m_page;
  std::unique_ptr<CustomizePageHost> m_host;
};

TEST_F(MenuPageTest, ListsOneItemPerMenuResourceAndTheDefaultMenuShownFirst) {
  Open(m_frame);
  // Mail and Note share resource 903, so one entry, Mail, stands for both. With Text and the
  // default menu that makes three, and index 2 is selected because no document is open.
  EXPECT_EQ(Items(CDovoMenuPage::kMenuList), (std::vector<CString>{L"Mail", L"Text", L"Default Menu"}));
  EXPECT_EQ(Combo(CDovoMenuPage::kMenuList).GetCurSel(), 2);
  EXPECT_EQ(Description(), CString(L"Default application menu. Appears when no documents are open."));

  // Without the menus of the templates only the default menu is left.
  Open(m_frame, FALSE);
  EXPECT_EQ(Items(CDovoMenuPage::kMenuList), (std::vector<CString>{L"Default Menu"}));
}

TEST_F(MenuPageTest, EditsOfEachMenuSurviveSwitchingMenusAndBack) {
  Open(m_frame);
  const HMENU defaultMenu = m_bar.GetMenu();
  ASSERT_EQ(MenuTexts(), (std::vector<CString>{L"&File", L"&Edit"}));
  // The default menu loses File and Mail loses Window at index 1, while Text stays whole. Each
  // menu thus has a list of its own, and a set shown for the wrong menu would be noticed.
  m_bar.RemoveButton(0);

  ChooseMenu(L"Mail");
  EXPECT_EQ(m_bar.GetMenu(), m_mail->m_hMenuShared);
  EXPECT_EQ(Description(), CString(L"Mail message"));
  ASSERT_EQ(MenuTexts(), (std::vector<CString>{L"&File", L"&Window"}));
  m_bar.RemoveButton(1);

  ChooseMenu(L"Text");
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&File", L"&Edit", L"&View"}));
  ChooseMenu(L"Default Menu");
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&Edit"}));
  ChooseMenu(L"Mail");
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&File"}));

  // Closing the page shows the menu the bar showed when it opened.
  m_host.reset();
  EXPECT_EQ(m_bar.GetMenu(), defaultMenu);
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&Edit"}));
}

TEST_F(MenuPageTest, TheAnimationChoiceIsStoredAsItsTypeAndTheSystemChoiceAs999) {
  const struct {
    int before;
    int shown;
    int chosen;
    int after;
  } cases[] = {
      {CDovoPopupMenu::kSystemAnimation, 4, 4, CDovoPopupMenu::kSystemAnimation},
      {CDovoPopupMenu::kSystemAnimation, 4, 3, CDovoPopupMenu::kAnimationFade},
      {CDovoPopupMenu::kAnimationUnfold, 1, 1, CDovoPopupMenu::kAnimationUnfold},
      {CDovoPopupMenu::kAnimationNone, 0, 4, CDovoPopupMenu::kSystemAnimation},
  };
  for (const auto& test : cases) {
    // The list index equals the type for None at 0, Unfold at 1 and Fade at 3, while index 4
    // stands for the system choice. In the last case the page opens at 0, 4 is chosen, and
    // kSystemAnimation is stored.
    CDovoPopupMenu::m_AnimationType = test.before;
    Open(m_frame, CUSTOMIZE_MENU_ANIMATIONS);
    EXPECT_EQ(Items(CDovoMenuPage::kMenuAnimations),
              (std::vector<CString>{L"None", L"Unfold", L"Slide", L"Fade", L"[Default]"}));
    EXPECT_EQ(Combo(CDovoMenuPage::kMenuAnimations).GetCurSel(), test.shown) << test.before;
    EXPECT_TRUE(Combo(CDovoMenuPage::kMenuAnimations).IsWindowVisible());
    // SetCurSel sends no notification, so the page has to pick up the choice while it closes.
    Combo(CDovoMenuPage::kMenuAnimations).SetCurSel(test.chosen);
    m_host.reset();
    EXPECT_EQ(CDovoPopupMenu::m_AnimationType, test.after) << test.before << " then " << test.chosen;
  }
}

TEST_F(MenuPageTest, TheShadowsFlagIsWrittenBackAsItWasWhenTheSheetDoesNotOfferIt) {
  const struct {
    bool customizeSheet;
    UINT flags;
    BOOL before;
    bool click;
    BOOL after;
  } cases[] = {
      {false, 0, FALSE, false, FALSE},
      {false, 0, TRUE, false, TRUE},
      {true, CUSTOMIZE_MENU_ANIMATIONS, FALSE, false, FALSE},
      {true, CUSTOMIZE_MENU_SHADOWS, FALSE, true, TRUE},
      {true, CUSTOMIZE_MENU_SHADOWS, TRUE, true, FALSE},
  };
  // The value must survive the closing of a page that never showed the check box. The second case
  // starts with TRUE, has no flags and no click, and must end with TRUE.
  for (const auto& test : cases) {
    CDovoPopupMenu::m_bMenuShadows = test.before;
    if (test.customizeSheet) {
      Open(m_frame, test.flags);
    } else {
      // The flags are 0 in these cases, so both controls are expected to be hidden.
      Open(m_frame);
    }
    CWnd* shadows = m_page->GetDlgItem(CDovoMenuPage::kMenuShadows);
    EXPECT_EQ(shadows->IsWindowVisible(), (test.flags & CUSTOMIZE_MENU_SHADOWS) != 0 ? TRUE : FALSE);
    EXPECT_EQ(m_page->GetDlgItem(CDovoMenuPage::kMenuAnimations)->IsWindowVisible(),
              (test.flags & CUSTOMIZE_MENU_ANIMATIONS) != 0 ? TRUE : FALSE);
    // The click toggles the check box, so the fourth case goes from FALSE to TRUE and the fifth
    // from TRUE to FALSE.
    if (test.click) shadows->SendMessage(BM_CLICK);
    m_host.reset();
    EXPECT_EQ(CDovoPopupMenu::m_bMenuShadows, test.after) << test.flags << " from " << test.before;
  }
}

TEST_F(MenuPageTest, ResettingTheDefaultMenuDestroysTheOldOneOnlyOnceTheFrameHasTheNewOne) {
  const struct {
    bool parentFrame;
    bool oldMenuAlive;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& test : cases) {
    m_frame->m_resets.clear();
    // With a parent frame the new menu can be handed over and the old one destroyed. Without one
    // the frame keeps the old handle in m_hMenuDefault, so that menu has to stay alive.
    Open(test.parentFrame ? m_frame : nullptr);
    const HMENU oldMenu = m_bar.GetDefaultMenu();
    // The case without a parent frame has to come last: it ends with the frame on the old menu and
    // the bar on the new one, and this assertion would fail for a case after it.
    ASSERT_EQ(m_frame->m_hMenuDefault, oldMenu);
    // File is removed first, so its return below shows that the menu was really loaded again.
    m_bar.RemoveButton(0);

    wintest::MessageBoxHook boxes(IDYES);
    CustomizePageHost::Notify(*m_page, CDovoMenuPage::kResetFrameMenu, BN_CLICKED);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              L"All your changes will be lost! Do you really want to reset the menu 'Default Menu'?");
    EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));

    const HMENU newMenu = m_bar.GetDefaultMenu();
    EXPECT_NE(newMenu, oldMenu);
    EXPECT_TRUE(::IsMenu(newMenu));
    EXPECT_EQ(m_bar.GetMenu(), newMenu);
    EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&File", L"&Edit"})) << "built again from the resource";
    EXPECT_EQ(::IsMenu(oldMenu) != FALSE, test.oldMenuAlive) << "parent frame " << test.parentFrame;
    EXPECT_EQ(m_frame->m_hMenuDefault, test.parentFrame ? newMenu : oldMenu);
    if (test.parentFrame) {
      EXPECT_EQ(m_frame->m_Impl.m_hDefaultMenu, newMenu);
      EXPECT_EQ(m_frame->m_resets, (std::vector<WPARAM>{menubartest::kTwoMenusResource}));
    } else {
      EXPECT_TRUE(m_frame->m_resets.empty());
    }
    m_host.reset();
    EXPECT_EQ(m_bar.GetMenu(), newMenu) << "the default menu was active, so its new menu is";
  }
}

TEST_F(MenuPageTest, ResettingTheActiveDocumentMenuHandsTheNewMenuToEveryHolderFirst) {
  // Two documents of one template give two child frames, each with its own copy of the shared menu
  // handle, which a reset must replace in both.
  OpenDocument(*m_mail);
  OpenDocument(*m_mail);
  const HMENU oldMenu = m_mail->m_hMenuShared;
  ASSERT_EQ(m_bar.GetMenu(), oldMenu);
  Open(m_frame);
  ASSERT_EQ(Combo(CDovoMenuPage::kMenuList).GetCurSel(), 0) << "the active document's menu is chosen";

  wintest::MessageBoxHook boxes(IDNO);
  CustomizePageHost::Notify(*m_page, CDovoMenuPage::kResetFrameMenu, BN_CLICKED);
  EXPECT_EQ(m_mail->m_hMenuShared, oldMenu) << "answered No";

  boxes.answer(IDYES);
  CustomizePageHost::Notify(*m_page, CDovoMenuPage::kResetFrameMenu, BN_CLICKED);
  // Read from the template again, because the reset replaces the handle it holds. The children are
  // checked one by one, as one left on the old handle would refer to a destroyed menu.
  const HMENU newMenu = m_mail->m_hMenuShared;
  EXPECT_NE(newMenu, oldMenu);
  EXPECT_FALSE(::IsMenu(oldMenu));
  for (CDocument* document : m_opened) {
    POSITION position = document->GetFirstViewPosition();
    auto* child = static_cast<CMDIChildWnd*>(document->GetNextView(position)->GetParentFrame());
    EXPECT_EQ(child->m_hMenuShared, newMenu);
  }
  // One message for 903, although two documents use the menu, and none for the reset that was
  // answered with No.
  EXPECT_EQ(m_frame->m_resets, (std::vector<WPARAM>{menubartest::kWindowMenuResource}));

  m_host.reset();
  EXPECT_EQ(m_bar.GetMenu(), newMenu) << "the reloaded menu replaces the active one";
}

// Reset All on the Toolbars page reloads every menu: the open page follows,
// so that it neither keeps buttons under nor goes back to a menu destroyed.
TEST_F(MenuPageTest, TheOpenPageShowsTheMenusTheBarWasResetTo) {
  OpenDocument(*m_mail);
  Open(m_frame);
  // The bar points back to the page while it is open, and the pointer must be null again once the
  // page has closed.
  EXPECT_EQ(m_bar.m_pMenuPage, m_page.get());
  // The page now shows Text while a Mail document is active, so the reset has to move the
  // selection as well as replace the handles.
  ChooseMenu(L"Text");
  const HMENU oldMail = m_mail->m_hMenuShared;

  ASSERT_TRUE(m_bar.RestoreOriginalState());
  EXPECT_NE(m_mail->m_hMenuShared, oldMail);
  EXPECT_EQ(Combo(CDovoMenuPage::kMenuList).GetCurSel(), 0) << "the active document's menu is chosen again";
  EXPECT_EQ(m_bar.GetMenu(), m_mail->m_hMenuShared);
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&File", L"&Window"}));

  m_host.reset();
  EXPECT_EQ(m_bar.m_pMenuPage, nullptr);
  EXPECT_EQ(m_bar.GetMenu(), m_mail->m_hMenuShared) << "the page goes back to the new menu";
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"&File", L"&Window"}));
}

TEST(MenuPageWithoutMenuBarTest, SaysMenusCannotBeCustomized) {
  // This test does without the fixture and creates no menu bar in the frame, so the page has no
  // menu to edit: it shows a message in place of the description and disables the list and its
  // reset button.
  CDovoFrameWnd* frame = new CDovoFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
  {
    // The inner block ends the host first and then the page, both before the frame they were given
    // is destroyed.
    CDovoMenuPage page(frame, TRUE);
    CustomizePageHost host(page, frame);
    CString text;
    page.GetDlgItemText(CDovoMenuPage::kMenuDescription, text);
    EXPECT_EQ(text, CString(L"Can't customize menues!"));
    EXPECT_FALSE(page.GetDlgItem(CDovoMenuPage::kMenuList)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(CDovoMenuPage::kResetFrameMenu)->IsWindowEnabled());
    // The application has no context menus.
    EXPECT_FALSE(page.GetDlgItem(CDovoMenuPage::kContextMenuList)->IsWindowVisible());
  }
  frame->DestroyWindow();
  wintest::pumpPendingMessages();
}

}  // namespace
