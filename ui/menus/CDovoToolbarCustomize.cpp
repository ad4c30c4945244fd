#include "ui/menus/CDovoToolbarCustomize.h"

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

// "All Commands"
constexpr UINT kAllCommandsString = 16110;
constexpr UINT kSubMenuCommand = static_cast<UINT>(-1);
// Menu texts are read up to this length.
constexpr int kMenuTextLimit = 1024;

void CutAtTab(CString& text) {
  const int tab = text.Find(L'\t');
  if (tab >= 0) text.Truncate(tab);
}

// "File" and "Save As..." give "FileSaveAs...": every word capitalised, the
// spaces gone, up to the tab.
CString PathName(const CString& path, const CString& text) {
  const CString joined = path + text;
  CString name;
  BOOL capitalise = FALSE;
  for (int index = 0; index < joined.GetLength(); ++index) {
    const TCHAR character = joined[index];
    if (character == L' ') {
      capitalise = TRUE;
      continue;
    }
    CString letter(character);
    if (capitalise) letter.MakeUpper();
    name += letter;
    capitalise = FALSE;
  }
  CutAtTab(name);
  return name;
}

HMENU DefaultMenuOf(CFrameWnd* frame) {
  if (frame == nullptr) return nullptr;
  if (frame->m_hMenuDefault != nullptr) return frame->m_hMenuDefault;
  CDovoMenuBar* menuBar = nullptr;
  if (auto* plain = dynamic_cast<CDovoFrameWnd*>(frame)) menuBar = plain->m_Impl.m_pMenuBar;
  if (auto* mdi = dynamic_cast<CDovoMDIFrameWnd*>(frame)) menuBar = mdi->m_Impl.m_pMenuBar;
  return menuBar != nullptr ? menuBar->GetDefaultMenu() : nullptr;
}

}  // namespace

CDovoToolbarCustomize::CDovoToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL autoFromMenus, UINT flags)
    : CPropertySheet(_T(""), pWndParentFrame),
      m_pParentFrame(pWndParentFrame),
      m_bAutoSetFromMenus(autoFromMenus),
      m_uiFlags(flags),
      m_bSaveMenuAmps((flags & kKeepMnemonics) != 0) {
  m_strAllCommands.LoadString(kAllCommandsString);
  if (m_bAutoSetFromMenus) AddCommandsFromMenus();
}

CDovoToolbarCustomize::~CDovoToolbarCustomize() {
  for (POSITION position = m_ButtonsByCategory.GetStartPosition(); position != nullptr;) {
    CString category;
    ButtonList* list = nullptr;
    m_ButtonsByCategory.GetNextAssoc(position, category, list);
    while (!list->IsEmpty()) delete list->RemoveHead();
    delete list;
  }
  m_ButtonsByCategory.RemoveAll();
}

CString CDovoToolbarCustomize::CatalogueName(const CDovoToolbarButton& button) const {
  CString name = button.m_strText;
  name.Trim();
  if (!name.IsEmpty()) {
    if (!m_bSaveMenuAmps) name.Remove(L'&');
    CutAtTab(name);
    return name;
  }
  CString full;
  const int newline = full.LoadString(button.m_nID) ? full.Find(L'\n') : -1;
  return newline >= 0 ? full.Mid(newline + 1) : CString();
}

CDovoToolbarButton* CDovoToolbarCustomize::FindDuplicate(const ButtonList& list, const CDovoToolbarButton& button) {
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* entry = list.GetNext(position);
    if (button.m_nID != kSubMenuCommand && entry->m_nID == button.m_nID) return entry;
    if (entry->m_nID == kSubMenuCommand && entry->m_strText == button.m_strText) return entry;
  }
  return nullptr;
}

void CDovoToolbarCustomize::AddButton(LPCTSTR category, const CDovoToolbarButton& button, int insertAt) {
  if (!button.IsCustomizable() || !CDovoToolBar::IsCommandPermitted(button.m_nID)) return;
  const CString name = CatalogueName(button);
  if (name.IsEmpty()) return;

  ButtonList* list = nullptr;
  if (m_ButtonsByCategory.Lookup(category, list)) {
    if (CDovoToolbarButton* duplicate = FindDuplicate(*list, button)) {
      if (duplicate->m_strText.IsEmpty()) duplicate->m_strText = button.m_strText;
      return;
    }
  } else {
    list = new ButtonList(10);
    m_ButtonsByCategory.SetAt(category, list);
    if (m_strAllCommands != category) m_strCategoriesList.AddTail(category);
  }

  std::unique_ptr<CDovoToolbarButton> copy(static_cast<CDovoToolbarButton*>(button.GetRuntimeClass()->CreateObject()));
  if (copy == nullptr) return;
  copy->CopyFrom(button);
  copy->m_strText = name;
  CDovoToolbarButton* added = copy.get();
  const POSITION before = insertAt >= 0 ? list->FindIndex(insertAt) : nullptr;
  if (before != nullptr) {
    list->InsertBefore(before, copy.release());
  } else {
    list->AddTail(copy.release());
  }
  if (m_strAllCommands != category) AddButton(m_strAllCommands, button);
  added->CopyFromSameCommandButton();
}

void CDovoToolbarCustomize::AddMenuCommands(HMENU menu, LPCTSTR category, LPCTSTR menuPath) {
  const int count = ::GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    const UINT id = ::GetMenuItemID(menu, position);
    CString text;
    ::GetMenuString(menu, position, text.GetBuffer(kMenuTextLimit), kMenuTextLimit, MF_BYPOSITION);
    text.ReleaseBuffer();
    if (!m_bSaveMenuAmps) text.Remove(L'&');
    if (id == 0) continue;
    if (id == kSubMenuCommand) {
      if (g_pTearOffIdManager != nullptr) CDovoTearOffIdManager::ExtractId(text);
      CString subCategory = category != nullptr ? CString(category) : text;
      if (category == nullptr) subCategory.Remove(L'&');
      const CString subPath = CString(menuPath) + text;
      AddMenuCommands(::GetSubMenu(menu, position), subCategory, subPath);
      continue;
    }
    CDovoToolbarButton button(id, -1, text);
    if (menuPath != nullptr) button.m_strTextCustom = PathName(menuPath, text);
    AddButton(category != nullptr ? category : static_cast<LPCTSTR>(m_strAllCommands), button);
  }
}

void CDovoToolbarCustomize::AddCommandsFromMenus() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pDocManager != nullptr) {
    for (POSITION position = app->GetFirstDocTemplatePosition(); position != nullptr;) {
      auto* documents = dynamic_cast<CMultiDocTemplate*>(app->GetNextDocTemplate(position));
      if (documents != nullptr) AddMenuCommands(documents->m_hMenuShared);
    }
  }
  if (HMENU menu = DefaultMenuOf(m_pParentFrame)) AddMenuCommands(menu);
}

LPCTSTR CDovoToolbarCustomize::GetCommandName(UINT id) const {
  ButtonList* list = nullptr;
  if (!m_ButtonsByCategory.Lookup(m_strAllCommands, list)) return nullptr;
  for (POSITION position = list->GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* button = list->GetNext(position);
    if (button->m_nID == id) return button->m_strText;
  }
  return nullptr;
}
