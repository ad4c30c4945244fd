/*
 * Lets the user rearrange tabs, groups and commands through two trees, with sources on the left
 * and the ribbon on the right. Settings are edited in m_CustomizationData, a working copy, but new
 * tabs, groups and commands are put on the bar at once, and removed tabs and user groups are
 * marked there for deletion. The handlers read m_left and m_right, call an edit method and then
 * rebuild the right tree from the result. OnOK commits the bar's pending objects before applying
 * the copy, while OnCancel tells the bar that the changes are not kept.
 */
#include "ui/ribbon/CDovoRibbonCustomizeRibbonPage.h"

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include <afxpriv.h>
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRenameDlg.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyboardCustomizeDlg.h"
#include "ui/ribbon/CDovoRibbonCustomCategory.h"
#include "ui/ribbon/CDovoRibbonCustomPanel.h"
#include "ui/ribbon/CDovoRibbonItemDlg.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr LPCTSTR kNewTabText = _T("New Tab");
constexpr LPCTSTR kNewGroupText = _T("New Group");
constexpr LPCTSTR kCustomSuffix = _T(" (Custom)");
constexpr UINT kResetQuestion = 17279;
constexpr UINT kDeleteText = 16020;
constexpr UINT kMoveUpText = 16021;
constexpr UINT kMoveDownText = 16022;
constexpr int kArrowUpGlyph = 24;
constexpr int kArrowDownGlyph = 13;
// Both trees get this ID, so code that must tell them apart uses their window pointers or handles.
constexpr UINT kTreeId = 0xFFFF;
// The source entries the template's combo data holds, after the program's.
constexpr int kTemplateSources = 3;

// Rows are looked up by the address of the object they show. Passing through CObject* gives one
// object the same value whichever derived type the caller holds.
DWORD_PTR DataOf(CObject* object) { return reinterpret_cast<DWORD_PTR>(object); }

// Covers tabs built from scratch by NewTab as well as tabs that report themselves as copies. Only
// such tabs can be removed or change their context.
BOOL IsCustomTab(const CDovoRibbonCategory& tab) { return tab.m_bIsCustom || tab.IsCustomCopy(); }

}  // namespace

IMPLEMENT_DYNCREATE(CDovoRibbonCustomizeRibbonPage, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CDovoRibbonCustomizeRibbonPage, CDovoPropertyPage)
ON_CBN_SELENDOK(CDovoRibbonCustomizeRibbonPage::kSources, OnSelendokSources)
ON_CBN_SELENDOK(CDovoRibbonCustomizeRibbonPage::kRibbonKind, OnSelendokRibbonKind)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kAdd, OnAdd)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kRemove, OnRemove)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kUp, OnUp)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kDown, OnDown)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kReset, OnResetAll)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kNewTab, OnNewTab)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kNewGroup, OnNewGroup)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kRename, OnRename)
ON_REGISTERED_MESSAGE(DOVO_WM_GRID_SEL_CHANGED, OnSelChanged)
ON_REGISTERED_MESSAGE(DOVO_WM_GRID_ITEM_CHANGED, OnItemChanged)
ON_BN_CLICKED(CDovoRibbonCustomizeRibbonPage::kKeyboard, OnCustomizeKeyboard)
END_MESSAGE_MAP()

CDovoRibbonCustomizeRibbonPage::CDovoRibbonCustomizeRibbonPage(CDovoRibbonBar* pRibbonBar, BOOL bShowHidden)
    : CDovoPropertyPage(CDovoRibbonCustomizeRibbonPage::IDD),
      m_pRibbonBar(pRibbonBar),
      m_wndCommandsTree(nullptr, pRibbonBar, bShowHidden),
      m_wndRibbonTree(&m_CustomizationData, pRibbonBar, bShowHidden) {
  if (m_pRibbonBar == nullptr) return;
  // The right tree was given this copy's address, so it works from the page's edits while the
  // bar's own settings wait for OnOK.
  m_CustomizationData.CopyFrom(m_pRibbonBar->GetCustomizationData());
  if (!m_pRibbonBar->IsPrintPreviewMode()) return;
  // The ribbon is customized as it shows outside the print preview.
  m_pRibbonBar->SetPrintPreviewMode(FALSE);
  // Only the preview closes, never the frame itself.
  CFrameWnd* frame = m_pRibbonBar->GetParentFrame();
  if (auto* sdiFrame = dynamic_cast<CDovoFrameWnd*>(frame)) {
    sdiFrame->CloseInPrintPreview();
  } else if (auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(frame)) {
    // In an MDI frame the view to test is the active child's, or the frame's own when no child is
    // active. Any view other than a preview gets no close command.
    CMDIChildWnd* child = mdiFrame->MDIGetActive();
    CView* view = child != nullptr ? child->GetActiveView() : mdiFrame->GetActiveView();
    if (view != nullptr && view->IsKindOf(RUNTIME_CLASS(CPreviewView)))
      mdiFrame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  }
}

CDovoRibbonCustomizeRibbonPage::~CDovoRibbonCustomizeRibbonPage() = default;

// --- Edits of the working copy ---

void CDovoRibbonCustomizeRibbonPage::MarkAsNew(CDovoRibbonCategory& tab, UINT uiContextID) {
  tab.m_uiContextID = uiContextID;
  // A tab belonging to a context starts invisible, and one with context 0 is visible from the
  // start. The bar is used unchecked below, so callers must have tested it for null.
  tab.m_bIsVisible = uiContextID == 0;
  if (uiContextID != 0) tab.m_nContextColor = m_pRibbonBar->GetContextColor(uiContextID);
}

// Makes a tab with one empty group in it, hands it to the bar and then records it in the working
// copy. The plain pointer is taken before the move and stays usable because the bar now owns the
// same object. Without a bar the result is null.
CDovoRibbonCategory* CDovoRibbonCustomizeRibbonPage::NewTab(int nPosition, UINT uiContextID) {
  if (m_pRibbonBar == nullptr) return nullptr;
  auto tab = std::make_unique<CDovoRibbonCategory>(m_pRibbonBar);
  tab->SetName(kNewTabText);
  tab->m_bIsCustom = TRUE;
  MarkAsNew(*tab, uiContextID);
  CDovoRibbonCategory* made = tab.get();
  CDovoRibbonPanel* group = made->AddPanel(kNewGroupText);
  group->m_bIsNew = TRUE;
  group->m_bIsUserCreated = TRUE;
  group->m_nCustomKey = group->m_nID;
  m_pRibbonBar->AddCustomCategory(std::move(tab), TRUE);
  m_CustomizationData.AddCustomCategory(*made, nPosition, uiContextID);
  return made;
}

CDovoRibbonPanel* CDovoRibbonCustomizeRibbonPage::NewGroup(CDovoRibbonCategory& tab, int nPosition) {
  if (m_pRibbonBar == nullptr) return nullptr;
  CDovoRibbonPanel* group = tab.AddPanel(kNewGroupText);
  group->m_bIsNew = TRUE;
  group->m_bIsUserCreated = TRUE;
  group->m_nCustomKey = group->m_nID;
  // A tab the user made keeps its groups' records in its own.
  if (CDovoRibbonCustomCategory* record =
          IsCustomTab(tab) ? m_CustomizationData.FindCustomCategory(tab.m_nKey) : nullptr) {
    record->m_arPanels.emplace_back(*group, nPosition);
  } else {
    // Reached for the program's own tabs, and also for a user's tab that has no record in the
    // working copy.
    m_CustomizationData.AddCustomPanel(*group, nPosition);
  }
  return group;
}

CDovoRibbonCategory* CDovoRibbonCustomizeRibbonPage::AddTabCopy(CDovoRibbonCategory& source, int nPosition,
                                                                UINT uiContextID) {
  if (m_pRibbonBar == nullptr) return nullptr;
  // The copy is owned here until the bar takes it, so an early return does not leak it.
  std::unique_ptr<CDovoRibbonCategory> copy(source.CreateCustomCopy());
  if (copy == nullptr) return nullptr;
  MarkAsNew(*copy, uiContextID);
  CDovoRibbonCategory* made = copy.get();
  m_pRibbonBar->AddCustomCategory(std::move(copy), TRUE);
  m_CustomizationData.AddCustomCategory(*made, nPosition, uiContextID);
  return made;
}

CDovoRibbonPanel* CDovoRibbonCustomizeRibbonPage::AddGroupCopy(CDovoRibbonPanel& source, CDovoRibbonCategory& tab,
                                                               int nPosition) {
  // A group is not copied into the tab it already belongs to. If it is hidden there, it is shown
  // again and returned itself; if it is visible, the result is null and OnAdd changes nothing.
  if (source.GetParentCategory() == &tab) {
    if (!m_CustomizationData.IsPanelHidden(source)) return nullptr;
    m_CustomizationData.ShowPanel(source, TRUE);
    return &source;
  }
  std::unique_ptr<CDovoRibbonPanel> copy(source.CreateCustomCopy(&tab));
  if (copy == nullptr) return nullptr;
  copy->m_bIsNew = TRUE;
  // The tab takes over ownership here, and the record is then made from the attached group.
  CDovoRibbonPanel* made = tab.AttachPanel(std::move(copy));
  m_CustomizationData.AddCustomPanel(*made, nPosition);
  return made;
}

BOOL CDovoRibbonCustomizeRibbonPage::CanAddCommand(const CDovoBaseRibbonElement& source, CDovoRibbonPanel& group) {
  // Commands go only into groups the user created. Such a group must also have a record in the
  // working copy, and that record must not hold the command's ID yet.
  if (!group.m_bIsUserCreated) return FALSE;
  CDovoRibbonCustomPanel* record = m_CustomizationData.FindCustomPanel(group);
  if (record == nullptr || record->FindElement(source.GetID()) != nullptr) return FALSE;
  // The tree may show the command under the group before the record has it.
  return m_wndRibbonTree.GetSafeHwnd() == nullptr || !m_wndRibbonTree.PanelRowsContainID(&group, source.GetID());
}

CDovoBaseRibbonElement* CDovoRibbonCustomizeRibbonPage::AddCommandCopy(CDovoBaseRibbonElement& source,
                                                                       CDovoRibbonPanel& group) {
  if (!CanAddCommand(source, group)) return nullptr;
  std::unique_ptr<CDovoBaseRibbonElement> copy(source.CreateCustomCopy());
  if (copy == nullptr) return nullptr;
  // TargetTab asks a selected command for its parent category, so the copy has to know its tab
  // before it appears in the right tree.
  copy->SetParentCategory(group.GetParentCategory());
  copy->m_bIsNew = TRUE;
  CDovoBaseRibbonElement* made = copy.get();
  // The group owns the copy from here on; the plain pointer taken above serves for the record and
  // the result.
  group.Add(std::move(copy));
  m_CustomizationData.AddCustomElement(group, *made);
  return made;
}

// The program's own tabs are left alone. A user's tab loses its record in the working copy but
// stays on the bar with a deletion mark, and CommitCustomizationChanges is called for it on OK or
// Cancel.
void CDovoRibbonCustomizeRibbonPage::RemoveTab(CDovoRibbonCategory& tab) {
  if (!IsCustomTab(tab)) return;
  tab.m_bPendingDelete = TRUE;
  m_CustomizationData.RemoveCustomCategory(tab);
}

void CDovoRibbonCustomizeRibbonPage::RemoveGroup(CDovoRibbonPanel& group) {
  // User-created and newly added groups are marked and lose their record. The program's groups are
  // hidden instead, which is what lets AddGroupCopy show them again.
  if (group.m_bIsUserCreated || group.m_bIsNew) {
    group.m_bPendingDelete = TRUE;
    m_CustomizationData.RemoveCustomPanel(group);
  } else {
    m_CustomizationData.ShowPanel(group, FALSE);
  }
}

void CDovoRibbonCustomizeRibbonPage::RemoveCommand(CDovoBaseRibbonElement& command) {
  // The record is removed while the command is still in its group; after group->Remove the
  // reference must no longer be used.
  m_CustomizationData.RemoveCustomElement(command);
  // A command that was there before this page added anything is not taken out of its group here;
  // only the working copy changes.
  if (!command.m_bIsNew) return;
  CDovoRibbonPanel* group = command.GetParentPanel();
  if (group == nullptr) return;
  for (int index = 0; index < group->GetCount(); ++index) {
    if (group->GetElement(index) == &command) {
      group->Remove(index, TRUE);
      return;
    }
  }
}

void CDovoRibbonCustomizeRibbonPage::MoveTab(CDovoRibbonCategory& tab, int nDelta, UINT uiContextOnTheWay) {
  // A tab the user made takes on the context of the place it moves through, while the program's
  // tabs keep theirs.
  if (IsCustomTab(tab)) m_CustomizationData.SetCategoryContextID(tab, uiContextOnTheWay);
  m_CustomizationData.SetCategoryIndex(tab, m_CustomizationData.GetCategoryIndex(tab) + nDelta);
}

// The new index is not checked here. At index 2 a delta of -1 gives 1, and at the ends of the list
// the method relies on UpdateButtons having disabled Up or Down.
void CDovoRibbonCustomizeRibbonPage::MoveGroup(CDovoRibbonPanel& group, int nDelta) {
  m_CustomizationData.SetPanelIndex(group, m_CustomizationData.GetPanelIndex(group) + nDelta);
}

void CDovoRibbonCustomizeRibbonPage::MoveCommand(CDovoBaseRibbonElement& command, int nDelta) {
  m_CustomizationData.MoveElement(command, nDelta);
}

// Marks the user's tabs, and the user's groups in any tab, for deletion and then resets the
// working copy. No object is destroyed here, so the addresses held by the right tree's rows can
// still be used by the rebuild that follows.
void CDovoRibbonCustomizeRibbonPage::ResetAll() {
  if (m_pRibbonBar == nullptr) return;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* tab = m_pRibbonBar->GetCategory(index);
    if (IsCustomTab(*tab)) tab->m_bPendingDelete = TRUE;
    for (int panel = 0; panel < tab->GetPanelCount(); ++panel) {
      if (tab->GetPanel(panel)->m_bIsUserCreated) tab->GetPanel(panel)->m_bPendingDelete = TRUE;
    }
  }
  m_CustomizationData.Reset(m_pRibbonBar);
}

// --- The page ---

void CDovoRibbonCustomizeRibbonPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kSources, m_wndSources);
  DDX_Control(pDX, kRibbonKind, m_wndRibbonKind);
  DDX_Control(pDX, kUp, m_wndUp);
  DDX_Control(pDX, kDown, m_wndDown);
  DDX_CBIndex(pDX, kSources, m_nSource);
  DDX_CBIndex(pDX, kRibbonKind, m_nRibbonKind);
}

void CDovoRibbonCustomizeRibbonPage::CreateTree(CDovoRibbonTreeCtrl& tree, UINT placeId) {
  // The dialog template holds a placeholder control whose rectangle the tree takes over.
  // GetWindowRect gives screen coordinates, but a child window is placed in its parent's client
  // coordinates.
  CWnd* place = GetDlgItem(static_cast<int>(placeId));
  CRect rect;
  place->GetWindowRect(rect);
  ScreenToClient(rect);
  tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, this, kTreeId);
  tree.InsertColumn(0, _T("Name"), 80);
  tree.EnableHeader(FALSE, 0);
  tree.SetReadOnly();
  tree.SetSingleSel(TRUE);
  tree.SetWholeRowSel(TRUE);
  tree.SetGridLines(FALSE);
  tree.SetColorTheme(CDovoRibbonTreeCtrl::TreeColors());
  // Puts the tree above the placeholder without moving, resizing or activating it.
  tree.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CDovoRibbonCustomizeRibbonPage::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  // Read first, because entries may be deleted from this combo further down and the label's index
  // would then no longer be right.
  m_wndRibbonKind.GetLBText(CDovoRibbonTreeCtrl::kMainTabs, m_strMainTabs);
  CreateTree(m_wndCommandsTree, kLeftTreePlace);
  CreateTree(m_wndRibbonTree, kRightTreePlace);
  SetAnchors();
  if (!m_bIsCustomizeKeyboard || CDovoKeyboardManager::GetInstance() == nullptr) {
    GetDlgItem(kKeyboardLabel)->ShowWindow(SW_HIDE);
    GetDlgItem(kKeyboard)->EnableWindow(FALSE);
    GetDlgItem(kKeyboard)->ShowWindow(SW_HIDE);
  }
  m_wndUp.SetStdImage(kArrowUpGlyph, CDovoGlyphImages::kBlack, kArrowUpGlyph, CDovoGlyphImages::kLightGray);
  m_wndUp.SetWindowText(_T("Up"));
  m_wndUp.SetDrawText(FALSE, FALSE);
  m_wndDown.SetStdImage(kArrowDownGlyph, CDovoGlyphImages::kBlack, kArrowDownGlyph, CDovoGlyphImages::kLightGray);
  m_wndDown.SetWindowText(_T("Down"));
  m_wndDown.SetDrawText(FALSE, FALSE);

  FillSources();
  BOOL contexts = FALSE;
  for (int index = 0; m_pRibbonBar != nullptr && index < m_pRibbonBar->GetCategoryCount(); ++index) {
    if (m_pRibbonBar->GetCategory(index)->m_uiContextID != 0) contexts = TRUE;
  }
  if (!contexts) {
    m_bMainTabsOnly = TRUE;
    // Without context tabs, two of the three template entries are dropped. With five sources these
    // are entries 2, 3 and 4: deleting 4 and then 2 leaves the middle one. Working from the higher
    // index down keeps the second index right, and the same holds for the kind combo below.
    const int count = m_wndSources.GetCount();
    m_wndSources.DeleteString(static_cast<UINT>(count - 1));
    m_wndSources.DeleteString(static_cast<UINT>(count - 3));
    m_wndRibbonKind.DeleteString(2);
    m_wndRibbonKind.DeleteString(0);
    // The one kind left now sits at index 0, so the combo's index no longer equals the tree's
    // kind. That is why m_bMainTabsOnly makes the fill methods pass kMainTabs instead.
    m_nRibbonKind = 0;
  }
  if (m_wndSources.GetCount() > 0) {
    m_nSource = 0;
    UpdateData(FALSE);
    // A selection made from code sends no notification, so the handler is called directly to fill
    // the left tree.
    OnSelendokSources();
  } else {
    UpdateData(FALSE);
  }
  OnSelendokRibbonKind();
  return TRUE;
}

void CDovoRibbonCustomizeRibbonPage::SetAnchors() {
  auto* layout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout);
  if (layout == nullptr) return;
  using Layout = CDovoStaticLayout;
  const CPoint full(100, 100);
  const CPoint half(50, 100);
  layout->AddAnchor(kSources, Layout::e_MoveTypeNone, Layout::e_SizeTypeHorz, full, half);
  // The trees are anchored by window handle because they share one control ID. The handles exist
  // only after CreateTree, so SetAnchors must run after it.
  layout->AddAnchor(m_wndCommandsTree.GetSafeHwnd(), Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth, full, half);
  layout->AddAnchor(kKeyboard, Layout::e_MoveTypeVert, Layout::e_SizeTypeNone);
  layout->AddAnchor(kKeyboardLabel, Layout::e_MoveTypeVert, Layout::e_SizeTypeNone);
  for (const UINT id : {kAdd, kRemove, kRibbonLabel})
    layout->AddAnchor(id, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone, half);
  layout->AddAnchor(kRibbonKind, Layout::e_MoveTypeHorz, Layout::e_SizeTypeHorz, half, half);
  layout->AddAnchor(m_wndRibbonTree.GetSafeHwnd(), Layout::e_MoveTypeHorz, Layout::e_SizeTypeBoth, half, half);
  layout->AddAnchor(kUp, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone);
  layout->AddAnchor(kDown, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone);
  for (const UINT id : {kNewTab, kNewGroup, kRename, kCustomizationsLabel, kReset}) {
    layout->AddAnchor(id, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone, half);
  }
}

void CDovoRibbonCustomizeRibbonPage::FillSources() {
  // The template's entries stay at the end.
  int position = 0;
  for (const auto& group : m_lstCustomGroups) {
    // Entries are inserted from the top. With two custom groups these take 0 and 1, the main
    // category takes 2, and the template's three entries follow from 3.
    const int index = m_wndSources.InsertString(position++, group->m_strName);
    m_wndSources.SetItemDataPtr(index, group.get());
  }
  if (m_pRibbonBar == nullptr) return;
  if (CDovoRibbonCategory* main = m_pRibbonBar->GetMainCategory()) {
    const int index = m_wndSources.InsertString(position, main->GetName());
    m_wndSources.SetItemDataPtr(index, main);
  }
}

void CDovoRibbonCustomizeRibbonPage::OnSelendokSources() {
  UpdateData(TRUE);
  if (m_nSource < 0) return;
  m_wndCommandsTree.SetRedraw(FALSE);
  // The template's entries have no object, so the pointer is null, both casts give null and the
  // last branch fills the tree by kind.
  auto* source = static_cast<CObject*>(m_wndSources.GetItemDataPtr(m_nSource));
  if (auto* category = dynamic_cast<CDovoRibbonCategory*>(source)) {
    m_wndCommandsTree.FillFlat(category->GetElements());
  } else if (auto* group = dynamic_cast<CDovoRibbonCustomGroup*>(source)) {
    std::vector<CDovoBaseRibbonElement*> elements;
    for (const UINT id : group->m_lstIDs) {
      // IDs 0 and -1 are not looked up, and an ID the bar does not find is left out of the list as
      // well.
      if (id == 0 || id == static_cast<UINT>(-1) || m_pRibbonBar == nullptr) continue;
      if (CDovoBaseRibbonElement* element = m_pRibbonBar->FindByID(id, FALSE, TRUE)) elements.push_back(element);
    }
    m_wndCommandsTree.FillFlat(elements);
  } else {
    // The kind is the entry's place among the last three. With five sources, entry 3 gives 3 - 5 +
    // 3 = 1.
    const int kind =
        m_bMainTabsOnly ? CDovoRibbonTreeCtrl::kMainTabs : m_nSource - m_wndSources.GetCount() + kTemplateSources;
    m_wndCommandsTree.FillTree(kind, m_strMainTabs);
  }
  m_wndCommandsTree.SetRedraw(TRUE);
  m_wndCommandsTree.RedrawWindow();
  // The old selection belonged to the previous source. With m_left empty, Add is off until a row
  // is reported as selected.
  m_left = Selection();
  UpdateAddButton();
}

void CDovoRibbonCustomizeRibbonPage::OnSelendokRibbonKind() {
  UpdateData(TRUE);
  RebuildRightTree();
  if (m_pRibbonBar == nullptr) return;
  if (CDovoRibbonCategory* active = m_pRibbonBar->GetActiveCategory()) {
    // The active tab may have no row under the chosen kind; the selection is then left as the
    // rebuild made it.
    if (CDovoGridRow* row = m_wndRibbonTree.FindRowByData(DataOf(active), TRUE)) {
      row->Expand();
      m_wndRibbonTree.SelectRow(row);
    }
  }
  UpdateButtons();
}

// Refills the right tree and restores the selection by object address, not by row. With select 0
// the address is taken from the current row before the refill. If the object has no row
// afterwards, nothing is selected here.
void CDovoRibbonCustomizeRibbonPage::RebuildRightTree(DWORD_PTR select, BOOL bExpand) {
  if (select == 0) {
    if (CDovoGridRow* row = m_wndRibbonTree.GetCurSel()) select = row->GetData();
  }
  m_wndRibbonTree.SetRedraw(FALSE);
  m_wndRibbonTree.FillTree(m_bMainTabsOnly ? CDovoRibbonTreeCtrl::kMainTabs : m_nRibbonKind, m_strMainTabs);
  if (CDovoGridRow* row = select != 0 ? m_wndRibbonTree.FindRowByData(select, TRUE) : nullptr) {
    if (bExpand && row->IsGroup()) row->Expand();
    m_wndRibbonTree.SelectRow(row);
    m_wndRibbonTree.EnsureVisible(row, TRUE);
  }
  m_wndRibbonTree.SetRedraw(TRUE);
  m_wndRibbonTree.RedrawWindow();
  // Also renews m_right, which may still point to an object that has just been removed.
  UpdateButtons();
}

CDovoRibbonCustomizeRibbonPage::Selection CDovoRibbonCustomizeRibbonPage::SelectionOf(const CDovoGridRow* row) {
  Selection selection;
  selection.category = CDovoRibbonTreeCtrl::CategoryOf(row);
  selection.panel = CDovoRibbonTreeCtrl::PanelOf(row);
  selection.element = CDovoRibbonTreeCtrl::ElementOf(row);
  return selection;
}

// A button's enabled state doubles as the record of what is allowed now. The handlers and the
// context menu ask it here, so the rules stay in UpdateButtons and UpdateAddButton.
BOOL CDovoRibbonCustomizeRibbonPage::Enabled(UINT id) const {
  const CWnd* control = GetDlgItem(static_cast<int>(id));
  return control != nullptr && control->IsWindowEnabled();
}

void CDovoRibbonCustomizeRibbonPage::UpdateButtons() {
  // Taken afresh from the current row, since the rest of the method and the target methods work
  // from m_right.
  m_right = SelectionOf(m_wndRibbonTree.GetCurSel());
  BOOL rename = FALSE, newTab = FALSE, newGroup = FALSE, remove = FALSE, up = FALSE, down = FALSE;
  const BOOL first = m_wndRibbonTree.IsFirstInGroup();
  const BOOL last = m_wndRibbonTree.IsLastInGroup();
  if (!m_right.IsEmpty()) newTab = TRUE;
  if (m_right.category != nullptr) {
    rename = newGroup = TRUE;
    // A program's tab can be renamed and moved but not removed.
    remove = IsCustomTab(*m_right.category);
    up = !first;
    down = !last;
  } else if (m_right.panel != nullptr) {
    // Any group may be removed, because RemoveGroup hides the ones it does not mark for deletion.
    rename = newGroup = remove = TRUE;
    up = !first;
    down = !last;
  } else if (m_right.element != nullptr) {
    newGroup = TRUE;
    // Other commands cannot be changed; selecting one still allows a new tab, or a new group in
    // its tab.
    if (m_right.element->IsCustom() && m_right.element->GetParentPanel() != nullptr) {
      rename = remove = TRUE;
      up = !first;
      down = !last;
    }
  }
  const struct {
    UINT id;
    BOOL enable;
  } states[] = {{kRename, rename}, {kNewTab, newTab}, {kNewGroup, newGroup},
                {kRemove, remove}, {kUp, up},         {kDown, down}};
  for (const auto& state : states) GetDlgItem(static_cast<int>(state.id))->EnableWindow(state.enable);
  // Whether something can be added depends on the right selection too, as the place where it would
  // go.
  UpdateAddButton();
}

// A selected group or command stands for the tab it is in. The result is null with nothing
// selected, or when the group or command has no parent category.
CDovoRibbonCategory* CDovoRibbonCustomizeRibbonPage::TargetTab() const {
  if (m_right.category != nullptr) return m_right.category;
  if (m_right.panel != nullptr) return m_right.panel->GetParentCategory();
  if (m_right.element != nullptr) return m_right.element->GetParentCategory();
  return nullptr;
}

// A selected tab gives null, since it does not say which of its groups is meant; commands
// therefore cannot be added while a tab is selected.
CDovoRibbonPanel* CDovoRibbonCustomizeRibbonPage::TargetGroup() const {
  if (m_right.panel != nullptr) return m_right.panel;
  if (m_right.element != nullptr) return m_right.element->GetParentPanel();
  return nullptr;
}

void CDovoRibbonCustomizeRibbonPage::UpdateAddButton() {
  BOOL add = FALSE;
  if (m_left.category != nullptr) {
    add = TRUE;
  } else if (m_left.panel != nullptr) {
    if (CDovoRibbonCategory* tab = TargetTab()) {
      add = TRUE;
      for (int index = 0; index < tab->GetPanelCount(); ++index) {
        const CDovoRibbonPanel* panel = tab->GetPanel(index);
        // A group marked for deletion does not count as present, so it can be added again after
        // being removed.
        if (panel->m_bPendingDelete) continue;
        // Shown already, as itself or as a copy.
        if (panel == m_left.panel && !m_CustomizationData.IsPanelHidden(*panel)) add = FALSE;
        if (panel->GetSourcePanel() == m_left.panel) add = FALSE;
      }
    }
  } else if (m_left.element != nullptr) {
    CDovoRibbonPanel* group = TargetGroup();
    add = group != nullptr && CanAddCommand(*m_left.element, *group);
  }
  GetDlgItem(kAdd)->EnableWindow(add);
}

// Counts top-level rows down to the target tab. With the tabs Home and Insert, and Home expanded
// to show its groups, a selection in Insert gives 1, because the group rows have a parent and are
// passed over. The result is -1 when no tab is found.
int CDovoRibbonCustomizeRibbonPage::NewTabPosition() const {
  CDovoRibbonCategory* tab = TargetTab();
  if (tab == nullptr) return -1;
  int position = 0;
  for (int index = 0; index < m_wndRibbonTree.GetRowCount(); ++index) {
    CDovoGridRow* row = m_wndRibbonTree.GetRow(index);
    if (row == nullptr || row->GetParent() != nullptr) continue;
    if (CDovoRibbonTreeCtrl::CategoryOf(row) == tab) return position;
    ++position;
  }
  return -1;
}

int CDovoRibbonCustomizeRibbonPage::NewGroupPosition() const {
  if (m_right.category != nullptr) {
    int panels = 0;
    for (int index = 0; index < m_right.category->GetPanelCount(); ++index) {
      // Groups marked for deletion are still in the tab but take no place: three groups with one
      // marked give position 2, the end of the list.
      if (!m_right.category->GetPanel(index)->m_bPendingDelete) ++panels;
    }
    return panels;
  }
  // The new group goes right after the selected one, or after the group holding the selected
  // command: index 0 gives 1.
  if (CDovoRibbonPanel* group = TargetGroup()) return m_CustomizationData.GetPanelIndex(*group) + 1;
  return -1;
}

UINT CDovoRibbonCustomizeRibbonPage::RightContext() const {
  return m_wndRibbonTree.GetRowContextID(m_wndRibbonTree.GetCurSel());
}

LRESULT CDovoRibbonCustomizeRibbonPage::OnSelChanged(WPARAM /*wParam*/, LPARAM lParam) {
  // OnRemove moves the selection itself. Reacting to that would update the buttons in the middle
  // of a removal; the rebuild at its end does so instead.
  if (m_bIsRemoving) return 0;
  if (reinterpret_cast<CWnd*>(lParam) == &m_wndCommandsTree) {
    m_left = SelectionOf(m_wndCommandsTree.GetCurSel());
    UpdateAddButton();
  } else {
    UpdateButtons();
  }
  return 0;
}

LRESULT CDovoRibbonCustomizeRibbonPage::OnItemChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CDovoGridRow* row = m_wndRibbonTree.GetCurSel();
  CDovoRibbonCategory* tab = CDovoRibbonTreeCtrl::CategoryOf(row);
  if (tab == nullptr) return 0;
  const CDovoGridItem* check = row->GetItem(0);
  if (check == nullptr || !check->IsKindOf(RUNTIME_CLASS(CDovoGridCheckItem))) return 0;
  // The check may arrive as a VT_BOOL, where true is -1, or as an integer, so the two are tested
  // in their own fields. The change goes to the working copy only.
  const VARIANT& value = check->GetValue();
  m_CustomizationData.ShowCategory(*tab, value.vt == VT_BOOL ? value.boolVal != VARIANT_FALSE : value.lVal != 0);
  return 0;
}

void CDovoRibbonCustomizeRibbonPage::OnNewTab() {
  if (!Enabled(kNewTab)) return;
  CDovoRibbonCategory* tab = NewTab(NewTabPosition(), RightContext());
  if (tab == nullptr) return;
  // NewTab puts one group in the tab, so panel 0 exists. Selecting it lets commands be added
  // straight away.
  RebuildRightTree(DataOf(tab->GetPanel(0)), TRUE);
}

void CDovoRibbonCustomizeRibbonPage::OnNewGroup() {
  CDovoRibbonCategory* tab = TargetTab();
  if (tab == nullptr || !Enabled(kNewGroup)) return;
  CDovoRibbonPanel* group = NewGroup(*tab, NewGroupPosition());
  if (group != nullptr) RebuildRightTree(DataOf(group), TRUE);
}

void CDovoRibbonCustomizeRibbonPage::OnAdd() {
  if (!Enabled(kAdd)) return;
  // Stays null when there is no target or the edit method refuses; both trees then keep their
  // selection.
  CObject* added = nullptr;
  if (m_left.category != nullptr) {
    added = AddTabCopy(*m_left.category, NewTabPosition(), RightContext());
  } else if (m_left.panel != nullptr) {
    if (CDovoRibbonCategory* tab = TargetTab()) added = AddGroupCopy(*m_left.panel, *tab, NewGroupPosition());
  } else if (m_left.element != nullptr) {
    if (CDovoRibbonPanel* group = TargetGroup()) added = AddCommandCopy(*m_left.element, *group);
  }
  if (added == nullptr) return;
  // The left selection steps on so that repeated adds take one entry after another. m_left is read
  // again before the rebuild, because the rebuild ends in UpdateAddButton, which judges the new
  // left entry.
  m_wndCommandsTree.SelectNeighbourRow(TRUE);
  m_left = SelectionOf(m_wndCommandsTree.GetCurSel());
  RebuildRightTree(DataOf(added), TRUE);
}

void CDovoRibbonCustomizeRibbonPage::OnRemove() {
  CDovoGridRow* row = m_wndRibbonTree.GetCurSel();
  if (row == nullptr || m_right.IsEmpty() || !Enabled(kRemove)) return;
  m_bIsRemoving = TRUE;
  // Copied so that the removal below works on the row the user chose, even though the tree's
  // selection moves first.
  const Selection removed = m_right;
  // The row to select after: a neighbour at the same level, else the parent.
  DWORD_PTR neighbour = 0;
  if (m_wndRibbonTree.SelectNeighbourRow(TRUE) || m_wndRibbonTree.SelectNeighbourRow(FALSE)) {
    neighbour = m_wndRibbonTree.GetCurSel()->GetData();
  } else if (row->GetParent() != nullptr) {
    neighbour = row->GetParent()->GetData();
  }
  if (removed.category != nullptr) {
    RemoveTab(*removed.category);
  } else if (removed.panel != nullptr) {
    RemoveGroup(*removed.panel);
  } else if (removed.element != nullptr) {
    RemoveCommand(*removed.element);
  }
  // Cleared before the rebuild, so that selection changes are handled again. If neighbour is still
  // 0, the rebuild falls back on the tree's current row.
  m_bIsRemoving = FALSE;
  RebuildRightTree(neighbour);
}

void CDovoRibbonCustomizeRibbonPage::Move(int nDelta) {
  CDovoGridRow* row = m_wndRibbonTree.GetCurSel();
  if (row == nullptr) return;
  // Noted before the rebuild, which would otherwise lose whether the row was open.
  const BOOL expanded = row->IsGroup() && row->IsExpanded();
  if (m_right.category != nullptr) {
    MoveTab(*m_right.category, nDelta, m_wndRibbonTree.GetRowContextID(row, nDelta));
  } else if (m_right.panel != nullptr) {
    MoveGroup(*m_right.panel, nDelta);
  } else if (m_right.element != nullptr) {
    MoveCommand(*m_right.element, nDelta);
  }
  // The move changed only the working copy and not the tree, so the row is still valid here; its
  // address is read before the tree is refilled.
  RebuildRightTree(row->GetData(), expanded);
}

void CDovoRibbonCustomizeRibbonPage::OnUp() {
  if (!Enabled(kUp)) return;
  Move(-1);
  // The button takes the focus even when the move was chosen from the context menu.
  m_wndUp.SetFocus();
}

void CDovoRibbonCustomizeRibbonPage::OnDown() {
  if (!Enabled(kDown)) return;
  Move(1);
  m_wndDown.SetFocus();
}

void CDovoRibbonCustomizeRibbonPage::OnRename() {
  CDovoGridRow* row = m_wndRibbonTree.GetCurSel();
  if (row == nullptr || !Enabled(kRename)) return;
  if (CDovoRibbonCategory* tab = m_right.category) {
    CDovoRenameDlg dialog(this);
    // The dialog starts from the name in the working copy if there is one, else from the tab's
    // display name. Leaving it without OK changes nothing.
    if (!m_CustomizationData.GetCategoryName(*tab, dialog.m_strName)) dialog.m_strName = tab->GetDisplayName();
    if (dialog.DoModal() != IDOK) return;
    m_CustomizationData.SetCategoryName(*tab, dialog.m_strName);
  } else if (CDovoRibbonPanel* group = m_right.panel) {
    CDovoRenameDlg dialog(this);
    if (!m_CustomizationData.GetPanelName(*group, dialog.m_strName)) dialog.m_strName = group->GetName();
    if (dialog.DoModal() != IDOK) return;
    m_CustomizationData.SetPanelName(*group, dialog.m_strName);
  } else if (CDovoBaseRibbonElement* command = m_right.element) {
    CString name = command->GetText();
    // The dialog with images is used only if the bar has custom images and the command can show
    // one; otherwise just the name is asked for.
    if (m_pRibbonBar != nullptr && m_pRibbonBar->m_CustomImages.GetCount() > 0 && command->CanShowImage()) {
      CDovoRibbonItemDlg dialog(m_pRibbonBar->m_CustomImages, this);
      dialog.m_strName = name;
      dialog.m_iSelImage = m_CustomizationData.GetElementImage(*command);
      // A negative index means the working copy has no image for the command, so the one it has
      // now is preselected.
      if (dialog.m_iSelImage < 0) dialog.m_iSelImage = command->GetCustomImageIndex();
      if (dialog.DoModal() != IDOK) return;
      m_CustomizationData.SetElementImage(*command, dialog.m_iSelImage);
      name = dialog.m_strName;
    } else {
      CDovoRenameDlg dialog(this);
      dialog.m_strName = name;
      if (dialog.DoModal() != IDOK) return;
      name = dialog.m_strName;
    }
    m_CustomizationData.SetElementName(*command, name);
  }
  RebuildRightTree(row->GetData());
}

void CDovoRibbonCustomizeRibbonPage::OnResetAll() {
  if (AfxMessageBox(CString(MAKEINTRESOURCE(kResetQuestion)), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  ResetAll();
  RebuildRightTree();
}

void CDovoRibbonCustomizeRibbonPage::ShowTreeContextMenu(CWnd* pWndTree, int x, int y) {
  if (pWndTree != &m_wndRibbonTree || m_right.IsEmpty()) return;
  CPoint point(x, y);
  // Windows reports -1, -1 when the menu is opened from the keyboard. The menu then goes just
  // under the selected row, at y 61 for a row whose bottom is 60, or to the tree's corner without
  // a selection.
  if (x == -1 && y == -1) {
    point = CPoint(0, 0);
    if (CDovoGridRow* row = m_wndRibbonTree.GetCurSel()) {
      const CRect rect = row->GetRect();
      point = CPoint(rect.left, rect.bottom + 1);
    }
  }
  m_wndRibbonTree.ClientToScreen(&point);

  CMenu menu;
  menu.CreatePopupMenu();
  // Items are grayed to match their buttons, so the menu offers what the page offers.
  const auto append = [&](int command, UINT button, const CString& text) {
    menu.AppendMenu(MF_STRING | (Enabled(button) ? 0 : MF_GRAYED), static_cast<UINT_PTR>(static_cast<UINT>(command)),
                    text);
  };
  const auto buttonText = [this](UINT id) {
    CString text;
    GetDlgItemText(static_cast<int>(id), text);
    return text;
  };
  append(kMenuNewTab, kNewTab, buttonText(kNewTab));
  append(kMenuNewGroup, kNewGroup, buttonText(kNewGroup));
  menu.AppendMenu(MF_SEPARATOR);
  append(kMenuRename, kRename, buttonText(kRename));
  append(kMenuDelete, kRemove, CString(MAKEINTRESOURCE(kDeleteText)));
  menu.AppendMenu(MF_SEPARATOR);
  append(kMenuUp, kUp, CString(MAKEINTRESOURCE(kMoveUpText)));
  append(kMenuDown, kDown, CString(MAKEINTRESOURCE(kMoveDownText)));

  // Tracking a menu runs its own message loop, in which the page may be destroyed. The handle is
  // kept in a local so that the check afterwards does not touch the object.
  const HWND page = GetSafeHwnd();
  int chosen = 0;
  if (g_pContextMenuManager != nullptr) {
    chosen = static_cast<int>(
        g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, &m_wndRibbonTree, FALSE));
  } else {
    // TPM_RETURNCMD makes the call return the chosen command instead of sending it. A dismissed
    // menu returns 0, which ends in the default case.
    chosen = static_cast<int>(::TrackPopupMenu(menu.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0,
                                               m_wndRibbonTree.GetSafeHwnd(), nullptr));
  }
  if (!::IsWindow(page)) return;
  switch (chosen) {
    case kMenuNewTab:
      OnNewTab();
      break;
    case kMenuNewGroup:
      OnNewGroup();
      break;
    case kMenuRename:
      OnRename();
      break;
    case kMenuDelete:
      OnRemove();
      break;
    case kMenuUp:
      OnUp();
      break;
    case kMenuDown:
      OnDown();
      break;
    default:
      break;
  }
}

void CDovoRibbonCustomizeRibbonPage::OnOK() {
  UpdateData(TRUE);
  if (m_pRibbonBar != nullptr) {
    m_pRibbonBar->SendMessage(WM_CANCELMODE);
    // Comes before Apply, so that the bar has dealt with its new and marked objects when the
    // working copy's settings are put on it.
    m_pRibbonBar->CommitCustomizationChanges(TRUE);
    m_CustomizationData.Apply(*m_pRibbonBar);
  }
  CDovoPropertyPage::OnOK();
}

void CDovoRibbonCustomizeRibbonPage::OnCancel() {
  // Dropping the working copy would not be enough, since tabs, groups and commands added on this
  // page are already on the bar.
  if (m_pRibbonBar != nullptr) m_pRibbonBar->CommitCustomizationChanges(FALSE);
  CDovoPropertyPage::OnCancel();
}

void CDovoRibbonCustomizeRibbonPage::OnCustomizeKeyboard() {
  CDovoRibbonKeyboardCustomizeDlg dialog(m_pRibbonBar, this);
  dialog.DoModal();
}
