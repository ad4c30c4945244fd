/*
 * Runs the page's two reset commands, one for the selected toolbar and one for the whole list.
 * Both ask the user first and change nothing on a refusal. Reset All rebuilds the command images
 * before it restores the toolbars.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/menus/CDovoToolbarsPage.h"

namespace {

constexpr UINT kResetToolbarQuestion = 16111;
constexpr UINT kResetAllQuestion = 16112;

// The toolbars keep the images their resources gave to commands to
// themselves; Reset All registers them again.
struct ToolbarDefaultImages : CDovoToolBar {
  using CDovoToolBar::DefaultImages;
};

}  // namespace

void CDovoToolbarsPage::OnResetToolbar() {
  if (m_pSelectedToolbar == nullptr) return;
  CString strName;
  m_pSelectedToolbar->GetWindowText(strName);
  CString strQuestion;
  strQuestion.Format(CString(MAKEINTRESOURCE(kResetToolbarQuestion)), static_cast<LPCTSTR>(strName));
  if (Confirm(strQuestion)) m_pSelectedToolbar->RestoreOriginalState();
}

void CDovoToolbarsPage::OnResetAllToolbars() {
  if (!Confirm(CString(MAKEINTRESOURCE(kResetAllQuestion)))) return;

  CDovoCommandManager* pCommands = GetCmdMgr();
  pCommands->ClearAllCmdImages();
  // The images the toolbars' resources gave their commands come back.
  const CMap<UINT, UINT, int, int>& defaultImages = ToolbarDefaultImages::DefaultImages();
  // The loop has no step of its own: GetNextAssoc moves the position on and makes it null after
  // the last pair. An empty map starts at null.
  for (POSITION position = defaultImages.GetStartPosition(); position != nullptr;) {
    UINT uiCommand = 0;
    int iImage = -1;
    defaultImages.GetNextAssoc(position, uiCommand, iImage);
    pCommands->SetCmdImage(uiCommand, iImage, FALSE);
  }

  for (int i = 0; i < m_wndToolbarList.GetCount(); i++) {
    auto* pToolBar = static_cast<CDovoToolBar*>(m_wndToolbarList.GetItemDataPtr(i));
    // A toolbar that reports it cannot be restored is passed over, and the loop goes on with the
    // rest.
    if (pToolBar->CanBeRestored()) pToolBar->RestoreOriginalState();
  }
}
