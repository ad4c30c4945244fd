#pragma once
#include <afxwin.h>

#include <map>
#include <vector>

#include "ui/ribbon/CDovoRibbonCustomCategory.h"
#include "ui/ribbon/CDovoRibbonCustomPanel.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;
class CDovoRibbonCategory;
class CDovoRibbonPanel;

// What the user changed of a ribbon: hidden, reordered and renamed
// categories and panels, and the categories, panels and element lists the
// user made. It never points at the ribbon's objects: a category is known by
// its key, a panel by its panel key (its own key in the upper 16 bits, its
// category's key in the lower 16), an element by its command. Positions
// count from 0; a hidden panel stands at kHiddenPosition.
class CDovoRibbonCustomizationData {
 public:
  static constexpr int kHiddenPosition = 9999;
  // The largest panel ID a panel key carries; it leaves the key positive as a signed number.
  static constexpr int kLargestPanelID = 0x7FFF;
  // The largest category key a panel key carries, in its lower 16 bits.
  static constexpr int kLargestCategoryKey = 0xFFFF;

  // The panel's key, or CDovoRibbonCustomPanel::kNoPanelKey when it takes no
  // part: no own key from 1 to 0x7FFF (so the key stays positive), no
  // category, or a category key outside 0 to 0xFFFF.
  static UINT GetPanelKey(const CDovoRibbonPanel& panel);

  // --- The whole data ---
  // The data as one line of customization document text; FALSE when nothing was written.
  BOOL SaveToXML(CString& strXML) const;
  // Empties the data, then fills it from a customization document; FALSE,
  // with the data left empty, for text that is not one.
  BOOL LoadFromXML(const CString& strXML);
  // The customization version of the ribbon the data was last applied to.
  int GetVersion() const { return m_nVersion; }
  // Everything of other but its version.
  void CopyFrom(const CDovoRibbonCustomizationData& other);
  // Empties the hidden lists, the orders and the names; what the user made stays.
  void ClearSettings();
  // Empties everything; the bar's panels the user made in designed categories go at the next apply.
  void Reset(CDovoRibbonBar* pRibbonBar = nullptr);
  // The bar takes the data over and shows it; the data then carries the bar's customization version.
  BOOL Apply(CDovoRibbonBar& ribbonBar);

  // --- Categories ---
  BOOL IsCategoryHidden(const CDovoRibbonCategory& category) const;
  // The keys of the hidden categories, each once, in the order they were hidden.
  const std::vector<int>& GetHiddenCategories() const { return m_arHiddenCategories; }
  void ShowCategory(const CDovoRibbonCategory& category, BOOL bShow);
  // -1 for a category without a position.
  int GetCategoryIndex(const CDovoRibbonCategory& category) const;
  // Moves the category; the categories between its old and new position close up.
  void SetCategoryIndex(const CDovoRibbonCategory& category, int nIndex);
  BOOL GetCategoryName(const CDovoRibbonCategory& category, CString& strName) const;
  void SetCategoryName(const CDovoRibbonCategory& category, LPCTSTR lpszName);
  UINT GetCategoryContextID(const CDovoRibbonCategory& category) const;
  // Only a category the user made changes its context.
  void SetCategoryContextID(const CDovoRibbonCategory& category, UINT uiContextID);
  // The categories in the user's order, ordinary ones first, then each
  // context's; print preview categories left out. Numbers them all in their
  // given order when one has no position yet.
  void GetOrderedCategories(const std::vector<CDovoRibbonCategory*>& arCategories,
                            std::vector<CDovoRibbonCategory*>& arOrdered);
  // Records a category the user made at the position; the ones from there on move one on.
  void AddCustomCategory(const CDovoRibbonCategory& category, int nIndex, UINT uiContextID);
  void RemoveCustomCategory(const CDovoRibbonCategory& category);
  CDovoRibbonCustomCategory* FindCustomCategory(int nKey);
  const std::vector<CDovoRibbonCustomCategory>& GetCustomCategories() const { return m_arCustomCategories; }
  // The categories after this one move one place up.
  void CompactCategoryOrder(const CDovoRibbonCategory& category);

  // --- Panels ---
  BOOL IsPanelHidden(const CDovoRibbonPanel& panel) const;
  // Hiding closes the gap in the panel order; showing leaves the panel without a position.
  void ShowPanel(const CDovoRibbonPanel& panel, BOOL bShow);
  // kHiddenPosition for a hidden panel, -1 for one without a position.
  int GetPanelIndex(const CDovoRibbonPanel& panel) const;
  void SetPanelIndex(const CDovoRibbonPanel& panel, int nIndex);
  // The panels of one category in the user's order, hidden ones last.
  void SortByCustomOrder(const std::vector<CDovoRibbonPanel*>& arPanels, std::vector<CDovoRibbonPanel*>& arSorted);
  BOOL GetPanelName(const CDovoRibbonPanel& panel, CString& strName) const;
  void SetPanelName(const CDovoRibbonPanel& panel, LPCTSTR lpszName);
  // Records a panel the user made in a designed category at the position.
  void AddCustomPanel(const CDovoRibbonPanel& panel, int nIndex);
  // Drops the record of exactly this panel: its own key in its own category.
  void RemoveCustomPanel(const CDovoRibbonPanel& panel);
  // The record of a panel the user made; null for other panels.
  CDovoRibbonCustomPanel* FindCustomPanel(const CDovoRibbonPanel& panel);
  const CDovoRibbonCustomPanel* FindCustomPanel(const CDovoRibbonPanel& panel) const;
  CDovoRibbonCustomPanel* FindCustomPanelInCategory(int nCategoryKey, int nKey);
  // The panels the user made in designed categories, by panel key.
  const std::map<UINT, CDovoRibbonCustomPanel>& GetCustomPanels() const { return m_mapCustomPanels; }
  // The panels of its category after this one move one place up.
  void CompactPanelOrder(const CDovoRibbonPanel& panel);

  // --- Elements of the panels the user made ---
  CDovoRibbonCustomElement* FindCustomElement(const CDovoBaseRibbonElement& element);
  // Null without a record.
  LPCTSTR GetElementName(const CDovoBaseRibbonElement& element);
  void SetElementName(const CDovoBaseRibbonElement& element, LPCTSTR lpszName);
  // -1 without a record.
  int GetElementImage(const CDovoBaseRibbonElement& element);
  void SetElementImage(const CDovoBaseRibbonElement& element, int nImage);
  void AddCustomElement(const CDovoRibbonPanel& panel, const CDovoBaseRibbonElement& element);
  void RemoveCustomElement(const CDovoBaseRibbonElement& element);
  // Moves the element's record by nDistance places, kept within the list;
  // FALSE when the element has no record.
  BOOL MoveElement(const CDovoBaseRibbonElement& element, int nDistance);
  // Appends the panel's elements in the order of its record.
  void GetCustomElements(CDovoRibbonPanel& panel, std::vector<CDovoBaseRibbonElement*>& arElements);

 private:
  // They copy the data to and from the document form it is stored in.
  friend class CDovoRibbonCustomizationCollector;
  friend class CDovoRibbonCustomizationConstructor;

  // The keys of the other categories of the category's bar that take part in the order.
  static std::vector<int> OtherCategoryKeys(const CDovoRibbonCategory& category);
  // The panel keys of the other panels of the panel's category.
  static std::vector<UINT> OtherPanelKeys(const CDovoRibbonPanel& panel);
  // Moves a position between the old and the new place of another entry one place to close the gap.
  static void ShiftForMove(int& position, int from, int to);

  int m_nVersion = 0;
  std::vector<int> m_arHiddenCategories;
  std::map<int, int> m_mapCategoryOrder;
  std::map<int, CString> m_mapCategoryNames;
  std::vector<CDovoRibbonCustomCategory> m_arCustomCategories;
  std::vector<UINT> m_arHiddenPanels;
  std::map<UINT, int> m_mapPanelOrder;
  std::map<UINT, CString> m_mapPanelNames;
  std::map<UINT, CDovoRibbonCustomPanel> m_mapCustomPanels;
};
