/*
 * Paints the caption bar into a memory canvas by sending it print messages, then counts pixels of
 * a known colour to tell what was drawn and where. One helper captures the client area in client
 * coordinates, the other the whole window, where client content sits lower by the top border band.
 * The last test also saves two pictures for a person to judge.
 */
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/tests/CaptionBarTestSupport.h"

namespace captiontest {
namespace {

using Align = CDovoCaptionBar::BarElementAlignment;

// Set as the bar's text colour, so that counted pixels of this colour stand for text.
constexpr COLORREF kText = RGB(0xFF, 0x00, 0x00);

class CaptionBarPaintTest : public CaptionBarTest {
 protected:
  // The client area as the bar paints it.
  wintest::MemoryCanvas paintClient() {
    CRect client;
    m_bar.GetClientRect(client);
    wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
    m_bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    return canvas;
  }
  // The whole window: the border bands, then the client area below the top one.
  wintest::MemoryCanvas paintWindow() {
    CRect window;
    m_bar.GetWindowRect(window);
    // Brought to screen coordinates like the window rectangle, so that their difference is the
    // client area's offset within the window.
    CRect client;
    m_bar.GetClientRect(client);
    m_bar.ClientToScreen(client);
    wintest::MemoryCanvas canvas(SIZE{window.Width(), window.Height()});
    m_bar.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_NONCLIENT);
    // The client area paints from its own origin, so the canvas origin is moved to where the
    // client begins and put back before the canvas is returned.
    POINT oldOrigin;
    ::SetViewportOrgEx(canvas.dc(), client.left - window.left, client.top - window.top, &oldOrigin);
    m_bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    ::SetViewportOrgEx(canvas.dc(), oldOrigin.x, oldOrigin.y, nullptr);
    return canvas;
  }
};

TEST_F(CaptionBarPaintTest, OnePartShowsTheTextAndNoPartShowsNothing) {
  m_bar.m_clrBarText = kText;
  const struct {
    const char* name;
    LPCTSTR text;
    BOOL shown;
  } cases[] = {{"one part", L"Hello there", TRUE}, {"marks only", L"\b\b", FALSE}};
  // The marks-only text holds two marks with nothing between them, which leaves no part to draw.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.SetText(test.text);
    const wintest::MemoryCanvas canvas = paintClient();
    CRect client;
    m_bar.GetClientRect(client);
    EXPECT_EQ(canvas.countPixels(kText, client) > 0, test.shown);
  }
}

TEST_F(CaptionBarPaintTest, TheTextIsCutWhereTheButtonBegins) {
  m_bar.m_clrBarText = kText;
  CString text;
  // Twenty copies of 15 characters make 300, far too many for a bar 400 pixels wide.
  for (int i = 0; i < 20; i++) text += L"A long message ";
  m_bar.SetText(text);
  m_bar.SetButton(L"Go", 0, Align::ALIGN_RIGHT, FALSE);
  const wintest::MemoryCanvas canvas = paintClient();
  const CRect button = m_bar.GetButtonRect();
  // The button's own text has the same colour: only the gap before it is looked at.
  EXPECT_EQ(canvas.countPixels(kText, CRect(button.left - 4, 0, button.left, 32)), 0);
  // The text must still be drawn up to the gap, otherwise an empty bar would pass the check above.
  EXPECT_GT(canvas.countPixels(kText, CRect(4, 0, button.left - 4, 32)), 0);
}

TEST_F(CaptionBarPaintTest, ABarWithEveryItemForAPersonToLookAt) {
  setImage(CSize(16, 16), Align::ALIGN_LEFT);
  CStringArray parts;
  CArray<int, int> kinds;
  for (LPCTSTR part : {L"Some mailboxes were skipped. ", L"Show them", L" or ", L"read why"}) parts.Add(part);
  for (int kind : {0, 1, 2, 1}) kinds.Add(kind);
  m_bar.SetTextParts(parts, kinds);
  m_bar.SetButton(L"Options", kCommand, Align::ALIGN_RIGHT, TRUE);
  const wintest::MemoryCanvas plain = paintWindow();
  // The image rectangle is in client coordinates and the canvas in window coordinates. The window
  // is 40 high and the client 32, with a 4 pixel band above, hence the shift by 4. All 256 pixels
  // of the 16 x 16 image must show.
  EXPECT_EQ(plain.countPixels(kImageColour, m_bar.GetImageRect() + CPoint(0, 4)), 16 * 16);
  EXPECT_TRUE(wintest::savePng(plain, TEST_OUTPUT_DIR "/caption-bar.png"));

  // Makes the window again as a message bar, so the content is given again, this time with a plain
  // button on the left. For this second picture only the saving is checked.
  create(TRUE);
  setImage(CSize(16, 16), Align::ALIGN_LEFT);
  m_bar.SetTextParts(parts, kinds);
  m_bar.SetButton(L"Options", kCommand, Align::ALIGN_LEFT, FALSE);
  const wintest::MemoryCanvas message = paintWindow();
  EXPECT_TRUE(wintest::savePng(message, TEST_OUTPUT_DIR "/caption-bar-message.png"));
}

}  // namespace
}  // namespace captiontest
