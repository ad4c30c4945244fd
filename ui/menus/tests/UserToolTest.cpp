/*
 * Follows a user tool from its command text to the program it starts and the icon it shows. The
 * text is classified and resolved to a path, then launched, and it also decides between a shell
 * icon and one of two shared icons. The programs launched are copies of the system's reg.exe,
 * which report back by writing a registry value that the test polls for. The drawing and clipboard
 * tests use a solid red icon, whose place can be measured in pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/menus/DovoToolIcons.h"
#include "ui/menus/DovoToolProgram.h"

namespace {

// The reg.exe arguments below spell out the same key, so they must change together with this one.
const wchar_t kKey[] = L"SOFTWARE\\DovoUserToolTest";

// An empty name gives the system folder with a trailing backslash, which the PATH test uses to
// append wbem.
CString SystemFile(LPCWSTR name) {
  wchar_t folder[MAX_PATH] = {};
  ::GetSystemDirectoryW(folder, MAX_PATH);
  return CString(folder) + L"\\" + name;
}

// The temp path already ends in a backslash. A folder that exists from an earlier run is used
// again.
CString TempFolder(LPCWSTR name) {
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  CString folder = CString(temp) + name;
  ::CreateDirectoryW(folder, nullptr);
  return folder;
}

// What the registry tool wrote, waiting for the process it ran in.
CString WaitForValue(LPCWSTR name) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    wchar_t data[64] = {};
    // RegGetValueW overwrites the size, so it is set anew on each attempt. With 200 attempts 50 ms
    // apart, the wait lasts about ten seconds before giving up.
    DWORD size = sizeof(data);
    if (::RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, data, &size) == ERROR_SUCCESS) {
      return data;
    }
    ::Sleep(50);
  }
  return L"<never written>";
}

// Restores the current folder and PATH a test changes.
class ProcessSurroundings {
 public:
  // Both settings belong to the whole process, so the destructor puts them back even when an
  // assertion leaves the test early.
  ProcessSurroundings() {
    ::GetCurrentDirectoryW(MAX_PATH, m_folder);
    ::GetEnvironmentVariableW(L"PATH", m_path, 4096);
  }
  ~ProcessSurroundings() {
    ::SetCurrentDirectoryW(m_folder);
    ::SetEnvironmentVariableW(L"PATH", m_path);
  }

 private:
  wchar_t m_folder[MAX_PATH] = {};
  wchar_t m_path[4096] = {};
};

class UserToolTest : public ::testing::Test {
 protected:
  // Runs after a failed test too, so a value written by one test can't satisfy the wait in
  // another.
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
};

// IsUrl and IsProgram look at the raw text, while Resolve strips blanks and quotes first: a
// leading space makes IsUrl fail, yet the address comes back trimmed. Case doesn't matter, and an
// address ending in .exe counts as both. Text with a path is returned whether or not the file
// exists; a bare name that isn't found gives an empty result.
TEST(UserToolCommandTest, UrlsProgramsAndPaths) {
  const struct {
    const wchar_t* command;
    BOOL url;
    BOOL program;
    const wchar_t* resolved;
  } cases[] = {
      {L"HTTPS://example.invalid/x.exe", TRUE, TRUE, L"HTTPS://example.invalid/x.exe"},
      {L"mailto:someone@example.invalid", TRUE, FALSE, L"mailto:someone@example.invalid"},
      {L"ftp://host/file.txt", TRUE, FALSE, L"ftp://host/file.txt"},
      {L"news:comp.mail", FALSE, FALSE, L"news:comp.mail"},
      {L"C:\\Program Files\\Tool\\run.EXE", FALSE, TRUE, L"C:\\Program Files\\Tool\\run.EXE"},
      {L"\"C:\\Program Files\\Tool\\run.EXE\"", FALSE, FALSE, L"C:\\Program Files\\Tool\\run.EXE"},
      {L"..\\tools\\report.cmd", FALSE, FALSE, L"..\\tools\\report.cmd"},
      {L"  tools/run.com\t", FALSE, FALSE, L"tools/run.com"},
      {L" http://leading.space", FALSE, FALSE, L"http://leading.space"},
      {L"archive.exe.txt", FALSE, FALSE, L""},
      {L"\"\"", FALSE, FALSE, L""},
      {L"\"", FALSE, FALSE, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << CStringA(c.command).GetString());
    EXPECT_EQ(DovoToolProgram::IsUrl(c.command), c.url);
    EXPECT_EQ(DovoToolProgram::IsProgram(c.command), c.program);
    EXPECT_EQ(DovoToolProgram::Resolve(c.command), c.resolved);
  }
}

TEST(UserToolCommandTest, ABareNameIsFoundOnThePathButNeverInTheCurrentFolder) {
  ProcessSurroundings restore;
  const CString planted = TempFolder(L"DovoPlanted");
  // The planted file is a working reg.exe, so if the search did find it, Invoke would succeed and
  // the check below would fail.
  ASSERT_TRUE(::CopyFileW(SystemFile(L"reg.exe"), planted + L"\\dovoplanted.exe", FALSE));
  ASSERT_TRUE(::SetCurrentDirectoryW(planted));
  ::SetEnvironmentVariableW(L"PATH", L".;;dovo-relative;" + SystemFile(L"") + L"wbem");

  // The dot in PATH names the planted folder itself, so relative entries must be left out of the
  // search. The name reg is still found, with .exe added, although PATH names only the wbem folder
  // below the system folder.
  EXPECT_EQ(DovoToolProgram::Resolve(L"dovoplanted"), L"");
  EXPECT_EQ(DovoToolProgram::Resolve(L"dovoplanted.exe"), L"");
  EXPECT_EQ(DovoToolProgram::Resolve(L"reg").CompareNoCase(SystemFile(L"reg.exe")), 0);
  EXPECT_EQ(DovoToolProgram::SearchFolders().Find(L"dovo-relative"), -1);
  EXPECT_EQ(DovoToolProgram::SearchFolders().Find(L";."), -1);

  CDovoUserTool tool;
  tool.SetCommand(L"dovoplanted");
  tool.m_arguments = L"add HKCU\\SOFTWARE\\DovoUserToolTest /v planted /d ran /f";
  EXPECT_FALSE(tool.Invoke());
  ::DeleteFileW(planted + L"\\dovoplanted.exe");
  ::RemoveDirectoryW(planted);
}

TEST_F(UserToolTest, AProgramInAFolderWithSpacesGetsItsArgumentsWhole) {
  const CString folder = TempFolder(L"Dovo tool folder");
  const CString program = folder + L"\\registry tool.exe";
  ASSERT_TRUE(::CopyFileW(SystemFile(L"reg.exe"), program, FALSE));
  CDovoUserTool tool;
  // As pasted from a file manager: quoted, with a space after.
  tool.SetCommand(L"\"" + program + L"\" ");
  tool.m_arguments = L"add HKCU\\SOFTWARE\\DovoUserToolTest /v spaced /d \"two words & more\" /f";
  tool.m_initialDirectory = folder;
  // A started program may still be running when Invoke returns, so its value has to be waited for.
  // The inner quotes in the arguments must reach it intact, or the text would arrive as several
  // arguments.
  ASSERT_TRUE(tool.Invoke());
  EXPECT_EQ(WaitForValue(L"spaced"), L"two words & more");

  CDovoUserTool missing;
  // Resolve hands back a full path without looking for the file, so it is up to Invoke to report
  // the failure.
  missing.SetCommand(folder + L"\\absent tool.exe");
  EXPECT_FALSE(missing.Invoke());
  CDovoUserTool empty;
  EXPECT_FALSE(empty.Invoke());
  ::DeleteFileW(program);
  ::RemoveDirectoryW(folder);
}

TEST(UserToolCopyTest, ACopyTakesEveryField) {
  CDovoUserTool source;
  source.m_label = L"&Report";
  source.SetCommand(L"report.exe");
  source.m_arguments = L"--all";
  source.m_initialDirectory = L"C:\\Reports";
  source.m_commandId = 0xFFFFFFFF;
  CDovoUserTool copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.m_label, source.m_label);
  EXPECT_EQ(copy.GetCommand(), source.GetCommand());
  EXPECT_EQ(copy.m_arguments, source.m_arguments);
  EXPECT_EQ(copy.m_initialDirectory, source.m_initialDirectory);
  EXPECT_EQ(copy.m_commandId, 0xFFFFFFFFu);
}

enum class IconKind { none, program, address, shell };

// Compares handles, so it relies on Shared returning the same handle on each call. What is neither
// null nor one of the two shared icons counts as a shell icon.
IconKind KindOf(HICON icon) {
  if (icon == nullptr) return IconKind::none;
  if (icon == DovoToolIcons::Shared(DovoToolIcons::kProgramIcon)) return IconKind::program;
  if (icon == DovoToolIcons::Shared(DovoToolIcons::kAddressIcon)) return IconKind::address;
  return IconKind::shell;
}

TEST(UserToolIconTest, TheIconFollowsTheCommand) {
  // KindOf can tell the kinds apart only if both shared icons exist and differ.
  ASSERT_NE(DovoToolIcons::Shared(DovoToolIcons::kProgramIcon), nullptr);
  ASSERT_NE(DovoToolIcons::Shared(DovoToolIcons::kAddressIcon), nullptr);
  ASSERT_NE(DovoToolIcons::Shared(DovoToolIcons::kProgramIcon), DovoToolIcons::Shared(DovoToolIcons::kAddressIcon));
  const struct {
    const wchar_t* command;
    IconKind expected;
  } cases[] = {
      {L"reg", IconKind::shell},
      {L"HTTPS://example.invalid/start", IconKind::address},
      {L"mailto:someone@example.invalid", IconKind::address},
      {L"\"ftp://host/file.txt\"", IconKind::address},
      {L"see http://example.invalid", IconKind::program},
      {L"C:\\dovo-missing\\tool.exe", IconKind::program},
      {L"dovo-no-such-tool", IconKind::program},
      {L"\"", IconKind::program},
  };
  // The quoted ftp address still gets the address icon, but an address in the middle of other text
  // doesn't count as one. A program that can't be found falls back to the program icon.
  for (const auto& test : cases) {
    SCOPED_TRACE(::testing::Message() << CStringA(test.command).GetString());
    CDovoUserTool tool;
    EXPECT_EQ(KindOf(tool.GetIcon()), IconKind::none) << "a new tool has no command and no icon";
    tool.SetCommand(test.command);
    EXPECT_EQ(KindOf(tool.GetIcon()), test.expected);
  }
}

TEST(UserToolIconTest, TheSameCommandKeepsItsIconAndNoCommandGetsTheProgramIcon) {
  CDovoUserTool tool;
  tool.SetCommand(L"reg");
  const HICON shellIcon = tool.GetIcon();
  ASSERT_EQ(KindOf(shellIcon), IconKind::shell);
  tool.SetCommand(L"reg");
  EXPECT_EQ(tool.GetIcon(), shellIcon);
  // Clearing a command differs from never setting one: a new tool has no icon at all.
  tool.SetCommand(L"");
  EXPECT_EQ(KindOf(tool.GetIcon()), IconKind::program);
}

// Deleting a tool must leave a shared icon alone. GetIconInfo fails on a destroyed icon, and the
// bitmaps it returns are copies that the caller has to delete.
TEST(UserToolIconTest, ASharedIconOutlivesTheToolsThatShowedIt) {
  auto* first = new CDovoUserTool;
  first->SetCommand(L"http://example.invalid");
  const HICON shared = first->GetIcon();
  ASSERT_EQ(KindOf(shared), IconKind::address);
  delete first;

  CDovoUserTool second;
  second.SetCommand(L"http://example.invalid/other");
  EXPECT_EQ(second.GetIcon(), shared);
  ICONINFO info = {};
  ASSERT_TRUE(::GetIconInfo(shared, &info)) << "the shared icon is still alive";
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
}

// If the copy merely took over the handle, deleting the source could leave it with a dead icon.
TEST(UserToolIconTest, ACopyOwnsADuplicateOfTheIcon) {
  auto* source = new CDovoUserTool;
  source->SetCommand(L"reg");
  CDovoUserTool copy;
  copy.CopyFrom(*source);
  ASSERT_NE(copy.GetIcon(), nullptr);
  EXPECT_NE(copy.GetIcon(), source->GetIcon());
  delete source;
  ICONINFO info = {};
  ASSERT_TRUE(::GetIconInfo(copy.GetIcon(), &info)) << "the copy's icon is its own";
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
}

// A tool whose command always brings a solid icon of a chosen size.
class SolidIconTool : public CDovoUserTool {
 public:
  explicit SolidIconTool(SIZE size) : m_size(size) {}
  HICON LoadToolIcon() override { return wintest::createSolidIcon(m_size, RGB(200, 0, 0)); }

 private:
  SIZE m_size;
};

// In the first case the 30 pixel side leaves (30 - 16) / 2 = 7 on each side, so the icon runs from
// 17 to 33. In the last, (20 - 32) / 2 would be -6; the offset is held at 0, so the icon starts at
// 10 and runs past the rectangle to 42.
TEST(UserToolIconTest, TheIconIsDrawnCentredAndNeverBeforeTheRectangle) {
  const struct {
    const char* name;
    SIZE icon;
    CRect rect;
    CRect expected;
  } cases[] = {
      {"centred", {16, 16}, CRect(10, 10, 40, 40), CRect(17, 17, 33, 33)},
      {"centred across only", {16, 16}, CRect(10, 10, 30, 26), CRect(12, 10, 28, 26)},
      {"larger than the rectangle", {32, 32}, CRect(10, 10, 30, 30), CRect(10, 10, 42, 42)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    SolidIconTool tool(test.icon);
    tool.SetCommand(L"anything");
    wintest::MemoryCanvas canvas(SIZE{60, 60});
    tool.DrawToolIcon(CDC::FromHandle(canvas.dc()), test.rect);
    ::GdiFlush();
    // GDI may batch its drawing, hence the flush before the pixels are read.
    EXPECT_EQ(CRect(wintest::boundsOf(canvas, RGB(200, 0, 0), CRect(0, 0, 60, 60))), test.expected);
  }
  CDovoUserTool empty;
  wintest::MemoryCanvas canvas(SIZE{20, 20});
  empty.DrawToolIcon(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20));
  // The canvas starts out black, so 20 * 20 = 400 black pixels mean it was left untouched.
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), CRect(0, 0, 20, 20)), 400) << "no icon, nothing drawn";
}

TEST(UserToolIconTest, TheIconGoesToTheClipboardOnTheButtonFace) {
  // Emptied first, so the bitmap read below can't be an earlier one.
  ASSERT_TRUE(wintest::emptyClipboard(nullptr));
  SolidIconTool tool(SIZE{8, 8});
  tool.SetCommand(L"anything");
  wintest::MessageBoxHook boxes(IDOK);
  EXPECT_TRUE(tool.CopyIconToClipboard());
  EXPECT_TRUE(boxes.calls().empty());

  const wintest::MemoryCanvas copied = wintest::clipboardBitmap(nullptr);
  ASSERT_TRUE(copied.valid());
  const CSize size = dovoGlobalData.m_smallIconSize;
  ASSERT_EQ(CSize(copied.size()), size);
  const CRect whole(CPoint(0, 0), size);
  // With a small icon size of 16 by 16, for example, the icon lies from (4, 4) to (12, 12) and
  // leaves 256 - 64 = 192 pixels of face colour.
  const CRect icon(CPoint((size.cx - 8) / 2, (size.cy - 8) / 2), CSize(8, 8));
  EXPECT_EQ(CRect(wintest::boundsOf(copied, RGB(200, 0, 0), whole)), icon) << "centred";
  EXPECT_EQ(copied.countPixels(dovoGlobalData.m_colorFace, whole), size.cx * size.cy - 64) << "on the face";
}

TEST(UserToolIconTest, AClipboardThatWillNotOpenIsTold) {
  SolidIconTool tool(SIZE{8, 8});
  tool.SetCommand(L"anything");
  // Another window holds the clipboard open.
  const HWND holder = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(::OpenClipboard(holder));
  wintest::MessageBoxHook boxes(IDOK);
  // The result is checked only after the clipboard is closed, so a failed assertion can't leave it
  // open for later tests.
  const BOOL copied = tool.CopyIconToClipboard();
  ::CloseClipboard();
  ::DestroyWindow(holder);
  EXPECT_FALSE(copied);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"Can't copy bitmap image into the clipboard!");
}

}  // namespace
