/*
 * Checks which targets a ribbon hyperlink opens and how it draws itself, as underlined text or as
 * a small icon button. The opening tests swap the element's shell call for a recorder, so nothing
 * is started and the request can be inspected afterwards. The recorder's storage is static, so a
 * recorder object must exist before a link is opened and the results are read from the class. The
 * drawing tests paint on a white memory canvas and count pixels of a colour.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonHyperlink.h"

namespace {

constexpr UINT kHelp = 0x9331;

// Keeps what the element would have had the shell open, and opens nothing.
class ShellSeam {
 public:
  ShellSeam() {
    // Only s_opened starts empty with each seam. s_files keeps growing, so its last entry belongs
    // to the newest request.
    s_opened.clear();
    CDovoRibbonHyperlink::SetShellExecute(&Record);
  }
  ~ShellSeam() { CDovoRibbonHyperlink::SetShellExecute(nullptr); }
  // A copy's destructor would take the recorder out while the other object still counts on it.
  ShellSeam(const ShellSeam&) = delete;
  ShellSeam& operator=(const ShellSeam&) = delete;

  static inline std::vector<SHELLEXECUTEINFO> s_opened;
  // The recorded structure holds only a pointer to the file name, which may not outlive the call,
  // so the text is copied here.
  static inline std::vector<CString> s_files;

 private:
  static BOOL WINAPI Record(SHELLEXECUTEINFO* info) {
    s_opened.push_back(*info);
    s_files.emplace_back(info->lpFile);
    return TRUE;
  }
};

// A scheme counts in any letter case but has to match whole: "HTTPS:" opens and "httpx:" does not.
// Paths, shares and other schemes open only once the link is trusted.
TEST(RibbonHyperlinkTest, OnlyWebAndMailTargetsOpenUnlessTheLinkIsTrusted) {
  const struct {
    const wchar_t* link;
    BOOL trusted;
    BOOL opens;
  } cases[] = {
      {L"http://example.org/help", FALSE, TRUE},
      {L"HTTPS://example.org/", FALSE, TRUE},
      {L"mailto:support@example.org", FALSE, TRUE},
      {L"C:\\Windows\\system32\\cmd.exe", FALSE, FALSE},
      {L"notepad.exe", FALSE, FALSE},
      {L"file:///C:/mail/export.eml", FALSE, FALSE},
      {L"\\\\server\\share\\setup.exe", FALSE, FALSE},
      {L"javascript:alert(1)", FALSE, FALSE},
      {L"httpx://example.org", FALSE, FALSE},
      {L"C:\\Program Files\\Viewer\\viewer.exe", TRUE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.link << (c.trusted ? " trusted" : ""));
    // A new seam for each row empties the record, so the count below belongs to this row alone.
    ShellSeam shell;
    CDovoRibbonHyperlink link(kHelp, L"Help", c.link);
    link.SetTrusted(c.trusted);
    EXPECT_EQ(link.OpenLink(), c.opens);
    // This has to be an ASSERT, since the code below indexes the first record.
    ASSERT_EQ(ShellSeam::s_opened.size(), c.opens ? 1u : 0u) << "nothing runs for a refused target";
    if (!c.opens) continue;
    const SHELLEXECUTEINFO& info = ShellSeam::s_opened[0];
    EXPECT_STREQ(ShellSeam::s_files.back().GetString(), c.link);
    // The link goes to the shell whole, as the file, with the default verb and no separate
    // arguments.
    EXPECT_EQ(info.lpVerb, nullptr);
    EXPECT_EQ(info.lpParameters, nullptr);
    EXPECT_EQ(info.hwnd, nullptr);
    EXPECT_EQ(info.nShow, SW_SHOWNORMAL);
    // With this flag the shell would hand back a process handle that the caller has to close.
    EXPECT_EQ(info.fMask & SEE_MASK_NOCLOSEPROCESS, 0u);
  }
}

// A null link counts as an empty one. The accessible action reports success or failure just as
// OpenLink does.
TEST(RibbonHyperlinkTest, AnEmptyLinkOpensNothingAndTheTooltipIsTheLink) {
  ShellSeam shell;
  CDovoRibbonHyperlink empty(kHelp, L"Help", nullptr);
  EXPECT_FALSE(empty.OpenLink());
  EXPECT_FALSE(empty.DoAccessibleDefaultAction());
  EXPECT_TRUE(ShellSeam::s_opened.empty());
  CDovoRibbonHyperlink link(kHelp, L"Help", L"https://example.org/help");
  link.SetDescription(L"Opens the help pages");
  EXPECT_STREQ(link.GetToolTipText().GetString(), L"https://example.org/help");
  EXPECT_TRUE(link.DoAccessibleDefaultAction());
  // One record in all: the two attempts on the empty link added none.
  EXPECT_EQ(ShellSeam::s_opened.size(), 1u);

  // A copy carries the link, and whether it is trusted.
  CDovoRibbonHyperlink trusted(kHelp, L"Viewer", L"viewer.exe");
  trusted.SetTrusted();
  CDovoRibbonHyperlink copy;
  copy.CopyFrom(trusted);
  EXPECT_STREQ(copy.GetLink().GetString(), L"viewer.exe");
  // "viewer.exe" has no web or mail scheme, so it opens only if the copy took over the trust as
  // well.
  EXPECT_TRUE(copy.OpenLink());
}

// The link's text row by row: the pixels of the colour in each row.
std::vector<int> RowsOf(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  std::vector<int> rows;
  for (int y = 0; y < canvas.size().cy; ++y) {
    int count = 0;
    // Only exact matches count, so pixels blended with the background are left out.
    for (int x = 0; x < canvas.size().cx; ++x) count += canvas.pixel(x, y) == colour ? 1 : 0;
    rows.push_back(count);
  }
  return rows;
}

TEST(RibbonHyperlinkTest, ADisabledLinkIsDrawnUnderlinedInTheDisabledColour) {
  const struct {
    const char* name;
    BOOL disabled;
  } cases[] = {{"enabled", FALSE}, {"disabled", TRUE}};
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonHyperlink link(kHelp, L"Online help", L"https://example.org/help");
    link.m_bIsDisabled = c.disabled;
    wintest::MemoryCanvas canvas(CSize(120, 24));
    CDC* dc = CDC::FromHandle(canvas.dc());
    // The known white ground makes sure that the counted pixels come from the drawing.
    dc->FillSolidRect(0, 0, 120, 24, RGB(255, 255, 255));
    link.SetRect(CRect(0, 0, 120, 24));
    link.OnDraw(dc);
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-hyperlink-") + c.name + ".png");
    const COLORREF colour = c.disabled ? look->GetDisabledTextColor() : dovoGlobalData.m_colorLink;
    const std::vector<int> rows = RowsOf(canvas, colour);
    // The canvas is 24 pixels high, so there is always a row and the iterator can be dereferenced.
    const int widest = *std::max_element(rows.begin(), rows.end());
    // The underline runs under the whole text: one row far fuller than any of the letters'.
    int letterRows = 0;
    // With a widest row of 60, rows holding 1 to 29 pixels count as letters. Empty rows and the
    // underline itself do not.
    for (int count : rows) letterRows += count > 0 && count < widest / 2 ? 1 : 0;
    EXPECT_GT(widest, 40) << "an underline in the colour";
    EXPECT_GT(letterRows, 3) << "the letters in the colour";
  }
}

}  // namespace

namespace {

// Pixels of the link icon's steel blue, or near it.
int SteelPixels(const wintest::MemoryCanvas& canvas) {
  int count = 0;
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      const COLORREF pixel = canvas.pixel(x, y);
      // The limits are exclusive: red 41 to 99, green 81 to 139 and blue 141 to 199 count.
      count += std::abs(GetRValue(pixel) - 70) < 30 && std::abs(GetGValue(pixel) - 110) < 30 &&
                       std::abs(GetBValue(pixel) - 170) < 30
                   ? 1
                   : 0;
    }
  }
  return count;
}

// On the quick access toolbar the link is a small button showing the link
// icon, and measures as one; as link text it shows no icon.
TEST(RibbonHyperlinkTest, AQuickAccessCopyIsASmallButtonWithTheLinkIcon) {
  const struct {
    const char* name;
    BOOL quickAccess;
    bool icon;
  } cases[] = {{"text", FALSE, false}, {"quick-access", TRUE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonHyperlink link(kHelp, L"Online help", L"https://example.org/help");
    link.m_bQuickAccessMode = c.quickAccess;
    wintest::MemoryCanvas canvas(CSize(120, 24));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 120, 24, RGB(255, 255, 255));
    // The text's width depends on the font in the context, so it is selected for the measuring and
    // put back afterwards.
    CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
    const CSize size = link.GetRegularSize(dc);
    dc->SelectObject(oldFont);
    EXPECT_EQ(link.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall), CSize(16, 16))
        << "the link icon is the element's from its first measure";
    if (c.quickAccess) {
      EXPECT_EQ(size, CSize(16 + 2 * link.GetMargin().cx + link.m_sizePadding.cx,
                            16 + 2 * link.GetMargin().cy + link.m_sizePadding.cy));
    } else {
      EXPECT_GT(size.cx, 40) << "as wide as its text";
    }
    link.SetRect(CRect(CPoint(0, 0), size));
    link.OnDraw(dc);
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-hyperlink-icon-") + c.name + ".png"));
    // The text case must stay at 10 or below, so the link's text colour must not fall into the
    // steel range either.
    EXPECT_EQ(SteelPixels(canvas) > 10, c.icon);
  }
}

// A quick-access copy made before its source was ever measured (a link on
// a category not shown yet) still shows the icon.
TEST(RibbonHyperlinkTest, ACopyOfALinkNeverMeasuredShowsTheLinkIcon) {
  CDovoRibbonHyperlink source(kHelp, L"Online help", L"https://example.org/help");
  // The copy comes back as a raw pointer that the caller owns.
  std::unique_ptr<CDovoBaseRibbonElement> copy(source.CreateQATCopy());
  ASSERT_NE(copy, nullptr);
  wintest::MemoryCanvas canvas(CSize(40, 40));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
  // This is the first measuring of either object, and the source is never measured at all.
  const CSize size = copy->GetRegularSize(dc);
  // The 16 pixel icon plus 6 pixels of margins and padding each way.
  EXPECT_EQ(size, CSize(22, 22));
  copy->SetRect(CRect(CPoint(0, 0), size));
  copy->OnDraw(dc);
  EXPECT_GT(SteelPixels(canvas), 10);
}

}  // namespace
