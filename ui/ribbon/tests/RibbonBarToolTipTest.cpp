#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/tests/RibbonLayoutMeasures.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

// The library's tooltip as the tooltip manager makes it for the ribbon, with what it was told to show.
class PromptTip : public CDovoToolTipCtrl {
  DECLARE_DYNCREATE(PromptTip)

 public:
  CString Prompt() const { return m_strPrompt; }
  CDovoBaseRibbonElement* Element() const { return m_pRibbonButton; }
  CString Description() const { return m_strDescription; }
};

IMPLEMENT_DYNCREATE(PromptTip, CDovoToolTipCtrl)

// The library's tooltip, counting how many of its kind live.
class CountedTip : public CDovoToolTipCtrl {
  DECLARE_DYNCREATE(CountedTip)

 public:
  CountedTip() { ++s_alive; }
  ~CountedTip() override { --s_alive; }
  static inline int s_alive = 0;
};

IMPLEMENT_DYNCREATE(CountedTip, CDovoToolTipCtrl)

namespace {

constexpr UINT kRibbonTooltipType = 0x200;

// Reaches the bar's tooltip control, and may give tips of its own.
class TipRibbon : public CDovoRibbonBar {
 public:
  CToolTipCtrl& Tip() { return *GetToolTipCtrl(); }
  using CDovoRibbonBar::m_bIsTransparentCaption;
  BOOL GetCustomToolTipText(CDovoBaseRibbonElement* /*pElement*/, CString& strText) override {
    if (m_customText.IsEmpty()) return FALSE;
    strText = m_customText;
    return TRUE;
  }
  CString m_customText;
};

class RibbonBarToolTip : public testing::Test {
 protected:
  void SetUp() override {
    m_tooltips.SetTooltipParams(kRibbonTooltipType, RUNTIME_CLASS(PromptTip));
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_home = m_ribbon.AddCategory(L"&Home");
    m_ribbon.AddCategory(L"View");
    auto paste = std::make_unique<CDovoRibbonButton>(0xE125, L"Paste");
    m_paste = paste.get();
    m_home->AddPanel(L"Clipboard")->Add(std::move(paste));
    // A plain frame does not size the bar: it gets the width a frame would give it.
    m_ribbon.SetWindowPos(nullptr, 0, 0, 600, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon.RecalcLayout();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  // The text the bar gives its tooltip for the point under the cursor; null for none.
  const wchar_t* TipTextAt(CPoint client, HWND from) {
    m_ribbon.ClientToScreen(&client);
    ::SetCursorPos(client.x, client.y);
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = from;
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    m_ribbon.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    return info.lpszText;
  }

  // The rectangle of the bar's tooltip tool.
  CRect ToolRect(UINT id) {
    CToolInfo info;
    EXPECT_TRUE(m_ribbon.Tip().GetToolInfo(info, &m_ribbon, id)) << id;
    return CRect(info.rect);
  }
  // Whether the tooltip, about to show, goes to a place the bar chose.
  BOOL ShowsAtTheBarsPlace() {
    NMHDR show = {m_ribbon.Tip().GetSafeHwnd(), 1, TTN_SHOW};
    return static_cast<BOOL>(m_ribbon.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&show)));
  }

  SandboxedApplication m_application;
  // The application's choice of tooltip for the ribbon, current while the test runs.
  CDovoTooltipManager m_tooltips;
  TipRibbon m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonButton* m_paste = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonBarToolTip, TheElementUnderTheCursorGivesTheText) {
  CDovoRibbonTab& tab = m_home->GetTab();
  ASSERT_FALSE(tab.GetRect().IsRectEmpty());
  // A shortened tab tells its full name.
  tab.m_bIsTruncated = TRUE;
  const CPoint onTab = tab.GetRect().CenterPoint();
  const HWND tip = m_ribbon.Tip().GetSafeHwnd();
  ASSERT_NE(tip, nullptr);
  const struct {
    const char* what;
    BOOL enabled;
    const wchar_t* custom;
    CPoint at;
    const wchar_t* expected;  // null for no text
  } cases[] = {{"the tab's own text", TRUE, L"", onTab, L"Home"},
               {"the bar's text for the element", TRUE, L"Custom", onTab, L"Custom"},
               {"tooltips off", FALSE, L"", onTab, nullptr},
               {"nothing under the cursor", TRUE, L"Custom", CPoint(-5, -5), nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ribbon.EnableToolTips(c.enabled);
    m_ribbon.m_customText = c.custom;
    const wchar_t* text = TipTextAt(c.at, tip);
    if (c.expected == nullptr) {
      EXPECT_EQ(text, nullptr);
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(std::wstring(text), c.expected);
    }
  }
}

TEST_F(RibbonBarToolTip, TheRibbonTypeRebuildsTheTooltipWithItsTwoTools) {
  const HWND before = m_ribbon.Tip().GetSafeHwnd();
  m_ribbon.SendMessage(DOVO_WM_UPDATETOOLTIPS, 0x1);
  EXPECT_EQ(m_ribbon.Tip().GetSafeHwnd(), before);

  m_ribbon.SendMessage(DOVO_WM_UPDATETOOLTIPS, kRibbonTooltipType | 0x1);
  ASSERT_NE(m_ribbon.Tip().GetSafeHwnd(), nullptr);
  EXPECT_FALSE(::IsWindow(before));
  EXPECT_EQ(m_ribbon.Tip().GetToolCount(), 2);
  EXPECT_EQ(m_ribbon.Tip().GetMaxTipWidth(), 640);
}

}  // namespace

namespace {

TEST_F(RibbonBarToolTip, TheBarsToolFollowsItsSizeAndTheCaptionOnGlassGetsATool) {
  ASSERT_EQ(m_ribbon.Tip().GetToolCount(), 2);
  EXPECT_EQ(ToolRect(1), CRect(0, 0, 600, 160));
  EXPECT_TRUE(ToolRect(2).IsRectEmpty());
  m_ribbon.SetWindowPos(nullptr, 0, 0, 500, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(ToolRect(1), CRect(0, 0, 500, 120));

  // The glass caption belongs to the frame; the bar keeps a tool for it, short of the system's buttons.
  ribbontest::LayoutMeasures glass(TRUE);
  m_ribbon.RecalcLayout();
  const CRect caption = m_ribbon.GetCaptionRect();
  const CRect buttons = m_ribbon.GetCaptionButtonsRect();
  ASSERT_FALSE(buttons.IsRectEmpty());
  m_ribbon.m_bIsTransparentCaption = TRUE;
  m_ribbon.UpdateToolTipsRect();
  EXPECT_EQ(ToolRect(1), CRect(0, caption.bottom + 1, 500, 120));
  EXPECT_EQ(ToolRect(2), CRect(caption.left, caption.top, buttons.left - 1, caption.bottom));
}

TEST_F(RibbonBarToolTip, APanelElementsTipGoesBelowTheRibbonATabsWhereTheTooltipPutsIt) {
  CDovoRibbonButton* paste = m_paste;
  ASSERT_FALSE(paste->GetRect().IsRectEmpty());
  paste->SetToolTipText(L"Paste the clipboard");
  const HWND tip = m_ribbon.Tip().GetSafeHwnd();

  ASSERT_NE(TipTextAt(paste->GetRect().CenterPoint(), tip), nullptr);
  EXPECT_TRUE(ShowsAtTheBarsPlace());
  CRect bar;
  m_ribbon.GetWindowRect(bar);
  CRect element = paste->GetRect();
  m_ribbon.ClientToScreen(element);
  CRect shown;
  m_ribbon.Tip().GetWindowRect(shown);
  EXPECT_EQ(shown.left, element.left);
  EXPECT_GE(shown.top, bar.bottom);

  // A shortened tab tells its full name.
  m_home->GetTab().m_bIsTruncated = TRUE;
  ASSERT_NE(TipTextAt(m_home->GetTab().GetRect().CenterPoint(), tip), nullptr);
  EXPECT_FALSE(ShowsAtTheBarsPlace());
}

}  // namespace

namespace {

// The tooltip comes from the tooltip manager, and a button's tip shows the bar's prompt when the prompt
// applies to its command.
TEST_F(RibbonBarToolTip, TheManagersTooltipShowsThePromptOfThePromptedCommands) {
  auto* tip = dynamic_cast<PromptTip*>(m_ribbon.GetToolTipCtrl());
  ASSERT_NE(tip, nullptr) << "made by the tooltip manager as the application chose";
  m_paste->SetToolTipText(L"Paste");
  m_paste->SetDescription(L"Puts the clipboard in");
  const CPoint onPaste = m_paste->GetRect().CenterPoint();
  const std::vector<UINT> otherCommand = {0xE123};
  const std::vector<UINT> pasteCommand = {0xE125};
  const struct {
    const char* what;
    BOOL on;
    const std::vector<UINT>* commands;
    const wchar_t* prompt;
  } cases[] = {{"for every command", TRUE, nullptr, L"Press F1 for help."},
               {"for the button's command", TRUE, &pasteCommand, L"Press F1 for help."},
               {"for another command", TRUE, &otherCommand, L""},
               {"prompt off", FALSE, nullptr, L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ribbon.SetTooltipPrompt(c.on, L"Press F1 for help.", c.commands);
    ASSERT_NE(TipTextAt(onPaste, tip->GetSafeHwnd()), nullptr);
    EXPECT_EQ(tip->Element(), m_paste);
    EXPECT_EQ(tip->Prompt(), CString(c.prompt));
    EXPECT_EQ(tip->Description(), CString(L"Puts the clipboard in"));
  }
}

// Gone with the bar's window: the tooltip and the key tips, which are windows of their own on the desktop.
TEST_F(RibbonBarToolTip, DestroyingTheBarTakesItsTooltipAndKeyTipsWithIt) {
  m_home->GetTab().SetKeys(L"h");
  m_frame->SetFocus();
  m_ribbon.ShowKeyTipsForLevel(nullptr, FALSE);
  ASSERT_GT(m_ribbon.GetKeyTipCount(), 0);
  const HWND keyTip = m_ribbon.GetKeyTip(0)->GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(keyTip));
  const HWND tip = m_ribbon.GetToolTipCtrl()->GetSafeHwnd();
  m_ribbon.DestroyWindow();
  EXPECT_FALSE(::IsWindow(keyTip));
  EXPECT_FALSE(::IsWindow(tip));
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
  EXPECT_EQ(m_ribbon.GetToolTipCtrl(), nullptr);
}

// A bar deleted while its window still stands hears no WM_DESTROY: its
// tooltip goes with it all the same.
TEST_F(RibbonBarToolTip, ABarDeletedWithItsWindowStandingTakesItsTooltipWithIt) {
  m_tooltips.SetTooltipParams(kRibbonTooltipType, RUNTIME_CLASS(CountedTip));
  const int before = CountedTip::s_alive;
  auto* bar = new CDovoRibbonBar;
  ASSERT_TRUE(
      wintest::CreateRibbonWindow(*bar, m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, CDovoRibbonBar::kRibbonBarId + 1));
  ASSERT_EQ(CountedTip::s_alive, before + 1);
  const HWND tip = bar->GetToolTipCtrl()->GetSafeHwnd();
  delete bar;
  EXPECT_EQ(CountedTip::s_alive, before);
  EXPECT_FALSE(::IsWindow(tip));
}

}  // namespace
