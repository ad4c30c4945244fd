/*
 * Edits a working copy of one accelerator table and installs the whole copy through the keyboard
 * manager after an assignment or a removal. Choosing a view type loads the entries, choosing a
 * category fills the command list, and both then refresh the keys of the selected command. The
 * current-keys list holds raw pointers into the entry vector, so code that changes the vector must
 * rebuild that list before its items are used again. A captured key is looked up in the working
 * copy, which decides whether it may be assigned and whether that adds an entry or takes one over.
 */
#include "ui/menus/CDovoKeyboardPage.h"

#include <algorithm>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoKeyHelper.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/DovoAcceleratorKeys.h"

namespace {

const UINT kUnassigned = 16009;
const UINT kNotInstalled = 16005;
const UINT kDefaultTable = 16114;
const UINT kResetQuestion = 16115;

// An empty table is no table, so a target whose keys were all removed is
// known by the table its resource gives it.
BOOL TargetHasKeys(HACCEL table, UINT resourceId) {
  if (table != nullptr) return TRUE;
  // ID 0 names no resource, so without a table such a target counts as having no keys.
  if (resourceId == 0) return FALSE;
  LPCTSTR name = MAKEINTRESOURCE(resourceId);
  return ::FindResourceW(AfxFindResourceHandle(name, RT_ACCELERATOR), name, RT_ACCELERATOR) != nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CDovoKeyboardPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoKeyboardPage, CPropertyPage)
ON_BN_CLICKED(CDovoKeyboardPage::kAssign, OnAssign)
ON_CBN_SELCHANGE(CDovoKeyboardPage::kCategory, OnSelchangeCategory)
ON_LBN_SELCHANGE(CDovoKeyboardPage::kCommands, OnSelchangeCommandsList)
ON_LBN_SELCHANGE(CDovoKeyboardPage::kCurrentKeys, OnSelchangeCurrentKeysList)
ON_BN_CLICKED(CDovoKeyboardPage::kRemove, OnRemove)
ON_BN_CLICKED(CDovoKeyboardPage::kResetAll, OnResetAll)
ON_CBN_SELCHANGE(CDovoKeyboardPage::kViewType, OnSelchangeViewType)
ON_EN_UPDATE(CDovoKeyboardPage::kNewKey, OnUpdateNewShortcutKey)
END_MESSAGE_MAP()

CDovoKeyboardPage::CDovoKeyboardPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CPropertyPage(CDovoKeyboardPage::IDD), m_pParentFrame(pParentFrame), m_bAutoSet(bAutoSet) {}

BOOL CDovoKeyboardPage::HasKeys(const CFrameWnd* pFrame) {
  // LoadFrame keeps the frame's resource ID in m_nIDHelp, so the accelerator resource is looked up
  // under that ID.
  return pFrame != nullptr && TargetHasKeys(pFrame->m_hAccelTable, pFrame->m_nIDHelp);
}

void CDovoKeyboardPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  // The first exchange, run by the base OnInitDialog, attaches the control members to their
  // windows; they cannot be used before it. Later exchanges leave attached controls alone and move
  // just the two texts.
  DDX_Control(pDX, kAssignedToLabel, m_wndAssignedToTitle);
  DDX_Control(pDX, kNewKey, m_wndNewKey);
  DDX_Control(pDX, kViewType, m_wndViewTypeList);
  DDX_Control(pDX, kViewIcon, m_wndViewIcon);
  DDX_Control(pDX, kRemove, m_wndRemoveButton);
  DDX_Control(pDX, kCurrentKeys, m_wndCurrentKeysList);
  DDX_Control(pDX, kCommands, m_wndCommandsList);
  DDX_Control(pDX, kCategory, m_wndCategoryList);
  DDX_Control(pDX, kAssign, m_wndAssignButton);
  DDX_Text(pDX, kDescription, m_strDescription);
  DDX_Text(pDX, kAssignedTo, m_strAssignedTo);
}

BOOL CDovoKeyboardPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // Without the sheet the category list stays empty, and OnSelchangeCategory then returns without
  // touching the commands.
  if (auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent())) {
    sheet->FillCategoriesComboBox(m_wndCategoryList, FALSE);
  }
  m_wndCategoryList.SetCurSel(0);
  AddViewTypes();
  if (HasKeys(m_pParentFrame)) {
    const int item = m_wndViewTypeList.AddString(CString(MAKEINTRESOURCE(kDefaultTable)));
    // Item data 0 marks the frame's own table: OnSelchangeViewType reads it as a null template and
    // falls back to the frame.
    m_wndViewTypeList.SetItemData(item, 0);
    m_wndViewTypeList.SetCurSel(item);
    OnSelchangeViewType();
  }
  // With no default table the first template is chosen. If there is none either, the selection
  // stays CB_ERR and the handler leaves an empty working copy and no icon.
  if (m_wndViewTypeList.GetCurSel() == CB_ERR) {
    m_wndViewTypeList.SetCurSel(0);
    OnSelchangeViewType();
  }
  // The entries must be loaded by now, because filling the commands selects the first one and
  // lists its keys from them.
  OnSelchangeCategory();
  return TRUE;
}

// The document templates with tables of their own, one per resource.
void CDovoKeyboardPage::AddViewTypes() {
  CWinApp* app = AfxGetApp();
  if (!m_bAutoSet || app == nullptr || app->m_pDocManager == nullptr) return;
  for (POSITION p = app->GetFirstDocTemplatePosition(); p != nullptr;) {
    CDocTemplate* docTemplate = app->GetNextDocTemplate(p);
    // Only a CMultiDocTemplate has the m_hAccelTable read below. OnSelchangeViewType casts the
    // listed templates without asking again, so no other kind may enter the list.
    if (docTemplate == nullptr || !docTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) continue;
    if (!TargetHasKeys(static_cast<CMultiDocTemplate*>(docTemplate)->m_hAccelTable, docTemplate->m_nIDResource))
      continue;
    // Templates that share a resource get one line: resource IDs 200, 200 and 201 give two lines,
    // the first template with 200 standing for both.
    BOOL listed = FALSE;
    for (int item = 0; item < m_wndViewTypeList.GetCount() && !listed; ++item) {
      const auto* other = reinterpret_cast<CDocTemplate*>(m_wndViewTypeList.GetItemData(item));
      listed = other != nullptr && other->m_nIDResource == docTemplate->m_nIDResource;
    }
    if (listed) continue;
    CString name;
    docTemplate->GetDocString(name, CDocTemplate::fileNewName);
    const int item = m_wndViewTypeList.AddString(name);
    m_wndViewTypeList.SetItemData(item, reinterpret_cast<DWORD_PTR>(docTemplate));
  }
}

HICON CDovoKeyboardPage::ViewTypeIcon(CDocTemplate* docTemplate) const {
  if (docTemplate != nullptr) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->LoadIcon(docTemplate->m_nIDResource) : nullptr;
  }
  // The default table has no template, so its icon is that of the frame's window class, which can
  // be asked for only while the window exists.
  if (m_pParentFrame == nullptr || m_pParentFrame->GetSafeHwnd() == nullptr) return nullptr;
  return reinterpret_cast<HICON>(::GetClassLongPtrW(m_pParentFrame->GetSafeHwnd(), GCLP_HICON));
}

void CDovoKeyboardPage::OnSelchangeViewType() {
  // Cleared before the selection is read, so that a missing selection leaves no table, template or
  // entries of the previous view type.
  m_hAccelTable = nullptr;
  m_pSelTemplate = nullptr;
  m_accelEntries.clear();
  const int selection = m_wndViewTypeList.GetCurSel();
  if (selection == CB_ERR) {
    m_wndViewIcon.SetIcon(nullptr);
    return;
  }
  auto* docTemplate = reinterpret_cast<CDocTemplate*>(m_wndViewTypeList.GetItemData(selection));
  if (docTemplate != nullptr) {
    m_hAccelTable = static_cast<CMultiDocTemplate*>(docTemplate)->m_hAccelTable;
  } else if (m_pParentFrame != nullptr) {
    m_hAccelTable = m_pParentFrame->m_hAccelTable;
  }
  HICON icon = ViewTypeIcon(docTemplate);
  m_wndViewIcon.SetIcon(icon != nullptr ? icon : ::LoadIconW(nullptr, IDI_APPLICATION));

  // The first call, with no buffer, only counts the entries; the second copies them. A null table
  // gives an empty working copy, to which keys can still be added.
  const int count = m_hAccelTable != nullptr ? ::CopyAcceleratorTableW(m_hAccelTable, nullptr, 0) : 0;
  m_accelEntries.resize(static_cast<size_t>(std::max(count, 0)));
  if (count > 0) ::CopyAcceleratorTableW(m_hAccelTable, m_accelEntries.data(), count);
  m_pSelTemplate = docTemplate;
  // The key list still points at the entries just replaced. This call empties it and fills it from
  // the new ones.
  OnSelchangeCommandsList();
}

void CDovoKeyboardPage::OnSelchangeCategory() {
  UpdateData();
  const int category = m_wndCategoryList.GetCurSel();
  if (category == CB_ERR) return;
  m_wndCommandsList.ResetContent();
  m_wndCurrentKeysList.ResetContent();
  // The item data is the category's button list, which is only read here; null leaves the command
  // list empty.
  const auto* buttons = reinterpret_cast<const CObList*>(m_wndCategoryList.GetItemData(category));
  CString name;
  m_wndCategoryList.GetLBText(category, name);
  const BOOL allCommands = name == m_strAllCommands;
  auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());

  CClientDC dc(&m_wndCommandsList);
  // A new device context carries the system font, so the list's own font must be selected for the
  // widths to be right. The old font goes back before the context is destroyed.
  CFont* oldFont = dc.SelectObject(m_wndCommandsList.GetFont());
  int widest = 0;
  for (POSITION position = buttons != nullptr ? buttons->GetHeadPosition() : nullptr; position != nullptr;) {
    auto* button = static_cast<CDovoToolbarButton*>(buttons->GetNext(position));
    // Neither ID stands for a single command that a key could be bound to.
    if (button->m_nID == 0 || button->m_nID == static_cast<UINT>(-1)) continue;
    CString text = button->m_strText;
    // Commands of one category that share a text are told apart by their
    // qualified texts.
    if (!button->m_strTextCustom.IsEmpty() &&
        (allCommands || (sheet != nullptr && sheet->GetCountInCategory(text, *buttons) > 1))) {
      text = button->m_strTextCustom;
    }
    const int item = m_wndCommandsList.AddString(text);
    m_wndCommandsList.SetItemData(item, reinterpret_cast<DWORD_PTR>(button));
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
  }
  dc.SelectObject(oldFont);
  // A list box does not work out its horizontal scroll range itself. With a widest text of 180
  // pixels and a scroll arrow of 17, the range is 197.
  m_wndCommandsList.SetHorizontalExtent(widest + ::GetSystemMetrics(SM_CXHSCROLL));

  m_wndNewKey.EnableWindow(FALSE);
  m_wndCommandsList.SetCurSel(0);
  // SetCurSel sends no selection notification, so the handler is called directly.
  OnSelchangeCommandsList();
}

void CDovoKeyboardPage::OnSelchangeCommandsList() {
  m_strDescription.Empty();
  m_wndCurrentKeysList.ResetContent();
  // The emptied list has no selection, so this call clears m_pSelEntry and disables Remove before
  // any old pointer can be used.
  OnSelchangeCurrentKeysList();
  const int item = m_wndCommandsList.GetCurSel();
  if (item == LB_ERR) {
    m_pSelButton = nullptr;
    m_wndNewKey.EnableWindow(FALSE);
    UpdateData(FALSE);
    return;
  }
  m_pSelButton = reinterpret_cast<CDovoToolbarButton*>(m_wndCommandsList.GetItemData(item));
  const UINT command = m_pSelButton->m_nID;
  if (m_pParentFrame != nullptr && command != 0) m_pParentFrame->GetMessageString(command, m_strDescription);
  // One command may own several entries, and each gets its own line.
  for (const ACCEL& entry : m_accelEntries) {
    if (entry.cmd == command) AddKeyEntry(entry);
  }
  m_wndNewKey.EnableWindow();
  UpdateData(FALSE);
}

void CDovoKeyboardPage::AddKeyEntry(const ACCEL& entry) {
  CString text;
  CDovoKeyHelper(&entry).Format(text);
  const int item = m_wndCurrentKeysList.AddString(text);
  // The address of the entry is kept, so the caller must pass an element of m_accelEntries and not
  // a temporary copy.
  m_wndCurrentKeysList.SetItemData(item, reinterpret_cast<DWORD_PTR>(&entry));
}

void CDovoKeyboardPage::OnSelchangeCurrentKeysList() {
  const int item = m_wndCurrentKeysList.GetCurSel();
  m_pSelEntry = item == LB_ERR ? nullptr : reinterpret_cast<const ACCEL*>(m_wndCurrentKeysList.GetItemData(item));
  m_wndRemoveButton.EnableWindow(m_pSelEntry != nullptr);
}

int CDovoKeyboardPage::FindCapturedKey() const { return DovoFindSameKey(m_accelEntries, m_wndNewKey.GetAccel()); }

void CDovoKeyboardPage::OnUpdateNewShortcutKey() {
  // Starts from the state for no key: title hidden, Assign disabled. The branches below enable
  // only what the captured key allows.
  m_strAssignedTo.Empty();
  m_wndAssignedToTitle.ShowWindow(SW_HIDE);
  m_wndAssignButton.EnableWindow(FALSE);
  m_bIsAlreadyDefined = FALSE;
  if (!m_wndNewKey.IsKeyDefined()) {
    UpdateData(FALSE);
    return;
  }
  const int match = FindCapturedKey();
  if (match < 0) {
    m_strAssignedTo.LoadString(kUnassigned);
    m_wndAssignButton.EnableWindow();
  } else {
    const UINT owner = m_accelEntries[static_cast<size_t>(match)].cmd;
    auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
    LPCTSTR name = sheet != nullptr ? sheet->GetCommandName(owner) : nullptr;
    m_strAssignedTo = name != nullptr ? name : L"????";
    // Tells OnAssign to look for the present owner's entry instead of adding a second one for the
    // same key.
    m_bIsAlreadyDefined = TRUE;
    const BOOL ownKey = m_pSelButton != nullptr && m_pSelButton->m_nID == owner;
    // A taken key can be assigned only if a keyboard manager exists, reassignment is allowed and
    // the key is not already the selected command's.
    m_wndAssignButton.EnableWindow(CDovoKeyboardManager::GetInstance() != nullptr &&
                                   CDovoKeyboardManager::s_allowReassign && !ownKey);
  }
  m_wndAssignedToTitle.ShowWindow(SW_SHOW);
  UpdateData(FALSE);
}

void CDovoKeyboardPage::OnAssign() {
  if (m_pSelButton == nullptr) return;
  ACCEL& key = m_wndNewKey.GetAccel();
  key.cmd = static_cast<WORD>(m_pSelButton->m_nID);
  auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  // The sheet may refuse the key. Nothing in the working copy has changed yet, so there is nothing
  // to undo.
  if (sheet != nullptr && !sheet->OnAssignKey(&key)) return;

  const std::vector<ACCEL> saved = m_accelEntries;
  const int match = m_bIsAlreadyDefined ? FindCapturedKey() : -1;
  if (match >= 0) {
    // Only the command changes, so the key stays in the table once. If command 100 holds Ctrl+B
    // and 200 takes it, the entry's cmd goes from 100 to 200 and the count stays the same.
    m_accelEntries[static_cast<size_t>(match)].cmd = key.cmd;
  } else {
    m_accelEntries.push_back(key);
  }
  // The list points into the working copy, which may have moved.
  const int command = m_wndCommandsList.GetCurSel();
  // The captured key is cleared only on success; after a refusal it stays in the edit.
  if (Install(saved)) {
    m_wndNewKey.ResetKey();
    OnUpdateNewShortcutKey();
  }
  m_wndCommandsList.SetCurSel(command);
  OnSelchangeCommandsList();
  m_wndCommandsList.SetFocus();
  m_bIsAlreadyDefined = FALSE;
}

void CDovoKeyboardPage::OnRemove() {
  if (m_pSelEntry == nullptr) return;
  const std::vector<ACCEL> saved = m_accelEntries;
  // The pointer's distance from the start of the vector is the index to erase: the third entry
  // gives 2. This holds because the vector has not changed since the list was filled.
  m_accelEntries.erase(m_accelEntries.begin() + (m_pSelEntry - m_accelEntries.data()));
  m_pSelEntry = nullptr;
  Install(saved);
  // Needed whether or not the installation succeeded, since both the removal and the rollback
  // change the entries the list points to.
  OnSelchangeCommandsList();
  m_wndCommandsList.SetFocus();
}

BOOL CDovoKeyboardPage::Install(const std::vector<ACCEL>& saved) {
  // The whole table is handed over, not the single change. The template is null when the frame's
  // default table is edited.
  if (CDovoKeyboardManager::UpdateAccelTable(m_pSelTemplate, m_accelEntries.data(),
                                             static_cast<int>(m_accelEntries.size()))) {
    return TRUE;
  }
  // Shown keys are the keys in force: the old table is still installed.
  m_accelEntries = saved;
  MessageBox(CString(MAKEINTRESOURCE(kNotInstalled)), nullptr, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}

void CDovoKeyboardPage::OnResetAll() {
  CWinApp* app = AfxGetApp();
  const CString question(MAKEINTRESOURCE(kResetQuestion));
  if (MessageBox(question, app != nullptr ? app->m_pszAppName : nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CDovoKeyboardManager::ResetAll();
  // SendMessage returns only after the frame has handled the reset, so the tables are read again
  // below after that.
  if (m_pParentFrame != nullptr) m_pParentFrame->SendMessage(DOVO_WM_RESETKEYBOARD);
  // Drops the working copy and reads the selected target's table handle afresh, since the reset
  // may have replaced it.
  OnSelchangeViewType();
  OnSelchangeCommandsList();
}
