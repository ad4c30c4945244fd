/*
 * Checks a docking pane that wraps another window: it takes over the window's docking sides and
 * loaded state, keeps it as large as its client area, and saves its caption in the registry. The
 * fixture makes one wrapper in a host window and keeps the application's registry key in a
 * sandbox, from which tests read stored values directly. Tests of loading change the caption after
 * the save, so that what they see afterwards shows what the load did. The last test covers an
 * outlook bar pane that deletes itself with its window.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoOutlookBarDockingPane.h"

// A registry that refuses to write the string value named in s_refused.
class WrapperNameRefusingRegistry : public CDovoRegistry {
  // The registry holder is given a class, not an object, so the class must be creatable through
  // its CRuntimeClass.
  DECLARE_DYNCREATE(WrapperNameRefusingRegistry)

 public:
  // A refused name returns FALSE before anything is written. Declaring Write here hides the base's
  // other overloads, which the using-declaration below brings back.
  BOOL Write(LPCTSTR name, LPCTSTR value) override { return s_refused != name && CDovoRegistry::Write(name, value); }
  using CDovoRegistry::Write;

  // Static, because the test never holds the registry object that the holder's class creates.
  static inline std::wstring s_refused;
};

IMPLEMENT_DYNCREATE(WrapperNameRefusingRegistry, CDovoRegistry)

namespace {

constexpr UINT kWrapperId = 0x2A1;
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD kLibraryStyle = 15;

// A wrapper pane in a window, with the application's registry key in a sandbox.
class TabBaseWrapperTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_wrapper.Create(L"Mailboxes", Host(), m_wrapper.m_initialRect, FALSE, kWrapperId, kPaneStyle, 0x20,
                                 kLibraryStyle));
  }
  void TearDown() override {
    // Both settings are static and outlive the test; left set, they would make later tests save
    // through the refusing registry.
    CDovoRegistryHolder::s_registryClass = nullptr;
    WrapperNameRefusingRegistry::s_refused.clear();
    m_wrapper.DestroyWindow();
    AfxDeleteTempMaps();
  }

  CWnd* Host() { return CWnd::FromHandle(m_host.handle()); }
  CString Caption() const {
    CString caption;
    m_wrapper.GetWindowText(caption);
    return caption;
  }
  std::wstring Key(const std::wstring& name) const {
    return std::wstring(m_application.ApplicationPath()) + L"REDIvozazoZizs\\" + name;
  }
  // The id is written in decimal: 0x2A1 gives a key ending in 673.
  std::wstring WrapperKey() const { return Key(L"DOVODockingCBWrapper-" + std::to_wstring(kWrapperId)); }

  // Declared first, so the sandbox is in place before the wrapper exists and is taken down after
  // it.
  SandboxedApplication m_application;
  wintest::TestWindow m_host{SIZE{400, 300}};
  CDovoDockingCBWrapper m_wrapper;
};

TEST_F(TabBaseWrapperTest, TheWrapperDocksWhereTheWrappedWindowMay) {
  wintest::TestWindow plain(m_host.handle(), RECT{0, 0, 50, 50});
  CDovoControlBar topOnly;
  ASSERT_TRUE(topOnly.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), Host(),
                               0x2A2, DOVO_CBRS_FLOAT));
  topOnly.EnableDocking(CBRS_ALIGN_TOP);
  const struct {
    const char* name;
    CWnd* window;
    DWORD alignment;
  } cases[] = {
      {"a plain window docks on every side", CWnd::FromHandle(plain.handle()), CBRS_ALIGN_ANY},
      {"a bar that docks only at the top keeps to it", &topOnly, CBRS_ALIGN_TOP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the sides the previous case left, so the value read below comes from this call of
    // SetWrappedWnd.
    m_wrapper.SetEnabledAlignment(0);
    EXPECT_TRUE(m_wrapper.SetWrappedWnd(c.window));
    EXPECT_EQ(m_wrapper.GetWrappedWnd(), c.window);
    // Wrapping makes the window a child of the wrapper.
    EXPECT_EQ(c.window->GetParent()->GetSafeHwnd(), m_wrapper.GetSafeHwnd());
    EXPECT_EQ(m_wrapper.GetEnabledAlignment(), c.alignment);
  }
  // The bar object is local and ends before TearDown destroys the wrapper, so its window must be
  // destroyed here first.
  topOnly.DestroyWindow();
}

TEST_F(TabBaseWrapperTest, AWrappedBarLendsItsLoadedState) {
  CDovoControlBar bar;
  ASSERT_TRUE(
      bar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 80, 24), Host(), 0x2A2, DOVO_CBRS_FLOAT));
  // Sets by hand what a load would leave in the bar. It must be done before wrapping, since
  // SetWrappedWnd is where the wrapper takes the values over.
  bar.SetRestoredVisible(TRUE);
  bar.SetStateLoaded(TRUE);
  bar.m_rectSavedDockedRect = CRect(3, 4, 103, 54);

  m_wrapper.SetWrappedWnd(&bar);

  EXPECT_TRUE(m_wrapper.GetRestoredVisible());
  EXPECT_TRUE(m_wrapper.IsStateLoaded());
  EXPECT_EQ(m_wrapper.m_rectSavedDockedRect, CRect(3, 4, 103, 54));
  bar.DestroyWindow();
}

TEST_F(TabBaseWrapperTest, TheWrappedWindowFillsTheClientAreaAfterEveryResize) {
  // Starts away from the corner, at (7, 9), so the wrapper has to correct the position as well as
  // the size.
  wintest::TestWindow plain(m_host.handle(), RECT{7, 9, 57, 59});
  m_wrapper.SetWrappedWnd(CWnd::FromHandle(plain.handle()));
  // The second size is narrower but taller than the first, so the window must both shrink and
  // grow.
  for (const CSize size : {CSize(200, 120), CSize(90, 240)}) {
    m_wrapper.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
    CRect client;
    m_wrapper.GetClientRect(client);
    CRect wrapped;
    ::GetWindowRect(plain.handle(), wrapped);
    m_wrapper.ScreenToClient(wrapped);
    EXPECT_EQ(wrapped, client) << size.cx << " x " << size.cy;
  }
}

TEST_F(TabBaseWrapperTest, TheCaptionComesBackFromTheRegistry) {
  ASSERT_TRUE(m_wrapper.SaveState());
  EXPECT_EQ(wintest::readUserValue(WrapperKey(), L"BarName").result, ERROR_SUCCESS);
  // Changed after the save, so the old caption can come back only from the stored value.
  m_wrapper.SetWindowText(L"Renamed");

  EXPECT_TRUE(m_wrapper.LoadState());

  EXPECT_EQ(Caption(), L"Mailboxes");
}

TEST_F(TabBaseWrapperTest, TheKeyNamesTheIndexAndTheIdInHex) {
  // An id of -1 leaves the index alone in the key. Another id follows the index directly in hex,
  // so 3 and 0x1A2 give 31a2. With both at -1 the wrapper's own control id is used, in decimal.
  const struct {
    int index;
    UINT id;
    std::wstring key;
  } cases[] = {
      {3, static_cast<UINT>(-1), L"DOVODockingCBWrapper-3"},
      {3, 0x1A2, L"DOVODockingCBWrapper-31a2"},
      {-1, static_cast<UINT>(-1), L"DOVODockingCBWrapper-" + std::to_wstring(kWrapperId)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key.begin(), c.key.end()));
    EXPECT_TRUE(m_wrapper.SaveState(nullptr, c.index, c.id));
    EXPECT_EQ(wintest::readUserValue(Key(c.key), L"BarName").result, ERROR_SUCCESS);
  }
}

TEST_F(TabBaseWrapperTest, AMissingKeyLoadsNothing) {
  m_wrapper.SetRestoredVisible(TRUE);

  EXPECT_FALSE(m_wrapper.LoadState());

  EXPECT_EQ(Caption(), L"Mailboxes");
  // The pane's own state was not read either.
  EXPECT_FALSE(m_wrapper.IsStateLoaded());
}

TEST_F(TabBaseWrapperTest, AnEmptyStoredNameKeepsTheCaption) {
  m_wrapper.SetWindowText(L"");
  ASSERT_TRUE(m_wrapper.SaveState());
  // Puts the caption back after the save. The load below still succeeds and marks the state as
  // loaded; only the stored name is passed over.
  m_wrapper.SetWindowText(L"Mailboxes");

  EXPECT_TRUE(m_wrapper.LoadState());

  EXPECT_EQ(Caption(), L"Mailboxes");
  EXPECT_TRUE(m_wrapper.IsStateLoaded());
}

TEST_F(TabBaseWrapperTest, ASaveThatLostTheNameFailsButKeepsThePaneValues) {
  // The holder now creates this class for saving, so the refusal reaches the wrapper's own write
  // of the name.
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(WrapperNameRefusingRegistry);
  WrapperNameRefusingRegistry::s_refused = L"BarName";

  EXPECT_FALSE(m_wrapper.SaveState());

  EXPECT_EQ(wintest::readUserValue(WrapperKey(), L"BarName").result, ERROR_FILE_NOT_FOUND);
  // The pane's values go under a key of their own, apart from the wrapper's, and are written even
  // though the name was lost.
  EXPECT_EQ(wintest::readUserValue(Key(L"DOVOControlBar-" + std::to_wstring(kWrapperId)), L"MRUWidth").result,
            ERROR_SUCCESS);
}

// Notes its own deletion.
class CountedOutlookPane : public CDovoOutlookBarDockingPane {
 public:
  ~CountedOutlookPane() override { s_deleted = true; }
  // Static, so that it can still be read once the object is gone.
  static inline bool s_deleted = false;
};

TEST(TabBaseOutlookPaneTest, ThePaneDeletesItselfWithItsWindow) {
  wintest::TestWindow host{SIZE{300, 200}};
  // Not deleted by the test: destroying the window deletes the object, and the pointer must not be
  // used after that.
  auto* pane = new CountedOutlookPane;
  ASSERT_TRUE(pane->Create(L"Mail", CWnd::FromHandle(host.handle()), pane->m_initialRect, FALSE, 0x2A3, kPaneStyle,
                           0x20, kLibraryStyle));
  // Reset just before the window goes, so only that destruction can set it.
  CountedOutlookPane::s_deleted = false;

  pane->DestroyWindow();

  EXPECT_TRUE(CountedOutlookPane::s_deleted);
}

}  // namespace
