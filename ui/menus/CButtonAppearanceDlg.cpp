/*
 * Runs the dialog that sets how one toolbar button or menu command looks. The constructor and
 * OnInitDialog read the button into m_bImage, m_bText, m_bUserImage and m_iImage; the radio button
 * handlers change these members and call EnableControls, which works out from them what the user
 * may touch. User images are listed from m_workImages, a copy of the caller's strip, and the list
 * reports a choice to OnSelectImage through BN_CLICKED. OnOK checks everything first and then
 * writes to the strip, the command manager and the button, so Cancel has nothing to undo.
 */
#include "ui/menus/CButtonAppearanceDlg.h"

#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"

BEGIN_MESSAGE_MAP(CButtonAppearanceDlg, CDialog)
ON_BN_CLICKED(CButtonAppearanceDlg::kNewImage, OnNewImage)
ON_BN_CLICKED(CButtonAppearanceDlg::kEditImage, OnEditImage)
ON_BN_CLICKED(CButtonAppearanceDlg::kImageList, OnSelectImage)
ON_BN_CLICKED(CButtonAppearanceDlg::kImageOnly, OnImageOnly)
ON_BN_CLICKED(CButtonAppearanceDlg::kImageAndText, OnImageAndText)
ON_BN_CLICKED(CButtonAppearanceDlg::kTextOnly, OnTextOnly)
ON_BN_CLICKED(CButtonAppearanceDlg::kUserImage, OnUserImage)
ON_BN_CLICKED(CButtonAppearanceDlg::kDefaultImage, OnDefaultImage)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// String resources for the two refusals in OnOK: an image is wanted but none is chosen, or text is
// wanted but empty.
constexpr UINT kSelectImageMessage = 16001;
constexpr UINT kEnterTextMessage = 16002;

BOOL IsWithoutImageInMenus(UINT command) { return GetCmdMgr()->m_commandsWithoutImages.Find(command) != nullptr; }

}  // namespace

// pButton is read here without a null check and written in OnOK, so it must be valid and outlive
// the dialog.
CButtonAppearanceDlg::CButtonAppearanceDlg(CDovoToolbarButton* pButton, CDovoToolBarImages* pImages, CWnd* pParent,
                                           int iStartImage, BOOL bMenuMode)
    : CDialog(IDD, pParent),
      m_pButton(pButton),
      m_pImages(pImages),
      m_iStartImage(iStartImage),
      m_bMenuMode(bMenuMode) {
  // Without a tools manager, or when it finds no tool for the command, m_pUserTool stays null and
  // the button is treated as an ordinary command.
  if (CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance) m_pUserTool = tools->FindTool(pButton->m_nID);
  if (pButton->m_bUserButton) {
    m_bUserImage = TRUE;
  } else {
    // A command with neither a tool nor a default image has nothing to show under "default", so it
    // starts on the user image side.
    m_bUserImage = m_pUserTool == nullptr && CDovoToolBar::GetDefaultImage(pButton->m_nID) < 0;
  }
  m_iImage = ButtonImage();
  // In a menu the command manager's set can suppress the image even though the button itself has
  // m_bImage set.
  m_bImage = pButton->m_bImage && !(bMenuMode && IsWithoutImageInMenus(pButton->m_nID));
  // The condition groups as (bMenuMode || m_bTextBelow): in both cases text cannot be turned off,
  // so the button's own m_bText is ignored.
  m_bText = bMenuMode || pButton->m_bTextBelow ? TRUE : pButton->m_bText;
}

// The list control holds plain pointers to these buttons and does not delete them, so the dialog
// has to.
CButtonAppearanceDlg::~CButtonAppearanceDlg() { DeleteImageButtons(); }

// Goes by the button's stored m_bUserButton, not by the dialog's m_bUserImage, so it gives the
// index the button had on opening whatever the user has clicked since.
int CButtonAppearanceDlg::ButtonImage() const {
  return m_pButton->m_bUserButton ? m_pButton->m_iUserImage : m_pButton->m_iImage;
}

void CButtonAppearanceDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDefaultImage, m_wndDefaultImageRadio);
  DDX_Control(pDX, kUserImage, m_wndUserImageRadio);
  DDX_Control(pDX, kDefaultImageArea, m_wndDefaultImageArea);
  DDX_Control(pDX, kButtonText, m_wndButtonText);
  DDX_Control(pDX, kNewImage, m_wndNewImage);
  DDX_Control(pDX, kImageList, m_wndImageList);
  DDX_Control(pDX, kEditImage, m_wndEditImage);
  DDX_Text(pDX, kButtonText, m_strButtonText);
  DDX_Text(pDX, kDescription, m_strDescription);
}

BOOL CButtonAppearanceDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; nothing below may use
  // them before it.
  CDialog::OnInitDialog();
  CWnd* main = AfxGetMainWnd();
  if (main != nullptr && main->GetSafeHwnd() != nullptr && (main->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  }
  if (HasUserStrip()) {
    // The copy must be filled before SetImages reads its image size, and SetImages empties the
    // list, so the rebuild and the selection come after it.
    m_pImages->CopyTo(m_workImages);
    m_wndImageList.SetImages(&m_workImages);
    RebuildImageList();
    m_wndImageList.SelectButton(m_iImage);
  } else {
    m_wndImageList.EnableWindow(FALSE);
    m_wndUserImageRadio.EnableWindow(FALSE);
    // With no strip and no image of its own the button can show text alone, so both choices with
    // an image are closed. EnableControls does not touch these two radio buttons.
    if (m_iImage < 0) {
      GetDlgItem(kImageOnly)->EnableWindow(FALSE);
      GetDlgItem(kImageAndText)->EnableWindow(FALSE);
    }
  }
  // A locked button is shown as using its default image, whatever m_bUserImage says.
  const BOOL userImageOn = m_bUserImage && !m_pButton->m_bLocked;
  CheckDlgButton(userImageOn ? kUserImage : kDefaultImage, BST_CHECKED);
  if (m_bImage) {
    CheckDlgButton(m_bText ? kImageAndText : kImageOnly, BST_CHECKED);
  } else {
    CheckDlgButton(kTextOnly, BST_CHECKED);
    // CheckDlgButton sends no BN_CLICKED, so OnTextOnly does not run and the flag is set by hand.
    // A button with neither image nor text thus opens as text only.
    m_bText = TRUE;
    m_wndImageList.EnableWindow(FALSE);
  }

  // The text may carry its shortcut after a tab: "Open\tCtrl+O" has the tab at 4, giving "Open" to
  // edit and "Ctrl+O" to keep aside for OnOK.
  const int tab = m_pButton->m_strText.Find(L'\t');
  m_strButtonText = tab >= 0 ? m_pButton->m_strText.Left(tab) : m_pButton->m_strText;
  m_strAccel = tab >= 0 ? m_pButton->m_strText.Mid(tab + 1) : CString();
  if (CFrameWnd* frame = GetParentFrame()) frame->GetMessageString(m_pButton->m_nID, m_strDescription);
  if (m_bMenuMode || m_pButton->m_bTextBelow) GetDlgItem(kImageOnly)->EnableWindow(FALSE);

  m_wndDefaultImageArea.GetClientRect(m_rectDefaultImage);
  // From here the rectangle is in dialog coordinates, as OnPaint draws on the dialog itself and
  // not on the static control.
  m_wndDefaultImageArea.MapWindowPoints(this, m_rectDefaultImage);
  const CSize shared = CDovoToolBar::SharedImages().normal.GetImageSize();
  // The top left corner stays and the size is capped at 16 each way: shared images of 24 by 15
  // give an area of 16 by 15.
  m_rectDefaultImage.right = m_rectDefaultImage.left + std::min(16, static_cast<int>(shared.cx));
  m_rectDefaultImage.bottom = m_rectDefaultImage.top + std::min(16, static_cast<int>(shared.cy));

  // Needs the final m_rectDefaultImage, which it invalidates.
  EnableControls();
  UpdateData(FALSE);
  return TRUE;
}

// Recomputes the controls from the flags, so a handler sets its flags first and then calls this. A
// read-only strip still lets the user pick an image; it closes just New and Edit.
void CButtonAppearanceDlg::EnableControls() {
  const BOOL locked = m_pButton->m_bLocked;
  const BOOL userImages = m_bImage && HasUserStrip() && m_bUserImage && !locked;
  // The text of a user tool cannot be changed from a menu.
  m_wndButtonText.EnableWindow(m_bText && !(m_bMenuMode && m_pUserTool != nullptr));
  m_wndImageList.EnableWindow(userImages);
  m_wndNewImage.EnableWindow(userImages && !IsStripReadOnly());
  m_wndEditImage.EnableWindow(userImages && m_iImage >= 0 && !IsStripReadOnly());
  m_wndUserImageRadio.EnableWindow(m_bImage && HasUserStrip() && !locked);
  const BOOL standardImage = CDovoToolBar::GetDefaultImage(m_pButton->m_nID) >= 0;
  m_wndDefaultImageRadio.EnableWindow(m_pUserTool != nullptr || (m_bImage && standardImage && !locked));
  // OnPaint draws the default image or leaves it out depending on m_bImage, so the area must be
  // painted again.
  InvalidateRect(m_rectDefaultImage);
}

void CButtonAppearanceDlg::OnImageOnly() {
  m_bImage = TRUE;
  m_bText = FALSE;
  EnableControls();
}

void CButtonAppearanceDlg::OnImageAndText() {
  m_bImage = TRUE;
  m_bText = TRUE;
  EnableControls();
}

void CButtonAppearanceDlg::OnTextOnly() {
  m_bImage = FALSE;
  m_bText = TRUE;
  EnableControls();
}

void CButtonAppearanceDlg::OnUserImage() {
  // Switching to user images drops the old index, which may belong to the default image. Until the
  // user picks one in the list, OnOK refuses to close with an image shown.
  m_iImage = -1;
  m_bUserImage = TRUE;
  m_wndDefaultImageRadio.SetCheck(BST_UNCHECKED);
  EnableControls();
  m_wndImageList.SelectButton(-1);
}

void CButtonAppearanceDlg::OnDefaultImage() {
  m_iImage = ButtonImage();
  m_bUserImage = FALSE;
  m_wndUserImageRadio.SetCheck(BST_UNCHECKED);
  EnableControls();
}

// Runs for clicks and for selections made by code alike, since the list notifies on each change. A
// cleared selection arrives here as null and sets m_iImage to -1.
void CButtonAppearanceDlg::OnSelectImage() {
  const CDovoToolbarButton* selected = m_wndImageList.m_pSelButton;
  m_iImage = selected != nullptr ? selected->GetImage() : -1;
  m_wndEditImage.EnableWindow(m_iImage >= 0 && HasUserStrip() && !IsStripReadOnly());
}

void CButtonAppearanceDlg::DeleteImageButtons() {
  while (!m_lstImageButtons.IsEmpty()) delete m_lstImageButtons.RemoveHead();
}

void CButtonAppearanceDlg::RebuildImageList() {
  // Must come before the deletion, because the list still calls its buttons while removing them.
  // If one was selected, this also notifies the dialog and resets m_iImage, so a caller that wants
  // a selection makes it afterwards.
  m_wndImageList.RemoveButtons();
  DeleteImageButtons();
  // Images below m_iStartImage are not offered: with a start of 2 and 5 images, the list shows 2,
  // 3 and 4.
  for (int image = m_iStartImage; image < m_workImages.GetCount(); ++image) {
    auto* button = new CDovoToolbarButton;
    button->SetImage(image);
    m_wndImageList.AddButton(button);
    m_lstImageButtons.AddTail(button);
  }
  m_wndImageList.Invalidate();
}

void CButtonAppearanceDlg::OnPaint() {
  // Created even when nothing is drawn: it validates the window, and without that WM_PAINT would
  // keep coming.
  CPaintDC dc(this);
  if (m_pUserTool != nullptr) {
    m_pUserTool->DrawToolIcon(&dc, m_rectDefaultImage);
    return;
  }
  if (m_pButton->m_bLocked) {
    // The button draws itself here, so its flags are switched to image without text for this one
    // call and then put back.
    const BOOL text = m_pButton->m_bText;
    const BOOL image = m_pButton->m_bImage;
    m_pButton->m_bText = FALSE;
    m_pButton->m_bImage = TRUE;
    m_pButton->OnDraw(&dc, m_rectDefaultImage, nullptr, TRUE, FALSE, FALSE, FALSE, FALSE);
    m_pButton->m_bText = text;
    m_pButton->m_bImage = image;
    return;
  }
  const int standard = CDovoToolBar::GetDefaultImage(m_pButton->m_nID);
  if (standard < 0 || !m_bImage) return;
  CDovoToolBar::SharedImages().normal.DrawEx(&dc, m_rectDefaultImage, standard, 3, 3);
}

void CButtonAppearanceDlg::OnOK() {
  // Brings the edited text into m_strButtonText. All checks come before the first write, so a
  // refusal leaves the button as it was.
  if (!UpdateData(TRUE)) return;
  int image = m_iImage;
  // m_iImage counts for user images alone. The default image is looked up afresh, and a user tool
  // gets index 0.
  if (!m_bUserImage) image = m_pUserTool != nullptr ? 0 : CDovoToolBar::GetDefaultImage(m_pButton->m_nID);
  // With text only a negative index is accepted, since no image will be shown.
  if (m_bImage && image < 0) {
    AfxMessageBox(CString(MAKEINTRESOURCE(kSelectImageMessage)));
    m_wndImageList.SetFocus();
    return;
  }
  if (m_bText && m_strButtonText.IsEmpty()) {
    AfxMessageBox(CString(MAKEINTRESOURCE(kEnterTextMessage)));
    m_wndButtonText.SetFocus();
    return;
  }
  // The user images drawn here join the strip now, or never.
  if (m_bImagesChanged) m_workImages.CopyTo(*m_pImages);
  // With text below, m_bText was forced to TRUE in the constructor and is not the user's choice,
  // so it is not stored.
  if (!m_pButton->m_bTextBelow) m_pButton->m_bText = m_bText;
  if (m_bMenuMode) {
    // In a menu the command manager records whether the image shows; the button's m_bImage is left
    // alone.
    GetCmdMgr()->EnableMenuItemImage(m_pButton->m_nID, m_bImage, image);
  } else {
    m_pButton->m_bImage = m_bImage;
  }
  m_pButton->m_bUserButton = m_bUserImage;
  m_pButton->SetImage(image);
  m_pButton->m_strText = m_strButtonText;
  // Puts back the shortcut split off in OnInitDialog, so "Open" becomes "Open\tCtrl+O" again.
  if (!m_strAccel.IsEmpty()) m_pButton->m_strText += L"\t" + m_strAccel;
  CDialog::OnOK();
}
