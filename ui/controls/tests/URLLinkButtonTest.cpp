/*
 * Checks which addresses links open or refuse, and how a link button reacts to input, without
 * launching anything. A recording launcher is installed as the current one, so an accepted or
 * refused address lands in a list that the tests compare as text. The fixture adds a host window
 * that notes the command ids it gets, which tells a click the link handled from one passed to its
 * parent. Input arrives as sent messages, and the last tests measure size and count rendered
 * pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoLinkLauncher.h"
#include "ui/controls/CDovoURLLinkButton.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

// Keeps what links ask to open instead of launching anything.
class RecordingLauncher : public CDovoLinkLauncher {
 public:
  std::vector<std::string> m_events;

 protected:
  void Open(const CString& address) override { m_events.push_back("open " + text(address)); }
  void Refuse(const CString& address) override { m_events.push_back("refuse " + text(address)); }

 private:
  static std::string text(const CString& value) { return CStringA(value).GetString(); }
};

struct AddressCase {
  const wchar_t* address;
  bool openable;
};

TEST(LinkLauncherTest, OpensOnlyWebAndMailAddresses) {
  const AddressCase cases[] = {
      {L"https://example.org/", true},
      {L"http://example.org/a?b=c", true},
      {L"HTTPS://EXAMPLE.ORG", true},
      {L"mailto:someone@example.org", true},
      {L"http://", false},
      {L"mailto:", false},
      {L"", false},
      {L"example.org", false},
      {L"notepad", false},
      {L"C:\\Windows\\system32\\cmd.exe", false},
      {L"\\\\server\\share\\run.bat", false},
      {L"file:///C:/Windows/system32/cmd.exe", false},
      {L"javascript:alert(1)", false},
      {L" https://example.org/", false},
      {L"https://example.org/\" --new-profile", false},
      {L"https://example.org/\tx", false},
  };
  RecordingLauncher launcher;
  CDovoLinkLauncher::SetCurrent(&launcher);
  for (const AddressCase& address : cases) {
    SCOPED_TRACE(CStringA(address.address).GetString());
    // Without this the list would still hold the previous address's event and the one-element
    // comparison would fail.
    launcher.m_events.clear();
    EXPECT_EQ(CDovoLinkLauncher::Launch(address.address) != FALSE, address.openable);
    const std::string expected = (address.openable ? "open " : "refuse ") + std::string(CStringA(address.address));
    EXPECT_EQ(launcher.m_events, std::vector<std::string>{expected});
  }
  // The launcher is a local, so the pointer to it must be withdrawn before it goes out of scope.
  CDovoLinkLauncher::SetCurrent(nullptr);
}

class URLLinkButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { CDovoLinkLauncher::SetCurrent(&m_launcher); }
  // The window goes while the launcher and the look still exist, and the launcher is withdrawn
  // before the fixture destroys it. The guard covers tests that already destroyed the link in
  // their own loop.
  void TearDown() override {
    if (m_link.GetSafeHwnd() != nullptr) m_link.DestroyWindow();
    CDovoLinkLauncher::SetCurrent(nullptr);
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  void create(LPCTSTR text, CRect rect = CRect(20, 20, 220, 60)) {
    ASSERT_NE(m_host.GetSafeHwnd(), nullptr);
    // The control id 7 is what the host records for a click that reaches it, so tests expect {7}.
    ASSERT_TRUE(m_link.Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, &m_host, 7));
  }

  // Both messages go straight to the window procedure, past the queue, so the result is ready when
  // this returns. Point (5, 5) lies inside the default 200 by 40 button.
  void click() {
    const LPARAM point = MAKELPARAM(5, 5);
    m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    m_link.SendMessage(WM_LBUTTONUP, 0, point);
  }

  // As the message loop delivers a key: the window's pre-translation first.
  void key(UINT message, WPARAM virtualKey) {
    MSG msg = {m_link.GetSafeHwnd(), message, virtualKey, 1, 0, {0, 0}};
    // A key that pre-translation consumes must not be sent as well, or it would be handled twice.
    if (!m_link.PreTranslateMessage(&msg)) m_link.SendMessage(message, virtualKey, 1);
  }

  std::unique_ptr<wintest::RecordingLook> m_look = std::make_unique<wintest::RecordingLook>();
  controltest::CommandHost m_host;
  RecordingLauncher m_launcher;
  CDovoURLLinkButton m_link;
};

struct ClickCase {
  const char* name;
  const wchar_t* text;
  const wchar_t* url;
  const wchar_t* prefix;
  std::string launched;
};

TEST_F(URLLinkButtonTest, ClickOpensTheAddressOrRefusesIt) {
  const ClickCase cases[] = {
      {"empty address opens the text", L"https://example.org/help", nullptr, L"", "open https://example.org/help"},
      {"address wins over the text", L"Write to us", L"mailto:team@example.org", L"", "open mailto:team@example.org"},
      {"prefix goes first", L"Write to us", L"team@example.org", L"mailto:", "open mailto:team@example.org"},
      {"a program's path is refused", L"C:\\Windows\\notepad.exe", nullptr, L"", "refuse C:\\Windows\\notepad.exe"},
      {"a bare word is refused", L"Website", nullptr, L"", "refuse Website"},
  };
  for (const ClickCase& link : cases) {
    SCOPED_TRACE(link.name);
    create(link.text);
    m_link.SetURL(link.url);
    m_link.m_strPrefix = link.prefix;
    m_launcher.m_events.clear();
    click();
    EXPECT_EQ(m_launcher.m_events, std::vector<std::string>{link.launched});
    EXPECT_TRUE(m_host.clicks().empty());
    // One CWnd can hold only one window, so the old one must go before the next pass calls Create
    // on the same object.
    m_link.DestroyWindow();
  }
}

TEST_F(URLLinkButtonTest, DefaultClickProcessingLeavesTheClickToTheParent) {
  create(L"https://example.org/");
  m_link.m_bDefaultClickProcess = TRUE;
  click();
  EXPECT_EQ(m_host.clicks(), std::vector<int>{7});
  EXPECT_TRUE(m_launcher.m_events.empty());
}

// SendMessage reaches even a disabled window, so this checks that the control itself ignores the
// click and passes nothing to its parent.
TEST_F(URLLinkButtonTest, DisabledLinkIgnoresClicks) {
  create(L"https://example.org/");
  m_link.EnableWindow(FALSE);
  click();
  EXPECT_TRUE(m_launcher.m_events.empty());
  EXPECT_TRUE(m_host.clicks().empty());
}

TEST_F(URLLinkButtonTest, SpaceDoesNothingAndReleasingEnterOpens) {
  create(L"https://example.org/");
  m_link.SetFocus();
  key(WM_KEYDOWN, VK_SPACE);
  key(WM_KEYUP, VK_SPACE);
  key(WM_KEYDOWN, VK_RETURN);
  // Checked before Enter is released, so an opening on key down would show up here.
  EXPECT_TRUE(m_launcher.m_events.empty());
  key(WM_KEYUP, VK_RETURN);
  EXPECT_EQ(m_launcher.m_events, std::vector<std::string>{"open https://example.org/"});
  EXPECT_TRUE(m_host.clicks().empty());
}

TEST_F(URLLinkButtonTest, EnterReachesTheParentWithDefaultClickProcessing) {
  create(L"https://example.org/");
  m_link.m_bDefaultClickProcess = TRUE;
  key(WM_KEYDOWN, VK_RETURN);
  key(WM_KEYUP, VK_RETURN);
  EXPECT_EQ(m_host.clicks(), std::vector<int>{7});
  EXPECT_TRUE(m_launcher.m_events.empty());
}

TEST_F(URLLinkButtonTest, SizeToContentKeepsTheTextCentredWhereTheButtonWas) {
  const CRect old(20, 20, 220, 80);
  create(L"Visit us", old);
  const CSize size = m_link.SizeToContent(TRUE, TRUE);
  CRect now;
  m_link.GetWindowRect(now);
  // GetWindowRect gives screen coordinates, while the old rectangle is in the host's client
  // coordinates.
  m_host.ScreenToClient(now);
  EXPECT_EQ(now.Size(), size);
  EXPECT_LT(size.cx, old.Width());
  EXPECT_LT(size.cy, old.Height());
  // A one-pixel tolerance covers halves lost in centring: 61 pixels in 200 leave 139, which cannot
  // be split evenly.
  EXPECT_NEAR(now.CenterPoint().x, old.CenterPoint().x, 1);
  EXPECT_NEAR(now.CenterPoint().y, old.CenterPoint().y, 1);

  CClientDC dc(&m_link);
  dc.SelectObject(&dovoGlobalData.m_fontGuiUnderline);
  const CSize text = dc.GetTextExtent(CString(L"Visit us"));
  EXPECT_EQ(size, CSize(text.cx + 6, text.cy + 6)) << "the underlined text with 3 pixels around it";
}

struct ColourCase {
  const char* name;
  COLORREF ownLink;
  COLORREF ownHover;
  COLORREF expectedPlain;
  COLORREF expectedHover;
};

TEST_F(URLLinkButtonTest, TextTakesTheLinkColoursAndTheHoverColourUnderThePointer) {
  // RGB leaves the top byte zero, so 0xFFFFFFFF cannot clash with a real colour and stands for no
  // colour of the link's own.
  const COLORREF none = static_cast<COLORREF>(-1);
  const COLORREF lookLink = RGB(255, 0, 0);
  const COLORREF lookHover = RGB(0, 0, 255);
  const COLORREF ownLink = RGB(0, 160, 0);
  const COLORREF ownHover = RGB(160, 0, 160);
  m_look->m_urlLinkColor = lookLink;
  m_look->m_urlLinkHoverColor = lookHover;
  const ColourCase cases[] = {
      {"the look's colours", none, none, lookLink, lookHover},
      {"own colours", ownLink, ownHover, ownLink, ownHover},
  };
  for (const ColourCase& colours : cases) {
    SCOPED_TRACE(colours.name);
    create(L"Visit us");
    m_link.m_clrLink = colours.ownLink;
    m_link.m_clrLinkHover = colours.ownHover;
    const wintest::MemoryCanvas plain = wintest::renderClient(m_link.GetSafeHwnd());
    const RECT whole = {0, 0, plain.size().cx, plain.size().cy};
    EXPECT_GT(plain.countPixels(colours.expectedPlain, whole), 0);
    EXPECT_EQ(plain.countPixels(colours.expectedHover, whole), 0);

    m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    const wintest::MemoryCanvas hover = wintest::renderClient(m_link.GetSafeHwnd());
    EXPECT_GT(hover.countPixels(colours.expectedHover, whole), 0);
    EXPECT_EQ(hover.countPixels(colours.expectedPlain, whole), 0);
    // A move to a point outside the client area must end the hover; each -5 travels as the 16-bit
    // value 0xFFFB.
    m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    const wintest::MemoryCanvas left = wintest::renderClient(m_link.GetSafeHwnd());
    EXPECT_GT(left.countPixels(colours.expectedPlain, whole), 0) << "the pointer went away";
    m_link.DestroyWindow();
  }
}

}  // namespace
