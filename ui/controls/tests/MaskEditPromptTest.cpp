/*
 * The test compares two answers about the prompt: what IsDrawPrompt says and whether pixels in the
 * prompt's colour really appear. Each case makes a fresh edit, types into it while it has the
 * focus, and then moves the focus away unless the case wants it kept. Only after that is the edit
 * repainted and captured.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoMaskEdit.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/controls/tests/MaskCases.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

const UINT kEditId = 125;
const COLORREF kRed = RGB(255, 0, 0);

struct PromptCase {
  const char* what;
  const wchar_t* prompt;
  BOOL searchMode;
  const wchar_t* typed;
  bool focused;
  bool drawn;
};

// The masked edit shows its prompt only while it says it would: with a
// prompt, unfocused and with no character entered (the template's literals
// and blanks do not count); search mode alone does not make it.
TEST(MaskEditPromptTest, ThePromptIsDrawnOnlyWhenTheEditSaysSo) {
  const PromptCase cases[] = {
      {"empty and unfocused", L"Date", FALSE, L"", false, true},
      {"a digit entered", L"Date", FALSE, L"1", false, false},
      {"focused", L"Date", FALSE, L"", true, false},
      {"no prompt", nullptr, FALSE, L"", false, false},
      {"search mode without a prompt of its own", nullptr, TRUE, L"", false, false},
  };
  controltest::CommandHost host;
  // A second control is needed to take the focus away from the edit.
  CEdit other;
  ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 100, 74), &host, kEditId + 1));
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoMaskEdit edit;
    edit.EnableMask(maskcases::kDate.mask, maskcases::kDate.inputTemplate, maskcases::kDate.blank,
                    maskcases::kDate.validChars);
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 210, 34), &host, kEditId));
    edit.SetFont(&dovoGlobalData.m_fontMain);
    // Search mode gets a red text of its own, so if that were drawn the pixel count would show it.
    if (c.searchMode) edit.EnableSearchMode(TRUE, L"Date", kRed);
    if (c.prompt != nullptr) edit.SetPrompt(c.prompt, kRed);
    edit.SetFocus();
    edit.SetSel(0, 0);
    for (const wchar_t* typed = c.typed; *typed != L'\0'; ++typed) edit.SendMessage(WM_CHAR, *typed, 1);
    if (!c.focused) other.SetFocus();

    EXPECT_EQ(edit.IsDrawPrompt() != FALSE, c.drawn);
    edit.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    const wintest::MemoryCanvas shown = wintest::captureClient(edit.GetSafeHwnd());
    const int red = shown.countPixels(kRed, RECT{0, 0, shown.size().cx, shown.size().cy});
    // Nothing else sets this red, so a handful of pixels is enough to tell a drawn text from none.
    EXPECT_EQ(red > 10, c.drawn) << red << " prompt pixels";
    edit.DestroyWindow();
  }
  AfxDeleteTempMaps();
}

}  // namespace
