/*
 * Drives a browser control through BrowserPage and compares the text it reads back with what a
 * page or message should show. Samples are written to the temporary folder first, then each table
 * case makes a new control, so no page state carries over to the next. The last test also holds a
 * LoopbackListener and counts connections to it once the page is gone.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/browser/tests/win32/BrowserPage.h"
#include "platform/browser/tests/win32/LoopbackListener.h"
#include "platform/browser/tests/win32/TempFiles.h"
#include "testing/win32/win32/OleSession.h"

namespace {

std::wstring fileAddress(std::wstring path) {
  for (wchar_t& character : path)
    if (character == L'\\') character = L'/';
  return L"file:///" + path;
}

// Offers both bodies: the HTML one should win, and the word run would show up if its script were
// executed.
const char kBothBodies[] =
    "MIME-Version: 1.0\r\nSubject: both\r\nContent-Type: multipart/alternative; boundary=\"b1\"\r\n\r\n"
    "--b1\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\nplain text\r\n"
    "--b1\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
    "<html><head><script>document.write('run')</script></head><p>html <b>text</b></p>\r\n--b1--\r\n";
const char kCyrillicPlain[] =
    "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=windows-1251\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
    "\xCF\xF0\xE8\xE2\xE5\xF2\r\nline two\r\n";
const char kJapanesePlain[] =
    "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\nContent-Transfer-Encoding: 7bit\r\n\r\n"
    "\x1b$B$3$s$K$A$O\x1b(B\r\n";
// Decoding has two layers: =E2=82=AC is quoted-printable for the UTF-8 euro sign, and &#8364; is
// the same character as an HTML reference.
const char kUtf8Html[] =
    "MIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
    "<p>Gr=C3=BC=C3=9Fe &amp; &#8364; =E2=82=AC</p>\r\n";
const char kStatusPage[] =
    "<html><head><meta charset=\"windows-1251\"><title>Status</title><style>h2{}</style></head>"
    "<body><h2>\xD7\xF2\xE5\xED\xE8\xE5</h2><p>Please wait&hellip;</p></body></html>";

TEST(BrowserControlPage, ShowsLocalPagesAndMessagesAsText) {
  // Declared before the pages so that it is destroyed after them, once each has released its
  // control.
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  // The split literal in the UTF-8 case ends the escape \x00DF, which would otherwise take the
  // following e as a hex digit.
  const struct {
    std::wstring address;
    const wchar_t* text;
  } cases[] = {
      {tempfiles::write(L"browser-status.html", kStatusPage),
       L"**\x0427\x0442\x0435\x043D\x0438\x0435**\n\nPlease wait\x2026"},
      {fileAddress(tempfiles::write(L"browser-status.html", kStatusPage)),
       L"**\x0427\x0442\x0435\x043D\x0438\x0435**\n\nPlease wait\x2026"},
      {tempfiles::write(L"browser-both.mht", kBothBodies), L"html **text**"},
      {tempfiles::write(L"browser-cyrillic.eml", kCyrillicPlain), L"\x041F\x0440\x0438\x0432\x0435\x0442\nline two"},
      {tempfiles::write(L"browser-japanese.eml", kJapanesePlain), L"\x3053\x3093\x306B\x3061\x306F"},
      {tempfiles::write(L"browser-utf8.eml", kUtf8Html),
       L"Gr\x00FC\x00DF"
       L"e & \x20AC \x20AC"},
      {L"about:blank", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.address));
    BrowserPage page;
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.navigate(c.address), S_OK);
    EXPECT_EQ(page.text(), c.text);
  }
}

TEST(BrowserControlPage, RemoteAndMissingPagesShowOneLineSayingSo) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  const struct {
    std::wstring address;
    const wchar_t* text;
  } cases[] = {
      {L"http://127.0.0.1:9/index.html",
       L"This page is not on this computer and is not shown: http://127.0.0.1:9/index.html"},
      // The path is never named: the program's pages are files of the moment.
      {L"C:\\no\\such\\page.html", L"This page could not be read."},
      {L"C:\\no\\such\\message.mht", L"This message could not be read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.address));
    BrowserPage page;
    ASSERT_TRUE(page.ok());
    // Navigation succeeds even here: the refusal is told by the page's text, not by the result.
    ASSERT_EQ(page.navigate(c.address), S_OK);
    EXPECT_EQ(page.text(), c.text);
  }
}

// A listener on the loopback address sees no connection while a page whose
// image lies there is shown.
TEST(BrowserControlPage, RemoteImagesOpenNoConnection) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  LoopbackListener listener;
  ASSERT_TRUE(listener.ok());
  const std::string port = std::to_string(listener.port());

  std::string html = "<p>before <img src=\"http://127.0.0.1:" + port + "/pixel.png\" alt=\"picture\"> after</p>";
  {
    // The page lives in its own block so that its control is released before the connections are
    // counted.
    BrowserPage page;
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.navigate(tempfiles::write(L"browser-remote-image.html", html)), S_OK);
    EXPECT_EQ(page.text(), L"before picture after");
    ASSERT_EQ(page.navigate(L"http://127.0.0.1:" + std::wstring(port.begin(), port.end()) + L"/"), S_OK);
  }
  // The listener never accepts, so an earlier connection would still be waiting; the 300 ms leave
  // time for a late one.
  EXPECT_EQ(listener.waitingConnections(300), 0);
}

}  // namespace
