/*
 * Exercises the tooltip manager: which control class and style it creates for a type, how label
 * and description reach a control, and which owner windows are told of new settings. Types are
 * single bits, and settings can be given for several bits at once. Creation and text calls are
 * static but take their settings from a live manager, so the tests put one on the stack. The
 * helper windows log the update message, and the fixture passes one tip pointer through repeated
 * CreateToolTip calls before TearDown deletes it ahead of its owner.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "platform/mfc/AfxThreadState.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// A tooltip class of an application that is not the library's.
class PlainDerivedTip : public CToolTipCtrl {
  DECLARE_DYNCREATE(PlainDerivedTip)
};
IMPLEMENT_DYNCREATE(PlainDerivedTip, CToolTipCtrl)

// The library's tooltip, logging the titles and descriptions it is given.
class TitleLoggingTip : public CDovoToolTipCtrl {
  DECLARE_DYNCREATE(TitleLoggingTip)

 public:
  void SetDescription(const CString& strDescription) override {
    descriptions.emplace_back(strDescription.GetString());
    CDovoToolTipCtrl::SetDescription(strDescription);
  }
  std::vector<std::wstring> titles;
  std::vector<std::wstring> descriptions;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // TTM_SETTITLE carries the title's text in lParam. It is copied into the log at once, because
    // the pointer need not outlive the message.
    if (message == TTM_SETTITLE) titles.emplace_back(reinterpret_cast<const wchar_t*>(lParam));
    return CDovoToolTipCtrl::WindowProc(message, wParam, lParam);
  }
};
IMPLEMENT_DYNCREATE(TitleLoggingTip, CDovoToolTipCtrl)

// An owner that logs the rebuild requests it receives.
class OwnerWnd : public CWnd {
 public:
  BOOL Create() {
    return CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 40), nullptr, 0);
  }
  std::vector<WPARAM> rebuilds;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // wParam holds the bits of the types concerned, so the log shows both how often and for what
    // the owner was called.
    if (message == DOVO_WM_UPDATETOOLTIPS && lParam == 0) rebuilds.push_back(wParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A window that is one tool whose text each hit test makes anew.
class ToolWnd : public OwnerWnd {
 public:
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
    GetClientRect(&pTI->rect);
    // A result of -1 tells MFC that no tool is under the point.
    if (!::PtInRect(&pTI->rect, point)) return -1;
    pTI->hwnd = m_hWnd;
    pTI->uId = 5;
    // No control is passed, since MFC owns the one that will show the text. The text comes back as
    // a malloc'd block, which MFC frees once it has given the tool to its control.
    CDovoTooltipManager::SetTooltipText(pTI, nullptr, 0x40, label);
    return 5;
  }
  CString label;
};

// An owner that makes its tooltip anew when told, as the library's bars do;
// it stops after a few requests so that a list that never ends fails.
class RebuildingOwnerWnd : public OwnerWnd {
 public:
  ~RebuildingOwnerWnd() override { CDovoTooltipManager::DeleteToolTip(tip); }
  CToolTipCtrl* tip = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = OwnerWnd::WindowProc(message, wParam, lParam);
    // The base class logs the request first, so the size is already 1 at the first request.
    // Requests 1 to 4 make a new tip and the fifth does not, which ends a walk that keeps finding
    // the new entry.
    if (message == DOVO_WM_UPDATETOOLTIPS && rebuilds.size() < 5) CDovoTooltipManager::CreateToolTip(tip, this, 0x2);
    return result;
  }
};

class TooltipManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_owner.Create()); }
  void TearDown() override {
    // The tip goes before the window that owns it, and a null pointer is passed here when a test
    // made none.
    CDovoTooltipManager::DeleteToolTip(m_tip);
    m_owner.DestroyWindow();
  }

  OwnerWnd m_owner;
  CToolTipCtrl* m_tip = nullptr;
};

TEST_F(TooltipManagerTest, AnInvalidTypeFailsAndLeavesTheTooltipAsItWas) {
  CDovoTooltipManager manager;
  ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, 0x40));
  CToolTipCtrl* const before = m_tip;
  const HWND window = m_tip->GetSafeHwnd();
  // 0x3 and 0xFFFF name several types at once, 0x0 names none, and 0x4000 is one bit above the
  // 0x2000 that another test creates successfully. The old control must survive each refusal.
  for (UINT type : {0x3u, 0x4000u, 0x0u, 0xFFFFu}) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, type));
    EXPECT_EQ(before, m_tip);
    EXPECT_TRUE(::IsWindow(window));
  }
}

TEST_F(TooltipManagerTest, EachTypeGetsTheControlClassAndStyleSetForIt) {
  CDovoTooltipManager manager;
  CDovoToolTipStyle balloon;
  balloon.m_bBalloonTooltip = TRUE;
  balloon.m_nMaxDescrWidth = 321;
  // One call covers two types here, because the argument is a mask; CreateToolTip in turn takes
  // one bit.
  manager.SetTooltipParams(0x2 | 0x40, RUNTIME_CLASS(CDovoToolTipCtrl), &balloon);
  // The balloon style is passed for this type too, yet the table expects no balloon: the style
  // does not reach a control that is not derived from CDovoToolTipCtrl.
  manager.SetTooltipParams(0x4, RUNTIME_CLASS(PlainDerivedTip), &balloon);

  const struct {
    UINT type;
    CRuntimeClass* expectedClass;
    bool styled;
  } cases[] = {
      {0x2, RUNTIME_CLASS(CDovoToolTipCtrl), true}, {0x40, RUNTIME_CLASS(CDovoToolTipCtrl), true},
      {0x4, RUNTIME_CLASS(PlainDerivedTip), false}, {0x1, RUNTIME_CLASS(CToolTipCtrl), false},
      {0x2000, RUNTIME_CLASS(CToolTipCtrl), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The pointer still holds the tip of the round before, so a success also replaces that one.
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, c.type));
    EXPECT_EQ(c.expectedClass, m_tip->GetRuntimeClass());
    EXPECT_EQ(c.styled, (m_tip->GetStyle() & TTS_BALLOON) != 0);
    // These two styles are expected for all five types, with or without settings of their own.
    EXPECT_EQ(static_cast<DWORD>(TTS_ALWAYSTIP | TTS_NOPREFIX), m_tip->GetStyle() & (TTS_ALWAYSTIP | TTS_NOPREFIX));
    if (auto* dovoTip = dynamic_cast<CDovoToolTipCtrl*>(m_tip)) {
      EXPECT_EQ(321, dovoTip->GetParams().m_nMaxDescrWidth);
    }
  }
}

TEST_F(TooltipManagerTest, AClassThatIsNoTooltipMakesCreationFail) {
  CDovoTooltipManager manager;
  // CWnd can be created from its runtime class, so it is the kind of the object that must be
  // refused, not the making of it.
  manager.SetTooltipParams(0x40, RUNTIME_CLASS(CWnd), nullptr);
  EXPECT_FALSE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, 0x40));
  EXPECT_EQ(nullptr, m_tip);
  CToolTipCtrl* object = nullptr;
  // This call takes an index and not a bit. An index equal to kTypeCount is refused and the
  // pointer stays null.
  EXPECT_FALSE(manager.CreateToolTipObject(object, CDovoTooltipManager::kTypeCount));
  EXPECT_EQ(nullptr, object);
}

TEST_F(TooltipManagerTest, WithoutAManagerTooltipsArePlainAndNobodyIsTold) {
  ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, 0x2));
  EXPECT_EQ(RUNTIME_CLASS(CToolTipCtrl), m_tip->GetRuntimeClass());
  EXPECT_NE(nullptr, m_tip->GetSafeHwnd());
  // The manager is made after the tip, so it has no record of that owner and its update reaches
  // nobody.
  CDovoTooltipManager manager;
  manager.UpdateTooltips();
  EXPECT_TRUE(m_owner.rebuilds.empty());
}

TEST_F(TooltipManagerTest, SettingsReachOnlyTheOwnersThatStillExist) {
  OwnerWnd gone;
  OwnerWnd released;
  ASSERT_TRUE(gone.Create());
  ASSERT_TRUE(released.Create());
  CToolTipCtrl* goneTip = nullptr;
  CToolTipCtrl* releasedTip = nullptr;
  {
    CDovoTooltipManager manager;
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, 0x40));
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(goneTip, &gone, 0x2));
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(releasedTip, &released, 0x2));
    // This owner keeps its window but gives up its tip, which must also take it off the manager's
    // list.
    CDovoTooltipManager::DeleteToolTip(releasedTip);
    EXPECT_EQ(nullptr, releasedTip);
    // The tip of this owner is left undeleted, so the manager has to cope with an owner whose
    // window is gone.
    gone.DestroyWindow();

    manager.SetTooltipParams(0x42, RUNTIME_CLASS(CDovoToolTipCtrl));
    manager.UpdateTooltips();
    // The first entry comes from SetTooltipParams, which passes on its mask 0x42, and the second
    // from UpdateTooltips. The owner's tip has type 0x40, which is one of the bits in 0x42.
    EXPECT_EQ((std::vector<WPARAM>{0x42, CDovoTooltipManager::kAllTypes}), m_owner.rebuilds);
    EXPECT_TRUE(released.rebuilds.empty());
  }
  EXPECT_EQ(nullptr, CDovoTooltipManager::GetInstance());
  // Deleting a tip has to work after its manager has gone as well.
  CDovoTooltipManager::DeleteToolTip(goneTip);
  released.DestroyWindow();
}

TEST_F(TooltipManagerTest, ABalloonWithADescriptionShowsTheLabelAsItsTitle) {
  CDovoTooltipManager manager;
  CDovoToolTipStyle balloon;
  balloon.m_bBalloonTooltip = TRUE;
  manager.SetTooltipParams(0x40, RUNTIME_CLASS(TitleLoggingTip), &balloon);
  manager.SetTooltipParams(0x2, RUNTIME_CLASS(TitleLoggingTip), nullptr);

  // With a balloon and a description, the description becomes the text and the label moves up to
  // the title. Without a description the label is the text, and one empty title is sent so that no
  // old title remains. A plain tip keeps the label as its text and gets no title message.
  const struct {
    const char* name;
    UINT type;
    const wchar_t* description;
    std::wstring text;
    std::vector<std::wstring> titles;
  } cases[] = {
      {"balloon with description", 0x40, L"Sends the mail", L"Sends the mail", {L"Send"}},
      {"balloon without description", 0x40, nullptr, L"Send", {L""}},
      {"plain tip with description", 0x2, L"Sends the mail", L"Send", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, c.type));
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    CDovoTooltipManager::SetTooltipText(&info, m_tip, c.type, L"Send", c.description);
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_EQ(c.text, info.lpszText);
    // The text is a heap block that now belongs to the caller, so it is freed after the
    // comparison.
    free(info.lpszText);
    EXPECT_EQ(c.titles, static_cast<TitleLoggingTip*>(m_tip)->titles);
    // The control is given the description in all three cases, as an empty string when there is
    // none. The log has one entry because each round starts with a new control.
    EXPECT_EQ(std::vector<std::wstring>{c.description != nullptr ? c.description : L""},
              static_cast<TitleLoggingTip*>(m_tip)->descriptions);
  }
}

TEST_F(TooltipManagerTest, TheTextOfAnUnknownTypeIsLeftAlone) {
  CDovoTooltipManager manager;
  ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tip, &m_owner, 0x40));
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  // This is a marker value and not a string, so the call must neither free nor replace it for a
  // type it does not know.
  info.lpszText = LPSTR_TEXTCALLBACK;
  CDovoTooltipManager::SetTooltipText(&info, m_tip, 0x4000, L"Send", L"Sends the mail");
  EXPECT_EQ(LPSTR_TEXTCALLBACK, info.lpszText);
}

TEST_F(TooltipManagerTest, TheHitTestTextIsTheControlsOwnCopy) {
  CDovoTooltipManager manager;
  ToolWnd tool;
  ASSERT_TRUE(tool.Create());
  tool.EnableToolTips(TRUE);
  // The second label is longer than the first, so a control that kept the old text or its length
  // would be noticed.
  for (const wchar_t* label : {L"Send", L"Receive all folders"}) {
    SCOPED_TRACE(label);
    tool.label = label;
    // Leaving the tool first makes the next move add it again.
    MSG away = {tool.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {-500, -500}};
    tool.PreTranslateMessage(&away);
    // The popup is at (0, 0) without a border, so (10, 10) is the same point in screen and client
    // coordinates and lies inside the 120 x 40 tool.
    MSG move = {tool.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10), 0, {10, 10}};
    tool.PreTranslateMessage(&move);
    // MFC keeps one tooltip control for the thread and shares it between windows, so the text is
    // looked up by window and tool id 5.
    CToolTipCtrl* threadTip = AfxGetThreadState()->m_pToolTip;
    ASSERT_NE(nullptr, threadTip);
    CString text;
    threadTip->GetText(text, &tool, 5);
    EXPECT_EQ(std::wstring(label), std::wstring(text.GetString()));
  }
  tool.DestroyWindow();
}

TEST_F(TooltipManagerTest, OwnersThatMakeTheirTooltipAnewHearEachSettingOnce) {
  CDovoTooltipManager manager;
  // Declared after the manager, so both owners delete their tips while it is still alive.
  RebuildingOwnerWnd first;
  RebuildingOwnerWnd second;
  ASSERT_TRUE(first.Create());
  ASSERT_TRUE(second.Create());
  ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(first.tip, &first, 0x2));
  ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(second.tip, &second, 0x2));

  // Both owners call CreateToolTip from inside the notification, which changes the manager's list
  // while it is being walked. A walk that also visited the new entries would give counts above 1.
  manager.UpdateTooltips();
  EXPECT_EQ(first.rebuilds.size(), 1u);
  EXPECT_EQ(second.rebuilds.size(), 1u);
  first.DestroyWindow();
  second.DestroyWindow();
}

}  // namespace
