#pragma once
#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonQATDefaults.h"

class CDovoRibbonQuickAccessCustomizeButton;

// The user's favourite commands, in the frame caption or below the ribbon:
// copies of the ribbon's elements and separators, numbered with key tips,
// always ended by the customize button, which takes the copies that do not
// fit.
class CDovoRibbonQuickAccessToolbar : public CDovoRibbonButtonsGroup {
  DECLARE_DYNCREATE(CDovoRibbonQuickAccessToolbar)

 public:
  using CDovoRibbonButtonsGroup::CDovoRibbonButtonsGroup;

  // The command of every element left to right; 0 stands for a separator.
  std::vector<UINT> GetCommands() const;
  // A new customize button with the tooltip, then copies of the ribbon's
  // elements of these commands; 0 makes a separator and commands no element
  // of the ribbon sends are left out. The first call records the commands
  // as the defaults.
  void SetCommands(CDovoRibbonBar& ribbon, const std::vector<UINT>& commands, LPCTSTR lpszToolTip = nullptr);
  // The same with the customize button kept; nothing for a toolbar never set.
  void ReplaceCommands(const std::vector<UINT>& commands);
  // The defaults that start on the toolbar.
  std::vector<UINT> GetDefaultCommands() const;
  CDovoRibbonQATDefaults& GetDefaults() { return m_DefaultCommands; }

  // A copy of the element goes just before the customize button.
  void Add(const CDovoBaseRibbonElement& element);
  // The first copy of the element's command goes; nothing when there is none.
  void Remove(const CDovoBaseRibbonElement& element);
  // From the toolbar's left edge to the right edge of its last element.
  int GetActualWidth() const;
  // The toolbar up to the customize button, as the last layout left it.
  CRect GetCommandsRect() const { return m_rectCommands; }
  // Null before SetCommands.
  CDovoRibbonQuickAccessCustomizeButton* GetCustomizeButton() const;

  CSize GetRegularSize(CDC* pDC) override;
  void OnAfterChangeRect(CDC* pDC) override;
  BOOL IsQuickAccessToolbar() const override { return TRUE; }

  // --- Accessibility: its shown elements are its children, numbered from 1 ---
  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
  // From the toolbar itself, left leads to the application button and right to the tabs.
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  HRESULT accDoDefaultAction(VARIANT varChild) override;
  BOOL FillAccessibleChildData(long nChild) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

 private:
  void Rebuild(CDovoRibbonBar* pRibbonBar, const std::vector<UINT>& commands,
               std::unique_ptr<CDovoRibbonQuickAccessCustomizeButton> customize, BOOL bRecordDefaults);
  // The toolbar sits in the frame caption rather than below the ribbon.
  BOOL IsInCaption() const;
  void UpdateHiddenElements();
  void PlaceCustomizeButton(CDC* pDC);
  void RenumberKeys();
  std::vector<CDovoBaseRibbonElement*> VisibleElements();

  CDovoRibbonQATDefaults m_DefaultCommands;
  CRect m_rectCommands;
};
