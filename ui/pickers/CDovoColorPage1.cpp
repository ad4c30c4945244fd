/*
 * Connects two pickers, a hexagon and a row of greys, with the colour dialog. A click in one sends
 * its colour to the dialog and the custom page, then sets the same colour in the other picker, so
 * both stand for one choice. A double click on either closes the dialog with IDOK.
 */
#include "ui/pickers/CDovoColorPage1.h"

#include "ui/pickers/CDovoColorDialog.h"

IMPLEMENT_DYNCREATE(CDovoColorPage1, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CDovoColorPage1, CDovoPropertyPage)
ON_BN_CLICKED(CDovoColorPage1::kHexagonId, OnHexagonClicked)
ON_BN_CLICKED(CDovoColorPage1::kGreysId, OnGreysClicked)
ON_BN_DOUBLECLICKED(CDovoColorPage1::kHexagonId, OnPickerDoubleClicked)
ON_BN_DOUBLECLICKED(CDovoColorPage1::kGreysId, OnPickerDoubleClicked)
END_MESSAGE_MAP()

void CDovoColorPage1::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kHexagonId, m_hexpicker);
  DDX_Control(pDX, kGreysId, m_hexpickerGreyScale);
}

BOOL CDovoColorPage1::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  // m_pDialog is used without a test, so it has to be set before the page's window is created.
  m_hexpicker.SetPalette(m_pDialog->GetPalette());
  m_hexpicker.SetPickerKind(CDovoColorPickerCtrl::kHexagon);
  m_hexpickerGreyScale.SetPalette(m_pDialog->GetPalette());
  m_hexpickerGreyScale.SetPickerKind(CDovoColorPickerCtrl::kGreys);
  return TRUE;
}

void CDovoColorPage1::OnHexagonClicked() {
  const COLORREF color = m_hexpicker.GetColor();
  m_pDialog->SetNewColor(color);
  m_pDialog->UpdateCustomPage(GetRValue(color), GetGValue(color), GetBValue(color));
  // Only the other picker is set and repainted; the clicked one already holds the colour.
  m_hexpickerGreyScale.SetColorRGB(GetRValue(color), GetGValue(color), GetBValue(color));
  m_hexpickerGreyScale.Invalidate();
}

void CDovoColorPage1::OnGreysClicked() {
  const COLORREF color = m_hexpickerGreyScale.GetColor();
  m_pDialog->SetNewColor(color);
  m_pDialog->UpdateCustomPage(GetRValue(color), GetGValue(color), GetBValue(color));
  m_hexpicker.SetColorRGB(GetRValue(color), GetGValue(color), GetBValue(color));
  m_hexpicker.Invalidate();
}

void CDovoColorPage1::OnPickerDoubleClicked() { m_pDialog->EndDialog(IDOK); }
