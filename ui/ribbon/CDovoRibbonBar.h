#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/bars/CDovoControlBar.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBackstageCloseButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonTabsGroup.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBackstageViewPanel;
class CDovoRibbonCategory;
class CDovoRibbonKeyTip;
class CDovoRibbonMainButton;
class CDovoRibbonMainPanel;
class CDovoRibbonPanel;
class CDovoToolbarMenuButton;

// The ribbon: a bar of tabbed command categories at the top of a frame,
// which may take over the frame's caption row.
class CDovoRibbonBar : public CDovoControlBar {
  DECLARE_DYNAMIC(CDovoRibbonBar)

 public:
  explicit CDovoRibbonBar(BOOL bReplaceFrameCaption = TRUE);
  ~CDovoRibbonBar() override;

  // The control ID the frames and the print preview find the ribbon by.
  static constexpr UINT kRibbonBarId = 0xE806;

  // The bar draws no border of its own: its border styles are dropped.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
  // The height of the caption row the bar draws; 0 while the frame keeps its caption.
  virtual int GetCaptionHeight() const { return m_nCaptionHeight; }
  // 1: minimized, only the tabs show; 2: the frame is too small for the ribbon.
  DWORD GetHideFlags() const { return m_dwHideFlags; }
  // How opaque the lines between the category tabs are; 0 draws none.
  int GetTabSeparatorPercentage() const { return m_nTabSeparatorPercentage; }

  // The caption is drawn on the frame's glass.
  BOOL IsTransparentCaption() const { return m_bIsTransparentCaption; }
  // Flat panels and a plain caption: the look decides until the bar is told.
  virtual BOOL IsScenicLook() const;
  void SetScenicLook(BOOL bScenicLook = TRUE) {
    m_bScenicLook = bScenicLook;
    m_bScenicLookSet = TRUE;
  }
  // The quick access toolbar sits in the caption, not below the ribbon.
  BOOL IsQuickAccessToolbarOnTop() const { return m_bQuickAccessToolbarOnTop; }
  // Only the flag: callers lay the bar out again.
  void SetQuickAccessToolbarOnTop(BOOL bOnTop) { m_bQuickAccessToolbarOnTop = bOnTop; }
  // The quick access toolbar, its customize button and its number of elements, as the last layout left
  // them: the looks frame the toolbar in the caption by them.
  CRect GetQuickAccessToolbarLocation() const { return m_rectQAT; }
  CRect GetQATCustomizeRect() const { return m_rectQATCustomize; }
  int GetQATElementCount() const { return m_nQATElements; }
  CSize GetApplicationButtonSize() const { return m_sizeMainButton; }
  // The category whose panels show; it stays active while the ribbon is minimized.
  CDovoRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
  // The tabs laid out, as one group for accessibility navigation.
  CDovoRibbonTabsGroup& GetTabsGroup() { return m_TabsGroup; }
  // The command whose prompt shows while its tooltip is up; 0 for none.
  virtual void TrackTooltipPromptCommand(UINT nID) { m_nTooltipPromptCommand = nID; }
  UINT GetTooltipPromptCommand() const { return m_nTooltipPromptCommand; }

  DWORD m_dwHideFlags = 0;
  int m_nTabSeparatorPercentage = 0;
  BOOL m_bIsTransparentCaption = FALSE;
  BOOL m_bQuickAccessToolbarOnTop = TRUE;
  CRect m_rectQAT;
  CRect m_rectQATCustomize;
  int m_nQATElements = 0;
  CSize m_sizeMainButton;
  CDovoRibbonCategory* m_pActiveCategory = nullptr;

  // Tab drawing: the keyboard navigation level (0 or more while keys move through the bar, else -1) and the
  // caption of a maximized frame.
  int GetKeyboardNavLevel() const { return m_nKeyboardNavLevel; }
  BOOL IsMaximizedCaption() const { return m_bMaximizedCaption; }
  int m_nKeyboardNavLevel = -1;
  BOOL m_bMaximizedCaption = FALSE;

  // How the user works the bar (mouse or touch); the frame passes its own on.
  void SetInputMode(int mode) { m_nInputMode = mode; }
  int GetInputMode() const { return m_nInputMode; }

  // --- Building from a ribbon description ---
  // The ribbon bar's part of the description in the resource (of the type
  // "DOVO_RIBBON_XML", from the application's resources) or the text is read
  // and built onto the bar. FALSE, with the bar as it was, when nothing could
  // be read; the bar is not laid out again.
  virtual BOOL LoadFromXML(LPCTSTR lpszXMLResID);
  BOOL LoadFromXML(UINT uiXMLResID);
  // The same for a resource of the type "RT_RIBBON_XML"; the bar is laid out anew.
  virtual BOOL LoadFromDesignerXML(LPCTSTR lpszXMLResID);
  BOOL LoadFromDesignerXML(UINT uiXMLResID);
  virtual BOOL LoadFromBuffer(LPCTSTR lpszXMLBuffer);

  // --- Categories, the application button and the elements ---
  // The bar owns its categories; the first added becomes the active one.
  // Appended for a negative nInsertAt. A pRTI that makes no category gives
  // null; without one the category is a plain one.
  CDovoRibbonCategory* AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID = 0, UINT uiLargeImagesResID = 0,
                                   CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                   int nInsertAt = -1, CRuntimeClass* pRTI = nullptr);
  // The category of the application menu, outside the tab row, with its one
  // panel, which is returned; replaces the one before. Null, with the one
  // before gone, when pRTI makes no category.
  CDovoRibbonMainPanel* AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID = 0, UINT uiLargeImagesResID = 0,
                                        CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                        CRuntimeClass* pRTI = nullptr);
  CDovoRibbonCategory* GetMainCategory() const { return m_pMainCategory.get(); }
  // An element at the right end of the tab row; the bar owns it.
  void AddToTabs(std::unique_ptr<CDovoBaseRibbonElement> pElement);
  CDovoRibbonButtonsGroup& GetTabElements() { return m_TabElements; }
  int GetCategoryCount() const { return static_cast<int>(m_arCategories.size()); }
  CDovoRibbonCategory* GetCategory(int nIndex) const;
  // A category shown only while its context is (ShowContextCategories); it
  // starts hidden. The context's caption is made with the first of its
  // categories; a later one gives it a new name and colour.
  CDovoRibbonCategory* AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID,
                                          int nContextColor, UINT uiSmallImagesResID = 0, UINT uiLargeImagesResID = 0,
                                          CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                          CRuntimeClass* pRTI = nullptr);
  // FALSE for context 0 or one without a caption.
  BOOL GetContextName(UINT uiContextID, CString& strName) const;
  // 0 for context 0 or one without a caption.
  int GetContextColor(UINT uiContextID) const;
  int GetContextCategoryCount() const;
  // Null for none.
  CDovoRibbonContextCaption* FindContextCaption(UINT uiContextID) const;
  // -1 when the category is not one of its own.
  int GetCategoryIndex(const CDovoRibbonCategory* pCategory) const;
  // The visible categories the user's customization does not hide.
  int GetVisibleCategoryCount() const;
  // Deletes the category; when it was the active one, the visible category
  // now at its place, else the first visible one the customization does not
  // hide, takes over. Nothing the bar keeps points at it afterwards. FALSE
  // for an index outside the list.
  BOOL RemoveCategory(int nIndex);
  // What the user changed of the categories and panels, by their keys.
  CDovoRibbonCustomizationData& GetCustomizationData() { return m_CustomizationData; }
  const CDovoRibbonCustomizationData& GetCustomizationData() const { return m_CustomizationData; }
  // The first panel with the own key in the category with the key, or in
  // any category for a key of -1; null for none.
  CDovoRibbonPanel* FindPanelByKey(int nCategoryKey, int nPanelKey) const;
  // The bar's commands, each once: the application menu's and backstage's,
  // then every category's (restricted: only their extra elements), then,
  // unrestricted, the quick access toolbar's and the tab row's.
  void GetItemIDsList(CList<UINT, UINT>& lstItems, BOOL bRestricted) const;
  // Makes the bar what the data says: the user's categories and panels come,
  // the ones the data no longer holds go, each gets its key tip, and a
  // category that shows becomes the active one. Nothing while customization
  // is disabled.
  void ApplyCustomization(const CDovoRibbonCustomizationData& data);
  // A category the user made: the bar owns it and gives it the next key;
  // bPendingAdd while the customize dialog may still take it back.
  void AddCustomCategory(std::unique_ptr<CDovoRibbonCategory> pCategory, BOOL bPendingAdd);
  // The customize dialog closes: bCommit keeps what was added while it was
  // open; otherwise the categories and panels it added go and the ones it
  // marked for deletion stay.
  void CommitCustomizationChanges(BOOL bCommit);
  // TRUE when the collapsed-panel button stands for a panel of one of the categories.
  BOOL IsPanelInBar(const CDovoBaseRibbonElement& element) const;
  // The version stamp of the description the bar was built from, 0 when it
  // was built otherwise; saved customization of another version loses its settings.
  int GetCustomizationVersion() const { return m_nCustomizationVersion; }
  void SetCustomizationVersion(int nVersion) { m_nCustomizationVersion = nVersion; }
  // The ID the next panel takes, designed or the user's; above every ID a panel has.
  int GetNextPanelKey() const { return m_nNextPanelKey; }
  // The ID of a new panel; the counter moves on.
  int TakeNextPanelKey() { return m_nNextPanelKey++; }
  void SetNextPanelKey(int nKey) { m_nNextPanelKey = nKey; }
  // FALSE for an invisible category, one not in the bar, the application
  // button's or the backstage view's. On a minimized bar the category opens
  // as a popup unless bForceRestore, which shows its panels on the bar.
  virtual BOOL SetActiveCategory(CDovoRibbonCategory* pCategory, BOOL bForceRestore = FALSE);
  // The application button at the left end; not owned.
  void SetApplicationButton(CDovoRibbonMainButton* pButton, CSize sizeButton);
  // The same for a button the bar owns from now on.
  void SetOwnedApplicationButton(std::unique_ptr<CDovoRibbonMainButton> pButton, CSize sizeButton);
  CDovoRibbonMainButton* GetApplicationButton() const { return m_pMainButton; }
  // The first element that sends the command: on the quick access toolbar
  // unless bExcludeQAT, then the application menu, the backstage category,
  // the caption elements, the categories and the tab elements. bVisibleOnly
  // skips hidden categories and elements and caption elements not laid out,
  // bNonCustom the customization's own elements. Null for none.
  CDovoBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = FALSE, BOOL bExcludeQAT = FALSE,
                                   BOOL bNonCustom = FALSE) const;
  // Every element that sends the command, wherever it sits; arElements is
  // emptied first. bIncludeFloaty adds those of the open floating mini toolbar.
  void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements,
                       BOOL bIncludeFloaty = FALSE) const;
  // The element whose popup is open; null for none.
  CDovoBaseRibbonElement* GetDroppedDown() const;
  // Neither the element nor one inside it is the highlighted or the pressed one any more (it leaves the bar or a
  // dialog takes over).
  void ForgetHighlightedAndPressed(CDovoBaseRibbonElement* pElement);
  // The elements shown, in keyboard order: the application button, the quick
  // access toolbar, the tabs on screen, the tab elements and, unless
  // minimized, the active category's. arElements is emptied first.
  virtual void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) const;
  // The elements whose text holds the search text, for the application
  // menu's search: not the quick access toolbar's. arElements is emptied first.
  void GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements, DWORD dwFlags = 0) const;
  // The owner of the popups its elements open.
  virtual CWnd* GetPopupOwner() const { return CWnd::GetSafeOwner(nullptr, nullptr); }
  // The bar window's standard accessible object, with a reference for the caller; null without one.
  IAccessible* GetAccessibleObjectRef();

  // --- Accessibility ---
  // A status bar shows its visible elements as simple children; a ribbon shows its parts as objects.
  BOOL IsFlatAccessibility() const;
  // The parts a client sees: application button, quick access toolbar, tabs, contextual captions, the
  // active category and the tab elements; none while the bar is hidden or too small.
  int GetAccChildCount();
  // One-based; the three caption buttons follow the counted children. Null for anything else.
  virtual CDovoBaseAccessibleObject* GetAccChild(int nIndex);
  // The part at the client point; null for none.
  virtual CDovoBaseAccessibleObject* AccHitTest(CPoint point);
  // Raises the focus event for an element shown on the bar; the child ID a ribbon answers for it from
  // now on, -1 for a status bar or an element not shown.
  using CDovoControlBar::NotifyAccessibleFocus;
  int NotifyAccessibleFocus(CDovoBaseRibbonElement* pElement);
  BOOL FillAccessibleChildData(long value) override;
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** result) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;
  // The child ID the last focus event announced; -1 before the first.
  int m_nAccFocusId = -1;
  // How the customization's list names a separator; empty for the library's own text.
  void SetSeparatorLabel(LPCTSTR lpszLabel) { m_strSeparatorLabel = lpszLabel != nullptr ? lpszLabel : _T(""); }
  CString GetSeparatorLabel() const { return m_strSeparatorLabel; }
  // Gives every element of the categories that sends the command these key
  // tips; FALSE when none does.
  BOOL SetElementKeys(UINT uiCmdID, LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = nullptr);
  // The element under a client point: the application button, the backstage
  // close button while the backstage view is open, a category tab, and with
  // bCheckActiveCategory the active category's elements. Null for none.
  virtual CDovoBaseRibbonElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                          BOOL bCheckPanelCaption = FALSE);
  CDovoRibbonQuickAccessToolbar& GetQuickAccessToolbar() { return m_QAToolbar; }
  // The application's own commands of the quick access toolbar; the visible
  // ones go onto it, without a new layout.
  void SetQuickAccessDefaultState(const CDovoRibbonQATDefaults& defaults);
  // The toolbar holds these commands and a new customize button.
  void SetQuickAccessCommands(const std::vector<UINT>& commands, BOOL bRecalcLayout = TRUE);
  // The icons of collapsed panels built from a description.
  CDovoToolBarImages& GetPanelImages() { return m_PanelImages; }

  // --- Images of the customization's own elements ---
  // The images the customization offers; a custom element names one by its custom image index.
  CDovoToolBarImages m_CustomImages;
  // The custom element's image from the strip, or else the image of the
  // ribbon's own element with its command; FALSE when neither is drawn.
  virtual BOOL DrawCustomImage(CDC* pDC, CDovoBaseRibbonElement* pElement, CDovoBaseRibbonElement::RibbonImageType type,
                               const CRect& rectImage);
  // (0, 0) when it has neither.
  virtual CSize GetCustomImageSize(const CDovoBaseRibbonElement* pElement,
                                   CDovoBaseRibbonElement::RibbonImageType type) const;

  // --- Layout ---
  // Caption row, tab row and the active category's panels, top to bottom.
  void RecalcLayout() override;
  // The bar's height: caption row, tab row, the categories' height and the
  // quick access toolbar's row when it sits below.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  // Shows or hides the categories of the context; 0 is no context.
  void ShowContextCategories(UINT uiContextID, BOOL bShow = TRUE);
  // Nothing shows below the tabs: the only categories were a hidden context's.
  BOOL HasNoVisibleCategory() const { return m_bNoVisibleCategory; }
  UINT GetLastShownContext() const { return m_uiLastShownContext; }
  // How much, in percent, the most shortened tab lost of its width.
  int GetLargestTabShortening() const { return m_nLargestTabShortening; }
  // Added to the tabs' widths and to the rows' heights.
  CSize GetExtraPadding() const { return m_sizePadding; }
  CRect GetCaptionRect() const { return m_rectCaption; }
  CRect GetCaptionTextRect() const { return m_rectCaptionText; }
  // Where the system draws its caption buttons on the glass caption.
  CRect GetCaptionButtonsRect() const { return m_rectCaptionButtons; }
  // The backstage view's commands column over the caption and tab rows, while the view hides the tabs.
  CRect GetBackstageCommandsRect() const { return m_rectBackstageCommands; }
  // Minimize, maximize or restore, and close, left to right.
  CDovoRibbonCaptionButton& GetCaptionButton(int nIndex) { return m_CaptionButtons[nIndex]; }
  // The tabs are drawn on the frame's glass too, not only the caption.
  BOOL IsGlassUnderTabs() const { return m_bGlassUnderTabs; }
  // Fonts, sizes and the frame's layout are computed again from scratch.
  void ForceRecalcLayout();
  // The ribbon stays in print preview: it shows the preview's commands then.
  BOOL HideInPrintPreviewMode() const override { return FALSE; }
  // Turned off, the bar takes its print preview category away.
  void EnablePrintPreview(BOOL bEnable = TRUE);
  BOOL IsPrintPreviewEnabled() const { return m_bPrintPreviewEnabled; }
  int GetTabsHeight() const { return m_nTabsHeight; }
  // The height the categories give their panels; 0 before the first layout.
  int GetCategoryHeight() const { return m_nCategoryHeight; }
  // The frame's size decides whether the ribbon fits; a change re-lays the frame out.
  void OnParentFrameResize(int cx, int cy);
  // The frame's top border under the glass caption.
  virtual int GetFrameBorderHeight() const;
  // The frame's caption is the bar's to draw on glass, or without glass its own client row.
  virtual void UpdateFrameCaptionStyles();
  virtual void OnChangeVisualManager();
  // The bar's reading order changed: every category, the quick access
  // toolbar and the tab row's elements hear of it.
  void OnFrameMove(BOOL rightToLeft) override;
  // The active state of the frame, which the caption the bar draws shows.
  void OnFrameActivate(BOOL bActive);
  BOOL IsFrameActive() const { return m_bIsFrameActive; }
  // A maximized MDI child's minimize, restore and close buttons at the end of the tab row, as its
  // styles and system menu allow; they go when the child is no longer maximized.
  void SetMaximizeMode(BOOL bMax, CWnd* pWnd = nullptr);
  BOOL IsMaximizeMode() const { return m_bMaximizeMode; }
  // The caption buttons of the tab row act on this child from now on; null for none.
  void SetActiveMDIChild(CWnd* pWnd);
  // Large padding: 24 pixels more in every tab's width and 10 in every row's height, on every element.
  virtual void SetExtraPadding(BOOL bOn);
  // Ctrl+F1: only the tabs show, or the active category again.
  void ToggleMinimize();
  BOOL IsMinimized() const { return (m_dwHideFlags & kMinimized) != 0; }

  // --- Mouse and commands ---
  // The mouse messages before translation go to the tooltip, and keys to the focused element and the key tips.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The active category's elements, and outside the backstage view the quick access toolbar's, follow the
  // frame's update handlers.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // The element loses its pressed and highlighted looks and its command goes to the bar's owner.
  virtual void SendElementCommand(CDovoBaseRibbonElement* pElement);

 protected:
  // Control notifications go to the active category's elements.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  // (-1, -1) stands for the cursor having left the bar.
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  // Each notch moves the active category one tab.
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
  // The left end of the caption that stands for the frame's system icon; a double click gets a wider one.
  BOOL IsInSystemIconArea(CPoint point, BOOL bDoubleClick) const;
  void HighlightElement(CDovoBaseRibbonElement* pHit, CPoint point);
  void StartAutoRepeat();

  // The timer that repeats a held auto-repeat element.
  static constexpr UINT_PTR kAutoRepeatTimerId = 1;

 public:
  // --- Print preview ---
  // The bar's own category of the preview's commands, hidden until print
  // preview mode shows it; null while print preview is disabled.
  virtual CDovoRibbonCategory* AddPrintPreviewCategory();
  CDovoRibbonCategory* GetPrintPreviewCategory() const { return m_pPrintPreviewCategory; }
  virtual void SetPrintPreviewKeys(CDovoRibbonPanel* pPrintPanel, CDovoRibbonPanel* pZoomPanel,
                                   CDovoRibbonPanel* pPreviewPanel);
  // On, the print preview category alone shows; off, the categories it hid
  // and the one that was active come back.
  void SetPrintPreviewMode(BOOL bSet = TRUE);
  BOOL IsPrintPreviewMode() const { return m_bPrintPreviewMode; }

  // --- Backstage view ---
  virtual void SetBackstageViewActive(BOOL bActive = TRUE);
  BOOL IsBackstageViewActive() const { return m_bBackstageViewActive; }
  // The application button opens the backstage view, not the application menu.
  void SetBackstageMode(BOOL bSet = TRUE) { m_bBackstageMode = bSet; }
  BOOL IsBackstageMode() const { return m_bBackstageMode; }
  // The category of the backstage view's one panel, outside the tab row; a
  // second call replaces the first category.
  // Null, with the category before gone, when pRTI makes no category.
  CDovoRibbonBackstageViewPanel* AddBackstageCategory(LPCTSTR lpszName, UINT uiSmallImagesResID = 0,
                                                      CSize sizeSmallImage = CSize(16, 16),
                                                      CRuntimeClass* pRTI = nullptr);
  CDovoRibbonCategory* GetBackstageCategory() const { return m_pBackstageCategory.get(); }
  // Opens the backstage view at its first page of the class or of a class
  // derived from it; FALSE when the view has no such page.
  BOOL ShowBackstageView(CRuntimeClass* pPageClass);
  BOOL ShowBackstagePrintView();
  // The page the opening backstage view shows; -1 for its default one.
  int GetBackstagePageToOpen() const { return m_nBackstagePageToOpen; }
  // The page the backstage view opens at when none is asked for; -1 for its
  // first enabled one.
  void SetBackstageDefaultPage(int nPage) { m_nBackstageDefaultPage = nPage; }
  int GetBackstageDefaultPage() const { return m_nBackstageDefaultPage; }
  // Asks the frame before the backstage view opens; FALSE keeps it closed.
  virtual BOOL OnBeforeShowBackstageView();
  CDovoRibbonBackstageCloseButton& GetBackstageCloseButton() { return m_BackstageCloseBtn; }
  // The backstage commands area follows the view while it scrolls sideways; a change repaints the bar.
  void SetScrollOffset(int nOffset);
  int GetScrollOffset() const { return m_nBackstageHorzOffset; }
  // How a click switches the backstage view's pages: a page transition
  // effect (0 switches at once) and its length in milliseconds.
  void SetBackstageTransition(int nEffect, int nDurationMs) {
    m_nBackstageTransitionEffect = nEffect;
    m_nBackstageTransitionDuration = nDurationMs;
  }
  int GetBackstageTransitionEffect() const { return m_nBackstageTransitionEffect; }
  int GetBackstageTransitionDuration() const { return m_nBackstageTransitionDuration; }

  // --- Keyboard: Alt, F10 and key tips ---
  // Every WM_SYSKEYDOWN and WM_SYSKEYUP of the frame; TRUE when used up.
  virtual BOOL ProcessSysKeyDown(CFrameWnd* pFrameWnd, WPARAM nKey, LPARAM lKeyData);
  virtual BOOL ProcessSysKeyUp(CFrameWnd* pFrameWnd, WPARAM nKey, LPARAM lKeyData);
  // A key pressed with Alt, before the menu bar and toolbars see it; TRUE
  // when a key tip took it.
  virtual BOOL OnProcessKey(UINT nKey);
  // Key-tip mode ends; with bSetFocus the frame takes the focus back.
  void DeactivateKeyboardFocus(BOOL bSetFocus = TRUE);
  // Shows the key tips of the tabs (null) or of a category.
  void ShowKeyTipsForLevel(CDovoRibbonCategory* pLevel, BOOL bSetFocus);
  // Shows the key tips of a panel, such as the one a menu button's popup shows; Escape then goes back to
  // the level the popup was opened from.
  void ShowKeyTipsForLevel(CDovoRibbonPanel* pLevel, BOOL bSetFocus);
  void ShowKeyTipsForLevel(std::nullptr_t, BOOL bSetFocus) { ShowLevelKeyTips(nullptr, nullptr, bSetFocus); }
  // Back to the key tips of the level the current one was opened from.
  void ShowParentLevelKeyTips() { ShowLevelKeyTips(m_pKeyTipParentCategory, m_pKeyTipParentPanel, TRUE); }
  // Shows the key tip windows of the level; after the first of two typed characters only the tips it
  // begins. bRepos moves shown tips to where their elements are now.
  void ShowKeyTips(BOOL bRepos = FALSE);
  // Hides every key tip window of the level; they show again with the next level.
  void HideKeyTips();
  // A level that goes away, such as a closing popup's category, takes its key tips with it.
  void ForgetKeyTipLevel(const CDovoRibbonCategory* pLevel);
  void ForgetKeyTipLevel(const CDovoRibbonPanel* pLevel);
  // The category whose key tips show, null at the tab level; meaningful while GetKeyboardNavLevel is 0 or more.
  CDovoRibbonCategory* GetKeyTipLevel() const { return m_pKeyTipLevel; }
  // The panel whose key tips show, null when the level is a category's or the tabs'.
  CDovoRibbonPanel* GetKeyTipPanel() const { return m_pKeyTipPanel; }
  // The key tip windows of the current level.
  int GetKeyTipCount() const { return static_cast<int>(m_arKeyTips.size()); }
  CDovoRibbonKeyTip* GetKeyTip(int nIndex) const;
  BOOL ProcessKeyTipKey(UINT nKey);
  // Tab and the arrows move the keyboard focus among the elements shown, Enter and Space work the focused
  // one; FALSE when the key is not the bar's to take.
  virtual BOOL NavigateByKey(UINT nKey);
  virtual void TranslateChar(UINT& nKey) const;
  virtual CDovoBaseRibbonElement* GetFocused() const;
  // The help topic of the element with the keyboard focus; 0 for none.
  UINT GetFocusedHelpID() const;
  void EnableKeyTips(BOOL bEnable = TRUE) { m_bKeyTipsEnabled = bEnable; }
  BOOL IsKeyTipsEnabled() const { return m_bKeyTipsEnabled; }
  BOOL m_bKeyTipsEnabled = TRUE;
  // Set by a window that hands the focus back: the ribbon's next focus gain
  // starts no key tips.
  BOOL m_bNoKeyTipsOnNextFocus = FALSE;

  // --- Menus and tooltips ---
  // A popup menu item's image, taken from the element of its command; the
  // edit menu's own IDs stand for cut, copy, paste and select all.
  BOOL DrawMenuItemImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuItem, const CRect& rectImage);
  void PopTooltip();
  // The bar's tooltip control; null before creation or when the tooltip manager could not make one.
  CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }
  // A library tooltip about to show the element's tip takes its description, the prompt when it applies
  // to the element, the bar's fixed widths and the screen position, (-1, -1) for the system's; other controls
  // are left as they are.
  void SetupToolTip(CToolTipCtrl* pToolTip, CDovoBaseRibbonElement* pElement, CPoint ptLocation);
  // The tooltip's two tools follow the layout: the caption row on glass has a tool of its own.
  void UpdateToolTipsRect();
  // Tooltips at all, and the elements' descriptions in them.
  void EnableToolTips(BOOL bEnable = TRUE, BOOL bEnableDescr = TRUE) {
    m_bToolTip = bEnable;
    m_bToolTipDescr = bEnableDescr;
  }
  BOOL IsToolTipEnabled() const { return m_bToolTip; }
  BOOL IsToolTipDescrEnabled() const { return m_bToolTipDescr; }
  // A prompt shown under the tooltips of the listed commands' buttons, or of
  // every button for no list.
  void SetTooltipPrompt(BOOL bEnable, LPCTSTR lpszPrompt, const std::vector<UINT>* pCommands = nullptr);
  BOOL IsTooltipPromptEnabled() const { return m_bTooltipPrompt; }
  CString GetTooltipPrompt() const { return m_strTooltipPrompt; }
  const std::vector<UINT>& GetTooltipPromptCommands() const { return m_arTooltipPromptCommands; }
  // The context menu offers "Customize the Ribbon...".
  void EnableCustomization(BOOL bEnable = TRUE) { m_bCustomizationEnabled = bEnable; }
  BOOL IsCustomizationEnabled() const { return m_bCustomizationEnabled; }
  // A text other than the element's own for its tooltip; FALSE keeps the element's.
  virtual BOOL GetCustomToolTipText(CDovoBaseRibbonElement* /*pElement*/, CString& /*strText*/) { return FALSE; }
  // The quick access toolbar's customize menu at the screen point, for its
  // customize button; FALSE when no menu was shown.
  virtual BOOL OnShowRibbonQATMenu(CWnd* pWnd, int x, int y, CDovoBaseRibbonElement* pHit);
  // The quick access toolbar's and minimize commands for the element (or
  // none) at the screen point; FALSE when no menu was shown or the window
  // went away while it was open.
  virtual BOOL OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CDovoBaseRibbonElement* pHit);
  // Cut, Copy, Paste and Select All for an edit control at the screen point, each enabled when it can
  // act; the chosen one is carried out on the control. Nothing without the context menu manager.
  virtual void OnEditContextMenu(CWnd* pEditWnd, int x, int y);
  // The frame's system menu at the screen point, in the frame's state.
  void ShowSysMenu(const CPoint& point);
  // Asks the frame whether the gallery's context menu may open; it may add
  // its own items to the menu first.
  virtual BOOL OnBeforeShowPaletteContextMenu(CDovoBaseRibbonElement* pPalette, CMenu& menu);
  // The context menu at the screen point, (-1, -1) from the keyboard.
  BOOL OnShowControlBarMenu(CWnd* window, CPoint point) override;
  // Caption, tabs, the active category and the application button, through the look.
  virtual void OnDraw(CDC* pDC);
  virtual void OnFillBackground(CDC* pDC, CRect rectFill);

  // --- State ---
  // Where the quick access toolbar sits, its commands and the minimized
  // state, under "ZAVRibbonBar-<id>" of the section.
  // A bar ID of -1 stands for the window's control ID; an index other than
  // -1 follows the ID in hexadecimal.
  BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nBarID = -1, UINT uiIndex = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nBarID = -1, UINT uiIndex = static_cast<UINT>(-1)) override;

  // The key of the bar's saved state, which bars built on the ribbon bar share.
  static CString StateKey(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex);

  static constexpr DWORD kMinimized = 1;
  static constexpr DWORD kTooSmall = 2;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // The tooltip and the key tip windows go before the bar's window.
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnCancelMode();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  // A change of the work area or the window metrics lays everything out anew.
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  // On a glass caption the frame's own buttons take the mouse, and the top edge resizes the frame.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  // New system colours: the library's and the look's are made again and the bar repainted with its frame.
  afx_msg void OnSysColorChange();
  // Hidden, the bar lights nothing and, on glass, gives the frame its glass back.
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  // With PRF_CLIENT the bar draws itself into the DC as without glass.
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPostRecalcLayout(WPARAM wParam, LPARAM lParam);
  // A new font lays the bar out again; without one the bar answers the library's UI font.
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // The elements whose key tips show at the current level.
  std::vector<CDovoBaseRibbonElement*> KeyTipElements() const;
  // The matched tip's element does its work; keyboard mode ends when the element says it is done.
  BOOL ActivateByKeyTip(const CDovoRibbonKeyTip& keyTip);
  // The tip's text as typed keys match it: upper case.
  static CString KeyTipText(const CDovoRibbonKeyTip& keyTip);
  void RemoveKeyTipWindows();
  void ShowLevelKeyTips(CDovoRibbonCategory* pCategory, CDovoRibbonPanel* pPanel, BOOL bSetFocus);
  // Where Escape goes from a panel's key tips.
  void SetKeyTipParentOf(const CDovoRibbonPanel& panel);
  void ClearKeyTipLevel();
  // The bar draws the caption on the frame's glass.
  BOOL IsGlassCaption() const;
  // The strip along the glass caption's top that resizes the frame, in screen coordinates.
  CRect TopResizeStrip() const;
  std::vector<CDovoBaseAccessibleObject*> AccessibleChildren();
  BOOL HasAccessibleActiveCategory() const;
  // The three caption buttons all have a place.
  BOOL CaptionButtonsShown() const;
  // A screen reader hears where the keyboard focus went, when the library supports them.
  void AnnounceKeyboardFocus(CDovoBaseRibbonElement& element);
  // --- Layout steps, top to bottom; each works in client coordinates ---
  struct LayoutRows;
  int ScaledSize(int nValue) const;
  void LayOutCaptionRow(CDC& dc, LayoutRows& rows);
  void LayOutGlassCaptionButtons(CFrameWnd& frame, CRect& rectRemaining);
  void LayOutDrawnCaptionButtons(CFrameWnd* pFrame, CRect& rectRemaining);
  // Right to left from rectRemaining's right edge, which moves left past them.
  void LayOutCaptionElements(CRect& rectRemaining, BOOL bGlass);
  void LayOutTabElements(CDC& dc, LayoutRows& rows);
  // The commands column reaches over the caption and the tab row; the close button sits in it.
  void LayOutBackstageCommands();
  void LayOutApplicationButton(CDC& dc, LayoutRows& rows);
  void LayOutQuickAccessToolbar(CDC& dc, LayoutRows& rows);
  void LayOutTabs(CDC& dc, LayoutRows& rows);
  // The tab's width with all of its text; 0 when it shows no tab.
  int FullTabWidth(CDC& dc, CDovoRibbonCategory& category, const std::vector<CDovoRibbonCategory*>& arTabs) const;
  void PlaceContextCaption(CDovoRibbonCategory& category, const CRect& rectTab, BOOL bShortened, LayoutRows& rows);
  void LayOutActiveCategory(CDC& dc, LayoutRows& rows);
  void ExtendGlass(const LayoutRows& rows);
  void Repaint(const LayoutRows& rows);
  void UpdateCaptionButtonTips();
  // At creation: the caption buttons take their system commands and the bar.
  void InitCaptionButtons();
  // The tooltip manager makes the bar's tooltip anew, with its two tools.
  void CreateRibbonToolTip();
  // The two tools of a new tooltip control, both answered by the bar.
  void AddToolTipTools();
  // The categories in the order their tabs show.
  std::vector<CDovoRibbonCategory*> TabOrder();
  // The frame and the bar are laid out and redrawn after a change of the categories shown.
  void RecalcFrameLayout();
  // No category is active any more: the one that was is told.
  void ClearActiveCategory();
  // The first category with a tab shown, visible and not hidden by the user; null for none.
  CDovoRibbonCategory* FindFirstShownCategory() const;
  // The first category shown becomes the active one, when there is one.
  void ActivateFirstShownCategory();
  // An active category the customization hides gives way to the first one shown; none may remain.
  void ReplaceHiddenActiveCategory();
  // The print preview's record of the categories it hid, once the category at the index is gone.
  void ForgetHiddenForPrintPreview(int nRemovedIndex);
  // Erases the category at the index and every pointer the bar keeps to it, but the active category's.
  void EraseCategory(int nIndex);
  // --- Backstage view over the tab row, when the look hides the tabs for it ---
  void LoadBackstageCloseImage();
  void DrawBackstageCommands(CDC* pDC);

  int m_nInputMode = 0;
  BOOL m_bScenicLook = FALSE;
  BOOL m_bScenicLookSet = FALSE;
  int m_nCaptionHeight = 0;
  int m_nTabsHeight = 0;
  int m_nCategoryHeight = 0;
  // Set when a category comes or goes; the next size query measures them all again.
  BOOL m_bCategoryHeightOutdated = TRUE;
  CSize m_sizePadding;
  BOOL m_bMaximizeMode = FALSE;
  // The MDI child's caption buttons at the end of the tab elements.
  int m_nSystemButtonsNum = 0;
  BOOL m_bNoVisibleCategory = FALSE;
  UINT m_uiLastShownContext = 0;
  // The next layout redraws the whole bar at once.
  BOOL m_bFullRedrawPending = FALSE;
  BOOL m_bGlassUnderTabs = FALSE;
  int m_nLargestTabShortening = 0;
  CRect m_rectCaption;
  CRect m_rectCaptionText;
  CRect m_rectCaptionButtons;
  CDovoRibbonCaptionButton m_CaptionButtons[3];
  // Elements a derived bar puts in the caption row, right to left before the caption buttons.
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arCaptionElements;
  CRect m_rectBackstageCommands;
  UINT m_nTooltipPromptCommand = 0;
  BOOL m_bReplaceFrameCaption;
  BOOL m_bIsFrameActive = TRUE;
  // The element under the mouse and the one the left button holds; null for none. Not owned.
  CDovoBaseRibbonElement* m_pHighlighted = nullptr;
  CDovoBaseRibbonElement* m_pPressed = nullptr;
  // WM_MOUSELEAVE has been asked for.
  BOOL m_bTracked = FALSE;
  BOOL m_bAutoRepeat = FALSE;
  BOOL m_bBackstageViewActive = FALSE;
  BOOL m_bPrintPreviewEnabled = TRUE;
  BOOL m_bPrintPreviewMode = FALSE;
  // Made on first use; one of m_arCategories.
  CDovoRibbonCategory* m_pPrintPreviewCategory = nullptr;
  CDovoRibbonCategory* m_pActiveCategoryBeforePrintPreview = nullptr;
  // The categories print preview mode hid, to show again when it ends.
  std::vector<int> m_arHiddenForPrintPreview;
  BOOL m_bBackstageMode = FALSE;
  std::unique_ptr<CDovoRibbonCategory> m_pBackstageCategory;
  int m_nBackstagePageToOpen = -1;
  int m_nBackstageDefaultPage = -1;
  int m_nBackstageTransitionEffect = 0;
  int m_nBackstageTransitionDuration = 300;
  // The first character typed of a two-character key tip; 0 for none.
  UINT m_nFirstKeyTipChar = 0;
  // The category whose key tips show; null at the tab level.
  CDovoRibbonCategory* m_pKeyTipLevel = nullptr;
  CDovoRibbonPanel* m_pKeyTipPanel = nullptr;
  // The level Escape goes back to from a panel's key tips: a category, a panel, or neither for the tabs.
  CDovoRibbonCategory* m_pKeyTipParentCategory = nullptr;
  CDovoRibbonPanel* m_pKeyTipParentPanel = nullptr;
  std::vector<std::unique_ptr<CDovoRibbonKeyTip>> m_arKeyTips;
  CString m_strSeparatorLabel;
  std::vector<std::unique_ptr<CDovoRibbonCategory>> m_arCategories;
  // Where a new category goes: before the print preview category the layout appended.
  int GetCategoryAppendIndex() const;
  CDovoRibbonTabsGroup m_TabsGroup;
  CDovoRibbonMainButton* m_pMainButton = nullptr;
  // Set when the bar made its application button itself.
  std::unique_ptr<CDovoRibbonMainButton> m_pOwnedMainButton;
  CDovoToolBarImages m_PanelImages;
  CDovoRibbonQuickAccessToolbar m_QAToolbar{this};
  CDovoRibbonBackstageCloseButton m_BackstageCloseBtn;
  // One image, loaded at creation; the close button draws it.
  CDovoToolBarImages m_BackstageCloseImage;
  int m_nBackstageHorzOffset = 0;
  // Made and deleted by the tooltip manager, so the application's choice of tooltip applies.
  CToolTipCtrl* m_pToolTip = nullptr;
  BOOL m_bToolTip = TRUE;
  BOOL m_bToolTipDescr = TRUE;
  BOOL m_bTooltipPrompt = FALSE;
  CString m_strTooltipPrompt;
  std::vector<UINT> m_arTooltipPromptCommands;
  int m_nTooltipWidthRegular = 210;
  int m_nTooltipWidthLargeImage = 318;
  // The quick access toolbar's customize menu is being built.
  BOOL m_bQATCustomizeMode = FALSE;
  BOOL m_bCustomizationEnabled = FALSE;

  // The key the next added category gets; keys start at 1.
  int m_nNextCategoryKey = 1;
  int m_nNextPanelKey = 1;
  int m_nCustomizationVersion = 0;
  std::unique_ptr<CDovoRibbonCategory> m_pMainCategory;
  CDovoRibbonButtonsGroup m_TabElements{this};
  CDovoRibbonCustomizationData m_CustomizationData;
  // One for each context, in the order the contexts came.
  std::vector<std::unique_ptr<CDovoRibbonContextCaption>> m_arContextCaptions;

  static constexpr UINT_PTR kKeyTipsTimerId = 2;
  static constexpr UINT kKeyTipsDelay = 200;
};
