/*
 * Checks what an edit paints in place of its text, the prompt and the error message, and which
 * keys it lets through. The painting tests repaint the client area, capture it and count pixels of
 * one colour; red is used because the rest of the edit doesn't have it. The prompt shows only
 * without the focus, so create() puts the focus in a second edit. The keyboard tests call
 * PreTranslateMessage themselves, as MFC does before it dispatches a message.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/tests/EditTestSupport.h"
#include "ui/controls/tests/InkBounds.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

const UINT kEditId = 140;
const COLORREF kRed = RGB(255, 0, 0);

class EditPromptTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.DestroyWindow();
    if (m_other.GetSafeHwnd() != nullptr) m_other.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // A test that needs a prompt too long for the edit passes a smaller width.
  void create(int width = 200) {
    ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 10 + width, 34),
                              &m_host, kEditId));
    // Whether a prompt fits depends on the font, so it is set explicitly.
    m_edit.SetFont(&dovoGlobalData.m_fontMain);
    // Somewhere else for the focus to be.
    ASSERT_TRUE(m_other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 100, 74), &m_host, kEditId + 1));
    m_other.SetFocus();
  }

  wintest::MemoryCanvas shownClient() {
    m_edit.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    return wintest::captureClient(m_edit.GetSafeHwnd());
  }

  static int count(const wintest::MemoryCanvas& canvas, COLORREF colour) {
    return canvas.countPixels(colour, RECT{0, 0, canvas.size().cx, canvas.size().cy});
  }

  controltest::CommandHost m_host;
  controltest::CountingEdit m_edit;
  CEdit m_other;
};

TEST_F(EditPromptTest, AnEmptyUnfocusedEditShowsItsPromptUntilFocused) {
  create();
  m_edit.SetPrompt(L"Search the mailbox", kRed);
  const wintest::MemoryCanvas unfocused = shownClient();
  wintest::savePng(unfocused, TEST_OUTPUT_DIR "/edit-prompt.png");
  // A loose lower bound, as the exact number of pixels depends on how the font is rendered.
  EXPECT_GT(count(unfocused, kRed), 20);

  m_edit.SetFocus();
  EXPECT_EQ(count(shownClient(), kRed), 0);
}

// The edit's own drawing of its empty text clips the DC to its text area;
// the prompt drawn after it must not be cut by that.
TEST_F(EditPromptTest, ThePromptIsDrawnAsWholeAsAnErrorMessage) {
  create();
  m_edit.SetPrompt(L"Search the mailbox", kRed);
  const RECT prompt = controltest::inkBounds(shownClient(), kRed);
  m_edit.SetPrompt(nullptr);
  // The order matters: the text makes the edit non-empty, and setting it after the message would
  // clear the message, since a text change ends an error.
  m_edit.SetWindowText(L"x");
  m_edit.SetErrorMessage(L"Search the mailbox", kRed);
  const RECT error = controltest::inkBounds(shownClient(), kRed);
  // Two captures without any red would have matching bounds too, so this makes sure that something
  // was drawn.
  ASSERT_GT(error.bottom - error.top, 0);
  EXPECT_EQ(prompt.top, error.top);
  EXPECT_EQ(prompt.bottom, error.bottom);
}

TEST_F(EditPromptTest, ThePromptIsGreyByDefault) {
  create();
  m_edit.SetPrompt(L"Search the mailbox");
  EXPECT_GT(count(shownClient(), dovoGlobalData.m_colorLightText), 5);
}

TEST_F(EditPromptTest, AnErrorMessageCoversTheTextUntilTheTextChanges) {
  create();
  m_edit.SetWindowText(L"WWWWWWWW");
  m_edit.SetErrorMessage(L"Wrong", kRed);
  const wintest::MemoryCanvas shown = shownClient();
  wintest::savePng(shown, TEST_OUTPUT_DIR "/edit-error.png");
  EXPECT_GT(count(shown, kRed), 20);
  EXPECT_EQ(count(shown, dovoGlobalData.m_colorWindowText), 0) << "the text is hidden";

  m_edit.SetFocus();
  // Puts the caret behind the eight W's, so the X is typed at the end without replacing anything.
  m_edit.SetSel(8, 8);
  m_edit.SendMessage(WM_CHAR, L'X', 1);
  EXPECT_TRUE(m_edit.GetErrorMessage().IsEmpty());
  // The second capture is taken without the focus, like the first, so only the typed character
  // makes the difference.
  m_other.SetFocus();
  const wintest::MemoryCanvas after = shownClient();
  EXPECT_EQ(count(after, kRed), 0);
  EXPECT_GT(count(after, dovoGlobalData.m_colorWindowText), 20);
}

TEST_F(EditPromptTest, APromptTooWideIsCutAndShownWholeInATooltip) {
  create(80);
  const CString prompt = L"Search every folder of every mailbox";
  m_edit.SetPrompt(prompt, kRed);
  // The edit paints once before the truncation flag and the tooltip are checked, so both belong to
  // this prompt.
  shownClient();
  ASSERT_TRUE(m_edit.IsPromptTruncated());
  ASSERT_NE(m_edit.ToolTip(), nullptr);
  ASSERT_NE(m_edit.ToolTip()->GetSafeHwnd(), nullptr);

  // Built by hand as the tooltip would send it when about to show; the edit answers by pointing
  // lpszText at the whole prompt.
  NMTTDISPINFOW info = {};
  info.hdr.hwndFrom = m_edit.ToolTip()->GetSafeHwnd();
  info.hdr.idFrom = 1;
  info.hdr.code = TTN_NEEDTEXTW;
  m_edit.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
  ASSERT_NE(info.lpszText, nullptr);
  EXPECT_EQ(std::wstring(info.lpszText), std::wstring(prompt.GetString()));
}

TEST_F(EditPromptTest, AShortPromptHasNoTooltip) {
  create();
  m_edit.SetPrompt(L"Find", kRed);
  shownClient();
  EXPECT_FALSE(m_edit.IsPromptTruncated());
  EXPECT_EQ(m_edit.ToolTip(), nullptr);
}

struct CalculatorCharCase {
  const wchar_t* text;
  // Position of the caret before the key, counted in characters from 0.
  int caret;
  wchar_t typed;
  bool accepted;
};

TEST_F(EditPromptTest, TheCalculatorModeTakesOnlyNumbers) {
  // "1.2" already has a separator and refuses both comma and point, while "12" takes either. A
  // minus is accepted only at position 0 and only if there is none yet. Backspace passes because
  // it is editing, not text.
  const CalculatorCharCase cases[] = {
      {L"1.2", 3, L'3', true}, {L"1.2", 3, L',', false}, {L"1.2", 3, L'.', false}, {L"12", 2, L',', true},
      {L"12", 2, L'.', true},  {L"12", 0, L'-', true},   {L"12", 1, L'-', false},  {L"-12", 0, L'-', false},
      {L"12", 2, L'a', false}, {L"12", 2, L' ', false},  {L"12", 2, L'\b', true},
  };
  create();
  m_edit.EnableCalculatorButton();
  for (const CalculatorCharCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << static_cast<char>(c.typed) << "' after " << CStringA(c.text).GetString());
    m_edit.SetWindowText(c.text);
    m_edit.SetSel(c.caret, c.caret);
    // The message is never dispatched, so the text stays as set and only the decision is tested.
    MSG message = {m_edit.GetSafeHwnd(), WM_CHAR, c.typed, 1, 0, {0, 0}};
    // FALSE lets the message go on to the edit, so the key is accepted; TRUE means it was
    // swallowed.
    EXPECT_EQ(m_edit.PreTranslateMessage(&message) == FALSE, c.accepted);
  }
}

TEST_F(EditPromptTest, AltDownBrowsesOnlyWithAButton) {
  create();
  // In the lParam of WM_SYSKEYDOWN bit 29 says that Alt is down, and the low word is a repeat
  // count of 1.
  MSG message = {m_edit.GetSafeHwnd(), WM_SYSKEYDOWN, VK_DOWN, 0x20000001, 0, {0, 0}};
  EXPECT_FALSE(m_edit.PreTranslateMessage(&message));
  EXPECT_EQ(m_edit.m_browseCount, 0);
  m_edit.EnableBrowseButton();
  EXPECT_TRUE(m_edit.PreTranslateMessage(&message));
  EXPECT_EQ(m_edit.m_browseCount, 1);
}

}  // namespace
