/*
 * Runs a modal colour choice that starts from one colour and keeps the result in a second, which
 * the caller reads after the dialog closes. Initialisation prepares the palette, the swatch and a
 * sheet with two pages, or hands over to the system dialog on a display of low colour depth. A new
 * colour enters through SetNewColor, which also repaints the swatch, while the two page updates
 * move the pages to a colour without changing the result. The palette belongs to the dialog only
 * when the caller gave none.
 */
#include "ui/pickers/CDovoColorDialog.h"

#include <afxdlgs.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoColorPage1.h"
#include "ui/pickers/CDovoColorPage2.h"
#include "ui/pickers/CDovoPropertySheetCtrl.h"

BEGIN_MESSAGE_MAP(CDovoColorDialog, CDovoDialog)
ON_WM_DESTROY()
ON_WM_SYSCOLORCHANGE()
ON_BN_CLICKED(CDovoColorDialog::kPickButtonId, OnPickFromScreen)
ON_WM_SETCURSOR()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

namespace {

constexpr int kSystemPaletteSize = 256;

}  // namespace

CDovoColorDialog::CDovoColorDialog(COLORREF clrInit, DWORD /*dwFlags*/, CWnd* pParentWnd, CPalette* pPalette)
    : CDovoDialog(IDD, pParentWnd),
      m_CurrentColor(clrInit),
      m_NewColor(clrInit),
      m_pPalette(pPalette),
      m_bIsMyPalette(pPalette == nullptr) {
  m_bLibraryTemplate = TRUE;
  EnableVisualManagerStyle(dovoGlobalData.m_dialogsUseLook, TRUE);
}

// The pages are freed here, but not the sheet, which goes with its window. OnDestroy has already
// cleared an own palette, so the delete then meets a null pointer.
CDovoColorDialog::~CDovoColorDialog() {
  delete m_pColourSheetOne;
  delete m_pColourSheetTwo;
  if (m_bIsMyPalette) delete m_pPalette;
}

// Ties the template's controls to the members. OnInitDialog depends on this when it reads the
// placeholder's rectangle.
void CDovoColorDialog::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPickButtonId, m_btnColorSelect);
  DDX_Control(pDX, kPlaceholderId, m_wndStaticPlaceHolder);
  DDX_Control(pDX, kSwatchId, m_wndColors);
}

void CDovoColorDialog::RunSystemDialog() {
  // The system dialog's colour is taken whichever button closed it: on
  // Cancel that is the colour it was opened with.
  CColorDialog systemDialog(m_CurrentColor, CC_FULLOPEN | CC_ANYCOLOR);
  const INT_PTR result = systemDialog.DoModal();
  m_NewColor = systemDialog.GetColor();
  // DoModal of this dialog returns the system dialog's own result, so a caller tests for IDOK in
  // either case.
  EndDialog(static_cast<int>(result));
}

// Refills the same CPalette object instead of replacing it, so a pointer obtained from GetPalette
// stays valid across a change of system colours.
void CDovoColorDialog::RebuildPalette() {
  if (m_pPalette == nullptr) m_pPalette = new CPalette;
  m_pPalette->DeleteObject();
  // LOGPALETTE already contains one entry, so the buffer has room for one more than the 256 used.
  std::vector<BYTE> memory(sizeof(LOGPALETTE) + kSystemPaletteSize * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(memory.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = kSystemPaletteSize;
  CClientDC dc(this);
  ::GetSystemPaletteEntries(dc.GetSafeHdc(), 0, kSystemPaletteSize, logical->palPalEntry);
  m_pPalette->CreatePalette(logical);
}

BOOL CDovoColorDialog::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  CWnd* mainWnd = AfxGetMainWnd();
  if (mainWnd != nullptr && (mainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  // Leaves before the sheet and the pages exist. Their pointers stay null, which is why the page
  // updates test for it.
  if (dovoGlobalData.m_bitsPerPixel < 8) {
    RunSystemDialog();
    return TRUE;
  }
  if (m_bIsMyPalette) RebuildPalette();
  m_wndColors.SetPickerKind(CDovoColorPickerCtrl::kSwatch);
  m_wndColors.SetPalette(m_pPalette);
  m_wndColors.SetReferenceColor(m_CurrentColor);
  m_wndColors.SetColorDeferred(m_NewColor);

  m_pPropSheet = new CDovoPropertySheetCtrl(_T(""), this, 0);
  // The sheet takes the dialog's styling; the caption stays the dialog's own.
  m_pPropSheet->EnableVisualManagerStyle(IsVisualManagerStyle(), FALSE);
  if (dovoGlobalData.m_dialogsUseLook) m_pPropSheet->SetLook(CDovoPropertySheet::PropSheetLook_OneNoteTabs, 100);
  m_pColourSheetOne = new CDovoColorPage1;
  // Set before the sheet creates any window, so a page can reach its dialog from the start.
  m_pColourSheetOne->m_pDialog = this;
  m_pColourSheetTwo = new CDovoColorPage2;
  m_pColourSheetTwo->m_pDialog = this;
  m_pPropSheet->AddPage(m_pColourSheetOne);
  m_pPropSheet->AddPage(m_pColourSheetTwo);
  if (!m_pPropSheet->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0)) {
    // Never a window: the sheet is still the dialog's to delete.
    delete m_pPropSheet;
    m_pPropSheet = nullptr;
  } else {
    CRect placeholder;
    m_wndStaticPlaceHolder.GetWindowRect(placeholder);
    // GetWindowRect gives screen coordinates, but a child window is placed in its parent's client
    // coordinates.
    ScreenToClient(placeholder);
    m_pPropSheet->SetWindowPos(nullptr, placeholder.left, placeholder.top, placeholder.Width(), placeholder.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
  }

  UpdateStandardPage(GetRValue(m_CurrentColor), GetGValue(m_CurrentColor), GetBValue(m_CurrentColor));
  UpdateCustomPage(GetRValue(m_CurrentColor), GetGValue(m_CurrentColor), GetBValue(m_CurrentColor));
  m_btnColorSelect.SetImage(kPickBitmapId);
  // Page 0 is the standard page, because it was added first.
  if (m_pPropSheet != nullptr) m_pPropSheet->SetActivePage(0);
  m_hcurPicker = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kPickCursorId));
  return TRUE;
}

// The exact colour is kept as the result. With 8 bits per pixel only the swatch gets the nearest
// palette entry, as an index, so GetColor never returns an index from here.
void CDovoColorDialog::SetNewColor(COLORREF color) {
  m_NewColor = color;
  COLORREF shown = color;
  if (dovoGlobalData.m_bitsPerPixel == 8 && m_pPalette != nullptr && m_pPalette->GetSafeHandle() != nullptr) {
    shown = PALETTEINDEX(m_pPalette->GetNearestPaletteIndex(color));
  }
  m_wndColors.SetColorDeferred(shown);
  if (m_wndColors.GetSafeHwnd() != nullptr) {
    m_wndColors.Invalidate();
    m_wndColors.UpdateWindow();
  }
}

void CDovoColorDialog::UpdateStandardPage(BYTE red, BYTE green, BYTE blue) {
  if (m_pColourSheetOne == nullptr) return;
  m_pColourSheetOne->m_hexpicker.SetColorRGB(red, green, blue);
  m_pColourSheetOne->m_hexpickerGreyScale.SetColorRGB(red, green, blue);
}

void CDovoColorDialog::UpdateCustomPage(BYTE red, BYTE green, BYTE blue) {
  if (m_pColourSheetTwo != nullptr) m_pColourSheetTwo->UpdateFromRGB(red, green, blue);
}

// Clearing the pointer keeps the destructor from deleting the palette twice. A caller's palette is
// left alone, and an own one can no longer be had from GetPalette once the window is gone.
void CDovoColorDialog::OnDestroy() {
  if (m_bIsMyPalette && m_pPalette != nullptr) {
    m_pPalette->DeleteObject();
    delete m_pPalette;
    m_pPalette = nullptr;
  }
  CDovoDialog::OnDestroy();
}

void CDovoColorDialog::OnSysColorChange() {
  CDovoDialog::OnSysColorChange();
  dovoGlobalData.UpdateSysColors();
  if (!m_bIsMyPalette) return;
  if (dovoGlobalData.m_bitsPerPixel >= 8) {
    RebuildPalette();
    Invalidate();
    UpdateWindow();
    return;
  }
  // The depth fell below 8 bits while the dialog was open: it hides, and the system dialog
  // finishes the choice and ends it.
  ShowWindow(SW_HIDE);
  RunSystemDialog();
}

// The key is not used up by the copy: it still goes to the base class. The high bit of the key
// state means Ctrl is down now.
BOOL CDovoColorDialog::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT) &&
      (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) {
    CopyColorToClipboard();
  }
  return CDovoDialog::PreTranslateMessage(pMsg);
}

void CDovoColorDialog::CopyColorToClipboard() {
  if (!::OpenClipboard(GetSafeHwnd())) return;
  ::EmptyClipboard();
  CString text;
  text.Format(_T("RGB (%d, %d, %d)"), GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
  // Counts the closing null, which the text format needs: "RGB (255, 0, 10)" has 16 characters, so
  // 17 * 2 = 34 bytes.
  const SIZE_T bytes = (static_cast<SIZE_T>(text.GetLength()) + 1) * sizeof(wchar_t);
  // SetClipboardData requires a movable block, so it is locked just for the copy and unlocked
  // before it is handed over.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
  if (memory != nullptr) {
    if (void* data = ::GlobalLock(memory)) {
      memcpy(data, text.GetString(), bytes);
      ::GlobalUnlock(memory);
      // The clipboard owns the block once it took it.
      if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);
    } else {
      ::GlobalFree(memory);
    }
  }
  ::CloseClipboard();
}
