/*
 * Puts a caption strip with image buttons above a list window and turns clicks and accelerator
 * keys into adding, deleting, renaming and moving items. The buttons, their keys and their command
 * IDs are kept in three collections matched by position; a click or key is resolved to a position,
 * and OnClickButton turns that into a command. AdjustLayout places the buttons and the list and
 * runs again whenever a button, the font or the size changes. A new item starts empty, is edited
 * in place and is settled in OnEndEditLabel, where m_bNewItem tells it from a rename.
 */
#include "ui/menus/CDovoEditListBase.h"

#include <algorithm>

#include "platform/mfc/AfxThreadState.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoKeyHelper.h"

BEGIN_MESSAGE_MAP(CDovoEditListBase, CStatic)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_ENABLE()
ON_WM_GETDLGCODE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

namespace {

// One standard button: the flag that asks for it, the command ID that OnClickButton acts on, its
// texts, its key and its two images. The modifiers leave out FVIRTKEY, which AddButton adds when
// it formats the key's name.
struct StandardButtonInfo {
  UINT flag;
  int id;
  const wchar_t* caption;
  UINT tooltip;
  WORD key;
  BYTE modifiers;
  UINT image32;
  UINT imageClassic;
};

// The order shows on screen. Buttons are added in table order and the first added is the
// rightmost, so all four read Down, Up, Delete, New from left to right.
constexpr StandardButtonInfo kStandardButtons[] = {
    {CDovoEditListBase::kNewButton, CDovoEditListBase::kNewId, L"New", 16017, VK_INSERT, 0, 17053, 16929},
    {CDovoEditListBase::kDeleteButton, CDovoEditListBase::kDeleteId, L"Delete", 16020, VK_DELETE, 0, 17054, 16930},
    {CDovoEditListBase::kUpButton, CDovoEditListBase::kUpId, L"Up", 16021, VK_UP, FALT, 17055, 16931},
    {CDovoEditListBase::kDownButton, CDovoEditListBase::kDownId, L"Down", 16022, VK_DOWN, FALT, 17057, 16932},
};

// The static style that lets the caption be painted by the window itself.
constexpr DWORD kOwnerDrawStatic = 0x000A;

// Chooses between the two images of a standard button: image32 needs at least 16 bits per pixel
// and no high contrast, otherwise imageClassic is used.
BOOL UseAlphaImages() { return dovoGlobalData.m_bitsPerPixel >= 16 && !dovoGlobalData.IsHighContrast(); }

}  // namespace

CDovoEditListBase::~CDovoEditListBase() {
  while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
}

int CDovoEditListBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CStatic::OnCreate(lpCreateStruct) == -1) return -1;
  Init();
  return 0;
}

// Reached both by a window being created and by an existing control being attached, as DDX_Control
// does in a dialog. Init must run once on either path, since it creates the list.
void CDovoEditListBase::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  // A window being created gets its list from WM_CREATE instead.
  if (AfxGetThreadState()->m_pWndInit == nullptr) Init();
}

void CDovoEditListBase::Init() {
  ModifyStyle(0, kOwnerDrawStatic);
  CreateList();
  // The list has to exist first, because AdjustLayout does nothing without it.
  if (GetListHwnd() != nullptr) AdjustLayout();
}

BOOL CDovoEditListBase::SetStandardButtons(UINT uiBtns) {
  // The buttons are child windows, so this must be called after the control has its own window.
  if (GetSafeHwnd() == nullptr) return FALSE;
  for (const StandardButtonInfo& info : kStandardButtons) {
    if ((uiBtns & info.flag) == 0) continue;
    const CString tooltip(MAKEINTRESOURCE(info.tooltip));
    AddButton(UseAlphaImages() ? info.image32 : info.imageClassic, tooltip, info.key, info.modifiers,
              static_cast<UINT>(info.id), info.caption);
  }
  // Flags add up over several calls; OnClickButton ignores clicks while none is set.
  m_uiStandardBtns |= uiBtns;
  return TRUE;
}

BOOL CDovoEditListBase::AddButton(UINT uiImageId, LPCTSTR lpszTooltip, WORD wKeyAccelerator, BYTE fVirt,
                                  UINT uiButtonID, LPCTSTR lpszCaption) {
  auto* button = new CDovoButton;
  // The child ID only numbers the window, from 2 upwards. The command ID is uiButtonID, kept in
  // m_mapButtonIDs, and OnCommand finds the button by its handle.
  const UINT controlId = static_cast<UINT>(m_Buttons.GetCount()) + 2;
  if (!button->Create(lpszCaption != nullptr ? lpszCaption : L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(), this,
                      controlId)) {
    // Nothing has been recorded yet, so a failed button leaves the collections matched by
    // position.
    delete button;
    return FALSE;
  }
  button->m_nFlatStyle = CDovoButton::BUTTONSTYLE_FLAT;
  button->m_bGrayDisabled = m_bGrayDisabledButtons;
  button->m_bDrawFocus = FALSE;
  button->m_bVisualManagerStyle = m_bVisualManagerStyle;
  button->SetDrawText(FALSE, FALSE);
  button->SetImage(uiImageId);
  button->ScaleImagesForDPI();

  CString tooltip = lpszTooltip != nullptr ? lpszTooltip : L"";
  if (wKeyAccelerator != 0) {
    // The key name goes into the tooltip in brackets after the text, so the user can learn the
    // shortcut.
    const ACCEL accel = {static_cast<BYTE>(fVirt | FVIRTKEY), wKeyAccelerator, 0};
    CString keyText;
    CDovoKeyHelper(&accel).Format(keyText);
    tooltip += L" (" + keyText + L")";
  }
  button->SetTooltip(tooltip);

  const CSize size = button->SizeToContent();
  // The first button sets the size of them all, because AdjustLayout steps by this width.
  if (m_Buttons.IsEmpty()) m_sizeButton = size;
  // Read before AddTail, so it is the position the new button is about to take.
  const int index = static_cast<int>(m_Buttons.GetCount());
  m_Buttons.AddTail(button);
  // Modifiers go above the key word: VK_UP (0x26) with FALT (0x10) is stored as 0x00100026. A
  // button without a key stores 0, which keeps later positions in step.
  m_lstKeyAccell.AddTail(wKeyAccelerator == 0 ? 0 : (static_cast<DWORD>(fVirt) << 16) | wKeyAccelerator);
  if (uiButtonID != 0) m_mapButtonIDs.SetAt(index, uiButtonID);
  AdjustLayout();
  return TRUE;
}

CDovoButton* CDovoEditListBase::GetButton(int iButton) const {
  POSITION position = iButton >= 0 ? m_Buttons.FindIndex(iButton) : nullptr;
  return position != nullptr ? m_Buttons.GetAt(position) : nullptr;
}

int CDovoEditListBase::GetButtonId(int iButton) const {
  UINT id = 0;
  // 0 stands for a button without a command ID; AddButton records no entry for it.
  return m_mapButtonIDs.Lookup(iButton, id) ? static_cast<int>(id) : 0;
}

CString CDovoEditListBase::GetButtonToolTip(int iButton) const {
  CDovoButton* button = GetButton(iButton);
  CToolTipCtrl* tips = button != nullptr ? button->GetToolTipCtrl() : nullptr;
  CString text;
  if (tips != nullptr) tips->GetText(text, button);
  return text;
}

// The control's own font wins, then the parent's. The answer may still be null, so callers test it
// before selecting it into a DC.
HFONT CDovoEditListBase::GetCaptionFont() const {
  if (m_font.GetSafeHandle() != nullptr) return static_cast<HFONT>(m_font.GetSafeHandle());
  CWnd* parent = GetParent();
  return parent != nullptr ? reinterpret_cast<HFONT>(parent->SendMessage(WM_GETFONT)) : nullptr;
}

// Needs both the control and its list to have windows, and can be called at any time before that
// without effect. The caption takes the top of the client and the list gets the rest, never less
// than zero high.
void CDovoEditListBase::AdjustLayout() {
  const HWND list = GetListHwnd();
  if (GetSafeHwnd() == nullptr || list == nullptr) return;
  CRect client;
  GetClientRect(client);
  m_rectCaption = client;

  const HFONT font = GetCaptionFont();
  ::SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  int textHeight = 0;
  {
    CClientDC dc(this);
    const HGDIOBJ previous = font != nullptr ? ::SelectObject(dc.GetSafeHdc(), font) : nullptr;
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    textHeight = metrics.tmHeight;
    if (previous != nullptr) ::SelectObject(dc.GetSafeHdc(), previous);
  }
  // The caption fits the taller of the button and the text plus a third: text 15 high asks for 20,
  // and a button 22 high makes it 22.
  const int captionHeight = std::max(static_cast<int>(m_sizeButton.cy), textHeight * 4 / 3);
  m_rectCaption.bottom = m_rectCaption.top + captionHeight;

  // The first button added is the rightmost.
  int x = client.right - m_sizeButton.cx - 1;
  // Goes leftwards from the right edge: in a client 200 wide with buttons of 20, the first sits at
  // 179 and the next at 159. One pixel above and below is left for the caption's frame.
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    m_Buttons.GetNext(position)->SetWindowPos(nullptr, x, client.top + 1, m_sizeButton.cx, captionHeight - 2,
                                              SWP_NOZORDER | SWP_NOACTIVATE);
    x -= m_sizeButton.cx;
  }
  ::SetWindowPos(list, nullptr, client.left, client.top + captionHeight, client.Width(),
                 std::max(0, client.Height() - captionHeight), SWP_NOZORDER | SWP_NOACTIVATE);
  // Comes after the list has its new size, so OnSizeList can measure it.
  OnSizeList();
}

void CDovoEditListBase::OnSize(UINT nType, int cx, int cy) {
  CStatic::OnSize(nType, cx, cy);
  AdjustLayout();
}

BOOL CDovoEditListBase::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CBrush& brush = m_bVisualManagerStyle ? CDovoVisualManager::GetInstance()->GetDlgBackBrush(GetParent())
                                        : dovoGlobalData.m_brushFace;
  // Drawing the caption fills no background, so this is what clears the old text. Repaints that
  // change the caption therefore ask for RDW_ERASE.
  pDC->FillRect(client, &brush);
  return TRUE;
}

void CDovoEditListBase::OnPaint() {
  CPaintDC dc(this);
  OnDrawCaption(&dc);
}

LRESULT CDovoEditListBase::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // The caller's DC arrives in wParam. FromHandle wraps it only temporarily, so the pointer must
  // not be kept.
  if ((lParam & PRF_CLIENT) != 0) OnDrawCaption(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CDovoEditListBase::OnDrawCaption(CDC* pDC) {
  if (m_bVisualManagerStyle) {
    pDC->Draw3dRect(m_rectCaption, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  } else {
    pDC->Draw3dRect(m_rectCaption, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorBtnHighlight);
  }
  CRect textRect = m_rectCaption;
  textRect.DeflateRect(5, 0);
  pDC->SetBkMode(TRANSPARENT);
  const COLORREF text = m_bVisualManagerStyle ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorBtnText;
  pDC->SetTextColor(IsWindowEnabled() ? text : dovoGlobalData.m_colorGrayText);
  const HFONT font = GetCaptionFont();
  const HGDIOBJ previous = font != nullptr ? ::SelectObject(pDC->GetSafeHdc(), font) : nullptr;
  CString caption = m_strCaption;
  // The window text stands in while no caption has been set, or after WM_SETTEXT came with a null
  // pointer.
  if (m_bDefaultCaption) GetWindowText(caption);
  pDC->DrawText(caption, textRect, DT_SINGLELINE | DT_VCENTER);
  if (previous != nullptr) ::SelectObject(pDC->GetSafeHdc(), previous);
}

BOOL CDovoEditListBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND sender = reinterpret_cast<HWND>(lParam);
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    // A command from a menu or accelerator has no control handle, so a null sender must not match
    // a button.
    if (m_Buttons.GetNext(position)->GetSafeHwnd() != sender || sender == nullptr) continue;
    // The list gets the focus before the click is handled; afterwards it could take the focus away
    // from an edit that the click started.
    if (GetListHwnd() != nullptr) ::SetFocus(GetListHwnd());
    OnClickButton(index);
    return TRUE;
  }
  return CStatic::OnCommand(wParam, lParam);
}

void CDovoEditListBase::OnClickButton(int iButton) {
  if (m_uiStandardBtns == 0) return;
  const int selected = GetSelItem();
  switch (GetButtonId(iButton)) {
    case kDeleteId:
      // OnBeforeRemoveItem can refuse the removal.
      if (selected >= 0 && OnBeforeRemoveItem(selected)) RemoveItem(selected);
      break;
    case kNewId:
      CreateNewItem();
      break;
    case kUpId:
    case kDownId: {
      const BOOL up = GetButtonId(iButton) == kUpId;
      // The first item cannot go up, nor the last down, and without a selection there is nothing
      // to move.
      if (selected < 0 || (up && selected == 0) || (!up && selected == GetCount() - 1)) break;
      const HWND list = GetListHwnd();
      ::SendMessage(list, WM_SETREDRAW, FALSE, 0);
      // Text and data are read before the item is removed, since they are all that is carried to
      // its new place.
      const CString text = GetItemText(selected);
      const DWORD_PTR data = GetItemData(selected);
      RemoveItem(selected);
      // The index counts rows after the removal. With A, B, C and B selected, Down leaves A, C and
      // inserts at 2, giving A, C, B; Up inserts at 0, giving B, A, C.
      const int moved = AddItem(text, data, up ? selected - 1 : selected + 1);
      SelectItem(moved);
      ::SendMessage(list, WM_SETREDRAW, TRUE, 0);
      ::InvalidateRect(list, nullptr, TRUE);
      if (up) {
        OnAfterMoveItemUp(moved);
      } else {
        OnAfterMoveItemDown(moved);
      }
      break;
    }
    default:
      break;
  }
}

void CDovoEditListBase::CreateNewItem() {
  const int index = AddItem(L"", 0, -1);
  // Set before editing starts, so that OnEndEditLabel already knows the item is new.
  m_bNewItem = TRUE;
  EditItem(index);
}

// Applies to the selected item, which must be the one being edited. A null label counts as empty:
// a new item is then removed, while an existing one keeps its old text.
void CDovoEditListBase::OnEndEditLabel(LPCTSTR lpszLabel) {
  const int selected = GetSelItem();
  if (selected < 0) return;
  const CString label = lpszLabel != nullptr ? lpszLabel : L"";
  if (!label.IsEmpty()) {
    SetItemText(selected, label);
    if (m_bNewItem) {
      OnAfterAddItem(selected);
    } else {
      OnAfterRenameItem(selected);
    }
  } else if (m_bNewItem) {
    RemoveItem(selected);
  }
  m_bNewItem = FALSE;
}

BOOL CDovoEditListBase::ClickButtonOfKey(WORD wKey, BYTE fModifiers) {
  int index = 0;
  for (POSITION position = m_lstKeyAccell.GetHeadPosition(); position != nullptr; ++index) {
    const DWORD key = m_lstKeyAccell.GetNext(position);
    // The modifiers must match exactly: Alt+Up finds the Up button, but Up alone or Ctrl+Alt+Up
    // does not, so plain arrows stay with the list.
    if (key == 0 || LOWORD(key) != wKey || ((key >> 16) & 0xFF) != fModifiers) continue;
    OnClickButton(index);
    return TRUE;
  }
  return FALSE;
}

// Space or F2 without modifiers starts editing the selected item and answers 0. Other keys answer
// their character, which is 0 for a key that has none.
int CDovoEditListBase::OnKey(WORD wKey, BYTE fFlags) {
  const UINT character = ::MapVirtualKeyW(wKey, MAPVK_VK_TO_CHAR);
  const int selected = GetSelItem();
  if (fFlags == 0 && selected >= 0 && (character == L' ' || wKey == VK_F2)) {
    EditItem(selected);
    return 0;
  }
  return static_cast<int>(character);
}

void CDovoEditListBase::EnableButtons(BOOL bEnable) {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    m_Buttons.GetNext(position)->EnableWindow(bEnable);
  }
}

void CDovoEditListBase::OnSetFocus(CWnd* pOldWnd) {
  CStatic::OnSetFocus(pOldWnd);
  // The control has no use for the focus itself, so it passes it to the list.
  if (GetListHwnd() != nullptr) ::SetFocus(GetListHwnd());
}

void CDovoEditListBase::OnEnable(BOOL bEnable) {
  CStatic::OnEnable(bEnable);
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoButton* button = m_Buttons.GetNext(position);
    // A disabled control grays its buttons whatever the setting; enabling it brings back
    // m_bGrayDisabledButtons.
    button->m_bGrayDisabled = !bEnable || m_bGrayDisabledButtons;
    button->EnableWindow(bEnable);
  }
  if (GetListHwnd() != nullptr) ::EnableWindow(GetListHwnd(), bEnable);
  // The caption's text colour depends on the enabled state, so it is repainted at once.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

UINT CDovoEditListBase::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

LRESULT CDovoEditListBase::OnSetFont(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default();
  m_font.DeleteObject();
  LOGFONT logFont = {};
  const HFONT font = reinterpret_cast<HFONT>(wParam);
  // Makes a font of its own from the description, so the caller stays free to delete the one it
  // passed. A null font leaves m_font empty, and GetCaptionFont turns to the parent.
  if (font != nullptr && ::GetObjectW(font, sizeof(logFont), &logFont) != 0) m_font.CreateFontIndirect(&logFont);
  if (GetSafeHwnd() != nullptr) {
    AdjustLayout();
    // The low word of lParam is the sender's request to redraw.
    if (LOWORD(lParam) != 0) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return result;
}

LRESULT CDovoEditListBase::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return reinterpret_cast<LRESULT>(m_font.GetSafeHandle());
}

LRESULT CDovoEditListBase::OnSetText(WPARAM /*wParam*/, LPARAM lParam) {
  const auto* text = reinterpret_cast<LPCTSTR>(lParam);
  // An empty string is a real caption and shows nothing; only a null pointer brings back the
  // window text.
  m_bDefaultCaption = text == nullptr;
  m_strCaption = text != nullptr ? text : L"";
  const LRESULT result = Default();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return result;
}

LRESULT CDovoEditListBase::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  // The list and the existing buttons must follow the mode to look alike; buttons added later take
  // it from m_bVisualManagerStyle in AddButton.
  if (GetListHwnd() != nullptr) ::SendMessage(GetListHwnd(), DOVO_WM_ONSETCONTROLVMMODE, wParam, 0);
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoButton* button = m_Buttons.GetNext(position);
    button->m_bVisualManagerStyle = m_bVisualManagerStyle;
    button->RedrawWindow();
  }
  return 0;
}
