/*
 * Builds a small frame, view, document and application and checks which of them receives a command
 * and how menu items are updated on the same route. The frame's OnCmdMsg asks the view, which
 * tries its own map and then its document; after that come the frame itself and the application.
 * Command handlers record themselves in the shared `calls` list, which the fixture empties before
 * each test. The menu tests send a CCmdUI for each item along this chain and then read the state
 * back from the menu.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first group counts up from 1000 to 1010, clear of the range from 1100 to 1109 that a single
// handler serves.
enum : UINT {
  ID_SHARED = 1000,
  ID_DOCUMENT_ONLY,
  ID_FRAME_ONLY,
  ID_APP_ONLY,
  ID_EXTENDED,
  ID_DISABLED,
  ID_UNHANDLED,
  ID_CHECKED,
  ID_RADIO,
  ID_RENAMED,
  ID_DEFERRED,
  ID_RANGE_FIRST = 1100,
  ID_RANGE_LAST = 1109,
};

// Shared by the handlers of all four targets, so the order of entries is the order in which they
// ran.
std::vector<std::string> calls;

// The four targets of a command, in the order the frame routes it: the
// view, the view's document, the frame itself, the application.
class RoutingDocument : public CCmdTarget {
 protected:
  afx_msg void OnShared() { calls.push_back("document shared"); }
  afx_msg void OnDocumentOnly() { calls.push_back("document"); }
  // An ON_COMMAND_EX handler decides by its result whether the command is finished. FALSE lets it
  // travel on, so several targets can see one command.
  afx_msg BOOL OnExtended(UINT nID) {
    calls.push_back("document extended " + std::to_string(nID));
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingDocument, CCmdTarget)
ON_COMMAND(ID_SHARED, OnShared)
ON_COMMAND(ID_DOCUMENT_ONLY, OnDocumentOnly)
ON_COMMAND_EX(ID_EXTENDED, OnExtended)
END_MESSAGE_MAP()

class RoutingView : public CWnd {
 public:
  RoutingDocument* m_pDocument = nullptr;

  // The document is asked only when the view has no handler or its handler passed the command on.
  // A view without a document answers for itself alone.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           (m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo));
  }

 protected:
  afx_msg void OnShared() { calls.push_back("view shared"); }
  afx_msg BOOL OnExtended(UINT) {
    calls.push_back("view extended");
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingView, CWnd)
ON_COMMAND(ID_SHARED, OnShared)
ON_COMMAND_EX(ID_EXTENDED, OnExtended)
END_MESSAGE_MAP()

class RoutingFrame : public CWnd {
 public:
  RoutingView* m_pView = nullptr;

  // The order of these three steps is the routing order under test. The application comes from
  // AfxGetApp, so a CWinApp object must exist whenever a command reaches the frame.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (m_pView != nullptr && m_pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return AfxGetApp()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }

 protected:
  afx_msg void OnFrameOnly() { calls.push_back("frame"); }
  afx_msg void OnDisabled() { calls.push_back("disabled ran"); }
  // One handler serves the whole range and tells the commands apart by the ID it is given: 1103 is
  // recorded as 3.
  afx_msg void OnRange(UINT nID) { calls.push_back("frame range " + std::to_string(nID - ID_RANGE_FIRST)); }
  // This does more than grey the menu item: the framework also asks for the state when the command
  // arrives and drops it if disabled, so OnDisabled never runs in the routing test.
  afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  afx_msg void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
  // A menu item set as a radio choice also counts as checked, which is what ExpectStates reads.
  afx_msg void OnUpdateRadio(CCmdUI* pCmdUI) { pCmdUI->SetRadio(TRUE); }
  afx_msg void OnUpdateRenamed(CCmdUI* pCmdUI) {
    pCmdUI->SetText(L"Renamed");
    pCmdUI->Enable(TRUE);
  }
  // ContinueRouting makes this handler count as not having dealt with the update, so the search
  // goes on to the application's handler for the same ID.
  afx_msg void OnUpdateDeferred(CCmdUI* pCmdUI) { pCmdUI->ContinueRouting(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingFrame, CWnd)
ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
ON_COMMAND(ID_DISABLED, OnDisabled)
ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
ON_UPDATE_COMMAND_UI(ID_RADIO, OnUpdateRadio)
ON_UPDATE_COMMAND_UI(ID_RENAMED, OnUpdateRenamed)
ON_UPDATE_COMMAND_UI(ID_DEFERRED, OnUpdateDeferred)
END_MESSAGE_MAP()

class RoutingApp : public CWinApp {
 protected:
  afx_msg void OnAppOnly() { calls.push_back("app"); }
  // TRUE ends the routing here, after the view and the document have both passed the command on.
  afx_msg BOOL OnExtended(UINT) {
    calls.push_back("app extended");
    return TRUE;
  }
  afx_msg void OnUpdateDeferred(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingApp, CWinApp)
ON_COMMAND(ID_APP_ONLY, OnAppOnly)
ON_COMMAND_EX(ID_EXTENDED, OnExtended)
ON_UPDATE_COMMAND_UI(ID_DEFERRED, OnUpdateDeferred)
END_MESSAGE_MAP()

class CommandRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame is created first because it is the view's parent. The list of calls is cleared
    // last, so nothing recorded while the windows were set up can reach a test.
    ASSERT_TRUE(m_frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr));
    ASSERT_TRUE(m_view.Create(nullptr, L"view", WS_CHILD, CRect(0, 0, 50, 50), &m_frame, AFX_IDW_PANE_FIRST));
    m_view.m_pDocument = &m_document;
    m_frame.m_pView = &m_view;
    calls.clear();
  }
  // Destroying the frame's window takes the child view's window with it, while both C++ objects
  // are still alive.
  void TearDown() override { m_frame.DestroyWindow(); }

  // Members are destroyed in reverse order, so the application, declared first, outlives the
  // windows that route to it.
  RoutingApp m_app;
  RoutingDocument m_document;
  RoutingView m_view;
  RoutingFrame m_frame;
};

struct RoutingCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  UINT nID;
  std::vector<std::string> expectedCalls;
};

class MenuCommand : public CommandRouting, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(MenuCommand, GoesViewDocumentFrameApplication) {
  // A menu command: WM_COMMAND with no control.
  m_frame.SendMessage(WM_COMMAND, MAKEWPARAM(GetParam().nID, 0), 0);
  // Comparing the whole list also catches a target that ran in addition to the expected one.
  EXPECT_EQ(calls, GetParam().expectedCalls);
}

const RoutingCase routingCases[] = {
    {"view_first", ID_SHARED, {"view shared"}},
    {"then_document", ID_DOCUMENT_ONLY, {"document"}},
    {"then_frame", ID_FRAME_ONLY, {"frame"}},
    {"then_application", ID_APP_ONLY, {"app"}},
    {"extended_handlers_pass_it_on",
     ID_EXTENDED,
     {"view extended", "document extended " + std::to_string(ID_EXTENDED), "app extended"}},
    {"range", ID_RANGE_FIRST + 3, {"frame range 3"}},
    {"disabled_since_shown_is_dropped", ID_DISABLED, {}},
    {"unhandled", ID_UNHANDLED, {}},
};

INSTANTIATE_TEST_SUITE_P(Targets, MenuCommand, ::testing::ValuesIn(routingCases),
                         [](const ::testing::TestParamInfo<RoutingCase>& info) { return info.param.name; });

// The state of one menu item after its command UI was updated.
struct ItemState {
  UINT nID;
  bool grayed;
  bool checked;
  const wchar_t* text;
};

class MenuCommandUI : public CommandRouting {
 protected:
  void SetUp() override {
    // The base's SetUp has to run as well, since it creates the frame that the updates are routed
    // through.
    CommandRouting::SetUp();
    ASSERT_TRUE(m_menu.CreatePopupMenu());
    for (UINT nID : {ID_SHARED, ID_APP_ONLY, ID_UNHANDLED, ID_DISABLED, ID_CHECKED, ID_RADIO, ID_RENAMED, ID_DEFERRED})
      m_menu.AppendMenu(MF_STRING, nID, L"item");
  }

  void Update(BOOL bDisableIfNoHandler) {
    CCmdUI state;
    state.m_pMenu = &m_menu;
    state.m_nIndexMax = static_cast<UINT>(m_menu.GetMenuItemCount());
    // The state's own index is the loop counter because a CCmdUI finds its menu item by m_nIndex.
    // The ID has to be refreshed at each step, since it selects the handler.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
      state.m_nID = m_menu.GetMenuItemID(static_cast<int>(state.m_nIndex));
      state.DoUpdate(&m_frame, bDisableIfNoHandler);
    }
  }

  void ExpectStates(const std::vector<ItemState>& expected) {
    for (const ItemState& item : expected) {
      SCOPED_TRACE(item.nID);
      // Items are looked up by ID, so the expected list may leave some out and needn't follow the
      // menu's order.
      const UINT state = m_menu.GetMenuState(item.nID, MF_BYCOMMAND);
      EXPECT_EQ((state & MF_GRAYED) != 0, item.grayed);
      EXPECT_EQ((state & MF_CHECKED) != 0, item.checked);
      CString text;
      m_menu.GetMenuString(item.nID, text, MF_BYCOMMAND);
      EXPECT_EQ(text, item.text);
    }
  }

  CMenu m_menu;
};

TEST_F(MenuCommandUI, AutoEnableDisablesCommandsWithoutHandler) {
  // With TRUE, an item is greyed if no command handler is found for it, unless an update handler
  // has set its enabled state. ID_RENAMED has no command handler either, but stays enabled because
  // its update handler calls Enable(TRUE).
  Update(TRUE);
  ExpectStates({
      {ID_SHARED, false, false, L"item"},
      {ID_APP_ONLY, false, false, L"item"},
      {ID_UNHANDLED, true, false, L"item"},
      {ID_DISABLED, true, false, L"item"},
      // An update handler that does not enable leaves it to the handler search.
      {ID_CHECKED, true, true, L"item"},
      {ID_RADIO, true, true, L"item"},
      {ID_RENAMED, false, false, L"Renamed"},
      // The frame deferred to the application, which disabled it.
      {ID_DEFERRED, true, false, L"item"},
  });
}

TEST_F(MenuCommandUI, WithoutAutoEnableOnlyUpdateHandlersChangeItems) {
  // The same items without the handler search: ID_UNHANDLED and ID_CHECKED are no longer greyed,
  // while the disabling done by update handlers still holds.
  Update(FALSE);
  ExpectStates({
      {ID_SHARED, false, false, L"item"},
      {ID_UNHANDLED, false, false, L"item"},
      {ID_DISABLED, true, false, L"item"},
      {ID_CHECKED, false, true, L"item"},
      {ID_DEFERRED, true, false, L"item"},
  });
}

TEST_F(MenuCommandUI, HandlerInfoNamesTheTargetWithoutCallingIt) {
  AFX_CMDHANDLERINFO info = {};
  // Passing a handler info turns the call into a query: the route is searched as usual, but the
  // handler found is described in `info` and not run.
  EXPECT_TRUE(m_frame.OnCmdMsg(ID_DOCUMENT_ONLY, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(info.pTarget, &m_document);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(m_frame.OnCmdMsg(ID_UNHANDLED, CN_COMMAND, nullptr, &info));
}

}  // namespace
