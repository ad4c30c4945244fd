#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

using Elements = std::vector<CDovoBaseRibbonElement*>;

// A bar that puts elements in its caption row, as a derived bar does.
class CaptionRibbon : public CDovoRibbonBar {
 public:
  CDovoBaseRibbonElement* AddToCaption(std::unique_ptr<CDovoBaseRibbonElement> element) {
    element->SetParentRibbonBar(this);
    m_arCaptionElements.push_back(std::move(element));
    return m_arCaptionElements.back().get();
  }
};

// A bar with an application button and the categories Home (active) and
// View; every row of the bar holds one button: Home's panel, the quick access
// toolbar, the tab row's right end and the caption.
class RibbonBarRowElementLookupsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    m_home = m_ribbon.AddCategory(L"Home");
    m_view = m_ribbon.AddCategory(L"View");
    m_inHome = Add(m_home, kHomeCommand, L"Paste");
    m_inToolbar = new CDovoRibbonButton(kToolbarCommand, L"Paste");
    m_ribbon.GetQuickAccessToolbar().AddButton(std::unique_ptr<CDovoBaseRibbonElement>(m_inToolbar));
    m_inTabs = new CDovoRibbonButton(kTabsCommand, L"Paste here");
    m_ribbon.AddToTabs(std::unique_ptr<CDovoBaseRibbonElement>(m_inTabs));
    m_inCaption = m_ribbon.AddToCaption(std::make_unique<CDovoRibbonButton>(kCaptionCommand, L"Help"));
  }

  static CDovoRibbonButton* Add(CDovoRibbonCategory* category, UINT command, LPCTSTR text) {
    CDovoRibbonPanel* panel = category->GetPanelCount() > 0 ? category->GetPanel(0) : category->AddPanel(L"Panel");
    panel->Add(std::make_unique<CDovoRibbonButton>(command, text));
    return static_cast<CDovoRibbonButton*>(panel->GetElement(panel->GetCount() - 1));
  }
  // Every element the bar could answer, for the focus and popup cases.
  Elements All() {
    return {&m_mainButton, m_inCaption, m_inToolbar, m_inTabs, &m_home->GetTab(), m_inHome, &m_view->GetTab()};
  }

  static constexpr UINT kHomeCommand = 100;
  static constexpr UINT kToolbarCommand = 101;
  static constexpr UINT kTabsCommand = 102;
  static constexpr UINT kCaptionCommand = 103;

  SandboxedApplication m_application;
  CDovoRibbonMainButton m_mainButton;
  CaptionRibbon m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoRibbonButton* m_inHome = nullptr;
  CDovoRibbonButton* m_inToolbar = nullptr;
  CDovoRibbonButton* m_inTabs = nullptr;
  CDovoBaseRibbonElement* m_inCaption = nullptr;
};

// The caption's elements are searched after the application menu and before
// the categories; one the layout left out counts only when hidden ones do.
TEST_F(RibbonBarRowElementLookupsTest, ACommandIsFoundInTheCaptionBeforeTheCategories) {
  m_ribbon.AddMainCategory(L"File");
  CDovoBaseRibbonElement* inMenu = Add(m_ribbon.GetMainCategory(), 200, L"Open");
  CDovoRibbonButton* homeTwin = Add(m_home, kCaptionCommand, L"Help");
  CDovoBaseRibbonElement* menuTwin = Add(m_ribbon.GetMainCategory(), kCaptionCommand, L"Help");
  CDovoBaseRibbonElement* secondInCaption =
      m_ribbon.AddToCaption(std::make_unique<CDovoRibbonButton>(201, L"Ribbon options"));
  secondInCaption->SetRect(CRect(500, 2, 520, 20));

  const struct {
    const char* name;
    UINT command;
    BOOL visibleOnly;
    CDovoBaseRibbonElement* found;
  } cases[] = {
      {"only in the caption", 201, FALSE, secondInCaption},
      {"only in the caption, laid out", 201, TRUE, secondInCaption},
      {"in the menu and the caption", kCaptionCommand, FALSE, menuTwin},
      {"only in the menu", 200, FALSE, inMenu},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(m_ribbon.FindByID(test.command, test.visibleOnly), test.found);
    EXPECT_EQ(m_ribbon.FindByID(test.command, test.visibleOnly, FALSE, TRUE), test.found);
  }

  m_ribbon.AddMainCategory(L"File");  // a new menu without the twin
  EXPECT_EQ(m_ribbon.FindByID(kCaptionCommand), m_inCaption);
  // Not laid out: the category's element is the visible one.
  EXPECT_EQ(m_ribbon.FindByID(kCaptionCommand, TRUE), homeTwin);
  m_inCaption->SetRect(CRect(480, 2, 500, 20));
  EXPECT_EQ(m_ribbon.FindByID(kCaptionCommand, TRUE), m_inCaption);
}

// The focus and the open popup are looked for in the same order: the
// application button, the caption, the quick access toolbar, the tab row's
// elements, then the active category's tab and elements.
TEST_F(RibbonBarRowElementLookupsTest, TheFocusedElementIsLookedForRowByRow) {
  const Elements all = All();
  const struct {
    const char* name;
    Elements focused;
    CDovoBaseRibbonElement* found;
  } cases[] = {
      {"caption before the active tab", {m_inCaption, &m_home->GetTab()}, m_inCaption},
      {"toolbar before the active tab", {m_inToolbar, &m_home->GetTab()}, m_inToolbar},
      {"tab row before the active tab", {m_inTabs, &m_home->GetTab()}, m_inTabs},
      {"caption before the toolbar", {m_inToolbar, m_inCaption}, m_inCaption},
      {"toolbar before the tab row", {m_inTabs, m_inToolbar}, m_inToolbar},
      {"application button first", {m_inCaption, &m_mainButton}, &m_mainButton},
      {"the tab row's element alone", {m_inTabs}, m_inTabs},
      {"another tab last", {&m_view->GetTab(), m_inHome}, m_inHome},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (CDovoBaseRibbonElement* element : all) element->m_bIsFocused = FALSE;
    for (CDovoBaseRibbonElement* element : test.focused) element->m_bIsFocused = TRUE;
    EXPECT_EQ(m_ribbon.GetFocused(), test.found);
  }
}

TEST_F(RibbonBarRowElementLookupsTest, TheOpenPopupIsLookedForRowByRowAndOnTheTabOfAMinimizedRibbon) {
  const Elements all = All();
  const struct {
    const char* name;
    BOOL minimized;
    Elements dropped;
    CDovoBaseRibbonElement* found;
  } cases[] = {
      {"application button before the toolbar", FALSE, {m_inToolbar, &m_mainButton}, &m_mainButton},
      {"caption before the toolbar", FALSE, {m_inToolbar, m_inCaption}, m_inCaption},
      {"toolbar before the tab row", FALSE, {m_inTabs, m_inToolbar}, m_inToolbar},
      {"tab row before the category", FALSE, {m_inHome, m_inTabs}, m_inTabs},
      {"the category's element", FALSE, {m_inHome, &m_home->GetTab()}, m_inHome},
      {"the minimized ribbon's popup", TRUE, {m_inHome, &m_home->GetTab()}, &m_home->GetTab()},
      {"minimized, no popup on the tab", TRUE, {m_inHome}, m_inHome},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_ribbon.m_dwHideFlags = test.minimized ? CDovoRibbonBar::kMinimized : 0;
    for (CDovoBaseRibbonElement* element : all) element->m_bIsDroppedDown = FALSE;
    for (CDovoBaseRibbonElement* element : test.dropped) element->m_bIsDroppedDown = TRUE;
    EXPECT_EQ(m_ribbon.GetDroppedDown(), test.found);
  }
}

// Keyboard order: the application button, the toolbar, the tabs on screen,
// the tab row's elements and the active category's; the caption's are not.
TEST_F(RibbonBarRowElementLookupsTest, TheShownElementsComeInKeyboardOrderWithTheTabRowsElementsAfterTheTabs) {
  m_mainButton.SetRect(CRect(0, 0, 40, 40));
  m_inToolbar->SetRect(CRect(50, 2, 66, 18));
  m_inCaption->SetRect(CRect(480, 2, 500, 20));
  m_home->GetTab().SetRect(CRect(41, 24, 90, 46));
  m_inTabs->SetRect(CRect(560, 26, 580, 44));
  m_inHome->SetRect(CRect(4, 50, 40, 110));

  Elements shown{m_inHome};
  m_ribbon.GetVisibleElements(shown);
  EXPECT_EQ(shown, (Elements{&m_mainButton, m_inToolbar, &m_home->GetTab(), m_inTabs, m_inHome}));

  m_ribbon.m_dwHideFlags = CDovoRibbonBar::kMinimized;
  m_view->GetTab().SetRect(CRect(90, 24, 130, 46));
  m_ribbon.GetVisibleElements(shown);
  EXPECT_EQ(shown, (Elements{&m_mainButton, m_inToolbar, &m_home->GetTab(), &m_view->GetTab(), m_inTabs}));
}

// The application menu's search finds the tab row's elements too, but not
// the quick access toolbar's copies.
TEST_F(RibbonBarRowElementLookupsTest, ASearchByNameRunsThroughTheMenuTheCategoriesAndTheTabRow) {
  m_ribbon.AddMainCategory(L"File");
  CDovoRibbonButton* inMenu = Add(m_ribbon.GetMainCategory(), 200, L"Paste special");
  Elements found{m_inCaption};
  m_ribbon.GetElementsByName(L"paste", found);
  EXPECT_EQ(found, (Elements{inMenu, m_inHome, m_inTabs}));
  m_ribbon.GetElementsByName(L"here", found);
  EXPECT_EQ(found, (Elements{m_inTabs}));
}

// A shown frame whose ribbon has the tabs Home and View, a button on the
// quick access toolbar and one at the tab row's end, and two in the caption,
// of which only the first is laid out.
class RibbonBarRowElementKeyTipsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_home = m_ribbon.AddCategory(L"Home");
    m_view = m_ribbon.AddCategory(L"View");
    m_inToolbar = new CDovoRibbonButton(301, L"Save");
    m_ribbon.GetQuickAccessToolbar().AddButton(std::unique_ptr<CDovoBaseRibbonElement>(m_inToolbar));
    m_inTabs = new CDovoRibbonButton(302, L"About");
    m_inTabs->SetKeys(L"X");
    m_ribbon.AddToTabs(std::unique_ptr<CDovoBaseRibbonElement>(m_inTabs));
    // A button works from its key tip where it is shown.
    m_inTabs->SetRect(CRect(400, 22, 460, 40));
    m_inCaption = m_ribbon.AddToCaption(std::make_unique<CDovoRibbonButton>(303, L"Help"));
    m_inCaption->SetKeys(L"Y");
    m_inCaption->SetRect(CRect(480, 2, 500, 20));
    m_leftOut = m_ribbon.AddToCaption(std::make_unique<CDovoRibbonButton>(304, L"Options"));
    m_leftOut->SetKeys(L"Z");
    m_frame->SetForegroundWindow();
    m_frame->SetFocus();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  Elements Tipped() const {
    Elements elements;
    for (int index = 0; index < m_ribbon.GetKeyTipCount(); ++index) {
      elements.push_back(m_ribbon.GetKeyTip(index)->GetElement());
    }
    return elements;
  }
  // The command the key tips sent or posted to the frame since the last call; 0 for none.
  UINT PostedCommand() {
    wintest::pumpPendingMessages();
    const UINT command = m_frame->m_commands.empty() ? 0 : m_frame->m_commands.back();
    m_frame->m_commands.clear();
    return command;
  }

  SandboxedApplication m_application;
  CaptionRibbon m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoRibbonButton* m_inToolbar = nullptr;
  CDovoRibbonButton* m_inTabs = nullptr;
  CDovoBaseRibbonElement* m_inCaption = nullptr;
  CDovoBaseRibbonElement* m_leftOut = nullptr;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

// The tab row's elements follow the toolbar; the caption's elements the
// layout placed come last.
TEST_F(RibbonBarRowElementKeyTipsTest, TheTopLevelTipsTakeTheTabRowsAndTheLaidOutCaptionsElementsLast) {
  m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
  EXPECT_EQ(Tipped(), (Elements{&m_home->GetTab(), &m_view->GetTab(), m_inToolbar, m_inTabs, m_inCaption}));
}

TEST_F(RibbonBarRowElementKeyTipsTest, ATabTheUserHidShowsNoTip) {
  m_ribbon.GetCustomizationData().ShowCategory(*m_home, FALSE);
  m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
  EXPECT_EQ(Tipped(), (Elements{&m_view->GetTab(), m_inToolbar, m_inTabs, m_inCaption}));
}

TEST_F(RibbonBarRowElementKeyTipsTest, NoTipShowsWhileTheApplicationMenuIsOpen) {
  CDovoRibbonMainButton button;
  m_ribbon.SetApplicationButton(&button, CSize(40, 40));
  // The button lays the bar out: the caption's second element is left out again.
  m_leftOut->SetRect(CRect());
  const struct {
    const char* name;
    BOOL open;
    int level;
    Elements tipped;
  } cases[] = {
      {"closed", FALSE, 0, {&button, &m_home->GetTab(), &m_view->GetTab(), m_inToolbar, m_inTabs, m_inCaption}},
      {"open", TRUE, -1, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    button.m_bIsDroppedDown = test.open;
    m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), test.level);
    EXPECT_EQ(Tipped(), test.tipped);
    m_ribbon.DeactivateKeyboardFocus(TRUE);
  }
  m_ribbon.SetApplicationButton(nullptr, CSize());
}

TEST_F(RibbonBarRowElementKeyTipsTest, TypingTheTipOfATabRowOrCaptionElementSendsItsCommand) {
  const struct {
    const char* name;
    UINT key;
    BOOL taken;
    UINT command;
  } cases[] = {
      {"the tab row's element", 'X', TRUE, 302},
      {"the caption's element", 'Y', TRUE, 303},
      {"the caption's element left out", 'Z', FALSE, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_ribbon.ShowKeyTipsForLevel(nullptr, TRUE);
    ASSERT_EQ(m_ribbon.GetKeyboardNavLevel(), 0);
    EXPECT_EQ(m_ribbon.ProcessKeyTipKey(test.key), test.taken);
    EXPECT_EQ(PostedCommand(), test.command);
    // A command ends the key tips.
    EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), test.taken ? -1 : 0);
    m_ribbon.DeactivateKeyboardFocus(TRUE);
  }
}

}  // namespace
