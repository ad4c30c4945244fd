#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/controls/CDovoURLLinkButton.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoPrintInfo.h"
#include "ui/ribbon/CDovoRibbonComboGalleryCtrl.h"

class CDovoPrintPreviewCtrl;
class CDovoRibbonBackstageView;

// The backstage view's Print page: Print with the copies, the printers and
// the settings on the left, a live preview of the active view on the
// right. The printer, the papers, copies, collation and orientation are the
// application's printer settings, changed in place. Print stores the range
// and copies, closes the backstage view, and the page's end asks the view
// to print.
class CDovoRibbonBackstagePagePrint : public CDovoDialog {
  DECLARE_DYNCREATE(CDovoRibbonBackstagePagePrint)

 public:
  enum { IDD = 17174 };

  // One installed printer as the spooler lists it.
  struct XPrinterInfo {
    CString m_strServerName;
    CString m_strPrinterName;
    CString m_strPortName;
    CString m_strDriverName;
    DWORD m_dwAttributes = 0;
    DWORD m_dwStatus = 0;

    // The name (a shared printer as "NAME on SERVER"), a line feed, the status.
    CString GetDisplayText() const;
    CString GetStatusText() const;
  };
  // One paper the printer offers; the size in tenths of a millimetre.
  struct XPaperInfo {
    short m_nPaper = 0;
    CString m_strName;
    long m_nWidth = 0;
    long m_nHeight = 0;

    CString GetDisplayText() const;
  };

  // Template 0 is the library's own page.
  explicit CDovoRibbonBackstagePagePrint(UINT nIDTemplate = 0, CWnd* pParent = nullptr);
  ~CDovoRibbonBackstagePagePrint() override;

  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  using CDovoDialog::Create;

  virtual void InitControls();
  virtual void UpdateSettings(BOOL bToDevMode, BOOL bRestartPreview);
  virtual CDovoPrintPreviewCtrl* CreatePreviewCtrl();
  virtual void ResetPrintHandOver();
  virtual BOOL PreparePrint();

  PRINTDLG* GetPrintDlg() const;
  short GetCopies();
  void SetCopies(short nCopies, BOOL bEnable);
  void SelectGalleryItem(CDovoRibbonComboGalleryCtrl& gallery, int nIndex);
  CDovoRibbonBackstageView* GetBackstageView() const;
  void SetHeaderFonts();

  void LoadPrinterImages();
  void FillPrinterList();
  void FillPaperList(short nDefaultPaper);
  int GetSelectedPrinter() const { return m_wndPrinters.GetSelectedItem(); }
  CString GetDeviceName() const;
  // A spooler handle the caller closes; null for no name or a printer that
  // will not open. An empty name is the current device's.
  HANDLE OpenCurrentPrinter(const CString& strPrinter = CString()) const;

  CDovoPrintPreviewCtrl* GetPreviewCtrl() const { return m_pWndPreview; }
  const CArray<XPrinterInfo, const XPrinterInfo&>& GetPrinters() const { return m_arPrinters; }
  const CArray<XPaperInfo, const XPaperInfo&>& GetPapers() const { return m_arPapers; }
  CView* GetPrintView() const { return m_pPrintView; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPrinterSelected();
  afx_msg void OnPrintToFile();
  afx_msg void OnUpdatePrintToFile(CCmdUI* pCmdUI);
  afx_msg void OnPrinterProperties();
  afx_msg void OnCollate();
  afx_msg void OnPageSetupChanged();
  afx_msg void OnPrint();
  afx_msg void OnPrevPage();
  afx_msg void OnNextPage();
  afx_msg void OnPageChanged();
  afx_msg void OnZoomChanged();
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  // The page gallery's items after "Print All Pages".
  int CurrentPageItem() const;

  CDovoStatic m_wndHeaderSettings;
  CDovoStatic m_wndHeaderPrinter;
  CDovoStatic m_wndHeaderPrint;
  CDovoButton m_btnPrint;
  CDovoEdit m_wndCopies;
  CDovoSpinButtonCtrl m_wndCopiesSpin;
  CDovoRibbonComboGalleryCtrl m_wndPrinters;
  CDovoURLLinkButton m_btnPrinterProperties;
  CDovoRibbonComboGalleryCtrl m_wndPages;
  CDovoEdit m_wndFrom;
  CDovoEdit m_wndTo;
  CDovoRibbonComboGalleryCtrl m_wndCollate;
  CDovoRibbonComboGalleryCtrl m_wndOrientation;
  CDovoRibbonComboGalleryCtrl m_wndPaper;
  CDovoPrintPreviewCtrl* m_pWndPreview = nullptr;
  CDovoButton m_btnPrev;
  CDovoStatic m_wndPage;
  CDovoButton m_btnNext;
  CDovoStatic m_wndZoom;
  CDovoSliderCtrl m_wndZoomSlider;
  short m_nCopies = 1;
  UINT m_nFromPage = 1;
  UINT m_nToPage = 0xFFFF;
  CDovoToolBarImages m_imagesPrinters;
  CArray<XPrinterInfo, const XPrinterInfo&> m_arPrinters;
  CArray<XPaperInfo, const XPaperInfo&> m_arPapers;
  CView* m_pPrintView = nullptr;
};
