#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

// The frame's status bar made of ribbon elements: a main area laid out from
// the left and an extended area laid out from the right, which keeps its
// elements when room runs out; a size box at the right end while the frame
// can be resized. The user hides and shows elements through its customize
// items, and the hidden ones are kept in the registry.
class CDovoRibbonPanelMenu;

class CDovoRibbonStatusBar : public CDovoRibbonBar {
  DECLARE_DYNAMIC(CDovoRibbonStatusBar)

 public:
  // The status bar never takes the frame's caption.
  CDovoRibbonStatusBar() : CDovoRibbonBar(FALSE) {}
  ~CDovoRibbonStatusBar() override;

  static constexpr UINT kStatusBarId = 0xE801;
  // TRUE only under a library frame, which then docks the bar at its bottom.
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = kStatusBarId);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = kStatusBarId);

  // --- Elements; the bar owns them. The label names the element in the customize items. ---
  void AddElement(CDovoBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible = TRUE);
  void AddExtendedElement(CDovoBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible = TRUE);
  void AddSeparator();
  // The status bar's part of a ribbon description, read from the resource
  // or the text, adds its elements; FALSE, with the bar as it was, when
  // nothing could be read.
  using CDovoRibbonBar::LoadFromXML;
  BOOL LoadFromXML(LPCTSTR lpszXMLResID) override;
  BOOL LoadFromBuffer(LPCTSTR lpszXMLBuffer) override;
  // Closes the customize popup, whose items point at the elements, and
  // deletes every element; the bar is laid out again only by its next RecalcLayout.
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arElements.size()); }
  int GetExCount() const { return static_cast<int>(m_arExElements.size()); }
  // Null for an index out of range.
  CDovoBaseRibbonElement* GetElement(int nIndex) const;
  CDovoBaseRibbonElement* GetExElement(int nIndex) const;
  BOOL IsExtendedElement(const CDovoBaseRibbonElement* pElement) const;

  // The client area from just left of the first shown extended element; FALSE when none shows.
  virtual BOOL GetExtendedArea(CRect& rect) const;
  // Shown instead of the main area's elements while not empty.
  void SetInformation(LPCTSTR lpszText);
  CString GetInformation() const { return m_strInfo; }
  CRect GetInformationRect() const { return m_rectInfo; }
  CRect GetSizeBoxRect() const { return m_rectSizeBox; }
  CRect GetBottomEdgeRect() const { return m_rectBottom; }

  // --- Customize popup: one check item per element, under a title ---
  // Built on first use and dropped whenever an element is added or removed.
  const std::vector<std::unique_ptr<CDovoBaseRibbonElement>>& GetCustomizeItems();
  // Opens the popup at a screen point; FALSE while the left button is held
  // or when no popup could be made.
  virtual BOOL ShowContextMenu(CWnd* pWnd, int x, int y);
  // The open popup; null while none is.
  CDovoRibbonPanelMenu* GetCustomizePopup() const;
  // Where the bar reads the left button; tests put a held or released button in.
  static inline SHORT(WINAPI* m_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;

  // --- Bar ---
  // Every element grows by the ribbon's extra element size, or back to its
  // own size, and the frame lays the bar out again.
  void EnablePadding(BOOL bEnable = TRUE);
  // The elements follow the bar's reading order.
  void OnFrameMove(BOOL rightToLeft) override;
  void RecalcLayout() override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void DoPaint(CDC* pDC) override;
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  CDovoBaseRibbonElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                  BOOL bCheckPanelCaption = FALSE) override;
  // The first element whose popup is open; null for none.
  CDovoBaseRibbonElement* GetDroppedDown() const;
  // The shown elements, main area first; separators are left out.
  void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) const override;
  // Hidden elements are kept under the ribbon bar's key as "StatusBarPanes".
  BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nBarID = -1, UINT uiIndex = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nBarID = -1, UINT uiIndex = static_cast<UINT>(-1)) override;

  // Set by the frame while the bar forms the bottom edge of a frame the look draws.
  BOOL m_bBottomFrame = FALSE;
  // Set by the backstage view while it hides the bar: the frame is not told.
  BOOL m_bTemporaryHidden = FALSE;

 protected:
  virtual void DrawInformation(CDC* pDC, const CString& strInfo, CRect rectInfo);

  afx_msg void OnPaint();
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg LRESULT OnRedrawShadows(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The size box's width for the client rect: 0 where the frame cannot be sized from it.
  int SizeBoxWidth(const CRect& client) const;
  CDovoBaseRibbonElement* GetPressedElement() const;
  void LayOutExtended(CDC& dc, const CRect& area, int& right);
  void LayOutMain(CDC& dc, const CRect& area, int right);
  void AppendCustomizeItems(const std::vector<std::unique_ptr<CDovoBaseRibbonElement>>& elements,
                            const std::vector<CString>& labels);

  int m_cxSizeBox = 0;
  CRect m_rectSizeBox;
  CRect m_rectBottom;
  CString m_strInfo;
  CRect m_rectInfo;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arElements;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arExElements;
  std::vector<CString> m_arLabels;
  std::vector<CString> m_arExLabels;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arCustomizeItems;
  // The popup deletes itself with its window: the handle tells whether it still lives.
  CDovoRibbonPanelMenu* m_pCustomizePopup = nullptr;
  HWND m_hwndCustomizePopup = nullptr;
};
