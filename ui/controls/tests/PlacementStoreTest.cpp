/*
 * Tests how SavePlacement and LoadPlacement carry a dialog's position through the registry. The
 * helpers read and write raw values, so the stored form is checked apart from the code under test:
 * WindowRect as 16 binary bytes, Flags and ShowCmd as DWORDs. PlacedDialog supplies a real window
 * with saving turned on, and the fixture supplies the sandboxed application and the key both sides
 * use. A dialog has to be opened before its placement is loaded, and a successful load uses up the
 * restore until the next save.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoDialog.h"
#include "testing/win32/win32/GeometryPrinting.h"
#include "ui/controls/tests/PlacementResourceIds.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/foundation/CDovoStaticLayout.h"

namespace {

using Bytes = std::vector<BYTE>;

using RawValue = wintest::RegistryValue;

RawValue QueryRaw(const CString& key, LPCWSTR name) { return wintest::readUserValue(key.GetString(), name); }

void SetRaw(const CString& key, LPCWSTR name, DWORD type, const Bytes& bytes) {
  // A failed ASSERT only leaves this helper: the test is marked as failed but its body carries on,
  // without the value.
  ASSERT_TRUE(wintest::writeUserValue(key.GetString(), name, type, bytes));
}

Bytes LittleEndian(std::initializer_list<LONG> values) {
  Bytes bytes;
  for (LONG value : values) {
    // The least significant byte goes first: 470 is 0x1D6 and becomes D6 01 00 00. The cast to
    // DWORD makes the shift work on the bit pattern, so negative coordinates come out right too.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * i)));
  }
  return bytes;
}

Bytes RectBytes(const CRect& rect) { return LittleEndian({rect.left, rect.top, rect.right, rect.bottom}); }

DWORD DwordOf(const RawValue& value) {
  DWORD result = 0;
  // A value that is missing or not four bytes long yields 0, the same as a stored zero, so the
  // save test checks the registry type as well.
  if (value.bytes.size() == sizeof(result)) memcpy(&result, value.bytes.data(), sizeof(result));
  return result;
}

// The names of the keys directly under HKEY_CURRENT_USER.
std::set<std::wstring> UserRootKeys() {
  std::set<std::wstring> names;
  wchar_t name[256];
  for (DWORD index = 0;; ++index) {
    // The call overwrites the length with that of the name it found, so it has to be reset for
    // each key. 256 leaves room for the longest key name, 255 characters, and its terminator.
    DWORD length = 256;
    if (::RegEnumKeyExW(HKEY_CURRENT_USER, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    names.insert(name);
  }
  return names;
}

DWORD SubKeyCount(const std::wstring& key) {
  HKEY handle = nullptr;
  // A key that cannot be opened counts as having no subkeys, which lets the refusal test use the
  // same check after the application key has been removed.
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return 0;
  DWORD count = 0;
  ::RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
  ::RegCloseKey(handle);
  return count;
}

CRect WindowRect(const CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(rect);
  return rect;
}

// The rectangle the window returns to from maximized or minimized, on the screen.
CRect NormalRect(const CWnd& wnd) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  wnd.GetWindowPlacement(&placement);
  CRect workArea;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  CRect normal(placement.rcNormalPosition);
  // Windows gives rcNormalPosition relative to the primary monitor's work area, not to the screen.
  // With a 40 pixel taskbar along the top, a window at screen y 90 is reported at y 50, and adding
  // the work area's corner brings back 90.
  normal.OffsetRect(workArea.TopLeft());
  return normal;
}

// A modeless dialog that keeps its placement, destroyed with the object.
class PlacedDialog : public CDovoDialog {
 public:
  explicit PlacedDialog(bool layout = false) : CDovoDialog(IDD_PLACEMENT_FIXED) {
    m_Impl.m_bSavePlacement = TRUE;
    if (layout) EnableLayout();
  }
  ~PlacedDialog() override {
    // The window goes while the object is still a PlacedDialog; in the base destructors its
    // overrides would no longer be reached. There is no handle if Open was not called or failed.
    if (GetSafeHwnd() != nullptr) DestroyWindow();
  }
  bool Open(const CRect& rect) {
    if (!Create(IDD_PLACEMENT_FIXED)) return false;
    // The template measures in dialog units, which depend on the font, so the window is set to an
    // exact pixel rectangle that the tests can compare.
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
  }
};

class PlacementStoreTest : public ::testing::Test {
 protected:
  // Where the placement of the test template's dialogs goes.
  CString Key() const { return m_application.WorkspacePath() + L"DOVODialog-4101"; }

  void Store(const CRect& rect, DWORD showCmd) {
    SetRaw(Key(), L"WindowRect", REG_BINARY, RectBytes(rect));
    SetRaw(Key(), L"Flags", REG_DWORD, LittleEndian({0}));
    SetRaw(Key(), L"ShowCmd", REG_DWORD, LittleEndian({static_cast<LONG>(showCmd)}));
  }

  // As a fixture member this outlives the dialogs, which are locals of the test bodies, so the
  // workspace and its key are still there when their windows are destroyed.
  SandboxedApplication m_application;
  // Larger than the template, so that a laid-out dialog's minimum size does
  // not hold it back.
  const CRect m_start = CRect(100, 90, 660, 470);
};

TEST_F(PlacementStoreTest, SavesTheNormalRectangleOnTheScreenWithFlagsAndShowCommand) {
  const struct {
    const char* state;
    int show;
    UINT expectedShowCmd;
  } cases[] = {
      {"shown", SW_SHOW, SW_SHOWNORMAL},
      {"maximized", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
      {"minimized", SW_SHOWMINIMIZED, SW_SHOWMINIMIZED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    PlacedDialog dialog;
    ASSERT_TRUE(dialog.Open(m_start));
    dialog.ShowWindow(c.show);
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    // Read before saving, to have the flags Windows itself reports for this state to compare with.
    dialog.GetWindowPlacement(&placement);

    ASSERT_TRUE(dialog.m_Impl.SavePlacement());

    const RawValue rect = QueryRaw(Key(), L"WindowRect");
    EXPECT_EQ(rect.type, static_cast<DWORD>(REG_BINARY));
    // The same rectangle is expected in all three states: a maximized or minimized window saves
    // where it returns to, not the area it covers at the moment.
    EXPECT_EQ(rect.bytes, RectBytes(m_start));
    const RawValue flags = QueryRaw(Key(), L"Flags");
    EXPECT_EQ(flags.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(DwordOf(flags), placement.flags);
    const RawValue showCmd = QueryRaw(Key(), L"ShowCmd");
    EXPECT_EQ(showCmd.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(DwordOf(showCmd), c.expectedShowCmd);
  }
}

// The line of the tool's output that names the value.
std::string LineOf(const std::string& output, const std::string& name) {
  const size_t at = output.find(name);
  if (at == std::string::npos) return {};
  const size_t start = output.rfind('\n', at);
  const size_t end = output.find('\n', at);
  // Without a line break before the name the line starts at 0, and without one after it npos as
  // the count takes the rest of the output. A missing name has already given an empty string, in
  // which the callers' searches fail.
  return output.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? end : end - start - 1);
}

TEST_F(PlacementStoreTest, TheSystemsRegistryToolReadsTheSavedValues) {
  PlacedDialog dialog;
  ASSERT_TRUE(dialog.Open(CRect(140, 120, 470, 330)));
  dialog.ShowWindow(SW_SHOW);
  ASSERT_TRUE(dialog.m_Impl.SavePlacement());

  const std::string output = wintest::querySystemRegistry(L"HKEY_CURRENT_USER\\" + std::wstring(Key().GetString()));
  const std::string rect = LineOf(output, "WindowRect");
  EXPECT_NE(rect.find("REG_BINARY"), std::string::npos) << output;
  // The four edges in order, each least significant byte first: 140 is 8C000000, 120 is 78000000,
  // 470 is D6010000 and 330 is 4A010000.
  EXPECT_NE(rect.find("8C00000078000000D60100004A010000"), std::string::npos) << output;
  const std::string showCmd = LineOf(output, "ShowCmd");
  EXPECT_NE(showCmd.find("REG_DWORD"), std::string::npos) << output;
  EXPECT_NE(showCmd.find("0x1"), std::string::npos) << output;
  EXPECT_NE(LineOf(output, "Flags").find("REG_DWORD"), std::string::npos) << output;
}

TEST_F(PlacementStoreTest, RestoresWhatWasSavedOnceAndOnlyOnScreen) {
  enum class Expected { stored, storedTopLeft, start };
  const CRect onScreen(200, 150, 700, 520);
  const CRect offScreen(30000, 30000, 30500, 30370);
  const struct {
    const char* what;
    bool layout;
    CRect stored;
    DWORD showCmd;
    bool zoomed;
    // Where the window is, or returns to when restored from maximized.
    Expected normal;
  } cases[] = {
      {"shown with a layout: moved and sized", true, onScreen, SW_SHOWNORMAL, false, Expected::stored},
      {"shown without a layout: only moved", false, onScreen, SW_SHOWNORMAL, false, Expected::storedTopLeft},
      {"maximized: the stored rectangle to return to", false, onScreen, SW_SHOWMAXIMIZED, true, Expected::stored},
      {"maximized off every monitor: maximized where it was", false, offScreen, SW_SHOWMAXIMIZED, true,
       Expected::start},
      {"shown off every monitor: stays", true, offScreen, SW_SHOWNORMAL, false, Expected::start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store(c.stored, c.showCmd);
    PlacedDialog dialog(c.layout);
    ASSERT_TRUE(dialog.Open(m_start));
    const CRect start = WindowRect(dialog);

    // The load answers TRUE even for a rectangle off every monitor, where the window keeps its
    // place; such a placement counts as used up like the others.
    EXPECT_TRUE(dialog.m_Impl.LoadPlacement());

    EXPECT_EQ(dialog.IsZoomed() != FALSE, c.zoomed);
    // A maximized window's own rectangle covers the monitor, so the one it would return to is
    // compared instead.
    const CRect normal = c.zoomed ? NormalRect(dialog) : WindowRect(dialog);
    // Without a layout only the corner is taken over: the stored corner (200, 150) with the
    // opening size 560 x 380 gives (200, 150, 760, 530).
    const CRect expected = c.normal == Expected::stored  ? c.stored
                           : c.normal == Expected::start ? start
                                                         : CRect(c.stored.TopLeft(), start.Size());
    EXPECT_EQ(normal, expected);
    EXPECT_FALSE(dialog.m_Impl.LoadPlacement()) << "a placement is restored once";
  }
}

TEST_F(PlacementStoreTest, ShowingTheDialogRestoresItsPlacementTheFirstTime) {
  const CRect stored(260, 180, 780, 560);
  Store(stored, SW_SHOWNORMAL);
  PlacedDialog dialog(true);
  ASSERT_TRUE(dialog.Open(m_start));

  dialog.ShowWindow(SW_SHOW);
  EXPECT_EQ(WindowRect(dialog), stored);

  dialog.ShowWindow(SW_HIDE);
  // SWP_NOSIZE makes the two zeros meaningless and the size stays as restored, which is why only
  // the corner is compared after the second show.
  dialog.SetWindowPos(nullptr, m_start.left, m_start.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  dialog.ShowWindow(SW_SHOW);
  EXPECT_EQ(WindowRect(dialog).TopLeft(), m_start.TopLeft());
}

TEST_F(PlacementStoreTest, SavingAgainAllowsTheNextRestore) {
  PlacedDialog dialog(true);
  ASSERT_TRUE(dialog.Open(m_start));
  // This rectangle differs from the one saved further down, so the final check can tell which of
  // the two was restored.
  Store(CRect(220, 170, 760, 560), SW_SHOWNORMAL);
  ASSERT_TRUE(dialog.m_Impl.LoadPlacement());
  dialog.SetWindowPos(nullptr, 130, 110, 520, 380, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(dialog.m_Impl.SavePlacement());
  // Moved away from the saved place first, or a load that did nothing would pass. The saved corner
  // (130, 110) and size 520 x 380 then have to come back as (130, 110, 650, 490).
  dialog.SetWindowPos(nullptr, m_start.left, m_start.top, m_start.Width(), m_start.Height(),
                      SWP_NOZORDER | SWP_NOACTIVATE);

  EXPECT_TRUE(dialog.m_Impl.LoadPlacement());
  EXPECT_EQ(WindowRect(dialog), CRect(130, 110, 650, 490));
}

TEST_F(PlacementStoreTest, ABrokenStoredPlacementLeavesTheWindowAlone) {
  const CString key = Key();
  const Bytes goodRect = RectBytes(CRect(200, 150, 700, 520));
  // Maximized is stored with the damaged values so that a load which applied even part of them
  // would show in IsZoomed.
  const Bytes showMaximized = LittleEndian({SW_SHOWMAXIMIZED});
  const struct {
    const char* what;
    std::function<void()> store;
  } cases[] = {
      {"nothing stored", [] {}},
      {"short rectangle",
       [&] {
         // Twelve bytes hold three of the four edges; the next case has four bytes too many
         // instead. Only exactly 16 are accepted.
         SetRaw(key, L"WindowRect", REG_BINARY, Bytes(goodRect.begin(), goodRect.begin() + 12));
         SetRaw(key, L"Flags", REG_DWORD, LittleEndian({0}));
         SetRaw(key, L"ShowCmd", REG_DWORD, showMaximized);
       }},
      {"long rectangle",
       [&] {
         Bytes longer = goodRect;
         longer.resize(20, 0);
         SetRaw(key, L"WindowRect", REG_BINARY, longer);
         SetRaw(key, L"Flags", REG_DWORD, LittleEndian({0}));
         SetRaw(key, L"ShowCmd", REG_DWORD, showMaximized);
       }},
      {"no flags",
       [&] {
         SetRaw(key, L"WindowRect", REG_BINARY, goodRect);
         SetRaw(key, L"ShowCmd", REG_DWORD, showMaximized);
       }},
      {"no show command",
       [&] {
         SetRaw(key, L"WindowRect", REG_BINARY, goodRect);
         SetRaw(key, L"Flags", REG_DWORD, LittleEndian({0}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, key);
    // The key was emptied just before, since values left by an earlier case would complete this
    // one: "no flags" would find the Flags written for "long rectangle".
    c.store();
    PlacedDialog dialog(true);
    ASSERT_TRUE(dialog.Open(m_start));

    EXPECT_FALSE(dialog.m_Impl.LoadPlacement());
    EXPECT_FALSE(dialog.IsZoomed());
    EXPECT_EQ(WindowRect(dialog), m_start);
  }
}

TEST(PlacementRefusalTest, NothingIsSavedWithoutAKeyOfItsOwn) {
  wintest::TestWindow parent(SIZE{400, 300});
  // A captioned popup without controls, made from no resource.
  const wintest::DialogTemplate bare(DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, {0, 0, 120, 60});
  const struct {
    const char* why;
    std::function<void(SandboxedApplication&)> prepare;
    std::function<bool(CDovoDialog&)> create;
  } cases[] = {
      {"no application key", [](SandboxedApplication& a) { a.RemoveRegistryKey(); },
       [](CDovoDialog& d) { return d.Create(IDD_PLACEMENT_FIXED) != FALSE; }},
      {"no workspace", [](SandboxedApplication& a) { a.m_workspace.reset(); },
       [](CDovoDialog& d) { return d.Create(IDD_PLACEMENT_FIXED) != FALSE; }},
      {"no template", [](SandboxedApplication&) {},
       [&](CDovoDialog& d) { return d.CreateIndirect(bare.get()) != FALSE; }},
      {"a child window", [](SandboxedApplication&) {},
       [&](CDovoDialog& d) { return d.Create(IDD_PLACEMENT_CHILD, CWnd::FromHandle(parent.handle())) != FALSE; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SandboxedApplication application;
    c.prepare(application);
    // Taken after prepare, which may itself remove a key. A name written with no path in front of
    // it would appear directly under HKEY_CURRENT_USER, and comparing the two sets reveals that.
    const std::set<std::wstring> rootBefore = UserRootKeys();
    // Made without a template, so the first Create or CreateIndirect decides whether there is one
    // to name the key after. The child case does have a template and is refused for being a child.
    CDovoDialog dialog;
    dialog.m_Impl.m_bSavePlacement = TRUE;
    ASSERT_TRUE(c.create(dialog));

    EXPECT_FALSE(dialog.m_Impl.SavePlacement());
    EXPECT_FALSE(dialog.m_Impl.LoadPlacement());

    EXPECT_EQ(UserRootKeys(), rootBefore);
    EXPECT_EQ(SubKeyCount(application.m_sandbox.path()), 0u);
    // This is a plain CDovoDialog without PlacedDialog's destructor, so the window is destroyed by
    // hand, before the application goes.
    dialog.DestroyWindow();
  }
}

TEST_F(PlacementStoreTest, NothingIsSavedUnlessSavingIsOn) {
  PlacedDialog dialog;
  dialog.m_Impl.m_bSavePlacement = FALSE;
  ASSERT_TRUE(dialog.Open(m_start));
  // A complete, visible placement is stored, so the load can only be refused because saving is
  // off.
  Store(CRect(200, 150, 700, 520), SW_SHOWMAXIMIZED);

  EXPECT_FALSE(dialog.m_Impl.LoadPlacement());
  EXPECT_EQ(WindowRect(dialog), m_start);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, Key());
  // The key has just been deleted, so a WindowRect found afterwards could only have been written
  // by this call.
  EXPECT_FALSE(dialog.m_Impl.SavePlacement());
  EXPECT_EQ(QueryRaw(Key(), L"WindowRect").result, ERROR_FILE_NOT_FOUND);
}

}  // namespace
