#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/controls/CDovoToolTipStyle.h"

// Makes the tooltip controls of the library's windows, each type with the
// control class and look the application chose for it, and remembers their
// owners so that they can rebuild their tooltips when the settings or the
// look change. One per application; the windows work without it, with plain
// tooltips.
class CDovoTooltipManager : public CObject {
 public:
  CDovoTooltipManager();
  ~CDovoTooltipManager() override;

  static CDovoTooltipManager* GetInstance() { return m_pInstance; }

  // For every type in the mask: controls of pClass with the look of pStyle
  // (the default look when null). A class that is not the library's tooltip
  // takes no look. The owners rebuild their tooltips of those types.
  void SetTooltipParams(UINT nTypes, CRuntimeClass* pClass, const CDovoToolTipStyle* pStyle = nullptr);

  // Tells every owner that still has its window to rebuild all its tooltips.
  void UpdateTooltips();

  // A new control, without a window, for the type with index nTypeIndex.
  BOOL CreateToolTipObject(CToolTipCtrl*& pToolTip, UINT nTypeIndex) const;

  // nType is one tooltip type bit; any control in pToolTip is replaced.
  // A failure leaves pToolTip as it was when the type is not valid.
  static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType);
  static void DeleteToolTip(CToolTipCtrl*& pToolTip);

  // Puts the tool's text into info.lpszText as a new copy made with calloc;
  // whoever fills the tool in owns that copy (the window's hit-test path
  // frees it once the control has taken the text). A balloon of a type with
  // a description shows the label as its title and the description as text.
  static void SetTooltipText(TOOLINFO* pInfo, CToolTipCtrl* pToolTip, UINT nType, const CString& strText,
                             LPCTSTR lpszDescr = nullptr);

  static constexpr WPARAM kAllTypes = 0xFFFF;
  static constexpr UINT kTypeCount = 14;

 private:
  // The index of a single type bit, or -1 for anything else.
  static int TypeIndex(UINT nType);
  void NotifyOwners(WPARAM nTypes);
  void AddOwner(HWND owner);
  void RemoveOwner(HWND owner);

  CDovoToolTipStyle m_styles[kTypeCount];
  CRuntimeClass* m_classes[kTypeCount] = {};
  CList<HWND, HWND> m_owners{10};
  static inline CDovoTooltipManager* m_pInstance = nullptr;
};
