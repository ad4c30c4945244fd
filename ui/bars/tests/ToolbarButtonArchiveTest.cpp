// Button archives against the bytes tools/make-button-archives writes from
// the field tables (tests/resources/button-archives.txt).
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ButtonArchiveTestSupport.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoMenuHash.h"

// A serializable button class of the program's own, not one the library stores.
class ForeignArchiveButton : public CDovoToolbarButton {
  DECLARE_SERIAL(ForeignArchiveButton)
};
// The serial macros let MFC create this class from an archive by name, so when loading refuses it,
// the cause is the class itself and not a failed lookup.
IMPLEMENT_SERIAL(ForeignArchiveButton, CDovoToolbarButton, 1)

namespace {

using archivetest::Bytes;
using archivetest::Golden;
using archivetest::Load;
using archivetest::Store;

// The buttons the golden file describes.
void FillButton(CDovoToolbarButton& button, UINT id, UINT style, int image, LPCTSTR text) {
  button.m_nID = id;
  button.m_nStyle = style;
  button.m_iImage = image;
  button.m_strText = text;
}

std::unique_ptr<CDovoToolbarButton> PlainButton() {
  auto button = std::make_unique<CDovoToolbarButton>();
  FillButton(*button, 32771, TBBS_CHECKED, 5, L"&Open");
  button->m_dwdItemData = 1;
  button->m_bText = TRUE;
  // A hidden button shows whether the flag travelled: where the data leaves it out, the loaded
  // button comes out visible.
  button->m_bVisible = FALSE;
  return button;
}

std::unique_ptr<CDovoToolbarButton> UserButton() {
  auto button = std::make_unique<CDovoToolbarButton>();
  FillButton(*button, 32772, 0, -1, L"Paint");
  button->m_bUserButton = TRUE;
  // With m_iImage at -1, the only image is number 3 among the user images, which the command
  // manager looks up separately.
  button->m_iUserImage = 3;
  return button;
}

std::unique_ptr<CDovoToolbarButton> MenuButton() {
  auto menu = std::make_unique<CDovoToolbarMenuButton>();
  // Windows reports -1 as the id of a menu item that opens a submenu.
  FillButton(*menu, static_cast<UINT>(-1), 0, 9, L"&File");
  menu->m_bText = TRUE;
  menu->m_bImage = FALSE;
  menu->m_bVisible = FALSE;
  menu->m_nTearOffId = 0x9000;
  menu->m_bPaletteMode = TRUE;
  menu->m_nPaletteColumns = 4;
  auto* item = new CDovoToolbarMenuButton;
  FillButton(*item, 57601, 0, 0, L"&New\tCtrl+N");
  auto* separator = new CDovoToolbarButton;
  FillButton(*separator, 0, TBBS_SEPARATOR, 12, L"");
  auto* save = new CDovoToolbarButton;
  FillButton(*save, 57603, 0, 2, L"&Save");
  auto* saveAs = new CDovoToolbarButton;
  FillButton(*saveAs, 57603, 0, 7, L"Save &As...");
  saveAs->m_bText = TRUE;
  saveAs->m_bImage = FALSE;
  for (CDovoToolbarButton* sub : {static_cast<CDovoToolbarButton*>(item), separator, save, saveAs}) {
    // From here on only the menu's list holds these buttons.
    menu->m_subButtons.AddTail(sub);
  }
  return menu;
}

class ToolbarButtonArchiveTest : public testing::Test {
 protected:
  // Loading a button registers its image with the command manager, which outlasts a test, so
  // images are cleared on both sides of each one.
  void SetUp() override { GetCmdMgr()->ClearAllCmdImages(); }
  void TearDown() override { GetCmdMgr()->ClearAllCmdImages(); }
  // The archive format follows the data version held by the workspace, so this must run before
  // Store or Load.
  void SetDataVersion(int major, int minor) {
    m_application.m_workspace->m_savedVersionMajor = major;
    m_application.m_workspace->m_savedVersionMinor = minor;
  }

  SandboxedApplication m_application;
};

// The suffix is hexadecimal: the major version, then the tens and ones of the minor version in the
// 0x100 and 0x10 places. So 6.52 becomes 60520, and 23.0 becomes 170000 because 23 is 0x17. The
// palette fields do not simply start at one version: 6.52 has them, 7.0 lacks them and 23.0 has
// them again.
const struct {
  int major;
  int minor;
  const char* suffix;
  BOOL visibleFlag;
  BOOL paletteFields;
} kVersions[] = {
    {6, 40, "60400", FALSE, FALSE}, {6, 41, "60410", TRUE, FALSE}, {6, 52, "60520", TRUE, TRUE},
    {7, 0, "70000", TRUE, FALSE},   {23, 0, "170000", TRUE, TRUE},
};

const struct {
  const char* kind;
  std::unique_ptr<CDovoToolbarButton> (*make)();
} kKinds[] = {{"button", PlainButton}, {"userbutton", UserButton}, {"menubutton", MenuButton}};

TEST_F(ToolbarButtonArchiveTest, ArchivesAreTheFieldTablesBytesAtEveryDataVersionAndReadBack) {
  for (const auto& version : kVersions) {
    SetDataVersion(version.major, version.minor);
    for (const auto& kind : kKinds) {
      const std::string name = std::string(kind.kind) + "-" + version.suffix;
      SCOPED_TRACE(name);
      // Writing and reading are each held against the golden bytes, so a mistake made the same way
      // in both directions still shows.
      EXPECT_EQ(Store(*kind.make()), Golden(name));
      const std::unique_ptr<CDovoToolbarButton> loaded = Load(Golden(name));
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(loaded->GetRuntimeClass(), kind.make()->GetRuntimeClass());
      // Storing the loaded button again shows that no field written at this version was lost on
      // the way in.
      EXPECT_EQ(Store(*loaded), Golden(name));
    }
  }
}

TEST_F(ToolbarButtonArchiveTest, TheVisibleFlagAndThePaletteTravelOnlyWhereTheDataVersionHasThem) {
  for (const auto& version : kVersions) {
    SCOPED_TRACE(version.suffix);
    SetDataVersion(version.major, version.minor);
    const std::unique_ptr<CDovoToolbarButton> loaded = Load(Store(*MenuButton()));
    ASSERT_NE(loaded, nullptr);
    const auto* menu = static_cast<const CDovoToolbarMenuButton*>(loaded.get());
    // The stored menu is hidden. Where the version carries the flag it comes back hidden; at 6.40
    // it comes back visible.
    EXPECT_EQ(menu->m_bVisible, !version.visibleFlag);
    EXPECT_EQ(menu->m_bPaletteMode, version.paletteFields);
    // Without the palette fields the 4 columns are lost and the loaded menu has 1.
    EXPECT_EQ(menu->m_nPaletteColumns, version.paletteFields ? 4 : 1);
    EXPECT_EQ(menu->m_nTearOffId, 0x9000u);
    ASSERT_EQ(menu->m_subButtons.GetCount(), 4);
    const auto* item = static_cast<const CDovoToolbarButton*>(menu->m_subButtons.GetHead());
    EXPECT_EQ(item->GetRuntimeClass(), RUNTIME_CLASS(CDovoToolbarMenuButton));
    EXPECT_EQ(item->m_strText, L"&New\tCtrl+N");
  }
}

TEST_F(ToolbarButtonArchiveTest, WithoutAWorkspaceTheVisibleFlagIsNeitherWrittenNorRead) {
  m_application.m_workspace.reset();
  // With no workspace to give a version, the bytes equal those of 6.40, the version without the
  // visible flag.
  EXPECT_EQ(Store(*PlainButton()), Golden("button-60400"));
  const std::unique_ptr<CDovoToolbarButton> loaded = Load(Golden("button-60400"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->m_bVisible);
}

TEST_F(ToolbarButtonArchiveTest, LoadingRestoresTheFieldsAndRegistersTheImageAgain) {
  SetDataVersion(23, 0);
  const std::unique_ptr<CDovoToolbarButton> plain = Load(Golden("button-170000"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->m_nID, 32771u);
  EXPECT_EQ(plain->m_nStyle, static_cast<UINT>(TBBS_CHECKED));
  EXPECT_EQ(plain->m_strText, L"&Open");
  EXPECT_EQ(plain->m_dwdItemData, 1u);
  EXPECT_TRUE(plain->m_bText);
  EXPECT_FALSE(plain->m_bVisible);
  // SetUp emptied the command images and no button was built by hand here, so the 5 can only come
  // from loading.
  EXPECT_EQ(GetCmdMgr()->GetCmdImage(32771, FALSE), 5);

  const std::unique_ptr<CDovoToolbarButton> user = Load(Golden("userbutton-170000"));
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->m_bUserButton);
  EXPECT_EQ(user->m_iUserImage, 3);
  EXPECT_EQ(GetCmdMgr()->GetCmdImage(32772, TRUE), 3);
}

// What the menu bar keeps in the menu hash.
class HashedButton : public CObject {
 public:
  // WriteObject stores the runtime class along with the fields, which lets ReadStored create the
  // right kind of button. The smart pointer takes over the result and drops the button it held
  // before.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteObject(button.get());
    } else {
      button.reset(CDovoToolbarButton::ReadStored(ar));
    }
  }
  std::unique_ptr<CDovoToolbarButton> button;
};

TEST_F(ToolbarButtonArchiveTest, TheMenuHashKeepsEveryFieldWhateverTheDataVersion) {
  // Archives of 6.40 carry neither the visible flag nor the palette fields. If the hash followed
  // that version, the menu would come back visible, with palette mode off and 1 column.
  SetDataVersion(6, 40);
  const HMENU menu = ::CreateMenu();
  HashedButton saved;
  saved.button = MenuButton();
  ASSERT_TRUE(dovoMenuHash.SaveMenuBar(menu, saved, 1));
  HashedButton loaded;
  ASSERT_TRUE(dovoMenuHash.LoadMenuBar(menu, loaded));
  // The entry is filed under the menu handle, which Windows may give to another menu after
  // DestroyMenu, so it is removed while the handle still belongs to this one.
  dovoMenuHash.RemoveMenu(menu);
  ::DestroyMenu(menu);
  ASSERT_NE(loaded.button, nullptr);
  const auto* menuButton = static_cast<const CDovoToolbarMenuButton*>(loaded.button.get());
  EXPECT_FALSE(menuButton->m_bVisible);
  EXPECT_TRUE(menuButton->m_bPaletteMode);
  EXPECT_EQ(menuButton->m_nPaletteColumns, 4);
  EXPECT_EQ(menuButton->m_subButtons.GetCount(), 4);
}

TEST_F(ToolbarButtonArchiveTest, CutOrForeignArchivesAreRefused) {
  SetDataVersion(23, 0);
  const Bytes& whole = Golden("menubutton-170000");
  // Tries each shorter beginning of the archive, from no bytes at all to one byte less than the
  // whole.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_EQ(Load(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))), nullptr) << length;
  }
  ForeignArchiveButton foreign;
  EXPECT_EQ(Load(Store(foreign)), nullptr);
  // A menu button inside a menu button, deeper than any menu.
  std::unique_ptr<CDovoToolbarButton> nested = std::make_unique<CDovoToolbarMenuButton>();
  // Each pass puts the menu built so far into a new outer one, so after 40 passes the first menu
  // lies 40 levels down. The inner one must be released into the list before nested takes the
  // outer one.
  for (int depth = 0; depth < 40; ++depth) {
    auto outer = std::make_unique<CDovoToolbarMenuButton>();
    outer->m_subButtons.AddTail(nested.release());
    nested = std::move(outer);
  }
  EXPECT_EQ(Load(Store(*nested)), nullptr);
  // A palette needs at least one column, and no more than a menu has items.
  for (const int columns : {0, -1, 100000}) {
    // Version 23.0 writes the palette fields, so the bad column count really reaches the archive.
    CDovoToolbarMenuButton palette;
    palette.m_nPaletteColumns = columns;
    EXPECT_EQ(Load(Store(palette)), nullptr) << columns;
  }
}

}  // namespace
