#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoPersonalizedMenus.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

constexpr UINT kCustomizeCommand = 33000;

class BlankDocument : public CDocument {
  DECLARE_DYNCREATE(BlankDocument)
};

IMPLEMENT_DYNCREATE(BlankDocument, CDocument)

// A library child frame, which brings its buttons to the bar when maximized.
class DocumentChild : public CDovoMDIChildWnd {
  DECLARE_DYNCREATE(DocumentChild)
};

IMPLEMENT_DYNCREATE(DocumentChild, CMDIChildWnd)

class BlankView : public CView {
  DECLARE_DYNCREATE(BlankView)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(BlankView, CView)

// Notes the default menus it is handed and what the bar showed then.
class NotingMenuBar : public CDovoMenuBar {
 public:
  struct Handed {
    HMENU menu;
    HMENU defaultMenuThen;
  };
  std::vector<Handed> m_handed;

  void OnDefaultMenuLoaded(HMENU hMenu) override { m_handed.push_back({hMenu, GetDefaultMenu()}); }
};

int ListedChildren(HMENU windowMenu) {
  int listed = 0;
  for (int position = 0; position < ::GetMenuItemCount(windowMenu); ++position) {
    if (::GetMenuItemID(windowMenu, position) >= AFX_IDM_FIRST_MDICHILD) ++listed;
  }
  return listed;
}

// The frame's menu is the two-menu resource; the single document template
// has the Window menu. Every menu comes from a resource, as a reset needs.
class MenuBarDocumentMenusTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MenuBarDocumentMenusTest");
    DovoResetPersonalizedMenus();
    CWinApp* app = AfxGetApp();
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_savedMainWnd = app->m_pMainWnd;
    app->m_pMainWnd = m_frame;
    m_frame->m_hMenuDefault = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(menubartest::kTwoMenusResource));
    ::SetMenu(m_frameHandle, m_frame->m_hMenuDefault);
    m_frame->m_nIDHelp = menubartest::kTwoMenusResource;
    ASSERT_TRUE(m_bar.Create(m_frame));
    m_bar.EnableCustomizeButton(TRUE, kCustomizeCommand, L"Customize...");

    m_documents = new CDocManager;
    m_template = new CMultiDocTemplate(menubartest::kWindowMenuResource, RUNTIME_CLASS(BlankDocument),
                                       RUNTIME_CLASS(DocumentChild), RUNTIME_CLASS(BlankView));
    m_documents->AddDocTemplate(m_template);
    m_savedDocuments = app->m_pDocManager;
    app->m_pDocManager = m_documents;
  }
  void TearDown() override {
    CWinApp* app = AfxGetApp();
    for (CDocument* document : m_opened) document->OnCloseDocument();
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    // The template and the window destroy the menus they hold; the bar must
    // not destroy one of them again.
    m_bar.m_hMenu = nullptr;
    // The main window going would post the thread a quit, which stops the
    // message pumps of every later test: the frame stops being it first.
    app->m_pMainWnd = m_savedMainWnd;
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    app->m_pDocManager = m_savedDocuments;
    delete m_documents;
    dovoMenuHash.CleanUp();
    DovoResetPersonalizedMenus();
  }

  CFrameWnd* OpenDocument() {
    CDocument* document = m_template->OpenDocumentFile(nullptr);
    EXPECT_NE(document, nullptr);
    if (document == nullptr) return nullptr;
    m_opened.push_back(document);
    POSITION position = document->GetFirstViewPosition();
    return document->GetNextView(position)->GetParentFrame();
  }
  std::vector<CMDIChildWnd*> Children() const {
    std::vector<CMDIChildWnd*> children;
    for (CDocument* document : m_opened) {
      for (POSITION position = document->GetFirstViewPosition(); position != nullptr;) {
        children.push_back(static_cast<CMDIChildWnd*>(document->GetNextView(position)->GetParentFrame()));
      }
    }
    return children;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CWnd* m_savedMainWnd = nullptr;
  CDocManager* m_savedDocuments = nullptr;
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  NotingMenuBar m_bar;
  CDocManager* m_documents = nullptr;
  CMultiDocTemplate* m_template = nullptr;
  std::vector<CDocument*> m_opened;
};

TEST_F(MenuBarDocumentMenusTest, EveryMenuComesAgainFromItsResourceAndTheOldOnesGo) {
  OpenDocument();
  CFrameWnd* active = OpenDocument();
  ASSERT_NE(active, nullptr);
  const HMENU oldDocumentMenu = m_template->m_hMenuShared;
  const HMENU oldDefaultMenu = m_bar.GetDefaultMenu();
  ASSERT_EQ(m_bar.GetMenu(), oldDocumentMenu);
  m_bar.RemoveButton(0);
  ASSERT_EQ(m_bar.GetButton(0)->m_strText, CString(L"&Window"));

  EXPECT_TRUE(m_bar.RestoreOriginalState());

  const HMENU documentMenu = m_template->m_hMenuShared;
  EXPECT_NE(documentMenu, oldDocumentMenu);
  EXPECT_TRUE(::IsMenu(documentMenu));
  EXPECT_FALSE(::IsMenu(oldDocumentMenu));
  EXPECT_FALSE(::IsMenu(oldDefaultMenu));
  EXPECT_FALSE(dovoMenuHash.RemoveMenu(oldDocumentMenu)) << "the old menu's set is dropped";
  EXPECT_FALSE(dovoMenuHash.RemoveMenu(oldDefaultMenu));
  for (CMDIChildWnd* child : Children()) EXPECT_EQ(child->m_hMenuShared, documentMenu);

  // The active document's menu is shown, built from the resource.
  EXPECT_EQ(m_bar.GetMenu(), documentMenu);
  const std::vector<CString> texts = menubartest::ButtonTexts(m_bar);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], CString(L"&File"));
  EXPECT_EQ(texts[1], CString(L"&Window"));

  // The default menu is the frame's again, and the hook had it first.
  const HMENU defaultMenu = m_bar.GetDefaultMenu();
  EXPECT_TRUE(::IsMenu(defaultMenu));
  EXPECT_EQ(m_frame->m_hMenuDefault, defaultMenu);
  EXPECT_EQ(m_frame->m_Impl.m_hDefaultMenu, defaultMenu);
  ASSERT_EQ(m_bar.m_handed.size(), 1u);
  EXPECT_EQ(m_bar.m_handed[0].menu, defaultMenu);
  EXPECT_EQ(m_bar.m_handed[0].defaultMenuThen, oldDefaultMenu);

  // The MDI client lists the children in the new Window menu.
  EXPECT_EQ(ListedChildren(::GetSubMenu(documentMenu, 1)), 2);
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr) << "the frame still shows no menu of its own";

  CRect client;
  m_frame->GetClientRect(client);
  m_bar.MoveWindow(0, 0, client.Width(), m_bar.CalcFixedLayout(FALSE, TRUE).cy);
  m_bar.AdjustLocations();
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  EXPECT_TRUE(
      wintest::savePng(wintest::captureWindow(m_bar.GetSafeHwnd()), TEST_OUTPUT_DIR "/menubar-after-reset.png"));
}

TEST_F(MenuBarDocumentMenusTest, AMaximizedChildKeepsItsButtonsThroughTheReset) {
  CFrameWnd* child = OpenDocument();
  ASSERT_NE(child, nullptr);
  static_cast<CMDIChildWnd*>(child)->MDIMaximize();
  ASSERT_TRUE(m_bar.IsMaximizeMode());
  const int count = m_bar.GetCount();

  EXPECT_TRUE(m_bar.RestoreOriginalState());

  EXPECT_TRUE(m_bar.IsMaximizeMode());
  EXPECT_NE(m_bar.GetSystemMenuButton(), nullptr);
  EXPECT_EQ(m_bar.GetCount(), count);
  EXPECT_EQ(m_bar.GetMenuItem(0)->m_strText, CString(L"&File"));
}

TEST_F(MenuBarDocumentMenusTest, WithoutDocumentsTheNewDefaultMenuIsShown) {
  const HMENU oldDefaultMenu = m_bar.GetDefaultMenu();
  m_bar.RemoveButton(0);

  EXPECT_TRUE(m_bar.RestoreOriginalState());

  EXPECT_NE(m_bar.GetMenu(), oldDefaultMenu);
  EXPECT_EQ(m_bar.GetMenu(), m_bar.GetDefaultMenu());
  const std::vector<CString> texts = menubartest::ButtonTexts(m_bar);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], CString(L"&File"));
  EXPECT_EQ(texts[1], CString(L"&Edit"));
  EXPECT_EQ(m_bar.GetButton(2), m_bar.GetCustomizeButton());
}

// A menu built for the first time keeps the bar's chevron, last.
TEST_F(MenuBarDocumentMenusTest, SwitchingToANewMenuKeepsTheChevronLast) {
  ASSERT_NE(m_bar.GetCustomizeButton(), nullptr);
  OpenDocument();
  ASSERT_EQ(m_bar.GetMenu(), m_template->m_hMenuShared);

  ASSERT_NE(m_bar.GetCustomizeButton(), nullptr);
  EXPECT_EQ(m_bar.GetButton(m_bar.GetCount() - 1), m_bar.GetCustomizeButton());
  EXPECT_EQ(m_bar.GetCustomizeButton()->m_uiCustomizeCmdId, kCustomizeCommand);
}

// The MDI client lists the children in the Window popup of the menu the bar
// shows; the bar's Window menu shows that list, the active child checked.
TEST_F(MenuBarDocumentMenusTest, TheWindowMenuListsTheChildren) {
  OpenDocument();
  OpenDocument();
  ASSERT_EQ(m_frame->m_hmenuWindow, ::GetSubMenu(m_template->m_hMenuShared, 1));
  EXPECT_EQ(ListedChildren(m_frame->m_hmenuWindow), 2);

  auto* window = dynamic_cast<CDovoToolbarMenuButton*>(m_bar.GetButton(1));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(m_bar.DropDownMenu(window));
  ASSERT_NE(window->m_pPopupMenu, nullptr);
  CDovoPopupMenu& popup = *window->m_pPopupMenu;
  std::vector<UINT> commands;
  std::vector<BOOL> checked;
  for (int index = 0; index < popup.GetMenuItemCount(); ++index) {
    const CDovoToolbarMenuButton* item = popup.GetMenuItem(index);
    if (item->IsSeparator()) {
      commands.push_back(0);
      continue;
    }
    commands.push_back(item->m_nID);
    checked.push_back((item->m_nStyle & TBBS_CHECKED) != 0);
  }
  EXPECT_EQ(commands, (std::vector<UINT>{57648, 57650, 0, AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + 1}));
  EXPECT_EQ(checked, (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE}));
  window->OnCancelMode();
}

// A plain frame keeps its own copy of the default menu and is told the
// menu shown after the reset.
class MenuBarFrameRestoreTest : public menubartest::MenuBarFrameTest {};

TEST_F(MenuBarFrameRestoreTest, TheFrameTakesTheNewDefaultMenuAndHearsOfIt) {
  const HMENU oldMenu = m_bar.GetMenu();
  ASSERT_EQ(m_frame->m_Impl.m_hDefaultMenu, oldMenu);

  EXPECT_TRUE(m_bar.RestoreOriginalState());

  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&File", L"&Edit"}));
  EXPECT_FALSE(::IsMenu(oldMenu));
  EXPECT_TRUE(::IsMenu(m_bar.GetMenu()));
  EXPECT_EQ(m_frame->m_hMenuDefault, m_bar.GetMenu());
  EXPECT_EQ(m_frame->m_Impl.m_hDefaultMenu, m_bar.GetMenu());
  EXPECT_EQ(m_frame->m_menuBarResets, (std::vector<HMENU>{m_bar.GetMenu()}));
  m_menu = m_bar.GetMenu();
}

}  // namespace
