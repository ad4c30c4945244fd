/*
 * Sets up an outlook bar page and manages its buttons, their images and its background. Button
 * images go into one list shared by the panes, or into the pane's own list if that was chosen
 * before the first button was added; ButtonImages picks the list for both adding and drawing. The
 * AddButton overloads all end in the one taking an image index, which inserts the button and lays
 * out the column again. Drops are accepted only for outlook buttons, and a drop on a scroll arrow
 * scrolls instead of inserting.
 */
#include "ui/bars/CDovoOutlookBarPane.h"

#include <memory>

#include "ui/bars/CDovoOutlookButton.h"
#include "ui/foundation/CDovoGestureConfig.h"
#include "ui/foundation/CDovoGestureManager.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr int kUpArrowGlyph = 24;
constexpr int kDownArrowGlyph = 13;
// Around the arrow glyph inside a scroll button.
constexpr int kScrollButtonPadding = 3;

// Customize-menu commands that change a button's look; a pane's buttons
// keep theirs.
constexpr UINT kLookCommands[] = {16910, 16911, 16913, 16914, 16915, 16916, 16917};

// The faded and shadow images keep the transparent colour's pixels: made on
// another colour, a hot button's shadow would cover its whole square.
void FollowTransparentColour(CDovoToolBarImages& images, COLORREF colour) {
  // Each new pane runs this on the shared list, so an unchanged colour must not rebuild the state
  // images.
  if (images.GetTransparentColor() == colour) return;
  images.SetTransparentColor(colour);
  images.CreateStateImage(0);
  images.CreateStateImage(1);
}

}  // namespace

IMPLEMENT_SERIAL(CDovoOutlookBarPane, CDovoToolBar, 1)

BEGIN_MESSAGE_MAP(CDovoOutlookBarPane, CDovoToolBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_NCCALCSIZE()
ON_WM_SYSCOLORCHANGE()
ON_WM_TIMER()
ON_WM_LBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CDovoToolBarImages& CDovoOutlookBarPane::SharedPaneImages() {
  // Made on first use and kept until the program ends, so image indexes outlive the pane that
  // added them.
  static CDovoToolBarImages images;
  return images;
}

CDovoOutlookBarPane::CDovoOutlookBarPane() {
  FollowTransparentColour(SharedPaneImages(), m_clrTransparentColor);
  m_ownImageList.SetTransparentColor(m_clrTransparentColor);
  for (CDovoButton* button : {&m_btnUp, &m_btnDown}) {
    button->m_nFlatStyle = CDovoButton::BUTTONSTYLE_3D;
    button->m_bDrawFocus = FALSE;
    button->m_bDontUseWinXPTheme = TRUE;
  }
  m_locked = TRUE;
}

BOOL CDovoOutlookBarPane::Create(CWnd* parent, DWORD style, UINT id, DWORD controlBarStyle) {
  if (!CDovoToolBar::Create(parent, style, id)) return FALSE;
  SetBehaviourStyle(controlBarStyle);
  // The toolbar gives itself borders and a gripper once its window is made:
  // a page of the outlook bar has neither.
  SetBarStyle(GetBarStyle() & ~(CBRS_BORDER_ANY | CBRS_GRIPPER));
  SetBorders(0, 0, 0, 0);
  // SWP_FRAMECHANGED makes Windows ask for the client area again, so that the removed borders take
  // effect at once.
  SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

int CDovoOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoToolBar::OnCreate(lpCreateStruct) == -1) return -1;
  CDovoGestureConfig gestures;
  gestures.EnablePan(TRUE, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA);
  dovoGestureManager.SetGestureConfig(GetSafeHwnd(), gestures);
  const CSize glyph = CDovoGlyphImages::Size();
  // The padding counts on both sides: a 9 by 9 glyph would give a 15 by 15 button.
  const CRect rect(0, 0, glyph.cx + 2 * kScrollButtonPadding, glyph.cy + 2 * kScrollButtonPadding);
  const struct {
    CDovoButton& button;
    int glyph;
  } arrows[] = {{m_btnUp, kUpArrowGlyph}, {m_btnDown, kDownArrowGlyph}};
  for (const auto& arrow : arrows) {
    // Created without WS_VISIBLE, so an arrow stays hidden until it is shown explicitly. A failure
    // here makes the creation of the whole pane fail.
    if (!arrow.button.Create(L"", WS_CHILD | BS_PUSHBUTTON, rect, this, static_cast<UINT>(-1))) return -1;
    arrow.button.SetStdImage(arrow.glyph);
  }
  return 0;
}

void CDovoOutlookBarPane::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp) {
  CRect taken(0, 0, 0, 0);
  // Starting from an empty rectangle leaves only the borders' share, negative at the right and
  // bottom. Borders of 2 give left 2 and right -2, so a client area from 0 to 100 becomes 2 to 98.
  CalcInsideRect(taken, FALSE);
  RECT& client = lpncsp->rgrc[0];
  // What the borders take from an empty rectangle moves each edge inwards.
  client.left += taken.left;
  client.top += taken.top;
  client.right += taken.right;
  client.bottom += taken.bottom;
}

// Goes straight to CWnd, so no focus handling of the toolbar class runs.
void CDovoOutlookBarPane::OnSetFocus(CWnd* pOldWnd) { CWnd::OnSetFocus(pOldWnd); }

void CDovoOutlookBarPane::EnableOwnImages(BOOL enable) {
  // Existing buttons hold indexes into the current list; switching lists under them would make
  // those indexes point at other images.
  if (GetCount() > 0) return;
  m_ownImages = enable;
}

int CDovoOutlookBarPane::AddImage(HBITMAP bitmap) {
  CDovoToolBarImages& images = ButtonImages();
  // Only the first bitmap decides the list's image size. If it cannot be read, -1 is returned
  // before the list is touched.
  if (images.GetCount() == 0) {
    BITMAP info = {};
    if (::GetObject(bitmap, sizeof(info), &info) == 0) return -1;
    images.SetImageSize(CSize(info.bmWidth, info.bmHeight));
  }
  return images.AddImage(bitmap, TRUE);
}

BOOL CDovoOutlookBarPane::AddButton(HICON icon, LPCTSTR label, UINT id, int insertAt, BOOL alpha) {
  // Without an icon the button shows only its label.
  if (icon == nullptr) return AddButton(-1, label, id, insertAt);
  ICONINFO info = {};
  // GetIconInfo hands out new copies of the icon's two bitmaps, which must be deleted below; the
  // icon itself is left to the caller.
  if (!::GetIconInfo(icon, &info)) return FALSE;
  BITMAP colour = {};
  ::GetObject(info.hbmColor, sizeof(colour), &colour);
  const CSize size(colour.bmWidth, colour.bmHeight);
  CDovoToolBarImages& images = ButtonImages();
  int image = -1;
  if (alpha) {
    if (images.GetCount() == 0) images.SetImageSize(size);
    image = images.AddIcon(icon, TRUE);
  } else {
    CWindowDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    CBitmap* old = dc.SelectObject(&bitmap);
    // The pixels the icon leaves bare keep this colour, which the image list treats as
    // transparent. With -1 there is no such colour and nothing is filled.
    if (m_clrTransparentColor != static_cast<COLORREF>(-1)) {
      dc.FillSolidRect(CRect(CPoint(0, 0), size), m_clrTransparentColor);
    }
    ::DrawIconEx(dc.GetSafeHdc(), 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    // The bitmap must leave this DC before it is added, because a bitmap can be selected into only
    // one DC at a time.
    dc.SelectObject(old);
    image = AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
  }
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  return AddButton(image, label, id, insertAt);
}

BOOL CDovoOutlookBarPane::AddButton(int image, LPCTSTR label, UINT id, int insertAt) {
  auto button = std::make_unique<CDovoOutlookButton>();
  button->m_nID = id;
  button->m_strText = label != nullptr ? label : L"";
  button->SetImage(image);
  button->m_bImage = image >= 0;
  button->m_bText = TRUE;
  button->m_bTextBelow = m_bTextLabels;
  // The button is still owned here, so a refused insertion deletes it on return. After a
  // successful one the toolbar holds it and ownership is released.
  if (InsertButton(button.get(), insertAt) < 0) return FALSE;
  button.release();
  AdjustLocations();
  return TRUE;
}

void CDovoOutlookBarPane::OnChangeImageStrip(CDovoToolbarButton* /*pButton*/, CDovoToolBarImages*& pImages) {
  // The buttons' indexes were handed out by this list, so they have to be drawn from it whatever
  // strip the toolbar had chosen.
  pImages = &ButtonImages();
}

void CDovoOutlookBarPane::SetBackImage(UINT id) {
  // Setting the same image again does nothing. A failed load resets the ID to 0, so the same ID
  // can be tried again later.
  if (id == m_backImageId) return;
  m_showBackImage = FALSE;
  m_imagesBackground.Clear();
  m_backImageId = 0;
  if (id != 0) {
    m_backImageId = id;
    LoadBackImage();
  }
  if (GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
}

void CDovoOutlookBarPane::LoadBackImage() {
  m_imagesBackground.Clear();
  auto bitmap = static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(m_backImageId), IMAGE_BITMAP,
                                                 0, 0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
  if (bitmap == nullptr) {
    // With the ID cleared, a later change of the system colours does not try the load again.
    m_backImageId = 0;
    return;
  }
  BITMAP info = {};
  ::GetObject(bitmap, sizeof(info), &info);
  m_imagesBackground.SetImageSize(CSize(info.bmWidth, info.bmHeight));
  m_imagesBackground.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
  // Tiles of 256 colours would come out dithered and blotchy.
  m_showBackImage = dovoGlobalData.m_bitsPerPixel > 8;
}

void CDovoOutlookBarPane::OnSysColorChange() {
  CDovoToolBar::OnSysColorChange();
  // The image's grey tones follow the system colours it was loaded with.
  if (m_backImageId != 0) LoadBackImage();
  Invalidate();
}

BOOL CDovoOutlookBarPane::PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu) {
  CDovoToolBar::PrepareCustomizeMenu(pButton, pMenu);
  if (m_bCustomizeMode && pMenu != nullptr) {
    for (UINT command : kLookCommands) pMenu->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
  }
  return TRUE;
}

CDovoToolbarButton* CDovoOutlookBarPane::CreateDroppedButton(COleDataObject* pDataObject) {
  std::unique_ptr<CDovoToolbarButton> button(CDovoToolbarButton::CreateFromOleData(pDataObject));
  // Any other kind of button is deleted here by the smart pointer; an outlook button passes to the
  // caller.
  if (dynamic_cast<CDovoOutlookButton*>(button.get()) == nullptr) return nullptr;
  return button.release();
}

BOOL CDovoOutlookBarPane::DropButton(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  // This button serves only to test the type and is deleted on return; the base class receives the
  // data object itself.
  std::unique_ptr<CDovoToolbarButton> dropped(CDovoToolbarButton::CreateFromOleData(pDataObject));
  if (dynamic_cast<CDovoOutlookButton*>(dropped.get()) == nullptr) return FALSE;
  // Over an arrow the drop scrolls, so that a button can be carried to a
  // place out of sight.
  if (CDovoButton* arrow = ScrollButtonAt(point)) {
    if (arrow == &m_btnUp)
      ScrollUp();
    else
      ScrollDown();
    // The toolbar's own drop handling is not reached on this path, so the drag is ended here.
    // FALSE tells the caller that nothing was inserted.
    OnDragLeave();
    return FALSE;
  }
  return CDovoToolBar::DropButton(pDataObject, dropEffect, point);
}

void CDovoOutlookBarPane::RemoveAllButtons() {
  CDovoToolBar::RemoveAllButtons();
  // The offset is reset before the layout, so that buttons added later do not start out shifted by
  // the old scroll position.
  ResetScroll();
  AdjustLocations();
  Redraw();
}
