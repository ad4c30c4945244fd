/*
 * Fills, measures, places and draws the column of documents in the application menu. FillList adds
 * the caption, then the pinned paths, then the recent files not yet listed, with one running
 * number for both kinds. The labels it formats carry the mnemonics that OnMenuKey later looks for.
 * GetRegularSize and OnAfterChangeRect measure the rows in the same way, so the height asked for
 * matches the rows placed.
 */
#include <afxadv.h>

#include "ui/ribbon/CDovoRibbonRecentFilesList.h"

#include <memory>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRecentFileLabel.h"

namespace {

// The first MRU command; row i of the application's list sends this + i.
constexpr UINT kFirstRecentFileId = 0xE110;
// The list's width at 96 DPI.
constexpr int kRecentFilesWidth = 300;

// The current directory with its closing backslash: the prefix cut from the files below it.
CString CurrentDirectoryPrefix() {
  TCHAR directory[MAX_PATH + 1] = {};
  const DWORD length = ::GetCurrentDirectory(MAX_PATH, directory);
  // The call returns 0 when it fails and the size needed when the buffer is too small. Either way
  // the prefix is empty and pinned files show their full path.
  if (length == 0 || length >= MAX_PATH) return CString();
  CString prefix(directory);
  // A drive's root such as "C:\" already ends in a backslash.
  if (prefix.Right(1) != _T("\\")) prefix += _T("\\");
  return prefix;
}

BOOL IsListed(const CDovoRibbonButtonsGroup& list, const CString& path) {
  for (int index = 0; index < list.GetCount(); ++index) {
    // Rows of another type have no path and are passed over.
    const auto* row = dynamic_cast<const CDovoRecentFileButton*>(list.GetButton(index));
    if (row != nullptr && row->GetPath().CompareNoCase(path) == 0) return TRUE;
  }
  return FALSE;
}

// The character after the text's first '&', upper-cased; 0 for none.
UINT MnemonicOf(const CString& text) {
  const int mark = text.Find(_T('&'));
  // An '&' that ends the text marks no character.
  if (mark < 0 || mark + 1 >= text.GetLength()) return 0;
  CString letter(text[mark + 1]);
  letter.MakeUpper();
  return static_cast<UINT>(letter[0]);
}

}  // namespace

CString FormatRecentFileLabel(int nIndex, const CString& strName) {
  CString label;
  if (nIndex < 9) {
    label.Format(_T("&%d %s"), nIndex + 1, static_cast<LPCTSTR>(strName));
  } else if (nIndex == 9) {
    // The row reads 10, but a mnemonic is a single character, so the 0 serves as its key.
    label.Format(_T("1&0 %s"), static_cast<LPCTSTR>(strName));
  } else {
    label = strName;
  }
  return label;
}

IMPLEMENT_DYNCREATE(CDovoRibbonRecentFilesList, CDovoRibbonButtonsGroup)

CDovoRibbonRecentFilesList::CDovoRibbonRecentFilesList(LPCTSTR lpszCaption, BOOL bShowPins) : m_bShowPins(bShowPins) {
  m_strText = lpszCaption != nullptr ? lpszCaption : _T("");
}

void CDovoRibbonRecentFilesList::FillList() {
  RemoveAll();
  AddButton(std::make_unique<CDovoRecentFileLabel>(m_strText));
  const CString prefix = CurrentDirectoryPrefix();
  CString upperPrefix = prefix;
  upperPrefix.MakeUpper();
  // Counts labelled rows only, not the caption, and runs on from pinned to recent files: after 2
  // pinned rows the first recent file is number 3.
  int row = 0;
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace != nullptr && m_bShowPins) {
    const CStringArray& pinned = workspace->GetPinnedPaths(TRUE);
    for (INT_PTR index = 0; index < pinned.GetSize(); ++index) {
      const CString path = pinned[index];
      CString upperPath = path;
      upperPath.MakeUpper();
      // Both sides are upper-cased, so case does not matter. With the prefix "C:\Docs\",
      // "c:\docs\a.txt" is cut by 8 characters and shows as "a.txt".
      const BOOL below = !prefix.IsEmpty() && upperPath.Find(upperPrefix) == 0;
      const CString name = below ? path.Mid(prefix.GetLength()) : path;
      auto button = std::make_unique<CDovoRecentFileButton>(CDovoRecentFileButton::kOpenPinnedId,
                                                            FormatRecentFileLabel(row++, name));
      button->SetToolTipText(path);
      button->SetPin(TRUE, TRUE);
      AddButton(std::move(button));
    }
  }
  CWinApp* app = AfxGetApp();
  CRecentFileList* recent = app != nullptr ? app->m_pRecentFileList : nullptr;
  // Without a recent-file list the pinned rows stand alone.
  if (recent == nullptr) return;
  for (int index = 0; index < recent->GetSize(); ++index) {
    CString name;
    // Empty entries are skipped and use up no row number.
    if (!recent->GetDisplayName(name, index, prefix, prefix.GetLength(), TRUE) || name.IsEmpty()) continue;
    const CString path = (*recent)[index];
    if (IsListed(*this, path)) continue;
    // The command follows the entry's index in the application's list, not the row number. Entry 2
    // sends 0xE112 even when pinned files above make it row 5, so the right file opens.
    auto button = std::make_unique<CDovoRecentFileButton>(kFirstRecentFileId + static_cast<UINT>(index),
                                                          FormatRecentFileLabel(row++, name));
    button->SetToolTipText(path);
    // The pin shows as not set, since pinned files were listed above.
    button->SetPin(m_bShowPins, FALSE);
    AddButton(std::move(button));
  }
}

BOOL CDovoRibbonRecentFilesList::OnMenuKey(UINT nUpperChar) {
  for (int index = 0; index < GetCount(); ++index) {
    auto* row = dynamic_cast<CDovoRibbonButton*>(GetButton(index));
    // A disabled row does not end the search; a later row with the same mnemonic can still take
    // the key.
    if (row == nullptr || MnemonicOf(row->GetText()) != nUpperChar || row->IsDisabled()) continue;
    row->OnClick(row->GetRect().TopLeft());
    return TRUE;
  }
  return FALSE;
}

CSize CDovoRibbonRecentFilesList::GetRegularSize(CDC* pDC) {
  const double scale = dovoGlobalData.m_dpiScale;
  // At a scale of 1.25 the width is 375 pixels.
  const int width = scale != 1.0 ? static_cast<int>(kRecentFilesWidth * scale) : kRecentFilesWidth;
  // The 2 pixels that OnAfterChangeRect leaves above the first row, and 2 below the last.
  int height = 4;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoBaseRibbonElement* row = GetButton(index);
    row->OnCalcTextSize(pDC);
    height += row->GetSize(pDC).cy;
  }
  return CSize(width, height);
}

void CDovoRibbonRecentFilesList::OnAfterChangeRect(CDC* pDC) {
  // Happens at the first layout only, as FillList always adds the caption and so never leaves the
  // list empty. Later changes to the files need a new call of FillList.
  if (GetCount() == 0) FillList();
  int y = m_rect.top + 2;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoBaseRibbonElement* row = GetButton(index);
    row->SetParentMenu(m_pParentMenu);
    row->OnCalcTextSize(pDC);
    const int height = row->GetSize(pDC).cy;
    row->m_rect = CRect(m_rect.left + 1, y, m_rect.right - 1, y + height);
    row->OnAfterChangeRect(pDC);
    y += height;
  }
}

void CDovoRibbonRecentFilesList::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  for (int index = 0; index < GetCount(); ++index) GetButton(index)->OnDraw(pDC);
}

void CDovoRibbonRecentFilesList::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButtonsGroup::CopyFrom(src);
  // A source of another type leaves the setting as it is.
  if (const auto* list = dynamic_cast<const CDovoRibbonRecentFilesList*>(&src)) m_bShowPins = list->m_bShowPins;
}
