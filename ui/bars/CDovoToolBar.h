#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/bars/CDovoControlBarImpl.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoUILibraryEvents.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/CDovoToolbarDropSource.h"
#include "ui/menus/CDovoToolbarDropTarget.h"

class CCustomizeButton;
class CDovoReBar;
class CDovoRegistry;
class CDovoToolbarButton;
class CDovoToolbarMenuButton;

// The library's toolbar. Every toolbar is listed from construction until
// its window is destroyed, so that a look switch reaches them all.
class CDovoToolBar : public CDovoBaseToolBar {
  // Stored with its class, as the bars torn off menus are.
  DECLARE_SERIAL(CDovoToolBar)

 public:
  CDovoToolBar() {
    GetAllToolbars().AddTail(this);
    DovoAddUILibraryListener(DovoUILibraryEvent::kFontsChanged, &CDovoToolBar::TellFontsChanged);
  }
  ~CDovoToolBar() override {
    CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
    POSITION position = bars.Find(this);
    if (position != nullptr) bars.RemoveAt(position);
    DeleteButtons(m_originalButtons);
    DeleteButtons(m_resetButtons);
    RemoveAllButtons();
    // A window destroyed by the object's own destruction never saw our WM_DESTROY.
    CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  }

  static CList<CDovoToolBar*, CDovoToolBar*>& GetAllToolbars() {
    static CList<CDovoToolBar*, CDovoToolBar*> bars;
    return bars;
  }

  // Every toolbar whose window still exists hears that the library fonts
  // were made again, and lays itself out in them.
  static void TellFontsChanged() {
    CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
    for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
      CDovoToolBar* bar = bars.GetNext(position);
      if (!::IsWindow(bar->GetSafeHwnd())) continue;
      bar->OnGlobalFontsChanged();
      // The buttons measure anew in the new fonts.
      bar->AdjustLayout();
    }
  }
  // Passes the news to each button; defined with the button.
  virtual void OnGlobalFontsChanged();

  // Takes on the current look: its window shape and its text pen.
  virtual void OnLookChanged() {
    ApplyWindowShape();
    m_textPen.DeleteObject();
    m_textPen.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBarText);
  }

  const CPen& GetTextPen() const { return m_textPen; }

  // The text colour of hot buttons on every toolbar.
  static COLORREF GetHotTextColor() {
    return m_clrHotText == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorBtnText : m_clrHotText;
  }
  static inline COLORREF m_clrHotText = static_cast<COLORREF>(-1);

  // TRUE while the user customizes the toolbars.
  static BOOL IsCustomizeMode() { return m_bCustomizeMode; }
  static inline BOOL m_bCustomizeMode = FALSE;
  // Every toolbar rests its buttons, lays itself out and redraws for the
  // new mode; FALSE when the mode was already so.
  static BOOL SetCustomizeMode(BOOL bSet = TRUE);
  // Counts one use of the command, except while the toolbars are customized
  // and for basic and system commands.
  static void AddCommandUsage(UINT command);
  static inline CCmdUsageCount m_UsageCount;
  // Application-wide options: saved and loaded under the parameters key,
  // large icons, and the commands personalized menus always show or hide.
  static BOOL SaveParameters(LPCTSTR profileName = nullptr);
  static BOOL LoadParameters(LPCTSTR profileName = nullptr);
  // Reads the large-icons option alone, without applying it.
  static BOOL LoadLargeIconsParameter(LPCTSTR profileName = nullptr);
  static void SetLargeIcons(BOOL on = TRUE);
  static BOOL IsCommandRarelyUsed(UINT command);
  // Recent files, system menu, MDI window list, object verbs and the user
  // tools' place in a menu: never customized, counted or hidden.
  static BOOL IsSystemCommand(UINT command);
  static void AddBasicCommand(UINT command);
  static BOOL IsBasicCommand(UINT command) { return m_basicCommands.Find(command) != nullptr; }
  // Empty: personalized menus are off.
  static inline CList<UINT, UINT> m_basicCommands;
  // Commands the application forbids: no button, menu item or shortcut
  // may carry them.
  static BOOL IsCommandPermitted(UINT command) { return m_unpermittedCommands.Find(command) == nullptr; }
  static inline CList<UINT, UINT> m_unpermittedCommands;
  // Commands the application lists as never customized.
  static inline CList<UINT, UINT> m_lstNonCustomizableCommands;
  // A toolbar proper, as opposed to a bar of menu items.
  virtual BOOL IsPlainToolbar() const { return TRUE; }
  // TRUE while a button is dragged with Alt held, outside customize mode.
  static BOOL IsAltCustomizeMode() { return m_bAltCustomizeMode; }
  static inline BOOL m_bAltCustomizeMode = FALSE;

  // The hot button is the last one.
  BOOL IsLastButtonHighlighted() const { return m_iHighlighted >= 0 && m_iHighlighted == m_Buttons.GetCount() - 1; }

  // The buttons, first to last; the bar owns them and deletes those it
  // removes.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_Buttons;

  // Creation. A flat toolbar docked at the top by default.
  using CDovoBaseToolBar::Create;
  using CDovoBaseToolBar::CreateEx;
  virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  virtual BOOL CreateEx(CWnd* parent, DWORD toolBarStyle = TBSTYLE_FLAT,
                        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(1, 1, 1, 1),
                        UINT id = AFX_IDW_TOOLBAR);
  CRect GetBorders() const { return m_borders; }
  // The window takes no drops, not even while the toolbars are customized.
  BOOL m_bNoDropTarget = FALSE;

  // Images and buttons from resources. The resource IDs of the strips of
  // each role, 0 for none.
  struct ImageResourceSet {
    UINT cold = 0;
    UINT normal = 0;
    UINT disabled = 0;
    UINT largeCold = 0;
    UINT largeNormal = 0;
    UINT largeDisabled = 0;
    UINT menu = 0;
    UINT menuDisabled = 0;
  };
  // A locked bar keeps its images and sizes to itself.
  virtual BOOL LoadBitmap(UINT normalId, UINT coldId = 0, UINT menuId = 0, BOOL locked = FALSE, UINT disabledId = 0,
                          UINT menuDisabledId = 0);
  virtual BOOL LoadToolBar(UINT resourceId, UINT coldId = 0, UINT menuId = 0, BOOL locked = FALSE, UINT disabledId = 0,
                           UINT menuDisabledId = 0, UINT normalId = 0);
  virtual BOOL LoadBitmapEx(const ImageResourceSet& images, BOOL locked = FALSE);
  virtual BOOL LoadToolBarEx(UINT resourceId, ImageResourceSet images, BOOL locked = FALSE);
  UINT GetResourceID() const { return m_resourceId; }
  // The buttons the bar was given by its last SetButtons, before any customizing.
  const CList<CDovoToolbarButton*, CDovoToolbarButton*>& GetOriginalButtons() const { return m_originalButtons; }
  // The image of the command in the shared strip, or -1.
  static int GetDefaultImage(UINT command);

  // The button list. An ID of 0 in `ids` is a separator; without `ids`,
  // `count` separators. Without remapping only commands that already have
  // an image get a button.
  virtual BOOL SetButtons(const UINT* ids, int count, BOOL remapImages = TRUE);
  // Takes the button over on success; answers its position or -1.
  virtual int InsertButton(CDovoToolbarButton* button, int index = -1);
  virtual int InsertButtonCopy(const CDovoToolbarButton& button, int index = -1);
  // Never first and never alone.
  virtual int InsertSeparator(int index = -1);
  // The chevron cannot be removed this way.
  virtual BOOL RemoveButton(int index);
  virtual void RemoveAllButtons();
  virtual void OnAfterSetButtons() {}
  int GetCount() const { return static_cast<int>(m_Buttons.GetCount()); }
  CDovoToolbarButton* GetButton(int index) const;
  int CommandToIndex(UINT command, int start = 0) const;
  int ButtonToIndex(const CDovoToolbarButton* button) const;
  UINT GetItemID(int index) const;
  UINT GetButtonStyle(int index) const;
  virtual void SetButtonStyle(int index, UINT style);
  virtual void GetItemRect(int index, LPRECT rect) const;
  virtual void GetInvalidateItemRect(int index, LPRECT rect) const;
  BOOL SetButtonText(int index, LPCTSTR text);
  CString GetButtonText(int index) const;
  CDovoToolbarButton* InvalidateButton(int index);
  // Every button of the command on every toolbar that has a window.
  static int GetCommandButtons(UINT command, CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons);
  // The index of the hot button, -1 for none.
  int m_iHighlighted = -1;
  // The pressed button and the button selected for customizing; -1 for none.
  int m_pressedIndex = -1;
  int m_selectedIndex = -1;

  // Painting: the bar's background, then each button from the strip it
  // needs; the highlight follows the hot and the pressed button.
  void DoPaint(CDC* pDC) override;
  BOOL IsButtonHighlighted(int iButton) const;
  virtual BOOL DrawButton(CDC* pDC, CDovoToolbarButton* pButton, CDovoToolBarImages* pImages, BOOL bHighlighted,
                          BOOL bDrawDisabledImages);
  virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);
  virtual void GetSeparatorRect(CDovoToolbarButton* pButton, CRect& rect, BOOL bHorz) const;
  // Hooks for derived bars: before the buttons are painted, and the strip a button is drawn from.
  virtual void OnFillBackground(CDC* pDC) { (void)pDC; }
  virtual void OnChangeImageStrip(CDovoToolbarButton* pButton, CDovoToolBarImages*& pImages) {
    (void)pButton;
    (void)pImages;
  }
  // The large strip when large icons are on outside menus and it holds images, else the normal one.
  CDovoToolBarImages* SelectImageStrip(CDovoToolBarImages* pNormal, CDovoToolBarImages* pLarge) const;
  BOOL m_bDrawButtonBorders = TRUE;
  BOOL m_bGrayDisabledButtons = TRUE;
  // User-drawn images; nothing sets them, so user-image buttons draw without one.
  static inline CDovoToolBarImages* m_pUserImages = nullptr;
  // The bar that holds the customize selection.
  static inline CDovoToolBar* m_pSelectedToolBar = nullptr;

  // The mouse, tooltips and command update. Outside customize mode a press
  // holds a button down and a release over it sends its command.
  virtual int HitTest(CPoint point) const;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // Runs the update handler of one button.
  void UpdateButton(int nIndex);
  // The window that receives the bar's commands and updates.
  virtual CWnd* GetCommandTarget() const;
  // The status prompt of the command goes to the owner.
  virtual void ShowCommandPrompt(UINT nID);
  // A tip text the bar's frame supplies; FALSE lets the bar make its own.
  virtual BOOL OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const;
  // Hooks: TRUE lets a disabled button become hot, TRUE keeps the release
  // of `pButton` over itself from sending its command.
  virtual BOOL AllowHighlightDisabled() const { return FALSE; }
  virtual BOOL OnReleaseButton(const CDovoToolbarButton* pButton) {
    (void)pButton;
    return FALSE;
  }
  CPoint m_ptLastMouse{-1, -1};
  BOOL m_bTrackingMouseLeave = FALSE;
  // While the bar has the focus, leaving all buttons keeps the hot one.
  BOOL m_bKeepHotWhileFocused = TRUE;
  // The window that held the capture before a press took it.
  CWnd* m_pWndCaptureOwner = nullptr;
  BOOL m_bIgnoreUpdateText = FALSE;
  BOOL m_bUpdateDisabledNoHandler = TRUE;
  BOOL m_bRouteToFrameIfOwnerNotFrame = TRUE;
  // The bar's tooltip control, made by the tooltip manager; owned.
  CToolTipCtrl* m_pToolTip = nullptr;
  // The IDs of the tools the last UpdateTooltips registered.
  CList<UINT_PTR, UINT_PTR> m_toolTipIds;
  static inline BOOL m_bShowToolTips = TRUE;
  static inline BOOL m_bShowShortcutKeys = TRUE;
  // The tooltip type of toolbars in the tooltip manager.
  static constexpr UINT kToolTipType = 2;
  // The mouse and the keys reach the bar's tooltip before the bar.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Hot tracking of menu popups, the focus hand-back and the mouse hook that
  // keeps hot tracking alive while a frame runs context help.
  virtual void SetPopupIndex(int iIndex);
  // The first menu button whose popup is open; null, with *pIndex untouched, when none is.
  CDovoToolbarMenuButton* GetDroppedDownMenu(int* pIndex = nullptr) const;
  virtual void RestoreFocus();
  static void RedrawMnemonicButtons();
  static void SetMouseHook(BOOL bInstall);
  static BOOL IsMouseHookInstalled() { return m_hookMouse != nullptr; }
  static LRESULT CALLBACK ToolBarMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  // The hot buttons follow a move the hook saw.
  static void TrackHookedMove(const MOUSEHOOKSTRUCT& move);
  // The menu button whose popup the bar tracks, -1 for none.
  int m_popupIndex = -1;
  // The button the accessibility hover timer was last started for.
  int m_hoverIndex = -10;
  static constexpr UINT_PTR kHoverTimerId = 20;
  // The window that had the focus before the bar took it.
  HWND m_prevFocus = nullptr;
  static inline HHOOK m_hookMouse = nullptr;
  // The toolbar the hook last saw under the mouse.
  static inline CDovoToolBar* m_pLastHookedToolBar = nullptr;

  // Layout: rows, overflow behind the chevron, the bar's size in its dock
  // or mini frame, and every button's place.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  virtual CSize CalcLayout(DWORD dwMode, int nLength = -1);
  CSize CalcSize(BOOL bVertHorz);
  int WrapButtons(int nWidth, int nHeight = 32767);
  void SizeToLength(int nLength, BOOL bVert);
  virtual CSize StretchToLength(int nLength, BOOL bVert);
  // The height labelled buttons need; sets m_bLabelRowValid when it exceeds the button height.
  virtual int CalcMaxButtonHeight();
  virtual void AdjustLocations();
  virtual void AdjustLayout();
  void FitToParent();
  // The rebar band that holds the bar takes the bar's size.
  void FitRebarBand(CDovoReBar& rebar);
  void ResizeWindowTo(CSize size);
  void RedrawCustomizeButton();
  CCustomizeButton* GetCustomizeButton() const { return m_customizeButton; }
  // Text labels under the images of a horizontal bar.
  void EnableTextLabels(BOOL bEnable = TRUE);
  BOOL AreTextLabels() const { return m_bTextLabels; }
  static BOOL IsUserToolCommand(UINT nID);
  // The tip part of the command's string becomes the button's text; FALSE
  // when the command has none.
  virtual BOOL SetDefaultButtonText(CDovoToolbarButton* pButton);
  // One tool per button but separators, at the button's place; the bar
  // answers their texts when asked.
  void UpdateTooltips();
  // Maps the upper-case letter each button that shows its text marks with a
  // single '&' to the button ("&&" marks none).
  virtual void RebuildMnemonics();
  CMap<UINT, UINT, CDovoToolbarButton*, CDovoToolbarButton*> m_mnemonicMap;
  // A permanent bar cannot be closed.
  virtual BOOL CanBeClosed() const { return !m_bPermanent; }
  BOOL m_bPermanent = FALSE;
  BOOL m_bTextLabels = FALSE;
  BOOL m_bLabelRowValid = FALSE;
  int m_nLabelRowHeight = 0;
  // The longest a stretched bar may grow; 0 for no limit.
  int m_nMaxStretch = 0;
  BOOL m_bSuspendRelayoutOnSize = FALSE;

  // The dock bar the toolbar sits in, or null.
  CDovoDockBar* GetParentDockBar() const { return dynamic_cast<CDovoDockBar*>(GetParent()); }
  // The widths of the non-client edges: the side the bar starts from, top,
  // the other side and bottom.
  CRect GetNonClientBorders() const {
    CRect window;
    CRect client;
    GetWindowRect(window);
    GetClientRect(client);
    ClientToScreen(client);
    client.NormalizeRect();
    CRect borders(client.left - window.left, client.top - window.top, window.right - client.right,
                  window.bottom - client.bottom);
    // A mirrored bar starts from the right.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) borders.SwapLeftRight();
    return borders;
  }
  // Large images are twice the size, and the buttons grow with them.
  virtual CSize GetLargeButtonSize() const {
    return m_locked ? m_lockedButtonSize + m_lockedImageSize : m_defaultButtonSize + m_defaultImageSize;
  }

  // All toolbars show large images.
  static inline BOOL m_bLargeIcons = FALSE;
  // Images keep their own size on scaled screens; off unless the application
  // sets it.
  static inline BOOL m_noDpiScale = FALSE;

  // Sizes. Ordinary bars share one button and image size; a locked bar keeps
  // its own. The scaled sizes are the plain ones grown by the large-icon
  // factor while large icons are on.
  // An empty button or image would make the layout divide and widen without
  // end, so sizes of 0 or less are refused and the old ones kept.
  static BOOL SetSizes(SIZE sizeButton, SIZE sizeImage);
  BOOL SetLockedSizes(SIZE sizeButton, SIZE sizeImage, BOOL noDpiScale = FALSE);
  static void SetMenuSizes(SIZE sizeButton, SIZE sizeImage);
  // With the look's extra border around the image.
  CSize GetButtonSize() const;
  CSize GetImageSize() const;
  static CSize GetMenuButtonSize();
  // At the screen's image scale.
  static CSize GetMenuImageSize();
  virtual int GetRowHeight() const;
  virtual int GetColumnWidth() const;
  virtual BOOL AllowLookButtonPadding() const { return TRUE; }
  // Palette-like bars keep their plain sizes when large icons are on.
  void EnableLargeIconScaling(BOOL enable = TRUE) { m_largeIconScaling = enable; }
  BOOL IsLocked() const { return m_locked; }
  BOOL IsMenuMode() const { return m_menuMode; }
  // Painting and the tooltips draw from the strips.
  // The images of one role: the shared strip of ordinary bars and the own
  // strip of a locked bar.
  struct ImageStrips {
    CDovoToolBarImages normal;
    CDovoToolBarImages cold;
    CDovoToolBarImages disabled;
    CDovoToolBarImages large;
    CDovoToolBarImages largeCold;
    CDovoToolBarImages largeDisabled;
    CDovoToolBarImages menu;
    CDovoToolBarImages menuDisabled;
  };
  static ImageStrips& SharedImages();
  ImageStrips m_lockedImages;
  // The factor by which images are drawn on this screen: the DPI scale when
  // images follow it, else 1.
  static double GetImageScale();
  // Empties the shared image strips and the commands' default images.
  static void CleanUp();

  // Customize menu. Its commands act on the selected button; a button
  // dropped next to itself starts or ends a group.
  static constexpr UINT kCustomizeMenuId = 16102;
  virtual BOOL PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu);
  // Every button of an unlocked bar takes its default image again.
  virtual void ResetAllImages();
  // A deleted button leaves a gap: the bar fits itself to what is left.
  virtual void AdjustSizeImmediate();
  void SetButtonTextMode(int index, LPCTSTR text, BOOL bShowText, BOOL bShowImage);
  // A press this near a resizable button's right edge resizes it.
  static constexpr int kResizeReach = 6;
  // Everything of the bar, frame included, drawn again at once.
  static constexpr UINT kRedrawWhole = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME;

  // Options: the chevron, docking, sibling bars and bars the user made.
  // The chevron is always the last button; enabling it again only renames it.
  void EnableCustomizeButton(BOOL bEnable, UINT uiCustomizeCmd, const CString& strCustomizeText,
                             BOOL bQuickCustomize = TRUE);
  // A toolbar may float and dock, and never auto-hides, resizes or closes.
  void EnableDocking(DWORD dwAlignment) override;
  // Clicks on a toolbar leave the focus in the document.
  BOOL CanFocus() const override { return FALSE; }
  // Nothing here switches pairing with a sibling on; unpaired, both answer FALSE.
  BOOL IsSiblingInSameDockBar() const;
  BOOL IsSameSiblingRow() const;
  // The sibling joins this bar's row after it, or leaves it for the row
  // after; nothing without a sibling docked in the same dock bar.
  void ShowSiblingInOneRow();
  void ShowSiblingInTwoRows();
  // Docks the sibling after this bar in its row, or in the row after it.
  void MoveSibling(BOOL bIntoThisRow);
  // The bar's ID lies in the range its top-level frame gives the bars the user makes.
  BOOL IsUserDefined() const;
  struct CustomizeOptions {
    BOOL quickCustomize = FALSE;
    BOOL siblingPairing = FALSE;
    BOOL firstOfPair = FALSE;
    CDovoToolBar* sibling = nullptr;
  };
  CustomizeOptions m_customizeOptions;

  // Saved state: the buttons in an archive under the registry key
  // "DIDAzarAdu-<id>", the resource's buttons to notice a changed resource,
  // and the reset to the resource. Nothing is saved or loaded without a
  // registry path; a value that cannot be read whole leaves the bar as it is.
  void Serialize(CArchive& ar) override;
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  virtual BOOL RemoveStateFromRegistry(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1));
  virtual BOOL CanBeRestored() const { return m_resourceId != 0; }
  virtual BOOL ResetToResource();
  // The Customize dialog's reset: the buttons as the toolbar resource gives
  // them, the chevron kept last; FALSE for a bar that has no resource.
  virtual BOOL RestoreOriginalState();
  virtual BOOL IsCustomizedState() const { return m_customizedState; }
  // A bar that answers TRUE keeps its buttons when the workspace loads.
  virtual BOOL RefusesStateLoad() const { return FALSE; }
  // A menu bar shows no text labels.
  virtual BOOL AllowChangeTextLabels() const { return TRUE; }
  // The Customize dialog's Toolbars page lists the bar.
  virtual BOOL AllowShowOnList() const { return TRUE; }
  virtual void SaveResourceItems(CDovoRegistry& registry);
  virtual BOOL LoadResourceItems(CDovoRegistry& registry);
  // Patches the buttons after the resource gained or lost commands since
  // `stored` was saved; TRUE when the resource changed.
  virtual BOOL MergeResourceItems(const CList<CDovoToolbarButton*, CDovoToolbarButton*>& stored);
  void SaveResetItems(CDovoRegistry& registry);
  BOOL LoadResetItems(CDovoRegistry& registry);
  // Quick customization's reset list follows a changed resource: the first
  // button of a lost command goes, a copy of a gained one is inserted at the
  // index (-1 or the count: at the end; FALSE beyond it).
  void RemoveResetItem(UINT command);
  BOOL InsertResetItem(const CDovoToolbarButton& button, int index);
  // A docked bar's row takes the thickness of the bar's buttons.
  void FitDockRowToButtons();

  // Customizing by drag and drop: a button is dragged from the bar that
  // holds it onto any toolbar window, which shows where it would land.
  virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual void OnDragLeave();
  virtual BOOL DropButton(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // The insertion index for the point, -1 for none, and the mark there.
  virtual int FindDropIndex(CPoint point, CRect& rectDrag) const;
  virtual void DrawDragMarker(CDC* pDC);
  virtual BOOL CanRemoveDraggedButton() const { return TRUE; }
  virtual BOOL AllowAltCustomization() const { return TRUE; }
  // A button made from dropped data, or null.
  virtual CDovoToolbarButton* CreateDroppedButton(COleDataObject* pDataObject);
  // A button dropped next to itself starts or ends a group.
  virtual void OnSmallDrag(CDovoToolbarButton* pButton, CPoint ptStart, CPoint ptEnd);
  // The drop source of every customize drag.
  static CDovoToolbarDropSource& GetDropSource();
  // Buttons may be dragged with Alt held outside customize mode.
  static inline BOOL m_bAltCustomization = FALSE;
  // In customize mode the bar's buttons are pressed, not selected, and it takes no drops.
  BOOL m_bRefuseCustomization = FALSE;
  int m_dropIndex = -1;
  CRect m_dropMarkRect;
  // The button being dragged or resized, while it is.
  CDovoToolbarButton* m_pDraggedButton = nullptr;
  CPoint m_ptDragStart{-1, -1};
  BOOL m_bDragCopy = FALSE;
  // TRUE while a button of the bar is being resized.
  BOOL m_bResizing = FALSE;
  CRect m_rectResize;

  // Keyboard: Escape, commands of embedded controls, switching menus,
  // mnemonics and context help.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  virtual BOOL NotifyControlCommand(CDovoToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode, WPARAM wParam,
                                    LPARAM lParam);
  // A notification of a button's own control is the button's to pass on:
  // the bar never hands it to its owner as it came.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The button whose control is the window or holds it; null for none.
  CDovoToolbarButton* FindEmbeddedButton(HWND hControl) const;
  virtual BOOL PrevMenu();
  virtual BOOL NextMenu();
  // FALSE for a button of another bar.
  BOOL SetHotButton(CDovoToolbarButton* pButton);
  // TRUE when the button opened its menu.
  BOOL DropDownMenu(CDovoToolbarButton* pButton);
  // TRUE when the button's command was posted.
  BOOL ProcessCommand(CDovoToolbarButton* pButton);
  virtual BOOL ProcessMnemonic(UINT nVirtualKey);
  CDovoToolbarButton* GetHighlightedButton() const { return GetButton(m_iHighlighted); }
  virtual void Deactivate();
  virtual void ResetAllButtonStates(BOOL bCustomizing);
  // The popup menu animation, "as the system does" made concrete from the system's current choice.
  static int GetResolvedMenuAnimation();

  // Tooltips, the system toolbar's queries and accessibility children.
  // The tools the last UpdateTooltips registered.
  int m_nToolTipCount = 0;
  virtual int GetAccChildCount();
  CDovoToolbarButton* GetAccChild(int nChild) const;
  // 0 when the button at the index is no accessible child.
  int GetAccChildIndex(int nIndex) const;
  virtual BOOL SetAccData(long nChild);
  virtual void NotifyAccFocus(int nIndex);
  BOOL FillAccessibleChildData(long value) override { return SetAccData(value); }
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** result) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  // The tip of a button, "" when it has none.
  CString ToolTipText(const CDovoToolbarButton& button) const;
  // Gives the capture back to the window that held it before the press.
  void GiveCaptureBack();
  void ShowIdlePrompt();
  void TrackMouseLeave();
  // The prompt, the held button's look and the redraw follow a new hot button.
  void OnHotButtonChanged(int iOld);
  // Customize mode: a press selects the button instead of pressing it.
  void OnCustomizePress(UINT nFlags, CPoint point);
  // A press beside the buttons may start dragging the bar.
  void OnPressOffButtons(UINT nFlags, CPoint point);
  // The style a released button is left with.
  void SetReleasedStyle(int iButton, UINT nStyle);
  // Runs the user tool of the command; FALSE when it is none or did not run.
  static BOOL RunUserTool(UINT nCommand);
  // Menus: restarts the accessibility hover timer for the button.
  void StartHoverTimer(int iButton);
  // The bar, or the tab window it sits in, has the keyboard focus.
  BOOL HasFocus() const;
  // A menu bar tells accessibility tools which of its menus is current.
  void NotifyPopupFocus() const;
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnMouseLeave();

  // The size images are drawn at in this paint.
  CSize GetPaintImageSize(double scale) const;
  void PaintSeparator(CDC& dc, CDovoToolbarButton& separator, const CRect& clip, BOOL bHorz);
  // The customize selection's frame around the selected button.
  void DrawSelectionFrame(CDC& dc);

  // Rounded corners fitted to the window's current size where the look
  // rounds toolbars and the bar is docked in a dock bar; no region otherwise.
  void ApplyWindowShape();

  static constexpr int kCornerSize = 4;
  CPen m_textPen;

  // Sizes and the strips they apply to.
  static inline CSize m_defaultButtonSize{23, 22};
  static inline CSize m_defaultImageSize{16, 15};
  static inline CSize m_scaledButtonSize{23, 22};
  static inline CSize m_scaledImageSize{16, 15};
  static inline CSize m_menuButtonSize{-1, -1};
  static inline CSize m_menuImageSize{-1, -1};
  static inline double m_largeIconFactor = 2.0;
  BOOL m_locked = FALSE;
  BOOL m_largeIconScaling = TRUE;
  BOOL m_menuMode = FALSE;
  CSize m_lockedButtonSize{23, 22};
  CSize m_lockedImageSize{16, 15};
  CSize m_lockedScaledButtonSize{23, 22};
  CSize m_lockedScaledImageSize{16, 15};
  BOOL m_lockedNoDpiScale = FALSE;
  // The image of each command in the shared normal strip.
  static CMap<UINT, UINT, int, int>& DefaultImages();

  // Creation, resources and the button list.
  afx_msg int OnCreate(LPCREATESTRUCT createStruct);
  afx_msg void OnDestroy();
  static void LoadCursors();
  afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
  // A rebar moves its bars itself; the bar follows it and redraws.
  afx_msg void OnWindowPosChanging(WINDOWPOS* pWndPos);
  afx_msg void OnWindowPosChanged(WINDOWPOS* pWndPos);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSysColorChange();
  // Every strip the bar may draw from, loaded again in the system colours.
  void ResetImageColors();
  // The size at the last move; a bar that grew redraws whole.
  CSize m_lastWindowSize{0, 0};
  DECLARE_MESSAGE_MAP()
  static void DeleteButtons(CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons);
  BOOL LoadLockedStrips(const ImageResourceSet& images);
  BOOL LoadSharedStrips(const ImageResourceSet& images);
  void RemoveTrailingSeparators();
  void ShiftIndexesAfterRemoval(int index);
  void RememberResetButtons();
  // Saved state and customizing by drag and drop.
  afx_msg LRESULT OnPromptReset(WPARAM wParam, LPARAM lParam);
  // Alt held over a button starts a drag outside customize mode, where the bar allows it.
  void BeginAltDrag(CPoint point);
  void EndAltDrag();
  void StartCustomizeDrag(int iButton, CPoint point);
  void RemoveDraggedButton(CDovoToolbarButton* pButton);
  void MoveCustomizeResize(CPoint point);
  void EndCustomizeResize(CPoint point, BOOL bApply);
  int FindDropIndexInRows(CPoint point, CRect& rectDrag) const;
  int FindDropIndexInColumn(CPoint point, CRect& rectDrag) const;
  // Visible, on the bar and not the chevron.
  BOOL IsDropCandidate(const CDovoToolbarButton* pButton) const;
  BOOL m_customizedState = FALSE;
  CPen m_markerPen;
  CRect m_borders{1, 1, 1, 1};
  UINT m_resourceId = 0;
  int m_firstImage = 0;
  CCustomizeButton* m_customizeButton = nullptr;
  // Registered for the window unless m_bNoDropTarget is set.
  CDovoToolbarDropTarget m_dropTarget;
  // One plain button per ID of the last SetButtons, and copies of the
  // buttons as it left them; owned.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_originalButtons;
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_resetButtons;

  // Parameters: a bar that holds this one lays itself out again after the
  // large icons changed this one's size.
  void RelayOutParentBar();

  // Customize menu and the mouse around it.
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnResetButton();
  afx_msg void OnCopyButtonImage();
  afx_msg void OnDeleteButton();
  afx_msg void OnImageOnly();
  afx_msg void OnTextOnly();
  afx_msg void OnImageAndText();
  afx_msg void OnStartGroup();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  // Selects the button under the client point for the customize menu; null for none.
  CDovoToolbarButton* SelectForCustomizeMenu(CPoint point);
  // An empty text becomes the default one; FALSE, with a beep, when there is none.
  BOOL FillButtonText(CDovoToolbarButton& button);
  BOOL IsMouseAtResizeEdge() const;
  BOOL IsCursorOverGripper() const;

  // Options: window messages. The borders and the gripper are the
  // non-client area, which the painter measures and paints.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
  afx_msg void OnNcPaint();
  CDovoControlBarImpl m_ncImpl{this};

  // Keyboard and focus.
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  // Escape closes the bar's open menu, or else leaves the bar.
  void OnEscape(const MSG& escape);
  BOOL SwitchMenu(BOOL bForward);
  // Keeps menus from animating while the bar opens one, and leaves the
  // animation type resolved behind it.
  class MenuAnimationPause {
   public:
    explicit MenuAnimationPause(BOOL bAnimationOff);
    ~MenuAnimationPause();
    MenuAnimationPause(const MenuAnimationPause&) = delete;
    MenuAnimationPause& operator=(const MenuAnimationPause&) = delete;

   private:
    const int m_resolved;
  };

  // Tooltip texts and the system toolbar's queries.
  afx_msg BOOL OnNeedToolTipText(UINT nId, NMHDR* pNMH, LRESULT* pResult);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnButtonCount(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetItemRect(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetButton(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetButtonText(WPARAM wParam, LPARAM lParam);
};

// The button's class needs the toolbar's, and the toolbar's news needs the
// button's: whichever header comes first, both end up whole.
#include "ui/bars/CDovoToolbarButton.h"
