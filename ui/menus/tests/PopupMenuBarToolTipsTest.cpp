/*
 * Checks what an items bar tells about its items: the tip under a point, the status prompt, and
 * the greying on idle. A tip can come from the command's string, from the toolbar that opened the
 * menu or from the frame, and small derived classes play those parts. HitTestTip makes the call a
 * tooltip would make and takes over the text it gets. The idle test opens its menu from a real
 * frame, since the update handlers are looked up there.
 */
#include <afxpriv.h>
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;

// Its string is "Opens an existing document\nOpen document".
constexpr UINT kOpen = 33025;
// No string.
constexpr UINT kClose = 0xE102;
constexpr UINT kSave = 0xE103;

// The tip a hit test puts into the tool info, which the caller frees.
struct HitTip {
  INT_PTR result = -1;
  TOOLINFO info = {};
  CString text;
};

// Returns the hit-test result together with a copy of the text, so that callers have nothing to
// free. A result of -1 means there is no tip at the point.
HitTip HitTestTip(const CDovoPopupMenuBar& bar, CPoint point) {
  HitTip tip;
  tip.info.cbSize = sizeof tip.info;
  tip.result = bar.OnToolHitTest(point, &tip.info);
  // LPSTR_TEXTCALLBACK is a marker and not the address of a text, so it must be neither read nor
  // freed.
  if (tip.info.lpszText != nullptr && tip.info.lpszText != LPSTR_TEXTCALLBACK) {
    tip.text = tip.info.lpszText;
    free(tip.info.lpszText);
  }
  return tip;
}

// A frame that gives the Close item a tip of its own.
class TippingFrame : public popuptest::RecordingFrame {
 public:
  // Answers for Close alone. FALSE for another item leaves its tip to the command.
  BOOL OnGetButtonToolTip(CDovoToolbarButton* pButton, CString& strText) override {
    if (pButton->m_nID != kClose) return FALSE;
    strText = L"Closes it all";
    return TRUE;
  }
};

TEST(PopupMenuBarToolTipsTest, AnItemIsTippedByItsCommandWhateverItsShortcut) {
  const HMENU menu =
      BuildMenu({{L"&Open\tCtrl+O", kOpen, MF_STRING}, {nullptr, 0, MF_SEPARATOR}, {L"&Close", kClose, MF_STRING}});
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  // The tip is the part of the command's string after the newline, so kOpen gives "Open document".
  // kClose has no string: the hit still returns the command, but the text stays empty.
  const struct {
    const char* name;
    int index;
    INT_PTR result;
    const wchar_t* text;
  } cases[] = {
      {"a command with a tip, shown with a shortcut", 0, kOpen, L"Open document"},
      {"a command without a string", 2, kClose, L""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const CRect item = popup.bar().GetButton(test.index)->m_rect;
    const HitTip tip = HitTestTip(popup.bar(), item.CenterPoint());
    EXPECT_EQ(tip.result, test.result);
    EXPECT_EQ(tip.info.uId, static_cast<UINT_PTR>(popup.bar().GetButton(test.index)->m_nID));
    EXPECT_EQ(tip.info.hwnd, popup.bar().GetSafeHwnd());
    EXPECT_EQ(CRect(tip.info.rect), item);
    EXPECT_EQ(tip.text, test.text);
  }
  EXPECT_EQ(popup.bar().OnToolHitTest(popup.bar().GetButton(1)->m_rect.CenterPoint(), nullptr), -1)
      << "a separator has no tip";
  ::DestroyMenu(menu);
}

TEST(PopupMenuBarToolTipsTest, TheFramesOwnTipNamesTheItemByIndex) {
  popuptest::FrameFixture fixture;
  // A frame window deletes itself when its window is destroyed, so it is made with new and not
  // deleted here.
  auto* frame = new TippingFrame;
  ASSERT_TRUE(frame->Create(nullptr, L"Tipping", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
  // Numbering starts one below kClose so that the second item, at index 1, gets kClose, the
  // command the frame answers for.
  CDovoPopupMenu* popup =
      popuptest::OpenMenu(frame, popuptest::MakeMenu({L"Open", L"Close"}, kClose - 1), CPoint(40, 40));
  ASSERT_NE(popup, nullptr);
  CDovoPopupMenuBar& bar = *popup->GetMenuBar();
  const HitTip close = HitTestTip(bar, bar.GetButton(1)->m_rect.CenterPoint());
  // The result is the item's index, not its command 0xE102, because the frame supplied the text.
  EXPECT_EQ(close.result, 1);
  EXPECT_EQ(close.text, L"Closes it all");
  const HitTip open = HitTestTip(bar, bar.GetButton(0)->m_rect.CenterPoint());
  EXPECT_EQ(open.result, static_cast<INT_PTR>(kClose - 1)) << "no tip of the frame: the command names it";
  frame->DestroyWindow();
  wintest::pumpPendingMessages();
}

// A toolbar whose buttons' menus take their tips from it.
class TippingToolBar : public CDovoToolBar {
 public:
  BOOL OnUserToolTip(CDovoToolbarButton* /*pButton*/, CString& strText) const override {
    strText = L"From the toolbar";
    return TRUE;
  }
};

TEST(PopupMenuBarToolTipsTest, TheToolbarThatOpenedTheMenuTipsItsItemsFirst) {
  const HMENU menu = BuildMenu({{L"&Open", kOpen, MF_STRING}});
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  CString text;
  // The menu has no parent button yet, so the text comes from the command's string. The same item
  // is asked again below with a toolbar behind it.
  ASSERT_TRUE(popup.bar().OnUserToolTip(popup.bar().GetButton(0), text));
  EXPECT_EQ(text, L"Open document");

  TippingToolBar opener;
  CDovoToolbarMenuButton file(static_cast<UINT>(-1), nullptr, -1, L"&File");
  // The bar reaches the toolbar by way of its menu's parent button and that button's parent
  // window, so both links have to be set.
  file.m_pWndParent = &opener;
  popup.menu().m_pParentBtn = &file;
  ASSERT_TRUE(popup.bar().OnUserToolTip(popup.bar().GetButton(0), text));
  EXPECT_EQ(text, L"From the toolbar");
  // The button is declared after the popup and goes first, so the popup must not keep its address.
  popup.menu().m_pParentBtn = nullptr;
  ::DestroyMenu(menu);
}

// A window that notes the status prompts it is sent.
class PromptRecorder : public CWnd {
 public:
  // The window must exist to be sent messages, but it is left hidden.
  PromptRecorder() { CreateEx(0, AfxRegisterWndClass(0), L"Prompts", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  ~PromptRecorder() override { DestroyWindow(); }
  std::vector<WPARAM> m_prompts;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The wParam is the identifier of the string to show. The message is noted and then handled as
    // usual.
    if (message == WM_SETMESSAGESTRING) m_prompts.push_back(wParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(PopupMenuBarToolTipsTest, ADropDownListsRowsPromptTheIdleText) {
  const HMENU menu = BuildMenu({{L"&Open", kOpen, MF_STRING}});
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  PromptRecorder owner;
  // The prompt goes to the bar's owner, so the recorder takes that place.
  popup.bar().SetOwner(&owner);
  // Both rounds prompt for the same command. The menu passes kOpen on, while the list sends the
  // idle message's identifier in its place.
  const struct {
    const char* name;
    BOOL listMode;
    WPARAM prompt;
  } cases[] = {
      {"menu", FALSE, kOpen},
      {"drop-down list", TRUE, AFX_IDS_IDLEMESSAGE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    owner.m_prompts.clear();
    popup.bar().m_bListMode = test.listMode;
    popup.bar().ShowCommandPrompt(kOpen);
    EXPECT_EQ(owner.m_prompts, std::vector<WPARAM>{test.prompt});
  }
  ::DestroyMenu(menu);
}

// A frame whose update handler greys Save; Close has no handler at all.
class UpdatingFrame : public popuptest::RecordingFrame {
 protected:
  afx_msg void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  // Does nothing, but its map entry gives Open a handler, which keeps it from being greyed for the
  // lack of one.
  afx_msg void OnOpen() {}
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdatingFrame, popuptest::RecordingFrame)
ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
ON_COMMAND(kOpen, OnOpen)
END_MESSAGE_MAP()

TEST(PopupMenuBarIdleTest, IdleUpdateGreysTheCommandsTheFrameDisables) {
  popuptest::FrameFixture fixture;
  const struct {
    const char* name;
    BOOL autoMenuEnable;
    bool closeGrey;
  } cases[] = {
      {"commands without a handler are grey", TRUE, true},
      {"commands without a handler stay", FALSE, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    auto* frame = new UpdatingFrame;
    ASSERT_TRUE(frame->Create(nullptr, L"Updating", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
    // With TRUE, the framework greys a command that has neither a handler nor an update handler.
    // Close is such a command, Open and Save are not.
    frame->m_bAutoMenuEnable = test.autoMenuEnable;
    const HMENU menu =
        BuildMenu({{L"&Open", kOpen, MF_STRING}, {L"&Save", kSave, MF_STRING}, {L"&Close", kClose, MF_STRING}});
    CDovoPopupMenu* popup = popuptest::OpenMenu(frame, menu, CPoint(40, 40));
    ASSERT_NE(popup, nullptr);
    CDovoPopupMenuBar& bar = *popup->GetMenuBar();
    // Clears any greying left from the opening, so that what is seen below comes from the idle
    // messages alone.
    for (int index = 0; index < 3; ++index) bar.GetButton(index)->m_nStyle &= ~TBBS_DISABLED;
    const auto grey = [&bar](int index) { return (bar.GetButton(index)->m_nStyle & TBBS_DISABLED) != 0; };

    bar.ShowWindow(SW_HIDE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(grey(1)) << "a hidden menu is not updated";
    bar.ShowWindow(SW_SHOWNA);
    // The message carries TRUE in both rounds, so the second round shows that the frame's own flag
    // can still keep Close from going grey.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(grey(0));
    EXPECT_TRUE(grey(1));
    EXPECT_EQ(grey(2), test.closeGrey);
    frame->DestroyWindow();
    wintest::pumpPendingMessages();
  }
}

}  // namespace
