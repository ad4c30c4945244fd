/*
 * Drives a caption bar with synthetic mouse messages and reads back what reaches its owner window,
 * which records WM_COMMAND for the button and a registered message for the links. The first
 * fixture filters that record into plain lists of wParam values. The derived one fills the bar
 * with text, bold and link parts and works out a point inside three of them from text widths. A
 * click here is a move, a press and a release, and the tests differ in which of these steps they
 * send and where.
 */
#include <vector>

#include "ui/bars/tests/CaptionBarTestSupport.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace captiontest {
namespace {

using Align = CDovoCaptionBar::BarElementAlignment;

class CaptionBarMouseTest : public CaptionBarTest {
 protected:
  std::vector<WPARAM> commands() const {
    std::vector<WPARAM> sent;
    for (const auto& entry : m_owner.entriesOf(WM_COMMAND)) sent.push_back(entry.wParam);
    return sent;
  }
  // Returns the wParam of every recorded link message in order of arrival and fails the test if a
  // message carries a non-zero lParam.
  std::vector<WPARAM> linkClicks() const {
    std::vector<WPARAM> sent;
    for (const auto& entry : m_owner.entriesOf(DOVO_WM_ON_CLICK_CAPTIONBAR_HYPERLINK)) {
      EXPECT_EQ(entry.lParam, 0);
      sent.push_back(entry.wParam);
    }
    return sent;
  }
};

TEST_F(CaptionBarMouseTest, ADropDownButtonSendsItsCommandOnThePressAndAPlainOneOnTheRelease) {
  const struct {
    const char* name;
    BOOL dropDown;
    std::vector<WPARAM> afterPress;
    std::vector<WPARAM> afterRelease;
  } cases[] = {
      {"drop-down", TRUE, {kCommand}, {kCommand}},
      {"plain", FALSE, {}, {kCommand}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The bar and the owner's record are shared by both cases, so the command from the drop-down
    // case has to be cleared before the plain one is counted.
    m_owner.clear();
    m_bar.SetButton(L"Options", kCommand, Align::ALIGN_RIGHT, test.dropDown);
    const CPoint centre = m_bar.GetButtonRect().CenterPoint();
    send(WM_MOUSEMOVE, centre);
    // The drop-down sends kCommand here and nothing more on the release, so its list is the same
    // in both columns. The plain button still has an empty list at this point.
    send(WM_LBUTTONDOWN, centre, MK_LBUTTON);
    EXPECT_EQ(commands(), test.afterPress);
    // Released away from the button: the press still counts.
    send(WM_LBUTTONUP, CPoint(2, 2));
    EXPECT_EQ(commands(), test.afterRelease);
  }
}

TEST_F(CaptionBarMouseTest, AButtonWithoutCommandOrDisabledSendsNothing) {
  const struct {
    const char* name;
    UINT command;
    BOOL enabled;
  } cases[] = {{"no command", 0, TRUE}, {"disabled", kCommand, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.SetButton(L"Options", test.command, Align::ALIGN_RIGHT, FALSE);
    // Set in both cases, because the same button is reused and the check must not depend on what
    // the previous case left.
    m_bar.EnableButton(test.enabled);
    click(m_bar.GetButtonRect().CenterPoint());
    EXPECT_TRUE(commands().empty());
  }
}

TEST_F(CaptionBarMouseTest, TheCloseBoxHidesTheBar) {
  // SetUp has already made an ordinary bar. This destroys it and makes a message bar, whose close
  // box is used below.
  create(TRUE);
  ASSERT_TRUE(m_bar.IsWindowVisible());
  const CPoint centre = m_bar.GetCloseRect().CenterPoint();
  send(WM_MOUSEMOVE, centre);
  send(WM_LBUTTONDOWN, centre, MK_LBUTTON);
  // The press alone must leave the bar visible; the release over the box hides it.
  EXPECT_TRUE(m_bar.IsWindowVisible());
  send(WM_LBUTTONUP, centre);
  EXPECT_FALSE(m_bar.IsWindowVisible());
  EXPECT_TRUE(commands().empty());
}

// "See one and bold or two": two links with a bold part between them.
class CaptionBarLinkTest : public CaptionBarMouseTest {
 protected:
  void SetUp() override {
    CaptionBarMouseTest::SetUp();
    CStringArray parts;
    CArray<int, int> kinds;
    // Kind 0 is plain text, 1 a link and 2 bold. Text and kind go into two parallel arrays, so
    // both must be filled in the same order.
    const struct {
      LPCTSTR text;
      int kind;
    } content[] = {{L"See ", 0}, {L"one", 1}, {L" and ", 0}, {L"bold", 2}, {L" or ", 0}, {L"two", 1}};
    for (const auto& part : content) {
      parts.Add(part.text);
      kinds.Add(part.kind);
    }
    m_bar.SetTextParts(parts, kinds);
    m_bar.UpdateWindow();
    // The parts lie side by side from the left of the text, so a part starts at the sum of the
    // widths before it. Each width is measured in the font of its kind, or the points would drift
    // off the words.
    const int left = m_bar.GetTextRect().left;
    CFont* underline = &dovoGlobalData.m_fontMainUnderline;
    const int oneStart = left + widthOf(L"See ");
    const int oneEnd = oneStart + widthOf(L"one", underline);
    const int twoStart =
        oneEnd + widthOf(L" and ") + widthOf(L"bold", &dovoGlobalData.m_fontMainBold) + widthOf(L" or ");
    const int y = m_bar.GetTextRect().CenterPoint().y;
    m_one = CPoint((oneStart + oneEnd) / 2, y);
    m_two = CPoint(twoStart + widthOf(L"two", underline) / 2, y);
    // Two pixels into the bold word, just past its left edge.
    m_bold = CPoint(oneEnd + widthOf(L" and ") + 2, y);
  }
  CPoint m_one;
  CPoint m_two;
  CPoint m_bold;
};

TEST_F(CaptionBarLinkTest, AClickOnALinkTellsItsIndexAmongTheLinksOnly) {
  EXPECT_EQ(m_bar.HitTestLink(m_one), 0);
  EXPECT_EQ(m_bar.HitTestLink(m_two), 1);
  EXPECT_EQ(m_bar.HitTestLink(m_bold), -1);
  click(m_two);
  click(m_one);
  click(m_bold);
  // Clicked in the order two, one, bold: the links give 1 and then 0, and the bold part adds no
  // entry.
  EXPECT_EQ(linkClicks(), (std::vector<WPARAM>{1, 0}));
}

TEST_F(CaptionBarLinkTest, AReleaseOverAnotherLinkIsNoClick) {
  send(WM_MOUSEMOVE, m_one);
  send(WM_LBUTTONDOWN, m_one, MK_LBUTTON);
  send(WM_MOUSEMOVE, m_two, MK_LBUTTON);
  send(WM_LBUTTONUP, m_two);
  EXPECT_TRUE(linkClicks().empty());
}

TEST_F(CaptionBarLinkTest, TheTipOfTheTextIsTheMessageWithoutItsMarks) {
  EXPECT_EQ(m_bar.GetText(), CString(L"See \bone\b and \bbold\b or \btwo\b"));
  ASSERT_NE(m_bar.m_pToolTip, nullptr);
  NMTTDISPINFOW info = {};
  info.hdr.hwndFrom = m_bar.m_pToolTip->GetSafeHwnd();
  info.hdr.idFrom = CDovoCaptionBar::TOOL_TEXT;
  // The structure starts zeroed, so a text pointer that is set afterwards came from the bar's
  // answer to the notification.
  info.hdr.code = TTN_NEEDTEXTW;
  m_bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  ASSERT_NE(info.lpszText, nullptr);
  EXPECT_STREQ(info.lpszText, L"See one and bold or two");
}

}  // namespace
}  // namespace captiontest
