#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

struct SplitCase {
  const wchar_t* text;
  const wchar_t* frameTitle;
  DWORD style;
  const wchar_t* title;
  const wchar_t* document;
  BOOL prefix;
};

constexpr DWORD kAdd = FWS_ADDTOTITLE;
constexpr DWORD kAddPrefix = FWS_ADDTOTITLE | FWS_PREFIXTITLE;

// The title part keeps the separator next to it; the title colour goes to it.
const SplitCase kSplitCases[] = {
    {L"Mailbox Viewer - inbox.mbx", L"Mailbox Viewer", kAdd, L"Mailbox Viewer - ", L"inbox.mbx", FALSE},
    {L"inbox.mbx - Mailbox Viewer", L"Mailbox Viewer", kAddPrefix, L" - Mailbox Viewer", L"inbox.mbx", TRUE},
    // A title further in is part of the document name, not a split point.
    {L"Re: Mailbox Viewer notes", L"Mailbox Viewer", kAdd, L"Mailbox Viewer", L"", FALSE},
    // Text equal to the title, or the title with a short separator: the title alone.
    {L"Mailbox Viewer", L"Mailbox Viewer", kAdd, L"Mailbox Viewer", L"", FALSE},
    {L"Mailbox Viewer", L"Mailbox Viewer", kAddPrefix, L"Mailbox Viewer", L"", TRUE},
    {L"Mailbox Viewer -", L"Mailbox Viewer", kAdd, L"Mailbox Viewer -", L"", FALSE},
    {L"Viewer", L"Mailbox Viewer", kAdd, L"Mailbox Viewer", L"", FALSE},
    {L"inbox.mbx - Other", L"Mailbox Viewer", kAddPrefix, L"Mailbox Viewer", L"", TRUE},
    {L"inbox.mbx", L"", kAdd, L"", L"inbox.mbx", FALSE},
    // Without FWS_ADDTOTITLE the window text is the title.
    {L"Mailbox Viewer - inbox.mbx", L"Mailbox Viewer", 0, L"Mailbox Viewer - inbox.mbx", L"", FALSE},
};

TEST(CaptionSplitTest, SplitsTheWindowTextAtTheFrameTitle) {
  for (const SplitCase& test : kSplitCases) {
    SCOPED_TRACE(testing::Message() << "text \"" << CStringA(test.text).GetString() << "\", style " << test.style);
    CString title = L"stale";
    CString document = L"stale";
    BOOL prefix = -1;
    CDovoVisualManager2007::SplitCaption(test.text, test.frameTitle, test.style, title, document, prefix);
    EXPECT_EQ(CStringA(test.title), CStringA(title));
    EXPECT_EQ(CStringA(test.document), CStringA(document));
    EXPECT_EQ(test.prefix, prefix);
  }
}

}  // namespace
