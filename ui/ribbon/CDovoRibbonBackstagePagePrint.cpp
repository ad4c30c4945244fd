/*
 * Drives a print page around a preview control that owns the PRINTDLG: the page shows its settings
 * and writes the user's choices back into it and its device mode. OnInitDialog must create the
 * preview before InitControls runs, since GetPrintDlg gives null without one and the setting
 * controls are then disabled. Copies, collation, orientation and paper pass both ways through
 * UpdateSettings. On Print, PreparePrint copies range, flags and copies into the global
 * dovoPrintInfo and notes the view; closing the backstage destroys the page, and OnDestroy posts
 * the print command to that view.
 */
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"

#include <winspool.h>

#include <algorithm>
#include <vector>

#include "afxpriv.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CMDIFrameWnd.h"
#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CPrintInfo.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoPrintPreviewCtrl.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"

// The hand-over record outlives the page, which is gone by the time the print command runs.
// m_bPending tells whether its values are meant for the next print.
CDovoPrintInfo dovoPrintInfo;

IMPLEMENT_DYNCREATE(CDovoRibbonBackstagePagePrint, CDovoDialog)

namespace {

enum : UINT {
  kCollate = 17155,
  kCopies = 17156,
  kCopiesSpin = 17157,
  kPrintToFile = 17158,
  kHeaderPrint = 17159,
  kHeaderPrinter = 17160,
  kHeaderSettings = 17161,
  kOrientation = 17162,
  kPages = 17163,
  kFrom = 17164,
  kPageLabel = 17165,
  kTo = 17166,
  kPaper = 17167,
  kPreview = 17168,
  kPrinters = 17169,
  kPrinterProperties = 17170,
  kLine = 17171,
  kZoomLabel = 17172,
  kZoomSlider = 17173,
  kNextPage = AFX_ID_PREVIEW_NEXT,
  kPrevPage = AFX_ID_PREVIEW_PREV,
  kPrint = AFX_ID_PREVIEW_PRINT,
  kPrintImage = 17149,
  kCollateImages = 17150,
  kOrientationImages = 17152,
  kRangeImages = 17153,
  kPaperImages = 17154,
  kCollated = 17177,
  kUncollated = 17178,
  kLandscape = 17180,
  kPortrait = 17181,
  kAllPages = 17182,
  kCurrentPage = 17183,
  kCustomRange = 17184,
  kSelection = 17185,
};

// The flags the shared record keeps: selection, page numbers, collation, file.
const DWORD kHandOverFlags = 0x33;

struct StatusText {
  DWORD bit;
  LPCTSTR text;
};
// In the order the texts are joined, which is not the bits' order.
const StatusText kStatusTexts[] = {
    {0x200, _T("Busy")},
    {0x400000, _T("Printer Door Open")},
    {0x2, _T("Printer Error")},
    {0x8000, _T("Initializing")},
    {0x100, _T("I/O Active")},
    {0x20, _T("Manual Feed")},
    {0x40000, _T("No Toner")},
    {0x1000, _T("Not Available")},
    {0x80, _T("Offline")},
    {0x200000, _T("Out Of Memory")},
    {0x800, _T("Output Bin Full")},
    {0x80000, _T("Page Punt")},
    {0x8, _T("Paper Jam")},
    {0x10, _T("Paper Out")},
    {0x40, _T("Paper Problem")},
    {0x1, _T("Paused")},
    {0x4, _T("Pending Deletion")},
    {0x400, _T("Printing")},
    {0x4000, _T("Processing")},
    {0x20000, _T("Toner Low")},
    {0x100000, _T("User Intervention")},
    {0x2000, _T("Waiting")},
    {0x10000, _T("Warming Up")},
    {0x800000, _T("Server Unknown")},
    {0x1000000, _T("Power Save")},
};

// The paper codes that have their own picture, in picture order from 1.
const short kPaperPictures[] = {DMPAPER_LETTER, DMPAPER_TABLOID, DMPAPER_LEGAL, DMPAPER_EXECUTIVE,
                                DMPAPER_A3,     DMPAPER_A4,      DMPAPER_A5};

// Gives the place in the table plus one, so DMPAPER_A4, sixth in the table, gives 6. A paper
// without its own picture gives 0.
int PaperPicture(short nPaper) {
  for (int i = 0; i < static_cast<int>(sizeof(kPaperPictures) / sizeof(kPaperPictures[0])); ++i)
    if (kPaperPictures[i] == nPaper) return i + 1;
  return 0;
}

CString LoadText(UINT nID) {
  CString text;
  text.LoadString(nID);
  return text;
}

// The three names of a DEVNAMES block.
struct DeviceNames {
  CString driver;
  CString device;
  CString output;
};

// The offsets in a DEVNAMES block count characters from its start, not bytes, so they are added to
// a TCHAR pointer. The names are copied out before the block is unlocked, and stay valid after it
// is freed.
BOOL ReadDeviceNames(HGLOBAL hDevNames, DeviceNames& names) {
  if (hDevNames == nullptr) return FALSE;
  auto* header = static_cast<DEVNAMES*>(::GlobalLock(hDevNames));
  if (header == nullptr) return FALSE;
  const auto* text = reinterpret_cast<const TCHAR*>(header);
  names.driver = text + header->wDriverOffset;
  names.device = text + header->wDeviceOffset;
  names.output = text + header->wOutputOffset;
  ::GlobalUnlock(hDevNames);
  return TRUE;
}

// A zero-terminated copy of a fixed-size name field, cut within its bounds.
CString BoundedName(const TCHAR* field, size_t nLength) {
  size_t n = 0;
  while (n < nLength && field[n] != 0) ++n;
  return CString(field, static_cast<int>(n));
}

}  // namespace

// The ids of the page and zoom labels also serve as commands: OnInitDialog gives them to the
// preview, and their handlers bring the labels, buttons and slider up to date.
BEGIN_MESSAGE_MAP(CDovoRibbonBackstagePagePrint, CDovoDialog)
ON_COMMAND(kPrinters, OnPrinterSelected)
ON_COMMAND(kPrintToFile, OnPrintToFile)
ON_UPDATE_COMMAND_UI(kPrintToFile, OnUpdatePrintToFile)
ON_COMMAND(kPrinterProperties, OnPrinterProperties)
ON_COMMAND(kCollate, OnCollate)
ON_COMMAND(kOrientation, OnPageSetupChanged)
ON_COMMAND(kPaper, OnPageSetupChanged)
ON_COMMAND(kPrint, OnPrint)
ON_COMMAND(kPrevPage, OnPrevPage)
ON_COMMAND(kNextPage, OnNextPage)
ON_COMMAND(kPageLabel, OnPageChanged)
ON_COMMAND(kZoomLabel, OnZoomChanged)
ON_WM_HSCROLL()
ON_WM_SETTINGCHANGE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CString CDovoRibbonBackstagePagePrint::XPrinterInfo::GetStatusText() const {
  // The offline attribute counts only when no status bit is set; otherwise the bits alone decide
  // the text.
  if (m_dwStatus == 0) return (m_dwAttributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0 ? _T("Offline") : _T("Ready");
  CString text;
  // A status of 0x12 has bits 0x2 and 0x10 and gives "Printer Error; Paper Out".
  for (const StatusText& row : kStatusTexts) {
    if ((m_dwStatus & row.bit) == 0) continue;
    if (!text.IsEmpty()) text += _T("; ");
    text += row.text;
  }
  // Reached with an empty text when the status is not zero but none of its bits is in the table.
  return text.IsEmpty() ? CString(_T("Status Unknown")) : text;
}

CString CDovoRibbonBackstagePagePrint::XPrinterInfo::GetDisplayText() const {
  // A local printer has no server name and keeps its plain name.
  CString text = m_strPrinterName;
  if (!m_strServerName.IsEmpty()) {
    // "\\SERVER\NAME" on "\\SERVER"; a name not below its server keeps what is left.
    const int nSkip = std::min(m_strServerName.GetLength() + 1, m_strPrinterName.GetLength());
    // For server "\\SRV" and printer "\\SRV\Laser", nSkip is 5 + 1 = 6, which leaves "Laser";
    // dropping the two leading backslashes of the server gives "Laser on SRV".
    text.Format(_T("%s on %s"), static_cast<LPCTSTR>(m_strPrinterName.Mid(nSkip)),
                static_cast<LPCTSTR>(m_strServerName.Mid(std::min(2, m_strServerName.GetLength()))));
  }
  return text + _T("\n") + GetStatusText();
}

CString CDovoRibbonBackstagePagePrint::XPaperInfo::GetDisplayText() const {
  CString text = m_strName;
  // Sizes are in tenths of a millimetre, so 2100 by 2970 shows as "21 cm x 29.7 cm". A paper whose
  // driver gave no size shows its name alone.
  if (m_nWidth != 0 && m_nHeight != 0) {
    CString size;
    size.Format(_T("%g cm x %g cm"), m_nWidth / 100.0, m_nHeight / 100.0);
    text += _T("\n") + size;
  }
  return text;
}

CDovoRibbonBackstagePagePrint::CDovoRibbonBackstagePagePrint(UINT nIDTemplate, CWnd* pParent)
    : CDovoDialog(nIDTemplate == 0 ? static_cast<UINT>(IDD) : nIDTemplate, pParent) {
  m_bLibraryTemplate = TRUE;
  EnableLayout(TRUE, nullptr, TRUE);
}

// The page owns the preview object. The failure paths in OnInitDialog set the pointer to null
// after deleting, so nothing is deleted twice here.
CDovoRibbonBackstagePagePrint::~CDovoRibbonBackstagePagePrint() { delete m_pWndPreview; }

void CDovoRibbonBackstagePagePrint::OnDestroy() {
  CDovoDialog::OnDestroy();
  // The page goes with the backstage view; the view's own print command
  // then runs once the backstage has closed. The page object may outlive
  // its window, so the print is asked for here, once.
  if (m_pPrintView != nullptr && m_pPrintView->GetSafeHwnd() != nullptr)
    m_pPrintView->PostMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
  m_pPrintView = nullptr;
}

BOOL CDovoRibbonBackstagePagePrint::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return CDovoDialog::Create(nIDTemplate == 0 ? static_cast<UINT>(IDD) : nIDTemplate, pParentWnd);
}

// The result points into the preview's own print info and is not a copy, so a change made through
// it is a change to the preview's settings. It is null when the preview could not be made, and
// callers must test for that.
PRINTDLG* CDovoRibbonBackstagePagePrint::GetPrintDlg() const {
  if (m_pWndPreview == nullptr || m_pWndPreview->GetPrintInfo() == nullptr) return nullptr;
  return &m_pWndPreview->GetPrintInfo()->m_pPD->m_pd;
}

CDovoPrintPreviewCtrl* CDovoRibbonBackstagePagePrint::CreatePreviewCtrl() {
  return static_cast<CDovoPrintPreviewCtrl*>(RUNTIME_CLASS(CDovoPrintPreviewCtrl)->CreateObject());
}

// Drops the mark a former page may have left, so that its range and flags are not taken as pending
// once a new preview starts.
void CDovoRibbonBackstagePagePrint::ResetPrintHandOver() { dovoPrintInfo.m_bPending = FALSE; }

// Null when the page's parent is some other window; printing is then disabled, since it depends on
// the backstage closing.
CDovoRibbonBackstageView* CDovoRibbonBackstagePagePrint::GetBackstageView() const {
  return dynamic_cast<CDovoRibbonBackstageView*>(GetParent());
}

// WM_SETFONT passes a handle without giving it away: the font stays with dovoGlobalData.
// OnSettingChange calls this again so that the headers get the handle that is current then.
void CDovoRibbonBackstagePagePrint::SetHeaderFonts() {
  for (UINT nID : {kHeaderPrint, kHeaderPrinter, kHeaderSettings}) {
    if (CWnd* pHeader = GetDlgItem(nID))
      pHeader->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(dovoGlobalData.m_fontLarge.GetSafeHandle()), TRUE);
  }
}

// The first exchange runs from the base OnInitDialog, before a preview exists. It binds the
// controls and shows the copies, then stops at the null PRINTDLG; InitControls exchanges again to
// fill in the page range.
void CDovoRibbonBackstagePagePrint::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHeaderSettings, m_wndHeaderSettings);
  DDX_Control(pDX, kHeaderPrinter, m_wndHeaderPrinter);
  DDX_Control(pDX, kHeaderPrint, m_wndHeaderPrint);
  DDX_Control(pDX, kPrint, m_btnPrint);
  DDX_Control(pDX, kCopies, m_wndCopies);
  DDX_Control(pDX, kCopiesSpin, m_wndCopiesSpin);
  DDX_Control(pDX, kPrinters, m_wndPrinters);
  DDX_Control(pDX, kPrinterProperties, m_btnPrinterProperties);
  DDX_Control(pDX, kPages, m_wndPages);
  DDX_Control(pDX, kFrom, m_wndFrom);
  DDX_Control(pDX, kTo, m_wndTo);
  DDX_Control(pDX, kCollate, m_wndCollate);
  DDX_Control(pDX, kOrientation, m_wndOrientation);
  DDX_Control(pDX, kPaper, m_wndPaper);
  DDX_Control(pDX, kPrevPage, m_btnPrev);
  DDX_Control(pDX, kPageLabel, m_wndPage);
  DDX_Control(pDX, kNextPage, m_btnNext);
  DDX_Control(pDX, kZoomLabel, m_wndZoom);
  DDX_Control(pDX, kZoomSlider, m_wndZoomSlider);
  DDX_Text(pDX, kCopies, m_nCopies);
  // The same bounds as the spin control gets in InitControls; typed text does not pass through the
  // spin control, so it is checked here.
  DDV_MinMaxShort(pDX, m_nCopies, 1, 9999);
  const PRINTDLG* pPD = GetPrintDlg();
  if (pPD == nullptr) return;
  const UINT nMin = pPD->nMinPage;
  // The cap keeps a typed page number clear of 0xFFFF, which m_nToPage uses to mean an empty box.
  // A document with a maximum page of 0xFFFF accepts 1 to 32767 if its minimum is 1.
  const UINT nMax = std::min<UINT>(pPD->nMaxPage, 32767);
  DDX_Text(pDX, kFrom, m_nFromPage);
  DDV_MinMaxUInt(pDX, m_nFromPage, nMin, nMax);
  if (pDX->m_bSaveAndValidate) {
    CString strTo;
    GetDlgItemText(kTo, strTo);
    strTo.Trim();
    // An empty box is accepted as "no last page given" and skips the number check, which would
    // refuse it. PreparePrint resolves the marker when it builds the range.
    if (strTo.IsEmpty()) {
      m_nToPage = 0xFFFF;
    } else {
      DDX_Text(pDX, kTo, m_nToPage);
      DDV_MinMaxUInt(pDX, m_nToPage, nMin, nMax);
    }
  } else if (m_nToPage == 0xFFFF) {
    SetDlgItemText(kTo, _T(""));
  } else {
    DDX_Text(pDX, kTo, m_nToPage);
  }
}

BOOL CDovoRibbonBackstagePagePrint::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  SetHeaderFonts();
  if (CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled())
    m_wndZoom.SendMessage(DOVO_WM_ONSETCONTROLAERO, TRUE);

  CView* pView = nullptr;
  if (auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
    // In an MDI program the main window has no document view of its own; the active child frame
    // holds it.
    if (dynamic_cast<CMDIFrameWnd*>(pFrame) != nullptr) pFrame = pFrame->GetActiveFrame();
    if (pFrame != nullptr) pView = pFrame->GetActiveView();
  }
  CRect rectPreview(0, 0, 0, 0);
  // The placeholder in the template only supplies the position. It is destroyed before the preview
  // is created, because the preview takes over its id.
  if (CWnd* pPlaceholder = GetDlgItem(kPreview)) {
    pPlaceholder->GetWindowRect(rectPreview);
    ScreenToClient(rectPreview);
    pPlaceholder->ShowWindow(SW_HIDE);
    pPlaceholder->DestroyWindow();
  }
  if (pView != nullptr && pView->GetSafeHwnd() != nullptr) {
    m_pWndPreview = CreatePreviewCtrl();
    if (m_pWndPreview != nullptr) {
      // Created hidden and without size, then shown and moved into place only after SetPrintView
      // succeeds, so a failed start leaves nothing on screen.
      if (m_pWndPreview->Create(WS_CHILD | WS_TABSTOP, CRect(0, 0, 0, 0), this, kPreview)) {
        m_pWndPreview->SetVisualManagerStyle(IsVisualManagerStyle());
        m_pWndPreview->SetBackstageMode(IsBackstageMode());
        m_pWndPreview->SetPageCommand(kPageLabel, FALSE);
        m_pWndPreview->SetZoomCommand(kZoomLabel, FALSE);
        // Must come before SetPrintView, so that the new preview does not start while an old
        // record is still marked as pending.
        ResetPrintHandOver();
        if (m_pWndPreview->SetPrintView(pView)) {
          m_pWndPreview->ShowWindow(SW_SHOWNA);
          m_pWndPreview->MoveWindow(rectPreview, TRUE);
        } else {
          // The window goes before its object. With the null pointer the page carries on as one
          // without a printer: GetPrintDlg gives null and the settings are disabled.
          m_pWndPreview->DestroyWindow();
          delete m_pWndPreview;
          m_pWndPreview = nullptr;
        }
      } else {
        delete m_pWndPreview;
        m_pWndPreview = nullptr;
      }
    }
  }
  // Needs the PRINTDLG of the preview made above, and so cannot move before it.
  InitControls();
  // When the page is resized, the line grows downwards and the preview in both directions; the
  // page buttons follow the bottom edge, and the zoom controls the bottom right corner.
  if (auto* pLayout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout)) {
    using Layout = CDovoStaticLayout;
    pLayout->AddAnchor(kLine, Layout::e_MoveTypeNone, Layout::e_SizeTypeVert);
    if (m_pWndPreview != nullptr)
      pLayout->AddAnchor(m_pWndPreview->GetSafeHwnd(), Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth);
    for (UINT nID : {kPrevPage, kPageLabel, kNextPage})
      pLayout->AddAnchor(nID, Layout::e_MoveTypeVert, Layout::e_SizeTypeNone);
    for (UINT nID : {kZoomLabel, kZoomSlider}) pLayout->AddAnchor(nID, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone);
  }
  const PRINTDLG* pPD = GetPrintDlg();
  // Printing needs a preview, a device mode and device names. With FALSE, SetCopies leaves the
  // copies boxes enabled only if there is a PRINTDLG that does not leave the copies to the driver.
  if (m_pWndPreview == nullptr || pPD == nullptr || pPD->hDevMode == nullptr || pPD->hDevNames == nullptr) {
    m_btnPrint.EnableWindow(FALSE);
    SetCopies(m_nCopies, FALSE);
  }
  // Outside a backstage view nothing would close the page, and so nothing would print.
  if (GetBackstageView() == nullptr) m_btnPrint.EnableWindow(FALSE);
  // These two read the preview's state, or disable their controls when there is none, so they come
  // last.
  OnPageChanged();
  OnZoomChanged();
  return TRUE;
}

void CDovoRibbonBackstagePagePrint::InitControls() {
  m_btnPrint.SetImage(kPrintImage);
  // Scaled as one image, smoothly, when the screen is.
  m_btnPrint.ScaleImagesForDPI();
  m_btnPrint.m_bTopImage = TRUE;
  m_btnPrint.m_bDrawFocus = FALSE;
  // UDM_SETRANGE takes the upper limit in the low word and the lower one in the high word, hence
  // 9999 before 1.
  m_wndCopiesSpin.SendMessage(UDM_SETRANGE, 0, MAKELPARAM(9999, 1));
  m_btnPrinterProperties.m_bDefaultClickProcess = TRUE;
  m_btnPrinterProperties.SizeToContent(TRUE, FALSE);
  m_btnPrev.SetWindowText(_T(""));
  m_btnPrev.SetStdImage(21);
  m_btnNext.SetWindowText(_T(""));
  m_btnNext.SetStdImage(20);
  // The slider works in percent, the unit that OnHScroll hands to SetZoom.
  m_wndZoomSlider.SetRange(10, 100, FALSE);
  m_wndZoomSlider.SetPos(10);

  PRINTDLG* pPD = GetPrintDlg();
  // The lists are filled from both the device mode and the device names; if either is absent, the
  // setting controls are disabled instead.
  if (pPD != nullptr && pPD->hDevMode != nullptr && pPD->hDevNames != nullptr) {
    const DWORD dwFlags = pPD->Flags;
    m_wndPages.SetImages(kRangeImages, 32);
    // The order of the items is a rule that CurrentPageItem and PreparePrint rely on: all pages,
    // then the selection if there can be one, then the current page and the custom range. With a
    // selection the indexes are 0, 1, 2 and 3; without it the last two move up to 1 and 2.
    m_wndPages.AddItem(LoadText(kAllPages), 0);
    int nSelect = 0;
    if ((dwFlags & PD_NOSELECTION) == 0) {
      const int nItem = m_wndPages.AddItem(LoadText(kSelection), 1);
      if ((dwFlags & PD_SELECTION) != 0) nSelect = nItem;
    }
    // A document of a single page offers no choice of pages, so neither of the page items is added
    // and the From and To boxes are disabled.
    if ((dwFlags & PD_NOPAGENUMS) != 0 || pPD->nMinPage == pPD->nMaxPage) {
      m_wndFrom.EnableWindow(FALSE);
      m_wndTo.EnableWindow(FALSE);
    } else {
      m_wndPages.AddItem(LoadText(kCurrentPage), 2);
      const int nItem = m_wndPages.AddItem(LoadText(kCustomRange), 3);
      if ((dwFlags & PD_PAGENUMS) != 0) nSelect = nItem;
    }
    SelectGalleryItem(m_wndPages, nSelect);
    m_wndCollate.SetImages(kCollateImages, 32);
    m_wndCollate.AddItem(LoadText(kCollated), 0);
    m_wndCollate.AddItem(LoadText(kUncollated), 1);
    m_wndOrientation.SetImages(kOrientationImages, 32);
    m_wndOrientation.AddItem(LoadText(kPortrait), 0);
    m_wndOrientation.AddItem(LoadText(kLandscape), 1);
    // The members must hold the range before UpdateData(FALSE) writes them into the boxes.
    m_nFromPage = pPD->nFromPage;
    m_nToPage = pPD->nToPage;
    UpdateData(FALSE);
    // The images must be loaded first, as FillPrinterList copies them into the gallery before it
    // adds items.
    LoadPrinterImages();
    FillPrinterList();
  } else {
    for (CWnd* pControl : std::vector<CWnd*>{&m_wndPrinters, &m_btnPrinterProperties, &m_wndPages, &m_wndFrom, &m_wndTo,
                                             &m_wndCollate, &m_wndOrientation, &m_wndPaper})
      pControl->EnableWindow(FALSE);
  }
}

// Reads the whole page and not the copies box alone, so m_nFromPage and m_nToPage are refreshed
// and checked too.
short CDovoRibbonBackstagePagePrint::GetCopies() {
  UpdateData(TRUE);
  return m_nCopies;
}

void CDovoRibbonBackstagePagePrint::SetCopies(short nCopies, BOOL bEnable) {
  // Zero and negative counts become 1, the lowest value the box accepts.
  m_nCopies = nCopies < 2 ? 1 : nCopies;
  const PRINTDLG* pPD = GetPrintDlg();
  // Without a PRINTDLG the boxes are disabled. With one, bEnable matters only if the driver makes
  // the copies; when the program makes them itself, the boxes stay enabled whatever the caller
  // passes.
  const BOOL bEnabled = pPD != nullptr && (bEnable || (pPD->Flags & PD_USEDEVMODECOPIESANDCOLLATE) == 0);
  m_wndCopies.EnableWindow(bEnabled);
  m_wndCopiesSpin.EnableWindow(bEnabled);
  // This writes every exchanged member, so the From and To boxes are also reset to m_nFromPage and
  // m_nToPage.
  UpdateData(FALSE);
}

// Repaints at once rather than at the next paint message, and skips the repaint if the gallery has
// no window.
void CDovoRibbonBackstagePagePrint::SelectGalleryItem(CDovoRibbonComboGalleryCtrl& gallery, int nIndex) {
  gallery.SelectItem(nIndex);
  if (gallery.GetSafeHwnd() != nullptr)
    gallery.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// No bound is tested here or in OnNextPage: OnPageChanged disables each button when the shown page
// reaches its end of the range.
void CDovoRibbonBackstagePagePrint::OnPrevPage() {
  if (m_pWndPreview != nullptr && m_pWndPreview->GetSafeHwnd() != nullptr)
    m_pWndPreview->SetCurrentPage(m_pWndPreview->GetCurrentPage() - 1, TRUE);
}

void CDovoRibbonBackstagePagePrint::OnNextPage() {
  if (m_pWndPreview != nullptr && m_pWndPreview->GetSafeHwnd() != nullptr)
    m_pWndPreview->SetCurrentPage(m_pWndPreview->GetCurrentPage() + 1, TRUE);
}

namespace {

// The first line of a page description as a format for one page number: only
// integer conversions ("%d", "%u", "%i" with flags and a width) are taken,
// and at most one; any other conversion, or flags and width longer than a
// page label needs, shows the line as text.
CString FormatPageNumber(const CString& strFormat, UINT nPage) {
  constexpr int kLongestFlagsAndWidth = 4;
  int nConversions = 0;
  CString strText;
  for (int i = 0; i < strFormat.GetLength(); ++i) {
    if (strFormat[i] != _T('%')) {
      strText += strFormat[i];
      continue;
    }
    // A doubled percent sign stands for one and does not count as a conversion.
    if (i + 1 < strFormat.GetLength() && strFormat[i + 1] == _T('%')) {
      strText += _T('%');
      ++i;
      continue;
    }
    // Moves j over flags and width to the conversion letter. For "%03d" at i, j stops at i + 3,
    // and the four characters from i are formatted on their own; page 7 gives "007".
    int j = i + 1;
    while (j < strFormat.GetLength() && _tcschr(_T("-+ #0123456789"), strFormat[j]) != nullptr) ++j;
    // A percent sign at the end of the line, a letter such as "s", which would make Format read
    // the page number as a pointer, or a second conversion ends the work. "Page %d of %d" is
    // therefore shown as it stands.
    if (j >= strFormat.GetLength() || _tcschr(_T("dui"), strFormat[j]) == nullptr || ++nConversions > 1 ||
        j - i - 1 > kLongestFlagsAndWidth)
      return strFormat;
    CString strOne;
    strOne.Format(strFormat.Mid(i, j - i + 1), nPage);
    strText += strOne;
    // Continues after the conversion letter, so the formatted characters are not copied again as
    // plain text.
    i = j;
  }
  return strText;
}

}  // namespace

void CDovoRibbonBackstagePagePrint::OnPageChanged() {
  if (m_pWndPreview == nullptr || m_pWndPreview->GetSafeHwnd() == nullptr) {
    m_btnPrev.EnableWindow(FALSE);
    m_btnNext.EnableWindow(FALSE);
    m_wndPage.SetWindowText(_T(""));
    m_wndPage.EnableWindow(FALSE);
    return;
  }
  const CPrintInfo* pInfo = m_pWndPreview->GetPrintInfo();
  CString strFormat = pInfo->m_strPageDesc;
  // The lines after the first are for other layouts: from "Page %u\nPages %u-%u" only "Page %u" is
  // used, as one page number is shown.
  const int nLineEnd = strFormat.Find(_T('\n'));
  if (nLineEnd >= 0) strFormat = strFormat.Left(nLineEnd);
  // Without a description the label is the bare page number.
  if (strFormat.IsEmpty()) strFormat = _T("%d");
  const UINT nPage = m_pWndPreview->GetCurrentPage();
  m_wndPage.SetWindowText(FormatPageNumber(strFormat, nPage));
  // For pages 1 to 5 with page 1 shown, Previous is disabled and Next enabled; at page 5 it is the
  // other way round.
  m_btnPrev.EnableWindow(pInfo->GetMinPage() < nPage);
  m_btnNext.EnableWindow(nPage < pInfo->GetMaxPage());
}

void CDovoRibbonBackstagePagePrint::OnZoomChanged() {
  if (m_pWndPreview == nullptr || m_pWndPreview->GetSafeHwnd() == nullptr) {
    m_wndZoom.SetWindowText(_T(""));
    m_wndZoom.EnableWindow(FALSE);
    m_wndZoomSlider.EnableWindow(FALSE);
    return;
  }
  // The factor is a fraction: 0.5 gives 50, and decimals are cut off. Above 100 the slider stays
  // at its end while the label shows the true value.
  const int nZoom = static_cast<int>(m_pWndPreview->GetZoomFactor() * 100);
  m_wndZoomSlider.SetPos(nZoom);
  CString strText;
  strText.Format(_T("%d %%"), nZoom);
  m_wndZoom.SetWindowText(strText);
}

void CDovoRibbonBackstagePagePrint::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar != nullptr && pScrollBar->GetSafeHwnd() == m_wndZoomSlider.GetSafeHwnd() && m_pWndPreview != nullptr &&
      m_pWndPreview->GetSafeHwnd() != nullptr) {
    // The position is asked from the slider, because nPos carries it only while the thumb is
    // dragged, not for keys or clicks beside the thumb.
    const int nZoom = static_cast<int>(m_wndZoomSlider.SendMessage(TBM_GETPOS));
    m_pWndPreview->SetZoom(nZoom, TRUE);
    CString strText;
    strText.Format(_T("%d %%"), nZoom);
    m_wndZoom.SetWindowText(strText);
    return;
  }
  // Scroll messages from anything but the zoom slider, or without a preview, go to the base class.
  CDovoDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CDovoRibbonBackstagePagePrint::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  SetHeaderFonts();
  CDovoDialog::OnSettingChange(uFlags, lpszSection);
}

// Mirrors the order in which InitControls adds the items: the current page is item 1 when no
// selection item exists and item 2 otherwise. The custom range is the item after it.
int CDovoRibbonBackstagePagePrint::CurrentPageItem() const {
  const PRINTDLG* pPD = GetPrintDlg();
  return pPD != nullptr && (pPD->Flags & PD_NOSELECTION) != 0 ? 1 : 2;
}

// Checks the input, brings the PRINTDLG up to date and fills the shared record. It returns FALSE
// before touching the record if there is no preview or the input is refused, so the page stays
// open.
BOOL CDovoRibbonBackstagePagePrint::PreparePrint() {
  PRINTDLG* pPD = GetPrintDlg();
  if (m_pWndPreview == nullptr || m_pWndPreview->GetSafeHwnd() == nullptr || pPD == nullptr) return FALSE;
  if (!UpdateData(TRUE)) return FALSE;
  // A range that ends before it starts is refused as a page out of range is.
  if (m_wndPages.GetSelectedItem() == CurrentPageItem() + 1 && m_nToPage != 0xFFFF && m_nToPage < m_nFromPage) {
    CString strPrompt;
    strPrompt.Format(_T("Enter an integer between %u and %u."), m_nFromPage, std::min<UINT>(pPD->nMaxPage, 32767));
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION);
    GetDlgItem(kTo)->SetFocus();
    return FALSE;
  }
  // Must run before the record is filled: it may change the number of copies and the collation
  // flag, and both are copied below.
  UpdateSettings(TRUE, FALSE);
  const int nSelected = m_wndPages.GetSelectedItem();
  // Selection and page numbers exclude each other, so each branch clears the flag it does not use;
  // all pages means that neither is set.
  if (nSelected == 0) {
    pPD->Flags &= ~(PD_SELECTION | PD_PAGENUMS);
  } else if (nSelected == CurrentPageItem() || nSelected == CurrentPageItem() + 1) {
    if (nSelected == CurrentPageItem()) {
      // The current page is a range of one: page 4 becomes 4 to 4.
      pPD->nFromPage = pPD->nToPage = static_cast<WORD>(m_pWndPreview->GetCurrentPage());
    } else {
      pPD->nFromPage = static_cast<WORD>(m_nFromPage);
      // An empty To box prints the From page alone: From 3 becomes 3 to 3.
      pPD->nToPage = static_cast<WORD>(m_nToPage == 0xFFFF ? m_nFromPage : m_nToPage);
    }
    pPD->Flags &= ~PD_SELECTION;
    pPD->Flags |= PD_PAGENUMS;
  } else {
    // What remains is the selection item, the only one that is neither all pages, the current page
    // nor the custom range.
    pPD->Flags &= ~PD_PAGENUMS;
    pPD->Flags |= PD_SELECTION;
  }
  // OnDestroy posts the print command only when this is set, so closing the page in another way
  // prints nothing.
  m_pPrintView = m_pWndPreview->GetPrintView();
  dovoPrintInfo.m_dwFlags = pPD->Flags & kHandOverFlags;
  dovoPrintInfo.m_nFromPage = pPD->nFromPage;
  dovoPrintInfo.m_nToPage = pPD->nToPage;
  dovoPrintInfo.m_nCopies = pPD->nCopies;
  dovoPrintInfo.m_bPending = TRUE;
  return TRUE;
}

void CDovoRibbonBackstagePagePrint::OnPrint() {
  // Outside a backstage view nothing would close the page and start the print.
  CDovoRibbonBackstageView* pView = GetBackstageView();
  if (pView == nullptr) return;
  // Posted and not sent, so this handler returns before the close takes the page away.
  if (PreparePrint()) pView->PostMessage(WM_CLOSE);
}

CString CDovoRibbonBackstagePagePrint::GetDeviceName() const {
  DeviceNames names;
  const PRINTDLG* pPD = GetPrintDlg();
  return pPD != nullptr && ReadDeviceNames(pPD->hDevNames, names) ? names.device : CString();
}

// An empty name means the printer in the PRINTDLG. The caller must close the handle with
// ClosePrinter; null means that there is no name or that the printer could not be opened.
HANDLE CDovoRibbonBackstagePagePrint::OpenCurrentPrinter(const CString& strPrinter) const {
  CString strName = strPrinter.IsEmpty() ? GetDeviceName() : strPrinter;
  if (strName.IsEmpty()) return nullptr;
  HANDLE hPrinter = nullptr;
  if (!::OpenPrinter(strName.GetBuffer(), &hPrinter, nullptr)) hPrinter = nullptr;
  strName.ReleaseBuffer();
  return hPrinter;
}

// Loads one icon for each of the eight kinds that FillPrinterList counts out, in that order: 1 is
// added for the default printer, 2 for a network one and 4 for a fax.
void CDovoRibbonBackstagePagePrint::LoadPrinterImages() {
  m_imagesPrinters.Clear();
  TCHAR szDirectory[MAX_PATH + 1] = {};
  ::GetSystemDirectory(szDirectory, MAX_PATH);
  CString strDirectory = szDirectory;
  if (!strDirectory.IsEmpty() && strDirectory.Right(1) != _T("\\")) strDirectory += _T("\\");
  const BOOL bImageRes = ::GetFileAttributes(strDirectory + _T("imageres.dll")) != INVALID_FILE_ATTRIBUTES;
  const int kImageRes[] = {51, 49, 53, 50, 76};
  const int kShell[] = {17, 168, 140, 169, 196, 197, 199, 198};
  m_imagesPrinters.SetImageSize(CSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)));
  for (int nKind = 0; nKind < 8; ++nKind) {
    // imageres.dll is used for the first five kinds when it exists; kinds 5 to 7 come from
    // shell32.dll in either case.
    const BOOL bFromImageRes = bImageRes && nKind < 5;
    const CString strFile = strDirectory + (bFromImageRes ? _T("imageres.dll") : _T("shell32.dll"));
    HICON hIcon = nullptr;
    // A negative index makes ExtractIconEx look for a resource id instead of a position in the
    // file.
    if (::ExtractIconEx(strFile, -(bFromImageRes ? kImageRes[nKind] : kShell[nKind]), &hIcon, nullptr, 1) > 0 &&
        hIcon != nullptr) {
      m_imagesPrinters.AddIcon(hIcon, TRUE);
      ::DestroyIcon(hIcon);
    }
  }
}

void CDovoRibbonBackstagePagePrint::FillPrinterList() {
  m_wndPrinters.RemoveAll();
  m_arPrinters.RemoveAll();
  PRINTDLG* pPD = GetPrintDlg();
  DeviceNames current;
  if (pPD == nullptr || !ReadDeviceNames(pPD->hDevNames, current)) return;
  const DWORD dwFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK;
  DWORD cbNeeded = 0;
  DWORD nPrinters = 0;
  ::EnumPrinters(dwFlags, nullptr, 2, nullptr, 0, &cbNeeded, &nPrinters);
  // The first call, without a buffer, only reports how many bytes are needed; zero means there is
  // nothing to list.
  if (cbNeeded == 0) return;
  // The names in the PRINTER_INFO_2 records point into this same buffer, so it has to live until
  // the loop has copied them.
  std::vector<BYTE> buffer(cbNeeded);
  if (!::EnumPrinters(dwFlags, nullptr, 2, buffer.data(), cbNeeded, &cbNeeded, &nPrinters) || nPrinters == 0) return;
  CString strDefault;
  DWORD cchDefault = 0;
  ::GetDefaultPrinter(nullptr, &cchDefault);
  if (cchDefault > 0) {
    std::vector<TCHAR> name(cchDefault + 1);
    if (::GetDefaultPrinter(name.data(), &cchDefault)) strDefault = name.data();
  }
  m_imagesPrinters.CopyTo(m_wndPrinters.GetGallery().GetImages());
  const auto* pInfo = reinterpret_cast<const PRINTER_INFO_2*>(buffer.data());
  int nSelected = -1;
  for (DWORD i = 0; i < nPrinters; ++i) {
    XPrinterInfo printer;
    printer.m_strServerName = pInfo[i].pServerName;
    printer.m_strPrinterName = pInfo[i].pPrinterName;
    printer.m_strPortName = pInfo[i].pPortName;
    printer.m_strDriverName = pInfo[i].pDriverName;
    printer.m_dwAttributes = pInfo[i].Attributes;
    printer.m_dwStatus = pInfo[i].Status;
    // A network printer that is the default gives 0 + 2 + 1 = 3; a fax with both marks gives 7.
    int nImage = (printer.m_dwAttributes & PRINTER_ATTRIBUTE_FAX) != 0 ? 4 : 0;
    if ((printer.m_dwAttributes & PRINTER_ATTRIBUTE_NETWORK) != 0) nImage += 2;
    if ((printer.m_dwAttributes & PRINTER_ATTRIBUTE_DEFAULT) != 0 || printer.m_strPrinterName == strDefault) ++nImage;
    // The array and the gallery grow together, so an index in one is valid in the other;
    // OnPrinterSelected relies on this.
    m_arPrinters.Add(printer);
    m_wndPrinters.AddItem(printer.GetDisplayText(), nImage);
    // Both name and port must match the current device names, and the first match is kept.
    if (nSelected < 0 && printer.m_strPrinterName == current.device && printer.m_strPortName == current.output)
      nSelected = static_cast<int>(i);
  }
  m_wndPrinters.AddSubItem(kPrintToFile, _T("Print to File"));
  SelectGalleryItem(m_wndPrinters, nSelected < 0 ? 0 : nSelected);
  // The current printer is not in the list, so the first one is selected and OnPrinterSelected
  // switches the PRINTDLG to it. When it is found, the settings are only read, in this order, as
  // UpdateSettings looks for the paper in the list that FillPaperList makes.
  if (nSelected < 0) {
    OnPrinterSelected();
  } else if (pPD->hDevMode != nullptr) {
    FillPaperList(0);
    UpdateSettings(FALSE, FALSE);
  }
}

// Lists the papers of the current printer and selects the one in the device mode. If that one is
// not offered, nDefaultPaper is written to the device mode in its place; 0 leaves the device mode
// as it is.
void CDovoRibbonBackstagePagePrint::FillPaperList(short nDefaultPaper) {
  m_wndPaper.RemoveAll();
  m_arPapers.RemoveAll();
  PRINTDLG* pPD = GetPrintDlg();
  DeviceNames names;
  if (pPD == nullptr || pPD->hDevMode == nullptr || !ReadDeviceNames(pPD->hDevNames, names)) return;
  m_wndPaper.SetImages(kPaperImages, 32);
  auto* pDevMode = static_cast<DEVMODE*>(::GlobalLock(pPD->hDevMode));
  if (pDevMode == nullptr) return;
  int nSelected = -1;
  // Without an output buffer the call returns the number of papers. A failure returns -1, and the
  // list stays empty.
  const int n = ::DeviceCapabilities(names.device, names.output, DC_PAPERS, nullptr, pDevMode);
  if (n > 0) {
    std::vector<WORD> codes(static_cast<size_t>(n));
    std::vector<POINT> sizes(static_cast<size_t>(n));
    // The driver writes 64 characters a name, with no terminator on a full one.
    std::vector<TCHAR> paperNames(static_cast<size_t>(n) * 64 + 1);
    ::DeviceCapabilities(names.device, names.output, DC_PAPERS, reinterpret_cast<LPTSTR>(codes.data()), pDevMode);
    // The driver may give fewer sizes than codes, or -1 on failure; papers from index s on then
    // have no size and show only their name.
    const int s = std::min(n, ::DeviceCapabilities(names.device, names.output, DC_PAPERSIZE,
                                                   reinterpret_cast<LPTSTR>(sizes.data()), pDevMode));
    const int m =
        std::min(n, ::DeviceCapabilities(names.device, names.output, DC_PAPERNAMES, paperNames.data(), pDevMode));
    for (int i = 0; i < n && i < m; ++i) {
      XPaperInfo paper;
      // Names lie 64 characters apart, so paper 2 starts at character 128.
      paper.m_strName = BoundedName(paperNames.data() + static_cast<size_t>(i) * 64, 64);
      // A paper without a name is skipped, so the index in m_arPapers can fall behind i. The
      // selection therefore uses the index that Add returns.
      if (paper.m_strName.IsEmpty()) continue;
      paper.m_nPaper = static_cast<short>(codes[static_cast<size_t>(i)]);
      if (i < s) {
        paper.m_nWidth = sizes[static_cast<size_t>(i)].x;
        paper.m_nHeight = sizes[static_cast<size_t>(i)].y;
      }
      const int nIndex = static_cast<int>(m_arPapers.Add(paper));
      m_wndPaper.AddItem(paper.GetDisplayText(), PaperPicture(paper.m_nPaper));
      if (nSelected < 0 && paper.m_nPaper == pDevMode->dmPaperSize) nSelected = nIndex;
    }
  }
  // The device mode keeps its paper unless it is no code at all.
  if (nSelected < 0 && nDefaultPaper != 0) {
    pDevMode->dmPaperSize = nDefaultPaper;
    for (int i = 0; i < m_arPapers.GetSize(); ++i) {
      if (m_arPapers[i].m_nPaper == nDefaultPaper) {
        nSelected = i;
        break;
      }
    }
  }
  ::GlobalUnlock(pPD->hDevMode);
  // With no match at all the first item is selected.
  SelectGalleryItem(m_wndPaper, nSelected < 0 ? 0 : nSelected);
}

void CDovoRibbonBackstagePagePrint::OnPrinterSelected() {
  CWinApp* pApp = AfxGetApp();
  const int nPrinter = GetSelectedPrinter();
  PRINTDLG* pPD = GetPrintDlg();
  if (pApp == nullptr || pPD == nullptr || nPrinter < 0 || nPrinter >= m_arPrinters.GetSize()) return;
  const XPrinterInfo& printer = m_arPrinters[nPrinter];
  DeviceNames current;
  // Choosing the current printer again must not go on, as the steps below would replace its device
  // mode with the printer's defaults.
  if (ReadDeviceNames(pPD->hDevNames, current) && current.driver == printer.m_strDriverName &&
      current.device == printer.m_strPrinterName && current.output == printer.m_strPortName)
    return;
  const int nDriver = printer.m_strDriverName.GetLength();
  const int nDevice = printer.m_strPrinterName.GetLength();
  const int nPort = printer.m_strPortName.GetLength();
  // Room for the header, the three names and a terminating zero for each.
  HGLOBAL hDevNames =
      ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                    sizeof(DEVNAMES) + sizeof(TCHAR) * static_cast<size_t>(nDriver + nDevice + nPort + 3));
  if (hDevNames == nullptr) return;
  auto* pNames = static_cast<DEVNAMES*>(::GlobalLock(hDevNames));
  // Offsets count characters. In a wide build the 8-byte header takes 4, so a driver name of 8 and
  // a device name of 5 characters give offsets 4, 4 + 8 + 1 = 13 and 13 + 5 + 1 = 19.
  pNames->wDriverOffset = sizeof(DEVNAMES) / sizeof(TCHAR);
  pNames->wDeviceOffset = static_cast<WORD>(pNames->wDriverOffset + nDriver + 1);
  pNames->wOutputOffset = static_cast<WORD>(pNames->wDeviceOffset + nDevice + 1);
  pNames->wDefault = 0;
  auto* pText = reinterpret_cast<TCHAR*>(pNames);
  _tcscpy(pText + pNames->wDriverOffset, printer.m_strDriverName);
  _tcscpy(pText + pNames->wDeviceOffset, printer.m_strPrinterName);
  _tcscpy(pText + pNames->wOutputOffset, printer.m_strPortName);
  ::GlobalUnlock(hDevNames);

  // The application takes over the handle, so it is not freed here. The order matters: the
  // application first learns the device, then gets a device mode for it, and then passes both on
  // to the PRINTDLG.
  pApp->SelectPrinter(hDevNames, nullptr, TRUE);
  CString strDevice = printer.m_strPrinterName;
  pApp->DevModeChange(strDevice.GetBuffer());
  strDevice.ReleaseBuffer();
  pApp->GetPrinterDeviceDefaults(pPD);

  // The new printer's own paper is noted before UpdateSettings writes the old choice over it;
  // FillPaperList falls back to it if the new printer lacks the old paper.
  short nPaper = 0;
  if (pPD->hDevMode != nullptr) {
    if (auto* pDevMode = static_cast<DEVMODE*>(::GlobalLock(pPD->hDevMode))) {
      nPaper = pDevMode->dmPaperSize;
      ::GlobalUnlock(pPD->hDevMode);
    }
  }
  // The list is still empty when FillPrinterList calls this while the page is being set up; the
  // preview is then not restarted.
  const int nPapersBefore = m_wndPaper.GetCount();
  // Carries the user's settings over to the new printer: write them to its device mode, list its
  // papers, then show what the device mode holds now.
  UpdateSettings(TRUE, FALSE);
  FillPaperList(nPaper);
  UpdateSettings(FALSE, nPapersBefore > 0);
}

// With bToDevMode the controls are written to the device mode and the PRINTDLG; without it the
// controls are set from them. Nothing happens when there is no device mode.
void CDovoRibbonBackstagePagePrint::UpdateSettings(BOOL bToDevMode, BOOL bRestartPreview) {
  PRINTDLG* pPD = GetPrintDlg();
  if (pPD == nullptr || pPD->hDevMode == nullptr) return;
  auto* pDevMode = static_cast<DEVMODE*>(::GlobalLock(pPD->hDevMode));
  if (pDevMode == nullptr) return;
  // This flag decides who makes the copies: the driver, with count and collation in the device
  // mode, or the program, with both in the PRINTDLG.
  const BOOL bDevModeCopies = (pPD->Flags & PD_USEDEVMODECOPIESANDCOLLATE) != 0;
  if (bToDevMode) {
    if (bDevModeCopies) {
      // A driver sets a bit in dmFields for each member it uses, so members without their bit are
      // left alone.
      if ((pDevMode->dmFields & DM_COPIES) != 0) pDevMode->dmCopies = GetCopies();
      if ((pDevMode->dmFields & DM_COLLATE) != 0)
        pDevMode->dmCollate = m_wndCollate.GetSelectedItem() == 0 ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    } else {
      pPD->nCopies = static_cast<WORD>(GetCopies());
      // The count must stand in one place only: 3 copies set both here and in nCopies could come
      // out as 9.
      if ((pDevMode->dmFields & DM_COPIES) != 0) pDevMode->dmCopies = 1;
      if (m_wndCollate.GetSelectedItem() == 0)
        pPD->Flags |= PD_COLLATE;
      else
        pPD->Flags &= ~PD_COLLATE;
    }
    if ((pDevMode->dmFields & DM_ORIENTATION) != 0)
      pDevMode->dmOrientation = m_wndOrientation.GetSelectedItem() == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const int nPaper = m_wndPaper.GetSelectedItem();
    // The index is checked against the array, and a paper with code 0 is not written, so the
    // device mode then keeps its paper.
    if (m_wndPaper.GetCount() > 0 && nPaper >= 0 && nPaper < m_arPapers.GetSize() && m_arPapers[nPaper].m_nPaper != 0)
      pDevMode->dmPaperSize = m_arPapers[nPaper].m_nPaper;
    CString strDevice = GetDeviceName();
    // The driver gets the changed device mode and writes its merged version back into the same
    // block, so values it cannot use together are settled before they are read. If the printer
    // does not open, the changes stay as written.
    if (HANDLE hPrinter = OpenCurrentPrinter()) {
      ::DocumentProperties(nullptr, hPrinter, strDevice.GetBuffer(), pDevMode, pDevMode, DM_IN_BUFFER | DM_OUT_BUFFER);
      strDevice.ReleaseBuffer();
      ::ClosePrinter(hPrinter);
    }
    // The copies are in the device mode in this case, so the PRINTDLG must ask for one uncollated
    // copy, or they would be multiplied.
    if (bDevModeCopies) {
      pPD->nCopies = 1;
      pPD->Flags &= ~PD_COLLATE;
    }
  } else {
    if (bDevModeCopies) {
      // A driver that does not report DM_COPIES gets disabled copies boxes.
      SetCopies(pDevMode->dmCopies, (pDevMode->dmFields & DM_COPIES) != 0);
      SelectGalleryItem(m_wndCollate, pDevMode->dmCollate == DMCOLLATE_TRUE ? 0 : 1);
      m_wndCollate.EnableWindow((pDevMode->dmFields & DM_COLLATE) != 0);
    } else {
      SetCopies(static_cast<short>(pPD->nCopies), TRUE);
      SelectGalleryItem(m_wndCollate, (pPD->Flags & PD_COLLATE) != 0 ? 0 : 1);
      m_wndCollate.EnableWindow(TRUE);
    }
    SelectGalleryItem(m_wndOrientation, pDevMode->dmOrientation == DMORIENT_PORTRAIT ? 0 : 1);
    m_wndOrientation.EnableWindow((pDevMode->dmFields & DM_ORIENTATION) != 0);
    // If the paper is not in the list, the gallery keeps its selection.
    for (int i = 0; i < m_arPapers.GetSize(); ++i) {
      if (m_arPapers[i].m_nPaper == pDevMode->dmPaperSize) {
        SelectGalleryItem(m_wndPaper, i);
        break;
      }
    }
  }
  ::GlobalUnlock(pPD->hDevMode);
  // Done after the device mode is unlocked, and only on request, as the pages are laid out anew.
  if (bRestartPreview && m_pWndPreview != nullptr && m_pWndPreview->GetSafeHwnd() != nullptr)
    m_pWndPreview->RestartPreview();
}

// Collation changes the order of the printed sheets, not the look of a page, so the preview goes
// on as it is.
void CDovoRibbonBackstagePagePrint::OnCollate() { UpdateSettings(TRUE, FALSE); }

// Orientation and paper change the page itself, so the preview has to start again.
void CDovoRibbonBackstagePagePrint::OnPageSetupChanged() { UpdateSettings(TRUE, TRUE); }

void CDovoRibbonBackstagePagePrint::OnPrinterProperties() {
  CWaitCursor wait;
  PRINTDLG* pPD = GetPrintDlg();
  if (AfxGetApp() == nullptr || GetSelectedPrinter() < 0 || pPD == nullptr || pPD->hDevMode == nullptr) return;
  HANDLE hPrinter = OpenCurrentPrinter();
  if (hPrinter == nullptr) return;
  // The page's settings go into the device mode first, so that the driver's dialog opens with what
  // the user has chosen here.
  UpdateSettings(TRUE, FALSE);
  CString strDevice = GetDeviceName();
  LONG nResult = IDCANCEL;
  if (auto* pDevMode = static_cast<DEVMODE*>(::GlobalLock(pPD->hDevMode))) {
    // DM_IN_PROMPT shows the driver's dialog, and its result is written back into the same device
    // mode.
    nResult = ::DocumentProperties(GetParent()->GetSafeHwnd(), hPrinter, strDevice.GetBuffer(), pDevMode, pDevMode,
                                   DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    strDevice.ReleaseBuffer();
    ::GlobalUnlock(pPD->hDevMode);
  }
  ::ClosePrinter(hPrinter);
  // The controls are reloaded and the preview restarted only after OK; Cancel leaves both as they
  // are.
  if (nResult == IDOK) UpdateSettings(FALSE, TRUE);
}

void CDovoRibbonBackstagePagePrint::OnPrintToFile() {
  // Each command flips the flag. It is one of those in kHandOverFlags, so PreparePrint passes it
  // on.
  if (PRINTDLG* pPD = GetPrintDlg()) pPD->Flags ^= PD_PRINTTOFILE;
}

void CDovoRibbonBackstagePagePrint::OnUpdatePrintToFile(CCmdUI* pCmdUI) {
  const PRINTDLG* pPD = GetPrintDlg();
  // The check mark is read from the PRINTDLG flag, with no separate state to keep in step; without
  // a PRINTDLG the item is disabled and unchecked.
  pCmdUI->Enable(pPD != nullptr);
  pCmdUI->SetCheck(pPD != nullptr && (pPD->Flags & PD_PRINTTOFILE) != 0);
}
