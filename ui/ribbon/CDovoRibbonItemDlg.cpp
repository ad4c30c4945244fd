/*
 * Lets the user pick one image of a strip and edit a name, and hands both back on OK. Opening
 * fills the list with one button per image and selects the caller's image; each click changes a
 * pending choice, which OK copies to the public member, so Cancel leaves the caller's values
 * alone.
 */
#include "ui/ribbon/CDovoRibbonItemDlg.h"

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/CDovoToolBarImages.h"

BEGIN_MESSAGE_MAP(CDovoRibbonItemDlg, CDovoDialog)
ON_BN_CLICKED(CDovoRibbonItemDlg::kImageListId, OnSelectImage)
END_MESSAGE_MAP()

CDovoRibbonItemDlg::CDovoRibbonItemDlg(CDovoToolBarImages& images, CWnd* pParent)
    : CDovoDialog(IDD, pParent), m_images(images) {
  m_bLibraryTemplate = TRUE;
  EnableLayout();
  EnableVisualManagerStyle(dovoGlobalData.m_dialogsUseLook, TRUE);
}

CDovoRibbonItemDlg::~CDovoRibbonItemDlg() = default;

void CDovoRibbonItemDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kImageListId, m_wndButtonsList);
  DDX_Text(pDX, kNameEditId, m_strName);
}

BOOL CDovoRibbonItemDlg::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  if (auto* layout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout)) {
    // The points are percentages of the dialog's growth. When it grows by 40 by 20 pixels, the
    // list grows by as much, the name box moves down 20 and widens by 40, and the buttons move by
    // 40 and 20.
    layout->AddAnchor(kImageListId, CDovoStaticLayout::e_MoveTypeNone, CDovoStaticLayout::e_SizeTypeBoth, CPoint(0, 0),
                      CPoint(100, 100));
    layout->AddAnchor(kNameLabelId, CDovoStaticLayout::e_MoveTypeVert, CDovoStaticLayout::e_SizeTypeNone,
                      CPoint(0, 100), CPoint(0, 0));
    layout->AddAnchor(kNameEditId, CDovoStaticLayout::e_MoveTypeVert, CDovoStaticLayout::e_SizeTypeHorz, CPoint(0, 100),
                      CPoint(100, 0));
    layout->AddAnchor(IDOK, CDovoStaticLayout::e_MoveTypeBoth, CDovoStaticLayout::e_SizeTypeNone, CPoint(100, 100),
                      CPoint(0, 0));
    layout->AddAnchor(IDCANCEL, CDovoStaticLayout::e_MoveTypeBoth, CDovoStaticLayout::e_SizeTypeNone, CPoint(100, 100),
                      CPoint(0, 0));
  }
  m_wndButtonsList.SetImages(&m_images);
  for (int image = 0; image < m_images.GetCount(); ++image) {
    auto button = std::make_unique<CDovoToolbarButton>();
    button->SetImage(image);
    // The list gets a bare pointer and m_buttons keeps the ownership. Moving the unique_ptr does
    // not move the button, so the pointer stays valid.
    m_wndButtonsList.AddButton(button.get());
    m_buttons.push_back(std::move(button));
  }
  // Without a click, OK then returns the image the caller came with.
  m_iChosenImage = m_iSelImage;
  m_wndButtonsList.SelectButton(m_iSelImage);
  return TRUE;
}

void CDovoRibbonItemDlg::OnSelectImage() {
  const CDovoToolbarButton* selected = m_wndButtonsList.m_pSelButton;
  if (selected == nullptr) {
    m_iChosenImage = -1;
    return;
  }
  m_iChosenImage = selected->m_iUserImage >= 0 ? selected->m_iUserImage : selected->m_iImage;
}

void CDovoRibbonItemDlg::OnOK() {
  // The base call stores the name through DoDataExchange and ends the modal loop. The object
  // itself lives on, so the image can still be copied afterwards.
  CDovoDialog::OnOK();
  m_iSelImage = m_iChosenImage;
}
