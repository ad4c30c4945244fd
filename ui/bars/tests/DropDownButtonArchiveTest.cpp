// The drop-down toolbar button's archive against the bytes
// tools/make-button-archives writes from the field tables.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/tests/ButtonArchiveTestSupport.h"

namespace {

using archivetest::Bytes;
using archivetest::Golden;
using archivetest::Load;
using archivetest::Store;

// The toolbar resource the button drops down: 101, a separator, 102.
constexpr UINT kSmallToolBar = 129;
// Image resource handed to LoadToolBar along with the toolbar resource.
constexpr UINT kSmallImages = 201;

// The numbers go to the workspace and the suffix picks the expected bytes, so each row must keep
// the two in step.
const struct {
  int major;
  int minor;
  const char* suffix;
} kVersions[] = {{6, 40, "60400"}, {6, 41, "60410"}, {6, 82, "60520"}, {7, 0, "70000"}, {23, 0, "170000"}};

// Keeps one toolbar alive for the button to refer to, inside a sandboxed application whose
// workspace supplies the data version.
class DropDownButtonArchiveTest : public testing::Test {
 protected:
  void SetUp() override {
    m_toolBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_toolBar.CWnd::Create(nullptr, L"Colors", WS_CHILD, CRect(0, 0, 100, 30),
                                       CWnd::FromHandle(m_host.handle()), 0xE801));
    ASSERT_TRUE(m_toolBar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  }
  void TearDown() override {
    m_toolBar.DestroyWindow();
    // The loaded images sit in a strip shared by all toolbars and would otherwise remain for the
    // next test.
    CDovoToolBar::SharedImages().normal.Clear();
  }
  // Sets the version the archive code goes by, so it has to run before Store or Load.
  void SetDataVersion(int major, int minor) {
    m_application.m_workspace->m_savedVersionMajor = major;
    m_application.m_workspace->m_savedVersionMinor = minor;
  }

  SandboxedApplication m_application;
  wintest::TestWindow m_host{SIZE{200, 60}};
  CDovoDropDownToolBar m_toolBar;
};

TEST_F(DropDownButtonArchiveTest, TheButtonIsTheFieldTablesBytesAtEveryDataVersionAndFindsItsToolbar) {
  for (const auto& version : kVersions) {
    const std::string name = std::string("dropdownbutton-") + version.suffix;
    SCOPED_TRACE(name);
    SetDataVersion(version.major, version.minor);
    const CDovoDropDownToolbarButton colors(L"Colors", &m_toolBar, 102);
    EXPECT_EQ(Store(colors), Golden(name));
    const std::unique_ptr<CDovoToolbarButton> loaded = Load(Golden(name));
    ASSERT_NE(loaded, nullptr);
    const auto* dropDown = dynamic_cast<const CDovoDropDownToolbarButton*>(loaded.get());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->GetToolBar(), &m_toolBar);
    EXPECT_EQ(dropDown->GetName(), L"Colors");
    // The separator takes no image: 101 has image 0 and 102 has image 1.
    EXPECT_EQ(dropDown->GetDefaultImage(), 1);
    // Storing the loaded button again must give the same bytes, which shows that loading lost
    // nothing the archive holds.
    EXPECT_EQ(Store(*loaded), Golden(name));
  }
}

TEST_F(DropDownButtonArchiveTest, AButtonWhoseToolbarIsGoneLoadsWithoutOne) {
  SetDataVersion(23, 0);
  // Only the window goes; the m_toolBar object stays. Loading then yields a button with no toolbar
  // and image 0, but the command 102 from the archive is kept.
  m_toolBar.DestroyWindow();
  const std::unique_ptr<CDovoToolbarButton> loaded = Load(Golden("dropdownbutton-170000"));
  ASSERT_NE(loaded, nullptr);
  const auto& dropDown = static_cast<const CDovoDropDownToolbarButton&>(*loaded);
  EXPECT_EQ(dropDown.GetToolBar(), nullptr);
  EXPECT_EQ(dropDown.GetDefaultImage(), 0);
  EXPECT_EQ(dropDown.m_nID, 102u);
}

TEST_F(DropDownButtonArchiveTest, CutArchivesAreRefused) {
  SetDataVersion(23, 0);
  const Bytes& whole = Golden("dropdownbutton-170000");
  // Tries every length from the empty archive to one byte short of the whole. Each must give null
  // rather than a half-filled button.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_EQ(Load(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))), nullptr)
        << "cut at " << length;
  }
}

}  // namespace
