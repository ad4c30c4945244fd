/*
 * Wraps the system's header window, keeping no state of its own: the methods turn their arguments
 * into one HDM message for the window and cast the answer back. The window must therefore exist,
 * through Create or by attaching, before the other calls mean anything.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

class CImageList;

// A header control, as over the columns of a list view.
class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)

 public:
  CHeaderCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
  // Answers the new item's index, or -1 on failure; a position past the last item appends.
  int InsertItem(int nPos, HDITEM* phdi) {
    return static_cast<int>(SendMessage(HDM_INSERTITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(phdi)));
  }
  BOOL DeleteItem(int nPos) { return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(nPos))); }
  // The caller sets pHeaderItem->mask first, since it tells the control which fields to fill in.
  BOOL GetItem(int nPos, HDITEM* pHeaderItem) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
  }
  BOOL SetItem(int nPos, HDITEM* pHeaderItem) {
    return static_cast<BOOL>(
        SendMessage(HDM_SETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
  }
  BOOL GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
  }
  // The count travels in wParam and the array in lParam, although the two methods take them in
  // opposite orders. piArray needs room for iCount entries, left to right.
  BOOL GetOrderArray(LPINT piArray, int iCount) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
  }
  BOOL SetOrderArray(int iCount, LPINT piArray) {
    return static_cast<BOOL>(
        SendMessage(HDM_SETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
  }
  // Turns a place on screen into an item index; the two differ once columns were dragged.
  int OrderToIndex(int nOrder) const {
    return static_cast<int>(SendMessage(HDM_ORDERTOINDEX, static_cast<WPARAM>(nOrder)));
  }
  // The item at pHeaderHitTestInfo->pt, -1 for none; the flags tell where.
  int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) {
    return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(pHeaderHitTestInfo)));
  }
  BOOL Layout(HDLAYOUT* pHeaderLayout) {
    return static_cast<BOOL>(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(pHeaderLayout)));
  }
  // The items' images; null when the header has none.
  CImageList* GetImageList() const;
  CImageList* SetImageList(CImageList* pImageList);
};
