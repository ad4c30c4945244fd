/*
 * Keeps a picture, a luminance bar and six number edits showing one colour. Whichever of them the
 * user changes, its handler works out the other values, tells the dialog and the standard page,
 * and writes the rest back. Writing to an edit raises its change message again, so m_bInUpdate is
 * up during that work and the edit handlers return while it is. UpdateFromRGB brings in a colour
 * from outside and does not call the dialog back.
 */
#include "ui/pickers/CDovoColorPage2.h"

#include <afxcmn.h>

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/pickers/CDovoColorDialog.h"

IMPLEMENT_DYNCREATE(CDovoColorPage2, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CDovoColorPage2, CDovoPropertyPage)
ON_EN_CHANGE(CDovoColorPage2::kRedId, OnRGBChanged)
ON_EN_CHANGE(CDovoColorPage2::kGreenId, OnRGBChanged)
ON_EN_CHANGE(CDovoColorPage2::kBlueId, OnRGBChanged)
ON_EN_CHANGE(CDovoColorPage2::kLuminanceEditId, OnHLSChanged)
ON_EN_CHANGE(CDovoColorPage2::kSaturationId, OnHLSChanged)
ON_EN_CHANGE(CDovoColorPage2::kHueId, OnHLSChanged)
ON_BN_CLICKED(CDovoColorPage2::kLuminanceId, OnLuminanceClicked)
ON_BN_CLICKED(CDovoColorPage2::kPictureId, OnPictureClicked)
ON_BN_DOUBLECLICKED(CDovoColorPage2::kPictureId, OnPictureDoubleClicked)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxByte = 255;

// Typed or pasted, a number may lie on either side of a byte.
int ClampByte(int value) { return std::clamp(value, 0, kMaxByte); }

}  // namespace

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. For 1.0 the sum is 255.5, which is cut
// to 255.
int CDovoColorPage2::HLSToByte(double value) { return std::min(static_cast<int>(value * 255 + 0.5), kMaxByte); }

// Half a step is added before dividing: 100 gives 100.5 / 255, about 0.394. For 255 the result
// would pass 1, so it is held at 1.0.
double CDovoColorPage2::ByteToHLS(int value) { return std::min((value + 0.5) / 255.0, 1.0); }

void CDovoColorPage2::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kLuminanceId, m_wndLum);
  DDX_Control(pDX, kPictureId, m_wndHexColor);
  DDX_Text(pDX, kRedId, m_r);
  DDX_Text(pDX, kBlueId, m_b);
  DDX_Text(pDX, kGreenId, m_g);
  DDX_Text(pDX, kLuminanceEditId, m_l);
  DDX_Text(pDX, kHueId, m_h);
  DDX_Text(pDX, kSaturationId, m_s);
}

BOOL CDovoColorPage2::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  m_wndHexColor.SetPalette(m_pDialog->GetPalette());
  m_wndHexColor.SetPickerKind(CDovoColorPickerCtrl::kPicture);
  double hue = 0;
  double lightness = 0;
  double saturation = 0;
  m_wndHexColor.GetHLS(&hue, &lightness, &saturation);
  m_wndLum.SetPalette(m_pDialog->GetPalette());
  m_wndLum.SetPickerKind(CDovoColorPickerCtrl::kLuminanceBar);
  // The bar starts with the picture's hue and saturation, so both controls begin from the same
  // colour.
  m_wndLum.SetHLS(hue, lightness, saturation, TRUE);
  m_wndLum.SetLuminanceBarWidth(14);
  for (UINT id = kFirstSpinId; id <= kLastSpinId; ++id) {
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(id)));
    if (spin == nullptr) break;
    // The range limits the spin buttons only; a number typed into an edit can still lie outside
    // it, and the handlers deal with that.
    spin->SendMessage(UDM_SETRANGE32, 0, kMaxByte);
  }
  // Set last, so that change messages raised while the edits are first filled are ignored.
  m_bIsReady = TRUE;
  return TRUE;
}

void CDovoColorPage2::ShowValues() {
  if (GetSafeHwnd() == nullptr) return;
  // The former value is put back rather than FALSE, because handlers call this with the flag
  // already up and still have work to do under it.
  const BOOL wasUpdating = m_bInUpdate;
  m_bInUpdate = TRUE;
  UpdateData(FALSE);
  m_bInUpdate = wasUpdating;
}

void CDovoColorPage2::UpdateFromRGB(BYTE red, BYTE green, BYTE blue) {
  double hue = 0;
  double saturation = 0;
  double lightness = 0;
  // Mind the order: RGBtoHSL gives hue, saturation, lightness, while SetHLS, GetHLS and HLStoRGB
  // take hue, lightness, saturation. All are doubles, so the compiler won't notice a swap.
  CDovoDrawManager::RGBtoHSL(RGB(red, green, blue), &hue, &saturation, &lightness);
  m_wndHexColor.SetHLS(hue, lightness, saturation, TRUE);
  m_wndLum.SetHLS(hue, lightness, saturation, TRUE);
  m_r = red;
  m_g = green;
  m_b = blue;
  m_h = static_cast<UINT>(HLSToByte(hue));
  m_l = static_cast<UINT>(HLSToByte(lightness));
  m_s = static_cast<UINT>(HLSToByte(saturation));
  ShowValues();
}

BOOL CDovoColorPage2::ReadEdits(const UINT (&ids)[3]) {
  for (const UINT id : ids) {
    // An edit is empty for a moment while the user retypes it, and UpdateData would answer that
    // with an error message. The ids choose only which edits are tested for this; UpdateData then
    // reads all six.
    if (GetDlgItem(static_cast<int>(id))->GetWindowTextLength() == 0) return FALSE;
  }
  return UpdateData(TRUE);
}

void CDovoColorPage2::OnRGBChanged() {
  if (!m_bIsReady || m_bInUpdate) return;
  if (!ReadEdits({kRedId, kGreenId, kBlueId})) return;
  m_bInUpdate = TRUE;
  // RGB keeps only the low byte of each part, so a typed 300 would turn into 44; clamped, it
  // becomes 255.
  m_r = ClampByte(m_r);
  m_g = ClampByte(m_g);
  m_b = ClampByte(m_b);
  const COLORREF color = RGB(m_r, m_g, m_b);
  m_pDialog->SetNewColor(color);
  m_pDialog->UpdateStandardPage(GetRValue(color), GetGValue(color), GetBValue(color));
  double hue = 0;
  double saturation = 0;
  double lightness = 0;
  CDovoDrawManager::RGBtoHSL(color, &hue, &saturation, &lightness);
  m_h = static_cast<UINT>(HLSToByte(hue));
  m_l = static_cast<UINT>(HLSToByte(lightness));
  m_s = static_cast<UINT>(HLSToByte(saturation));
  ShowValues();
  m_wndHexColor.SetHLS(hue, lightness, saturation, TRUE);
  m_wndLum.SetHLS(hue, lightness, saturation, TRUE);
  m_bInUpdate = FALSE;
}

void CDovoColorPage2::OnHLSChanged() {
  if (!m_bIsReady || m_bInUpdate) return;
  if (!ReadEdits({kHueId, kSaturationId, kLuminanceEditId})) return;
  m_bInUpdate = TRUE;
  for (UINT* value : {&m_h, &m_s, &m_l}) {
    // The values are unsigned, so only the upper end needs a limit.
    if (*value > 254) *value = kMaxByte;
  }
  const double hue = ByteToHLS(static_cast<int>(m_h));
  const double saturation = ByteToHLS(static_cast<int>(m_s));
  const double lightness = ByteToHLS(static_cast<int>(m_l));
  const COLORREF color = CDovoDrawManager::HLStoRGB(hue, lightness, saturation);
  m_r = GetRValue(color);
  m_g = GetGValue(color);
  m_b = GetBValue(color);
  // Hue, saturation and luminance stay as typed and are not worked out again from the colour: a
  // grey has no hue of its own, so the typed one would be lost.
  ShowValues();
  m_pDialog->SetNewColor(color);
  m_pDialog->UpdateStandardPage(GetRValue(color), GetGValue(color), GetBValue(color));
  m_wndHexColor.SetHLS(hue, lightness, saturation, TRUE);
  m_wndLum.SetHLS(hue, lightness, saturation, TRUE);
  m_bInUpdate = FALSE;
}

void CDovoColorPage2::OnLuminanceClicked() {
  m_bInUpdate = TRUE;
  double hue = 0;
  double lightness = 0;
  double saturation = 0;
  m_wndLum.GetHLS(&hue, &lightness, &saturation);
  // -1 leaves a part as it is, so the picture takes only the bar's luminance. The whole colour is
  // then read back from the picture, which holds the hue and saturation the user picked.
  m_wndHexColor.SetHLS(-1, lightness, -1, TRUE);
  m_wndHexColor.GetHLS(&hue, &lightness, &saturation);
  m_h = static_cast<UINT>(HLSToByte(hue));
  m_l = static_cast<UINT>(HLSToByte(lightness));
  m_s = static_cast<UINT>(HLSToByte(saturation));
  const COLORREF color = CDovoDrawManager::HLStoRGB(hue, lightness, saturation);
  m_pDialog->SetNewColor(color);
  m_r = GetRValue(color);
  m_g = GetGValue(color);
  m_b = GetBValue(color);
  m_pDialog->UpdateStandardPage(GetRValue(color), GetGValue(color), GetBValue(color));
  ShowValues();
  m_bInUpdate = FALSE;
}

void CDovoColorPage2::OnPictureClicked() {
  m_bInUpdate = TRUE;
  const COLORREF picked = m_wndHexColor.GetColor();
  m_r = GetRValue(picked);
  m_g = GetGValue(picked);
  m_b = GetBValue(picked);
  double hue = 0;
  double lightness = 0;
  double saturation = 0;
  m_wndHexColor.GetHLS(&hue, &lightness, &saturation);
  // The bar takes the new hue and saturation but keeps its own luminance, so its marker stays in
  // place. Its repaint is left to the next paint message.
  m_wndLum.SetHLS(hue, -1, saturation, FALSE);
  m_wndLum.Invalidate();
  m_h = static_cast<UINT>(HLSToByte(hue));
  m_l = static_cast<UINT>(HLSToByte(lightness));
  m_s = static_cast<UINT>(HLSToByte(saturation));
  m_pDialog->SetNewColor(CDovoDrawManager::HLStoRGB(hue, lightness, saturation));
  m_pDialog->UpdateStandardPage(static_cast<BYTE>(m_r), static_cast<BYTE>(m_g), static_cast<BYTE>(m_b));
  ShowValues();
  m_bInUpdate = FALSE;
}

void CDovoColorPage2::OnPictureDoubleClicked() { m_pDialog->EndDialog(IDOK); }
