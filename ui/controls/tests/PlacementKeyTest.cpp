/*
 * Checks the registry key that GetPlacementKey makes for the saved placement of a dialog or sheet.
 * The path comes first, either the given profile or the one SandboxedApplication reports for its
 * workspace, and then a name built from the dialog's template or the sheet's run-time class. The
 * table-driven test builds its owners through factories, since it needs nothing of them but
 * m_Impl. The SandboxedApplication is set up before the owner is made, and the last test takes
 * parts away from it to show that no key results.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/mfc/tests/CStringPrinting.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/PlacementResourceIds.h"
#include "testing/win32/ui/SandboxedApplication.h"

namespace {

// A sheet class of the application's, saved under its own class name.
class OptionsSheet : public CDovoPropertySheet {
  DECLARE_DYNAMIC(OptionsSheet)

 public:
  OptionsSheet() : CDovoPropertySheet(L"Options") {}
};
IMPLEMENT_DYNAMIC(OptionsSheet, CDovoPropertySheet)

// A dialog class without run-time information of its own.
class AccountDialog : public CDovoDialog {
 public:
  AccountDialog() : CDovoDialog(IDD_PLACEMENT_FIXED) {}
};

// Makes an owner and answers its implementation object.
using OwnerFactory = std::function<CDovoDlgImpl&(std::unique_ptr<CWnd>&)>;

template <typename Owner, typename... Arguments>
OwnerFactory Make(Arguments... arguments) {
  // The arguments are captured by copy because the factory runs after Make has returned. The
  // reference to m_Impl is taken before the owner moves into a CWnd pointer, which does not show
  // that member; it stays valid because the move hands over the pointer and leaves the heap object
  // in place.
  return [=](std::unique_ptr<CWnd>& holder) -> CDovoDlgImpl& {
    auto owner = std::make_unique<Owner>(arguments...);
    CDovoDlgImpl& impl = owner->m_Impl;
    holder = std::move(owner);
    return impl;
  };
}

TEST(PlacementKeyTest, NamesTheOwnerUnderTheWorkspaceSection) {
  SandboxedApplication application;
  struct Case {
    const char* owner;
    OwnerFactory make;
    const wchar_t* profile;
    // Null when no key is made.
    const wchar_t* keyAfterPath;
    // The key is the profile itself followed by the name.
    bool explicitPath;
  };
  const Case cases[] = {
      {"numeric template", Make<CDovoDialog>(IDD_PLACEMENT_FIXED), nullptr, L"DOVODialog-4101", false},
      {"named template", Make<CDovoDialog>(L"PLACEMENT_NAMED"), nullptr, L"DOVODialog-PLACEMENT_NAMED", false},
      {"class of its own without run-time information", Make<AccountDialog>(), nullptr, L"DOVODialog-4101", false},
      {"no template", Make<CDovoDialog>(), nullptr, nullptr, false},
      {"plain sheet", Make<CDovoPropertySheet>(L"Plain"), nullptr, nullptr, false},
      {"derived sheet", Make<OptionsSheet>(), nullptr, L"DOVODialog-OptionsSheet", false},
      {"given profile path", Make<CDovoDialog>(IDD_PLACEMENT_FIXED), L"Software\\Elsewhere\\", L"DOVODialog-4101",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    std::unique_ptr<CWnd> owner;
    CDovoDlgImpl& impl = c.make(owner);
    // Filled beforehand so that a refusal can be seen to leave the caller's string untouched.
    CString key = L"unchanged";
    const BOOL made = impl.GetPlacementKey(c.profile, key);
    if (c.keyAfterPath == nullptr) {
      EXPECT_FALSE(made);
      EXPECT_EQ(key, L"unchanged");
      continue;
    }
    ASSERT_TRUE(made);
    // A given profile is used as it stands, so it brings its own trailing backslash: the key
    // becomes Software\Elsewhere\DOVODialog-4101.
    const CString path = c.explicitPath ? CString(c.profile) : application.WorkspacePath();
    EXPECT_EQ(key, path + c.keyAfterPath);
  }
}

TEST(PlacementKeyTest, FollowsTheWorkspacesRegistryBase) {
  SandboxedApplication application;
  application.m_workspace->SetRegistryBase(L"Settings");
  CDovoDialog dialog(IDD_PLACEMENT_FIXED);
  CString key;
  ASSERT_TRUE(dialog.m_Impl.GetPlacementKey(nullptr, key));
  // The literal ending pins the base name; the comparison with WorkspacePath() alone would also
  // hold if both sides ignored the base.
  const CString expectedEnd = L"\\Settings\\DOVODialog-4101";
  EXPECT_EQ(key.Right(expectedEnd.GetLength()), expectedEnd) << key.GetString();
  EXPECT_EQ(key, application.WorkspacePath() + L"DOVODialog-4101");
}

TEST(PlacementKeyTest, NoKeyWithoutAPathToPutItUnder) {
  const struct {
    const char* missing;
    std::function<void(SandboxedApplication&)> take;
  } cases[] = {
      {"workspace", [](SandboxedApplication& a) { a.m_workspace.reset(); }},
      {"application key", [](SandboxedApplication& a) { a.RemoveRegistryKey(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    SandboxedApplication application;
    c.take(application);
    CDovoDialog dialog(IDD_PLACEMENT_FIXED);
    CString key;
    EXPECT_FALSE(dialog.m_Impl.GetPlacementKey(nullptr, key)) << key.GetString();
  }
}

}  // namespace
