// Combo box, help combo and edit box archives against the bytes
// tools/make-button-archives writes from the field tables.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/tests/ButtonArchiveTestSupport.h"
#include "ui/bars/tests/OverfullCombo.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

using archivetest::Bytes;
using archivetest::Golden;
using archivetest::Load;
using archivetest::Store;

// A combo with a value in every field the archive can carry, optional ones included. The item data
// runs up to 0xFFFFFFFF, so a loss of high or sign bits would show. No window is made, so what is
// stored comes from the button itself.
std::unique_ptr<CDovoToolbarButton> ComboBox() {
  auto combo = std::make_unique<CDovoToolbarComboBoxButton>(40001, 4, CBS_DROPDOWN, 120);
  combo->m_strText = L"Find";
  combo->AddItem(L"alpha", 7);
  combo->AddItem(L"beta", 0xFFFFFFFF);
  combo->AddItem(L"Gamma", 0x12345678);
  combo->SelectItem(1);
  combo->SetDropDownHeight(200);
  combo->SetContextMenuID(0x8100);
  combo->SetPrompt(L"Search", RGB(0, 0, 255));
  return combo;
}

// Registers the command image first, because the button picks it up from the command manager. The
// image stays registered until the fixture clears it.
std::unique_ptr<CDovoToolbarButton> HelpComboBox() {
  // The help box takes the image its command has.
  GetCmdMgr()->SetCmdImage(40002, 9, FALSE);
  return std::make_unique<CDovoHelpComboBoxButton>(40002, 160, L"Type a question");
}

// An edit box with context menu, calculator flag and prompt all set, so that a version which
// leaves one out can be told from a button that never had it.
std::unique_ptr<CDovoToolbarButton> EditBox() {
  auto edit = std::make_unique<CDovoToolbarEditBoxButton>();
  edit->m_nID = 40003;
  edit->SetImage(6);
  edit->m_strText = L"Go to";
  edit->OnSize(90);
  edit->SetContents(L"page 12");
  edit->SetContextMenuID(0x8200);
  edit->EnableCalculator();
  edit->SetPrompt(L"Page", RGB(128, 128, 128));
  return edit;
}

// The data versions the workspace may hold, and the optional fields each
// carries: a combo's context menu, an edit box's context menu and
// calculator flag, and the prompts.
const struct {
  int major;
  int minor;
  const char* suffix;
  BOOL comboContextMenu;
  BOOL editContextMenu;
  BOOL calculator;
  BOOL prompt;
} kVersions[] = {
    {-1, -1, "none", FALSE, FALSE, FALSE, FALSE}, {6, 40, "60400", FALSE, FALSE, FALSE, FALSE},
    {6, 41, "60410", TRUE, TRUE, FALSE, FALSE},   {6, 71, "60710", TRUE, TRUE, FALSE, FALSE},
    {6, 72, "60720", TRUE, TRUE, TRUE, FALSE},    {7, 0, "70000", TRUE, FALSE, FALSE, FALSE},
    {20, 0, "140000", TRUE, TRUE, TRUE, FALSE},   {23, 0, "170000", TRUE, TRUE, TRUE, TRUE},
};

// Holds functions rather than buttons, so every use gets a fresh object that no earlier store or
// load has touched.
const struct {
  const char* kind;
  std::unique_ptr<CDovoToolbarButton> (*make)();
} kKinds[] = {{"combobox", ComboBox}, {"helpcombobox", HelpComboBox}, {"editbox", EditBox}};

class ComboEditArchiveTest : public testing::Test {
 protected:
  // Cleared before the test as well as after it, since an image left by another test could change
  // the bytes the buttons store.
  void SetUp() override { GetCmdMgr()->ClearAllCmdImages(); }
  void TearDown() override { GetCmdMgr()->ClearAllCmdImages(); }
  // Storing and loading both take the version from the workspace, so this has to be called before
  // either.
  void SetDataVersion(int major, int minor) {
    m_application.m_workspace->m_savedVersionMajor = major;
    m_application.m_workspace->m_savedVersionMinor = minor;
  }

  SandboxedApplication m_application;
};

TEST_F(ComboEditArchiveTest, EachKindIsTheFieldTablesBytesAtEveryDataVersionAndReadsBack) {
  for (const auto& version : kVersions) {
    SetDataVersion(version.major, version.minor);
    for (const auto& kind : kKinds) {
      const std::string name = std::string(kind.kind) + "-" + version.suffix;
      SCOPED_TRACE(name);
      // Three steps tie the two directions together: a new button stores the expected bytes, those
      // bytes load as the same class, and the loaded button stores them again. The last step
      // catches a field that is read but dropped.
      EXPECT_EQ(Store(*kind.make()), Golden(name));
      const std::unique_ptr<CDovoToolbarButton> loaded = Load(Golden(name));
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(loaded->GetRuntimeClass(), kind.make()->GetRuntimeClass());
      EXPECT_EQ(Store(*loaded), Golden(name));
    }
  }
}

TEST_F(ComboEditArchiveTest, AComboKeepsItsItemsAndTakesTheOptionalFieldsItsDataVersionHas) {
  for (const auto& version : kVersions) {
    SCOPED_TRACE(version.suffix);
    SetDataVersion(version.major, version.minor);
    // Written and read under the same version. A field this version lacks is therefore never in
    // the bytes and comes back as its default: menu 0, an empty prompt and colour -1.
    const std::unique_ptr<CDovoToolbarButton> loaded = Load(Store(*ComboBox()));
    ASSERT_NE(loaded, nullptr);
    const auto& combo = static_cast<const CDovoToolbarComboBoxButton&>(*loaded);
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_STREQ(combo.GetItem(2), L"Gamma");
    EXPECT_EQ(combo.GetItemData(1), 0xFFFFFFFFu);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // The text is that of the first item added, while the selected index 1 is beta. A loaded combo
    // does not take its text from the selection.
    EXPECT_STREQ(combo.GetText(), L"alpha");
    EXPECT_EQ(combo.GetWidth(), 120);
    // The rectangle has to get its width from the archive as well, as no bar has laid the button
    // out yet.
    EXPECT_EQ(combo.m_rect.Width(), 120);
    EXPECT_EQ(combo.GetDropDownHeight(), 200);
    EXPECT_EQ(combo.GetContextMenuID(), version.comboContextMenu ? 0x8100u : 0u);
    EXPECT_EQ(combo.GetPrompt(), version.prompt ? L"Search" : L"");
    EXPECT_EQ(combo.GetPromptColor(), version.prompt ? RGB(0, 0, 255) : static_cast<COLORREF>(-1));
  }
}

TEST_F(ComboEditArchiveTest, AnEditBoxTakesTheOptionalFieldsItsDataVersionHas) {
  for (const auto& version : kVersions) {
    SCOPED_TRACE(version.suffix);
    SetDataVersion(version.major, version.minor);
    const std::unique_ptr<CDovoToolbarButton> loaded = Load(Store(*EditBox()));
    ASSERT_NE(loaded, nullptr);
    const auto& edit = static_cast<const CDovoToolbarEditBoxButton&>(*loaded);
    EXPECT_EQ(edit.GetContents(), L"page 12");
    EXPECT_EQ(edit.GetWidth(), 90);
    EXPECT_EQ(edit.m_rect.Width(), 90);
    // At 7.0 the menu is missing although 6.41 has it, so this follows the table and not a simple
    // minimum version.
    EXPECT_EQ(edit.GetContextMenuID(), version.editContextMenu ? 0x8200u : 0u);
    // The factory always turns the calculator on; a version without the flag must bring the box
    // back as an ordinary one.
    EXPECT_EQ(edit.IsCalculator(), version.calculator);
    EXPECT_EQ(edit.GetPrompt(), version.prompt ? L"Page" : L"");
  }
}

TEST_F(ComboEditArchiveTest, TheHelpComboCarriesItsPromptTwiceAndIsNeverCustomized) {
  SetDataVersion(23, 0);
  const Bytes& golden = Golden("helpcombobox-170000");
  const std::unique_ptr<CDovoToolbarButton> loaded = Load(golden);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<const CDovoHelpComboBoxButton&>(*loaded).GetPrompt(), L"Type a question");
  // Holds for a help combo loaded from an archive, not just for a newly made one.
  EXPECT_FALSE(loaded->IsCustomizable());
  // Below major version 21 only the help combo's own copy of the prompt is read.
  SetDataVersion(20, 0);
  const std::unique_ptr<CDovoToolbarButton> older = Load(Golden("helpcombobox-140000"));
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(static_cast<const CDovoHelpComboBoxButton&>(*older).GetPrompt(), L"Type a question");
}

TEST_F(ComboEditArchiveTest, AnEditBoxWithoutAWindowStoresItsContentsAndKeepsThem) {
  SetDataVersion(23, 0);
  const std::unique_ptr<CDovoToolbarButton> edit = EditBox();
  const std::unique_ptr<CDovoToolbarButton> loaded = Load(Store(*edit));
  ASSERT_NE(loaded, nullptr);
  // The original is checked too: without a window there is no text to fetch, and storing must not
  // replace the contents with an empty one.
  EXPECT_EQ(static_cast<const CDovoToolbarEditBoxButton&>(*edit).GetContents(), L"page 12");
  EXPECT_EQ(static_cast<const CDovoToolbarEditBoxButton&>(*loaded).GetContents(), L"page 12");
}

TEST_F(ComboEditArchiveTest, CutArchivesAndHugeListsAreRefused) {
  SetDataVersion(23, 0);
  for (const char* name : {"combobox-170000", "helpcombobox-170000", "editbox-170000"}) {
    const Bytes& whole = Golden(name);
    // Tries each shorter length, from no bytes at all to one byte short of the whole. Wherever the
    // archive ends, the result must be null and not a partly filled button.
    for (size_t length = 0; length < whole.size(); ++length) {
      EXPECT_EQ(Load(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))), nullptr)
          << name << " cut at " << length;
    }
  }
  // A combo claiming more items than any combo holds, and one with a negative width.
  OverfullCombo many(40001, CBS_DROPDOWNLIST);
  // One item past the limit. The helper class is needed because the ordinary way of adding stops
  // at kMaxItems.
  many.AddItems(CDovoToolbarComboBoxButton::kMaxItems + 1, L"item");
  EXPECT_EQ(Load(Store(many)), nullptr);
  CDovoToolbarComboBoxButton negative(40001, -1, CBS_DROPDOWNLIST, -5);
  EXPECT_EQ(Load(Store(negative)), nullptr);
}

}  // namespace
