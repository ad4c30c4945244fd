/*
 * Lets the user see and change the shortcuts of ribbon commands. Selections cascade: a category
 * fills the command list, a command lists its keys, and a typed key is looked up to see whether it
 * is taken. m_accelerators is a working copy of the frame's table; assigning or removing builds a
 * changed copy, has the keyboard manager install it and adopts it on success. Lines in the key
 * list carry indexes into that copy, so they must be rebuilt when it changes.
 */
#include "ui/ribbon/CDovoRibbonKeyboardCustomizeDlg.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoKeyHelper.h"
#include "ui/menus/DovoAcceleratorKeys.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr UINT kAllCommandsText = 16110;
constexpr UINT kDefaultTableText = 16114;
constexpr UINT kResetQuestion = 16115;
constexpr UINT kUnassignedText = 16009;

// A missing string gives an empty text, so the dialog still opens without it.
CString LoadText(UINT id) {
  CString text;
  if (!text.LoadString(id)) text.Empty();
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoRibbonKeyboardCustomizeDlg, CDovoDialog)
ON_BN_CLICKED(CDovoRibbonKeyboardCustomizeDlg::kAssignId, OnAssign)
ON_LBN_SELCHANGE(CDovoRibbonKeyboardCustomizeDlg::kCategoriesId, OnSelchangeCategory)
ON_LBN_SELCHANGE(CDovoRibbonKeyboardCustomizeDlg::kCommandsId, OnSelchangeCommandsList)
ON_LBN_SELCHANGE(CDovoRibbonKeyboardCustomizeDlg::kCurrentKeysId, OnSelchangeCurrentKeysList)
ON_BN_CLICKED(CDovoRibbonKeyboardCustomizeDlg::kRemoveId, OnRemove)
ON_BN_CLICKED(CDovoRibbonKeyboardCustomizeDlg::kResetAllId, OnResetAll)
ON_CBN_SELCHANGE(CDovoRibbonKeyboardCustomizeDlg::kTablesId, OnSelchangeViewType)
ON_EN_UPDATE(CDovoRibbonKeyboardCustomizeDlg::kNewKeyId, OnUpdateNewShortcutKey)
END_MESSAGE_MAP()

CDovoRibbonKeyboardCustomizeDlg::CDovoRibbonKeyboardCustomizeDlg(CDovoRibbonBar* pRibbonBar, CWnd* pParent)
    : CDovoDialog(IDD, pParent),
      m_wndCommandsList(pRibbonBar, FALSE, FALSE, TRUE),
      m_pRibbonBar(pRibbonBar),
      m_pParentFrame(pRibbonBar != nullptr && pRibbonBar->GetSafeHwnd() != nullptr ? pRibbonBar->GetTopLevelFrame()
                                                                                   : nullptr) {
  m_bLibraryTemplate = TRUE;
}

void CDovoRibbonKeyboardCustomizeDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAssignedToLabelId, m_wndAssignedToTitle);
  DDX_Control(pDX, kNewKeyId, m_wndNewKey);
  DDX_Control(pDX, kTablesId, m_wndViewTypeList);
  DDX_Control(pDX, kTableIconId, m_wndViewIcon);
  DDX_Control(pDX, kRemoveId, m_wndRemoveButton);
  DDX_Control(pDX, kCurrentKeysId, m_wndCurrentKeysList);
  DDX_Control(pDX, kCommandsId, m_wndCommandsList);
  DDX_Control(pDX, kCategoriesId, m_wndCategoryList);
  DDX_Control(pDX, kAssignId, m_wndAssignButton);
  // UpdateData carries just these two texts besides what the base class exchanges, so a change to
  // either member shows after the next UpdateData(FALSE).
  DDX_Text(pDX, kDescriptionId, m_strDescription);
  DDX_Text(pDX, kAssignedToId, m_strAssignedTo);
}

BOOL CDovoRibbonKeyboardCustomizeDlg::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  // Categories come first so that a command is already selected when the table arrives; loading
  // the table runs OnSelchangeCommandsList again, which then lists that command's keys.
  FillCategories();
  if (m_wndCategoryList.GetCount() > 0) {
    m_wndCategoryList.SetCurSel(0);
    OnSelchangeCategory();
  }
  FillTables();
  // Reached when the frame has no accelerator table and FillTables added nothing. In an empty box
  // SetCurSel(0) selects nothing either, and the handler leaves no table chosen, which keeps
  // Assign disabled.
  if (m_wndViewTypeList.GetCurSel() == CB_ERR) {
    m_wndViewTypeList.SetCurSel(0);
    OnSelchangeViewType();
  }
  return TRUE;
}

void CDovoRibbonKeyboardCustomizeDlg::FillCategories() {
  if (m_pRibbonBar == nullptr) return;
  const auto add = [this](const CString& text, CDovoRibbonCategory* category) {
    const int index = m_wndCategoryList.AddString(text);
    // The data goes to the index AddString returned, since a sorted list may place the text
    // anywhere.
    if (index >= 0) m_wndCategoryList.SetItemData(index, reinterpret_cast<DWORD_PTR>(category));
  };
  if (CDovoRibbonCategory* main = m_pRibbonBar->GetMainCategory()) add(main->GetName(), main);
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (category == nullptr || category->IsCustomCopy()) continue;
    CString name;
    // A name the user gave the category wins over its built-in one. A context name goes in front,
    // as in "Table Tools | Layout".
    if (!m_pRibbonBar->GetCustomizationData().GetCategoryName(*category, name)) name = category->GetName();
    CString context;
    if (category->m_uiContextID != 0 && m_pRibbonBar->GetContextName(category->m_uiContextID, context)) {
      name = context + _T(" | ") + name;
    }
    add(name, category);
  }
  // The null pointer marks the line for all commands, and OnSelchangeCategory tests for it.
  // Without a ribbon bar no line is added at all, so that handler does not reach its use of
  // m_pRibbonBar.
  add(LoadText(kAllCommandsText), nullptr);
}

void CDovoRibbonKeyboardCustomizeDlg::FillTables() {
  if (m_pParentFrame == nullptr || m_pParentFrame->m_hAccelTable == nullptr) return;
  const int index = m_wndViewTypeList.AddString(LoadText(kDefaultTableText));
  m_wndViewTypeList.SetItemData(index, 0);
  m_wndViewTypeList.SetCurSel(index);
  OnSelchangeViewType();
}

HACCEL CDovoRibbonKeyboardCustomizeDlg::CurrentTable() const {
  // Asked from the frame at each call, as installing or resetting a table may give the frame
  // another handle.
  return m_bTableChosen && m_pParentFrame != nullptr ? m_pParentFrame->m_hAccelTable : nullptr;
}

void CDovoRibbonKeyboardCustomizeDlg::OnSelchangeCategory() {
  UpdateData(TRUE);
  const int selected = m_wndCategoryList.GetCurSel();
  if (selected < 0) return;
  auto* category = reinterpret_cast<CDovoRibbonCategory*>(m_wndCategoryList.GetItemData(selected));
  if (category == nullptr) {
    CList<UINT, UINT> ids;
    m_pRibbonBar->GetItemIDsList(ids, FALSE);
    std::vector<UINT> commands;
    for (POSITION position = ids.GetHeadPosition(); position != nullptr;) commands.push_back(ids.GetNext(position));
    m_wndCommandsList.FillFromIDs(commands, FALSE);
  } else {
    m_wndCommandsList.FillFromCategory(category);
  }
  // OnSelchangeCommandsList enables the box again once a command is selected, so a category
  // without commands leaves it disabled.
  m_wndNewKey.EnableWindow(FALSE);
  if (m_wndCommandsList.GetCount() > 0) {
    m_wndCommandsList.SetCurSel(0);
    OnSelchangeCommandsList();
  }
}

void CDovoRibbonKeyboardCustomizeDlg::OnSelchangeCommandsList() {
  m_strDescription.Empty();
  m_wndCurrentKeysList.ResetContent();
  // With the list just emptied this sets m_nSelBinding to -1 and disables Remove, so an index left
  // from the previous command cannot be used on this one.
  OnSelchangeCurrentKeysList();
  m_pSelButton = m_wndCommandsList.GetSelected();
  if (m_pSelButton == nullptr) {
    m_wndNewKey.EnableWindow(FALSE);
    UpdateData(FALSE);
    OnUpdateNewShortcutKey();
    return;
  }
  const UINT command = m_pSelButton->GetID();
  // The frame's message text is preferred; the element's own description fills in when there is
  // none.
  if (m_pParentFrame != nullptr && command != 0) m_pParentFrame->GetMessageString(command, m_strDescription);
  if (m_strDescription.IsEmpty()) m_strDescription = m_pSelButton->GetDescription();
  ListCurrentKeys();
  m_wndNewKey.EnableWindow(TRUE);
  UpdateData(FALSE);
  // A key already typed is judged again, because whether it can be assigned depends on the
  // selected command.
  OnUpdateNewShortcutKey();
}

void CDovoRibbonKeyboardCustomizeDlg::ListCurrentKeys() {
  m_wndCurrentKeysList.ResetContent();
  if (m_pSelButton == nullptr) return;
  for (size_t index = 0; index < m_accelerators.size(); ++index) {
    // An ACCEL holds its command in 16 bits, so the ID is cut the same way before comparing, as
    // OnAssign does when storing it.
    if (m_accelerators[index].cmd != static_cast<WORD>(m_pSelButton->GetID())) continue;
    CString text;
    CDovoKeyHelper(&m_accelerators[index]).Format(text);
    const int line = m_wndCurrentKeysList.AddString(text);
    // The data is the index in m_accelerators and not the line number: if entries 2 and 5 belong
    // to the command, its two lines carry 2 and 5, and OnRemove erases the right one.
    m_wndCurrentKeysList.SetItemData(line, index);
  }
}

void CDovoRibbonKeyboardCustomizeDlg::OnSelchangeCurrentKeysList() {
  const int selected = m_wndCurrentKeysList.GetCurSel();
  m_nSelBinding = selected < 0 ? -1 : static_cast<int>(m_wndCurrentKeysList.GetItemData(selected));
  m_wndRemoveButton.EnableWindow(m_nSelBinding >= 0);
}

void CDovoRibbonKeyboardCustomizeDlg::OnSelchangeViewType() {
  // Cleared before any return, so that with nothing selected no table counts as chosen and no old
  // entries remain.
  m_bTableChosen = FALSE;
  m_accelerators.clear();
  const int selected = m_wndViewTypeList.GetCurSel();
  if (selected < 0) {
    m_wndViewIcon.SendMessage(STM_SETICON, 0, 0);
    return;
  }
  HICON icon = nullptr;
  if (m_pParentFrame != nullptr) {
    icon = reinterpret_cast<HICON>(::GetClassLongPtr(m_pParentFrame->GetSafeHwnd(), GCLP_HICON));
    m_bTableChosen = TRUE;
  }
  if (icon == nullptr) icon = dovoGlobalData.m_iconApplication;
  m_wndViewIcon.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  // CurrentTable tests m_bTableChosen, so the flag has to be set by now.
  if (HACCEL table = CurrentTable()) {
    // With a null buffer the call returns the number of entries; the second call copies them.
    const int count = ::CopyAcceleratorTableW(table, nullptr, 0);
    m_accelerators.resize(static_cast<size_t>(count));
    if (count > 0) ::CopyAcceleratorTableW(table, m_accelerators.data(), count);
  }
  // The key list still refers to the old entries, so it is built again from the new ones.
  OnSelchangeCommandsList();
}

CString CDovoRibbonKeyboardCustomizeDlg::CommandName(UINT uiCommand) const {
  if (CDovoBaseRibbonElement* element = m_pRibbonBar->FindByID(uiCommand)) {
    CString text = element->GetText();
    if (text.IsEmpty()) {
      element->UpdateTooltipInfo();
      text = element->GetToolTipText();
    }
    // Shown in a label, a mnemonic would move the focus past it.
    return CDovoBaseRibbonElement::StripMnemonics(text);
  }
  CString name = _T("????");
  CString prompt;
  if (prompt.LoadString(uiCommand)) {
    CString line;
    // Parts count from 0, so a prompt "Opens a file\nOpen" gives "Open". A prompt without a line
    // break has no part 1 and leaves the question marks.
    if (AfxExtractSubString(line, prompt, 1, _T('\n'))) name = line;
  }
  return name;
}

// Starts from the state for no key, with the label hidden, Assign disabled and nothing to replace,
// so an incomplete key needs no handling of its own.
void CDovoRibbonKeyboardCustomizeDlg::OnUpdateNewShortcutKey() {
  m_strAssignedTo.Empty();
  m_wndAssignedToTitle.ShowWindow(SW_HIDE);
  m_wndAssignButton.EnableWindow(FALSE);
  m_bReplace = FALSE;
  const BOOL complete = m_wndNewKey.GetSafeHwnd() != nullptr && m_wndNewKey.IsKeyDefined();
  if (complete) {
    // Only a table the manager can replace, for a chosen command, takes a new key.
    const BOOL canAssign = CDovoKeyboardManager::GetInstance() != nullptr && m_pSelButton != nullptr && m_bTableChosen;
    const int bound = DovoFindSameKey(m_accelerators, m_wndNewKey.GetAccel());
    if (bound < 0) {
      m_strAssignedTo = LoadText(kUnassignedText);
      m_wndAssignButton.EnableWindow(canAssign);
    } else {
      const UINT command = m_accelerators[static_cast<size_t>(bound)].cmd;
      m_strAssignedTo = CommandName(command);
      m_bReplace = TRUE;
      const BOOL ownKey = m_pSelButton != nullptr && command == static_cast<WORD>(m_pSelButton->GetID());
      // A taken key can be assigned if reassigning is allowed and the key belongs to another
      // command; giving a command its own key again would change nothing.
      m_wndAssignButton.EnableWindow(canAssign && CDovoKeyboardManager::s_allowReassign && !ownKey);
    }
    m_wndAssignedToTitle.ShowWindow(SW_SHOW);
  }
  UpdateData(FALSE);
}

BOOL CDovoRibbonKeyboardCustomizeDlg::Install(const std::vector<ACCEL>& candidate) {
  // The manager installs the frame's table in the application's main frame.
  std::vector<ACCEL> entries = candidate;
  // Removing the last key leaves an empty vector, which is passed as null with a count of 0. The
  // manager gets a copy, so whatever it does to the buffer does not reach m_accelerators.
  if (!CDovoKeyboardManager::UpdateAccelTable(nullptr, entries.empty() ? nullptr : entries.data(),
                                              static_cast<int>(entries.size()))) {
    return FALSE;
  }
  // Adopted after the manager has accepted it; a refusal leaves the working copy as it was.
  m_accelerators = candidate;
  return TRUE;
}

void CDovoRibbonKeyboardCustomizeDlg::OnAssign() {
  if (m_pSelButton == nullptr || !m_bTableChosen || CDovoKeyboardManager::GetInstance() == nullptr) return;
  ACCEL accel = m_wndNewKey.GetAccel();
  accel.cmd = static_cast<WORD>(m_pSelButton->GetID());
  std::vector<ACCEL> candidate = m_accelerators;
  const int bound = DovoFindSameKey(m_accelerators, accel);
  if (m_bReplace && bound >= 0) {
    // Rewriting the entry moves the key to the new command and keeps the table's length; appending
    // would leave two entries for one key.
    candidate[static_cast<size_t>(bound)].cmd = accel.cmd;
  } else {
    candidate.push_back(accel);
  }
  if (Install(candidate)) ListCurrentKeys();
  // The rebuilt list has no selection, so this drops the old binding index and disables Remove.
  OnSelchangeCurrentKeysList();
  m_wndNewKey.ResetKey();
  // Follows ResetKey so that the label and the Assign button match the emptied box.
  OnUpdateNewShortcutKey();
  m_wndCommandsList.SetFocus();
  m_bReplace = FALSE;
}

void CDovoRibbonKeyboardCustomizeDlg::OnRemove() {
  if (m_nSelBinding < 0 || m_nSelBinding >= static_cast<int>(m_accelerators.size())) return;
  std::vector<ACCEL> candidate = m_accelerators;
  candidate.erase(candidate.begin() + m_nSelBinding);
  Install(candidate);
  // Runs whether or not the install worked. Erasing entry 2 turns entry 5 into entry 4, so the
  // indexes held by the old lines would point at the wrong keys.
  OnSelchangeCommandsList();
  m_wndCommandsList.SetFocus();
}

void CDovoRibbonKeyboardCustomizeDlg::OnResetAll() {
  CString question = LoadText(kResetQuestion);
  CString title = AfxGetAppName() != nullptr ? CString(AfxGetAppName()) : CString();
  if (::MessageBoxW(GetSafeHwnd(), question, title, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CDovoKeyboardManager::ResetAll();
  if (m_pParentFrame != nullptr) m_pParentFrame->SendMessage(DOVO_WM_RESETKEYBOARD);
  // Comes last, so that the table is read again after both the manager and the frame have handled
  // the reset; SendMessage returns once the frame is done.
  OnSelchangeViewType();
}
