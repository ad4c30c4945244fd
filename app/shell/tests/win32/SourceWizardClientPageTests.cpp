/*
 * Runs the source wizard in a real modal sheet and checks its client page: the choice of a client,
 * the question before listed files are dropped, Cancel and Escape, the banner with its link, and
 * the sheet's own buttons. Every test but the Escape one goes through RunWizard, which acts on the
 * page from inside DoModal and then presses Cancel. Checks on windows therefore belong in the
 * action, while the frame state outlives the run and can be read after it. kButtons is the table
 * that captions, codes and button states are held against.
 */
#include <afxdlgs.h>
#include <afxres.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CMBoxPropertySheet.h"
#include "app/shell/MailClients.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "app/shell/tests/win32/ShellOpenCounter.h"
#include "resources/app/ClientPageResourceIds.h"
#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

using wintest::ModalDriver;

// The page's buttons, their captions and the codes the rest of the program
// compares against.
const struct {
  int id;
  const wchar_t* caption;
  const wchar_t* code;
} kButtons[] = {
    {1176, L"AppleMail", L"AppleMail"},  {1177, L"Entourage", L"Entourage"},     {1068, L"Eudora", L"Eudora"},
    {1069, L"Postbox", L"Postbox"},      {1070, L"Netscape", L"Netscape"},       {1178, L"Evolution", L"Evolution"},
    {1065, L"SeaMonkey", L"SeaMonkey"},  {1061, L"Claws Mail", L"ClawsMail"},    {1071, L"Sparrow", L"Sparrow"},
    {1072, L"PocoMail", L"PocoMail"},    {1179, L"Thunderbird", L"Thunderbird"}, {1064, L"Spicebird", L"Spicebird"},
    {1063, L"Opera", L"Opera"},          {1073, L"PowerMail", L"PowerMail"},     {1074, L"Gnu", L"Gnu"},
    {1180, L"Sylpheed", L"Sylpheedail"}, {1066, L"Mulberry", L"Mulberry"},       {1075, L"GyazMail", L"GyazMail"},
    {1077, L"The Bat!", L"BatMail"},     {1078, L"WebMail", L"WebMailExport"},   {1076, L"Macsimize", L"Maximize"},
};
// Macsimize has a row in the table and answers its command like the others, but its button is not
// visible.
constexpr int kHiddenButton = 1076;

constexpr const wchar_t* kSwitchQuestion =
    L"Selection of another E-mail client will remove all the selected file(s) from list control.\n"
    L"Do you want to proceed?";

bool Checked(HWND page, int id) { return ::IsDlgButtonChecked(page, id) == BST_CHECKED; }

std::wstring WindowText(HWND window) {
  wchar_t text[128] = {};
  ::GetWindowTextW(window, text, 128);
  return text;
}

// Runs the wizard as the frame does, the action on its window, then Cancel.
void RunWizard(CMBoxPropertySheet& wizard, const std::function<void(HWND sheet, HWND page)>& action) {
  // DoModal builds the sheet from m_psh, so the flags and the instance must be set before it is
  // called.
  wizard.m_psh.dwFlags |= PSH_WIZARD;
  wizard.m_psh.hInstance = AfxGetInstanceHandle();
  wizard.EnableVisualManagerStyle(TRUE, FALSE);
  // DoModal returns only once the sheet is closed, so the driver must exist before the call. A
  // failing ASSERT inside the action leaves just the action, so Cancel is still pressed and the
  // run ends.
  ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND sheet) {
    action(sheet, CurrentPage(sheet));
    ModalDriver::pressDialogButton(IDCANCEL)(sheet);
  });
  wizard.DoModal();
  EXPECT_TRUE(driver.ran());
}

TEST(SourceWizardClientPage, EveryButtonChoosesItsClientCode) {
  for (const auto& button : kButtons) {
    const MailClient* client = FindClientByButton(button.id);
    ASSERT_NE(client, nullptr) << button.caption;
    EXPECT_STREQ(client->code, button.code) << button.caption;
    // Looking up by button and by code must lead to the same record, not merely to equal codes.
    EXPECT_EQ(FindClientByCode(button.code), client) << button.caption;
  }
  // The codes in the table all differ, so each row above found a client of its own; equal counts
  // then mean that no client is missing from the table.
  EXPECT_EQ(MailClientsEnd() - MailClientsBegin(), static_cast<std::ptrdiff_t>(std::size(kButtons)));
  // Codes are compared exactly.
  EXPECT_EQ(FindClientByCode(L"Sylpheed"), nullptr);
  EXPECT_EQ(FindClientByCode(L"applemail"), nullptr);

  SourceWizardFrameState state;

  CMBoxPropertySheet wizard(state);
  RunWizard(wizard, [&](HWND, HWND page) {
    for (const auto& button : kButtons) {
      HWND control = ::GetDlgItem(page, button.id);
      ASSERT_NE(control, nullptr) << button.caption;
      EXPECT_EQ(WindowText(control), button.caption);
      EXPECT_EQ(::IsWindowVisible(control) != FALSE, button.id != kHiddenButton) << button.caption;
      // WS_GROUP on one of these buttons would begin a new group there, and automatic radio
      // buttons clear only the others of their own group.
      EXPECT_EQ(::GetWindowLongW(control, GWL_STYLE) & WS_GROUP, 0) << button.caption;
      ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(button.id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
      // No files are listed in this run, so each switch takes effect without a question. The code
      // must reach both the page and the frame's state.
      EXPECT_EQ(std::wstring(wizard.m_clientPage.m_strClient), button.code);
      EXPECT_EQ(std::wstring(state.CurrentClient), button.code);
    }
  });
}

// Whatever the last run chose, a new run starts on AppleMail.
TEST(SourceWizardClientPage, EveryRunStartsOnAppleMail) {
  // State and wizard are new in each pass, so the second pass would show a choice that was kept
  // somewhere outside them.
  for (int run = 0; run < 2; ++run) {
    SourceWizardFrameState state;
    CMBoxPropertySheet wizard(state);
    // Set before the sheet opens, so that AppleMail in the state can only come from the start of
    // the run.
    state.CurrentClient = L"Thunderbird";
    RunWizard(wizard, [&](HWND sheet, HWND page) {
      EXPECT_TRUE(Checked(page, IDC_CLIENT_APPLE_MAIL));
      EXPECT_EQ(std::wstring(wizard.m_clientPage.m_strClient), L"AppleMail");
      EXPECT_EQ(std::wstring(state.CurrentClient), L"AppleMail");
      EXPECT_EQ(wizard.m_clientPage.m_nListedFiles, 0);
      ::SendMessageW(::GetDlgItem(page, IDC_CLIENT_THUNDERBIRD), BM_CLICK, 0, 0);
      EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet, 12323)));
      EXPECT_EQ(WindowText(::GetDlgItem(sheet, 12324)), L"&Next >");
    });
  }
}

// Switching clients while the path page has files listed.
TEST(SourceWizardClientPage, SwitchAsksOnlyWhenFilesAreListed) {
  const struct {
    const char* name;
    int listed;
    int click;
    // Rows that expect no question hold IDNO, so a question asked by mistake would also show as a
    // client not switched or a list not emptied.
    int answer;
    bool asks;
    const wchar_t* client;
    int listedAfter;
  } kCases[] = {
      {"No keeps the client and the list", 3, IDC_CLIENT_THUNDERBIRD, IDNO, true, L"AppleMail", 3},
      {"Yes switches and empties the list", 3, IDC_CLIENT_THUNDERBIRD, IDYES, true, L"Thunderbird", 0},
      {"an empty list switches at once", 0, IDC_CLIENT_THUNDERBIRD, IDNO, false, L"Thunderbird", 0},
      {"the chosen client empties the list", 3, IDC_CLIENT_APPLE_MAIL, IDNO, false, L"AppleMail", 0},
      {"the hidden button asks too", 2, IDC_CLIENT_MACSIMIZE, IDNO, true, L"AppleMail", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SourceWizardFrameState state;
    CMBoxPropertySheet wizard(state);
    // The hook has to be in place before the wizard runs, since the question comes up inside the
    // click and would otherwise wait for a person.
    wintest::MessageBoxHook boxes(IDCANCEL);
    ASSERT_TRUE(boxes.installed());
    boxes.answer(c.answer);
    RunWizard(wizard, [&](HWND, HWND page) {
      // The page goes by this count, so it is set by hand and the path page needs no real rows.
      wizard.m_clientPage.m_nListedFiles = c.listed;
      HWND button = ::GetDlgItem(page, c.click);
      // The hidden button cannot be clicked; its notice comes all the same.
      if (c.click == kHiddenButton)
        ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(c.click, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      else
        ::SendMessageW(button, BM_CLICK, 0, 0);

      // In the first row, 3 files are listed and Thunderbird is clicked: one question comes, No is
      // answered, and AppleMail and the 3 files stay. With 0 files the same click asks nothing and
      // switches.
      ASSERT_EQ(boxes.calls().size(), c.asks ? 1u : 0u);
      if (c.asks) {
        EXPECT_EQ(boxes.calls()[0].text, kSwitchQuestion);
        EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
        EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
      }
      EXPECT_EQ(std::wstring(wizard.m_clientPage.m_strClient), c.client);
      EXPECT_EQ(std::wstring(state.CurrentClient), c.client);
      EXPECT_EQ(wizard.m_clientPage.m_nListedFiles, c.listedAfter);
      // One button on: the client's.
      const MailClient* client = FindClientByCode(c.client);
      // The whole table is checked because after No the clicked button must lose its mark again
      // and the former client's must get it back.
      for (const auto& other : kButtons)
        EXPECT_EQ(Checked(page, other.id), static_cast<UINT>(other.id) == client->buttonId) << other.caption;
      // A click takes the focus to the clicked button, so a refused switch has to return it to the
      // client that stays.
      if (c.asks && c.answer == IDNO) {
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(page, client->buttonId));
      }
    });
  }
}

// Cancel brings back the client of the data on show, if there is any.
TEST(SourceWizardClientPage, CancelBringsBackTheLoadedClient) {
  const struct {
    const wchar_t* loaded;
    const wchar_t* afterCancel;
  } kCases[] = {
      {L"", L"Thunderbird"},
      {L"Eudora", L"Eudora"},
  };
  for (const auto& c : kCases) {
    SourceWizardFrameState state;
    CMBoxPropertySheet wizard(state);
    state.LoadedClient = c.loaded;
    RunWizard(wizard,
              [](HWND, HWND page) { ::SendMessageW(::GetDlgItem(page, IDC_CLIENT_THUNDERBIRD), BM_CLICK, 0, 0); });
    // In the Eudora row the run starts on AppleMail, the click makes it Thunderbird, and Cancel
    // sets it to Eudora.
    EXPECT_EQ(std::wstring(state.CurrentClient), c.afterCancel) << c.loaded;
    EXPECT_EQ(std::wstring(state.LoadedClient), c.loaded);
  }
}

// A timer procedure gets no pointer to data of the test's, so the sheet and the result pass
// through these two variables.
HWND escapedSheet = nullptr;
bool openAfterEscape = false;

// Runs once the Escape key posted before it went through the wizard's loop.
void CALLBACK CheckAfterEscape(HWND, UINT, UINT_PTR timer, DWORD) {
  ::KillTimer(nullptr, timer);
  // The window is tested first, because a sheet closed by Escape may no longer exist when its page
  // is asked for.
  openAfterEscape = ::IsWindow(escapedSheet) && CurrentPage(escapedSheet) != nullptr;
  ModalDriver::pressDialogButton(IDCANCEL)(escapedSheet);
}

// Escape is posted rather than sent, because a dialog's key handling sees only messages taken from
// the queue. Timer messages come after posted ones, so the check runs when the keys have been
// dealt with.
TEST(SourceWizardClientPage, EscapeDoesNotCloseTheWizard) {
  SourceWizardFrameState state;
  CMBoxPropertySheet wizard(state);
  // RunWizard is of no use here: it presses Cancel as soon as the action returns, before the
  // posted keys are read.
  wizard.m_psh.dwFlags |= PSH_WIZARD;
  wizard.m_psh.hInstance = AfxGetInstanceHandle();
  // Starts as false, so the test also fails if the timer's check never runs.
  openAfterEscape = false;
  // The action only sets the keys and the timer going; the Cancel that ends DoModal comes from
  // CheckAfterEscape.
  ModalDriver driver(ModalDriver::Awaited::dialog, [](HWND sheet) {
    escapedSheet = sheet;
    HWND button = ::GetDlgItem(CurrentPage(sheet), IDC_CLIENT_APPLE_MAIL);
    ::SetFocus(button);
    ::PostMessageW(button, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageW(button, WM_KEYUP, VK_ESCAPE, 0xC0010001);
    ::SetTimer(nullptr, 0, 100, CheckAfterEscape);
  });
  wizard.DoModal();
  EXPECT_TRUE(driver.ran());
  EXPECT_TRUE(openAfterEscape);
}

// The page's banner: drawn at (2, 0), its right part a link.
TEST(SourceWizardClientPage, BannerIsDrawnBesideTheLeftEdge) {
  // The program's own look, whose colours the banner is drawn in.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CBroviDOVOVisualManager2007));
  SourceWizardFrameState state;
  CMBoxPropertySheet wizard(state);
  RunWizard(wizard, [](HWND, HWND page) {
    ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const wintest::MemoryCanvas canvas = wintest::captureClient(page);
    ASSERT_TRUE(canvas.valid());
    // The envelope's edge and paper, and the banner's bottom edge up to its
    // last column; the two columns left of it are the page's.
    EXPECT_EQ(canvas.pixel(14, 33), RGB(101, 109, 122));
    EXPECT_EQ(canvas.pixel(41, 48), RGB(255, 255, 255));
    // The banner covers columns 2 to 721, 720 in all, and rows 0 to 65. A banner drawn at 0 would
    // leave column 721 without the edge colour and put it in column 0.
    EXPECT_EQ(canvas.pixel(721, 65), RGB(101, 109, 122));
    EXPECT_NE(canvas.pixel(0, 65), RGB(101, 109, 122));
  });
}

TEST(SourceWizardClientPage, BannerLinkOpensTheWebPage) {
  const struct {
    const char* name;
    // Move and click differ in some rows to show that a click is judged by its own place: after a
    // move to 600 a click at 100 opens nothing, and after a move to 500 a click at 600 opens the
    // page.
    POINT move;
    POINT click;
    bool opens;
  } kCases[] = {
      {"on the link", {600, 30}, {600, 30}, true},
      {"left of the link after a move over it", {600, 30}, {100, 30}, false},
      {"on the link after a move left of it", {500, 30}, {600, 30}, true},
      {"right of the banner", {600, 30}, {730, 30}, false},
      {"below the banner", {600, 30}, {600, 66}, false},
  };
  // The system's cursors are shared, so loading the hand again gives the same handle and the two
  // can be compared.
  const HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new counter for each row empties the static list, so openings of an earlier row are not
    // counted again.
    ShellOpenCounter shell;
    ASSERT_TRUE(shell.installed());
    SourceWizardFrameState state;
    CMBoxPropertySheet wizard(state);
    RunWizard(wizard, [&](HWND, HWND page) {
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      ::SendMessageW(page, WM_MOUSEMOVE, 0, MAKELPARAM(c.move.x, c.move.y));
      // The pointer was set to an arrow first, so a hand can only come from the move. The link
      // takes columns 501 to 721 and rows 0 to 65: 600 is on it, 500 just left of it.
      EXPECT_EQ(::GetCursor() == hand, c.move.x > 500 && c.move.x < 722 && c.move.y < 66);
      ::SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.click.x, c.click.y));
      ::SendMessageW(page, WM_LBUTTONUP, 0, MAKELPARAM(c.click.x, c.click.y));
    });
    // Verb, address and show value, joined by spaces as ShellOpenCounter::Open does it. Comparing
    // the whole list also catches a page opened twice, once for the press and once for the
    // release.
    const std::vector<std::wstring> expected = {L"open https://www.tavrel.example/eml-viewer/ 3"};
    EXPECT_EQ(ShellOpenCounter::opened(), c.opens ? expected : std::vector<std::wstring>{});
  }
}

// The wizard's buttons carry their icons and tips.
TEST(SourceWizardClientPage, WizardButtonsHaveIconsAndTips) {
  // The colour of each icon's figure: blue arrows, a red cross.
  const struct {
    int id;
    bool icon;
    // Looked for only on buttons that have an icon, so the value in the Finish row plays no part.
    COLORREF middle;
    const wchar_t* tip;
  } kWizardButtons[] = {
      {ID_WIZNEXT, true, RGB(40, 90, 170), L"Go to next step"},
      {ID_WIZBACK, true, RGB(40, 90, 170), L"Go to previous step"},
      {IDCANCEL, true, RGB(190, 50, 40), L"Close the wizard"},
      {ID_WIZFINISH, false, 0, L"Finish"},
  };
  SourceWizardFrameState state;
  CMBoxPropertySheet wizard(state);
  RunWizard(wizard, [&](HWND sheet, HWND) {
    // Back as the next page shows it.
    ::SendMessageW(sheet, PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_NEXT);
    ::ShowWindow(::GetDlgItem(sheet, ID_WIZBACK), SW_SHOWNA);
    HWND tips = wizard.m_toolTip.GetSafeHwnd();
    ASSERT_NE(tips, nullptr);
    for (const auto& button : kWizardButtons) {
      HWND control = ::GetDlgItem(sheet, button.id);
      ASSERT_NE(control, nullptr) << button.tip;
      const auto icon = reinterpret_cast<HICON>(::SendMessageW(control, BM_GETIMAGE, IMAGE_ICON, 0));
      EXPECT_EQ(icon != nullptr, button.icon) << button.tip;
      if (icon != nullptr) {
        ::DestroyIcon(icon);
        // The button draws its own icon, not another image of the program.
        const wintest::MemoryCanvas drawn = wintest::captureClient(control);
        ASSERT_TRUE(drawn.valid());
        // More than 20 pixels are asked for, so that a few stray ones do not pass for the figure.
        EXPECT_GT(drawn.countPixels(button.middle, RECT{0, 0, 100, 100}), 20) << button.tip;
      }
      // Zeroed, so that a button without a tip gives an empty text and fails the comparison
      // instead of showing what was in memory.
      wchar_t text[80] = {};
      TTTOOLINFOW tool = {};
      tool.cbSize = sizeof(tool);
      // The tooltip control finds a tool by hwnd and uId together. Both are the button itself
      // here, so a tip registered under the sheet's window would not be found.
      tool.hwnd = control;
      tool.uFlags = TTF_IDISHWND;
      tool.uId = reinterpret_cast<UINT_PTR>(control);
      tool.lpszText = text;
      ::SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
      EXPECT_STREQ(text, button.tip);
    }
  });
}

// Saves the page with Thunderbird chosen for a person to look at; it fails when the capture or the
// saving fails, not on how the page looks.
TEST(SourceWizardClientPage, Screenshot) {
  SourceWizardFrameState state;
  CMBoxPropertySheet wizard(state);
  RunWizard(wizard, [](HWND sheet, HWND page) {
    ::SendMessageW(::GetDlgItem(page, IDC_CLIENT_THUNDERBIRD), BM_CLICK, 0, 0);
    ::UpdateWindow(sheet);
    // Taken after the update above, which paints what the click changed; without it the picture
    // could show the earlier state.
    const wintest::MemoryCanvas canvas = wintest::captureWindow(sheet);
    ASSERT_TRUE(canvas.valid());
    EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/source-wizard-client-page.png"));
  });
}

}  // namespace
