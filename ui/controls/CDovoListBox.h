#pragma once
#include <afxtempl.h>
#include <afxwin.h>
#include <commctrl.h>

#include <set>

#include "ui/foundation/CDovoToolBarImages.h"

// The extra properties of one row. The list keeps its own records in a side
// set, so a raw item value is never taken for a record.
struct ListBoxItemRecord {
  int nCheck = 0;
  DWORD_PTR dwData = 0;
  CString strDescription;
  BOOL bIsPinned = FALSE;
  BOOL bIsEnabled = TRUE;
  int nImageIndex = -1;
};

// The library's list box: paints itself, through the current look in look
// style; rows may carry images, pins, check areas and a disabled state, and
// caption rows that the user cannot select and the keyboard skips.
class CDovoListBox : public CListBox {
  DECLARE_DYNAMIC(CDovoListBox)
  // The sheet sets the modes of its navigation list before creating it.
  friend class CDovoPropertySheet;

 public:
  CDovoListBox() { m_arTabStops.Add(32); }
  ~CDovoListBox() override;

  void AddCaption(LPCTSTR lpszCaption);
  void AddSeparator() { AddCaption(nullptr); }
  BOOL IsCaptionItem(int nIndex) const;
  // Every caption row, with or without text.
  BOOL IsSeparatorItem(int nIndex) const { return IsCaptionItem(nIndex); }

  BOOL SetImageList(HIMAGELIST hImageList, int nVertMargin = 0);
  void SetItemImage(int nIndex, int nImage);
  int GetItemImage(int nIndex) const;
  void EnableItem(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
  BOOL IsItemEnabled(int nIndex) const;
  void SetItemPinned(int nIndex, BOOL bSet = TRUE, BOOL bRedraw = TRUE);
  BOOL IsItemPinned(int nIndex) const;
  void ResetPins();
  void EnablePins(BOOL bEnable = TRUE);
  LPCTSTR GetItemDescription(int nIndex) const;

  // The row under the point, -1 on none or on a caption.
  int HitTest(CPoint pt, BOOL* pbPin = nullptr, BOOL* pbCheck = nullptr);
  int DialogUnitsToPixels(int nDU);

  virtual int GetCheck(int /*nIndex*/) const { return 0; }
  // Tells the owner with "ZURE_ON_CLICK_LISTBOX_PIN"; answers the owner's reply.
  virtual LRESULT OnClickPin(int nIndex);
  virtual void OnClickItem(int /*nIndex*/) {}
  // TRUE consumes the Enter key.
  virtual BOOL OnReturnKey() { return FALSE; }
  virtual int CalcItemHeight();
  virtual void OnDrawItemContent(CDC* pDC, CRect rect, int nIndex);
  // Returns the height of the text drawn.
  virtual int DrawItemText(CDC* pDC, int nLeft, CRect rect, int nIndex, const CString& strText, UINT nFormat);

  void DrawItem(LPDRAWITEMSTRUCT /*lpDrawItemStruct*/) override {}
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
  void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  BOOL IsOnGlass() const { return m_bOnGlass; }
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
  BOOL IsBackstageMode() const { return m_bBackstageMode; }
  // The list is a property sheet's page navigation.
  BOOL IsPropertySheetNavigator() const { return m_bPropertySheetNavigator; }

  // Rows that are captions or separators; they follow inserts and deletes.
  CList<int, int> m_lstCaptionIndexes{10};

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
  int m_nHighlightedItem = -1;
  BOOL m_bHighlightTracking = TRUE;
  int m_nClickedItem = -1;
  BOOL m_bTracked = FALSE;
  HIMAGELIST m_hImageList = nullptr;
  CDovoToolBarImages m_ImageBrowse;
  CSize m_sizeImage = CSize(0, 0);
  BOOL m_bBackstageMode = FALSE;
  BOOL m_bPropertySheetNavigator = FALSE;
  BOOL m_bIsPinHighlighted = FALSE;
  BOOL m_bHasPins = FALSE;
  BOOL m_bIsCheckHighlighted = FALSE;
  BOOL m_bHasCheckBoxes = FALSE;
  BOOL m_bHasDescriptions = FALSE;
  int m_nDescrRows = 0;
  HFONT m_hFont = nullptr;
  int m_nTextHeight = -1;
  BOOL m_bInAddingCaption = FALSE;
  // A separator is a caption without text; it is measured before its row holds any.
  BOOL m_bAddingCaptionText = FALSE;
  CArray<int, int> m_arTabStops;

  // The row's record, or null when it has none.
  ListBoxItemRecord* GetRecord(int nIndex) const;
  ListBoxItemRecord* GetOrCreateRecord(int nIndex);
  int Margin() const;
  int TextHeight() const;
  void RedrawItem(int nIndex);
  void RedrawAll();

  void PreSubclassWindow() override;
  void OnDraw(CDC* pDC);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAddString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetItemData(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetItemData(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetTabStops(WPARAM wParam, LPARAM lParam);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnSelChange();
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Inserts a new row through the platform, with a record of the caller's
  // data in place of it when the list keeps no strings.
  LRESULT InsertRow(UINT message, WPARAM wParam, LPARAM lParam);
  void ShiftCaptions(int nFrom, int nDelta);
  void FreeRecord(ListBoxItemRecord* pRecord);
  void SetItemFlag(int nIndex, BOOL ListBoxItemRecord::*pFlag, BOOL bSet, BOOL bRedraw);
  void SetItemHeightFromFont();
  int GlyphZoneWidth() const;

  std::set<ListBoxItemRecord*> m_records;
};
