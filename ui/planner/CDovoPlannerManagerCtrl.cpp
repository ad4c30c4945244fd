/*
 * Hosts a set of planner views, one of them current, and hands it the window's scrolling, layout,
 * painting and hit tests. The constructor makes the storage, the clock icons and the recurrence
 * rules; PreCreateWindow makes the views and picks the current one, and OnCreate adds the child
 * bars, tooltips and drop target. OnDestroy takes the window's parts and the views down again,
 * while storage and icons live until the destructor. Handlers check for a current view, because
 * messages can arrive when there is none. Appointment images are shared by all planners.
 */
#include "ui/planner/CDovoPlannerManagerCtrl.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerClockIcons.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/CDovoPlannerPrint.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/CDovoPlannerViewMulti.h"
#include "ui/planner/CDovoPlannerViewWeek.h"
#include "ui/planner/CDovoPlannerViewWorkWeek.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoRecurrenceRuleDaily.h"
#include "ui/planner/model/CDovoRecurrenceRuleMonthly.h"
#include "ui/planner/model/CDovoRecurrenceRuleRegistrator.h"
#include "ui/planner/model/CDovoRecurrenceRuleWeekly.h"
#include "ui/planner/model/CDovoRecurrenceRuleYearly.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerDates.h"

IMPLEMENT_DYNCREATE(CDovoPlannerManagerCtrl, CDovoWnd)

BEGIN_MESSAGE_MAP(CDovoPlannerManagerCtrl, CDovoWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_WM_TIMECHANGE()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_CANCELMODE()
ON_WM_CONTEXTMENU()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedToolTipText)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTipSettings)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kImageTransparent = RGB(255, 0, 255);
constexpr int kAppointmentImageWidth = 16;

// The appointment images every planner draws from.
CImageList& AppointmentImages() {
  // A function-local static is built on first use, so it does not depend on the order in which
  // globals are initialised.
  static CImageList images;
  return images;
}
CSize& AppointmentImageSize() {
  static CSize size(0, 0);
  return size;
}

UINT ColorFlags(int bitCount) {
  switch (bitCount) {
    case 4:
      return ILC_COLOR4;
    case 8:
      return ILC_COLOR8;
    case 16:
      return ILC_COLOR16;
    case 24:
      return ILC_COLOR24;
    case 32:
      return ILC_COLOR32;
    default:
      return ILC_COLOR;
  }
}

// Loads a strip of images imageWidth wide (0: half the strip) into list;
// the image size, (0, 0) on failure.
CSize LoadImageStrip(CImageList& list, UINT resourceID, int imageWidth, COLORREF transparent) {
  // Create needs a list with no handle attached, so the old images go first. A failed load
  // therefore leaves the list empty, not with its former images.
  list.DeleteImageList();
  HBITMAP handle = nullptr;
  {
    CDovoLocalResource local;
    handle = static_cast<HBITMAP>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  if (handle == nullptr) return CSize(0, 0);
  CBitmap bitmap;
  // From here the CBitmap owns the handle and frees it on every return; the image list keeps its
  // own copy of the pixels.
  bitmap.Attach(handle);
  BITMAP info = {};
  if (bitmap.GetBitmap(&info) == 0) return CSize(0, 0);
  // With imageWidth 0 a strip 48 pixels wide holds two images of 24.
  const int width = imageWidth > 0 ? imageWidth : info.bmWidth / 2;
  if (width <= 0 || info.bmHeight <= 0) return CSize(0, 0);
  // A colour of -1 means that no colour is transparent; the strip is then added without a mask
  // bitmap.
  const bool masked = transparent != static_cast<COLORREF>(-1);
  UINT flags = ColorFlags(info.bmBitsPixel);
  if (masked || info.bmBitsPixel == 32) flags |= ILC_MASK;
  if (!list.Create(width, info.bmHeight, flags, info.bmWidth / width, 0)) return CSize(0, 0);
  const int added = masked ? list.Add(&bitmap, transparent) : ImageList_Add(list, handle, nullptr);
  if (added < 0) {
    list.DeleteImageList();
    return CSize(0, 0);
  }
  return CSize(width, info.bmHeight);
}

// The view class of each planner type, NULL for a number that is no type;
// the control makes its views from here.
CRuntimeClass* ViewClassOf(int type) {
  switch (type) {
    case CDovoPlannerManagerCtrl::PlannerTypeDay:
      return RUNTIME_CLASS(CDovoPlannerViewDay);
    case CDovoPlannerManagerCtrl::PlannerTypeWorkWeek:
      return RUNTIME_CLASS(CDovoPlannerViewWorkWeek);
    case CDovoPlannerManagerCtrl::PlannerTypeWeek:
      return RUNTIME_CLASS(CDovoPlannerViewWeek);
    case CDovoPlannerManagerCtrl::PlannerTypeMonth:
      return RUNTIME_CLASS(CDovoPlannerViewMonth);
    case CDovoPlannerManagerCtrl::PlannerTypeMulti:
      return RUNTIME_CLASS(CDovoPlannerViewMulti);
    default:
      return nullptr;
  }
}

// Every planner offers the four rules; the registry keeps each once however
// many planners are made.
void RegisterRuleOnce(CRuntimeClass* ruleClass) {
  CDovoRecurrenceRuleRegistrator& registry = CDovoRecurrenceRuleRegistrator::Instance();
  for (int i = 0; i < registry.GetCount(); ++i) {
    if (registry.GetAt(i) == ruleClass) return;
  }
  registry.Register(ruleClass);
}

}  // namespace

CDovoPlannerManagerCtrl::CDovoPlannerManagerCtrl(CRuntimeClass* pStorageClass, CRuntimeClass* pClockIconsClass) {
  // Both setters below are told to delete the old object, so storage and clockIcons must already
  // be null when this body runs.
  GetClipboardFormat();
  SetStorageRTC(pStorageClass, TRUE);
  SetClockIconsRTC(pClockIconsClass, TRUE);
  RegisterRuleOnce(RUNTIME_CLASS(CDovoRecurrenceRuleDaily));
  RegisterRuleOnce(RUNTIME_CLASS(CDovoRecurrenceRuleWeekly));
  RegisterRuleOnce(RUNTIME_CLASS(CDovoRecurrenceRuleMonthly));
  RegisterRuleOnce(RUNTIME_CLASS(CDovoRecurrenceRuleYearly));
  SetImages(0, kImageTransparent);
  ReadFirstDayOfWeek();
  // The system draws and tracks both bars.
  scrollBar.m_nVisualStyle = CDovoScrollBar::kSystem;
  headerScrollBar.m_nVisualStyle = CDovoScrollBar::kSystem;
}

CDovoPlannerManagerCtrl::~CDovoPlannerManagerCtrl() {
  // The query is cleared before the storage is deleted, the same order as in SetStorageRTC. Views
  // already deleted by OnDestroy do no harm here, since DeleteViews leaves null pointers behind.
  delete print;
  ClearQuery();
  DeleteViews();
  delete storage;
  delete clockIcons;
}

// Always ends with a storage in place: a null class, one of the wrong base or one that cannot be
// created gives way to the default for the current multiResource setting. With bDeleteOld FALSE
// the former storage is not freed here, and the caller must look after it.
void CDovoPlannerManagerCtrl::SetStorageRTC(CRuntimeClass* pClass, BOOL bDeleteOld) {
  if (bDeleteOld) {
    ClearQuery();
    delete storage;
  }
  // Cleared before anything new is made, so that an exception from CreateObject cannot leave a
  // pointer to a deleted storage for the destructor.
  storage = nullptr;
  if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CDovoAppointmentBaseStorage))) pClass = nullptr;
  CObject* made = pClass != nullptr ? pClass->CreateObject() : nullptr;
  storage = dynamic_cast<CDovoAppointmentBaseStorage*>(made);
  if (storage == nullptr) {
    delete made;
    if (multiResource) {
      storage = new CDovoAppointmentMultiStorage;
    } else {
      storage = new CDovoAppointmentStorage;
    }
  }
  // Taken from the object really made, so the flag also holds when a default replaced the class
  // asked for.
  storageIsMulti = storage->IsKindOf(RUNTIME_CLASS(CDovoAppointmentBaseMultiStorage));
}

// Works like SetStorageRTC: a class that is unsuitable or cannot be created gives way to the
// standard icons, so the pointer is set on return. The images themselves are composed later, on
// first use.
void CDovoPlannerManagerCtrl::SetClockIconsRTC(CRuntimeClass* pClass, BOOL bDeleteOld) {
  if (bDeleteOld) delete clockIcons;
  clockIcons = nullptr;
  if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CDovoPlannerClockIcons))) pClass = nullptr;
  CObject* made = pClass != nullptr ? pClass->CreateObject() : nullptr;
  clockIcons = dynamic_cast<CDovoPlannerClockIcons*>(made);
  if (clockIcons == nullptr) {
    delete made;
    clockIcons = new CDovoPlannerClockIcons;
  }
}

BOOL CDovoPlannerManagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOPlannerManagerCtrl");
  return CWnd::Create(windowClass, L"", dwStyle, rect, pParentWnd, nID);
}

// Gives null for an unknown type. An override may return its own view, which PreCreateWindow then
// checks against the class expected for the type.
CDovoPlannerView* CDovoPlannerManagerCtrl::OnCreateView(int nType) {
  CRuntimeClass* viewClass = ViewClassOf(nType);
  return viewClass != nullptr ? static_cast<CDovoPlannerView*>(viewClass->CreateObject()) : nullptr;
}

CDovoPlannerView* CDovoPlannerManagerCtrl::GetView(int nType) const {
  if (nType < 0 || nType >= ViewCount) return nullptr;
  return views[nType];
}

// Runs inside window creation, before WM_CREATE, so OnCreate can already lay out a current view.
// Returning FALSE makes the creation fail; views made up to then stay in the table and are freed
// by DeleteViews.
BOOL CDovoPlannerManagerCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  // A view put in place before creation stays; a made one must be of the
  // type's class or derived from it.
  for (int nType = 0; nType < ViewCount; ++nType) {
    CRuntimeClass* expected = ViewClassOf(nType);
    if (expected == nullptr || views[nType] != nullptr) continue;
    CDovoPlannerView* view = OnCreateView(nType);
    if (view == nullptr || !view->IsKindOf(expected)) {
      delete view;
      return FALSE;
    }
    views[nType] = view;
  }
  currentView = GetView(type);
  if (currentView == nullptr) return FALSE;
  currentView->OnActivate(this, nullptr);
  // The date comes before the selection, because the default selection time is worked out from the
  // view's current date.
  currentView->SetDate(PlannerNow());
  const COleDateTime selected = DefaultSelectionTime(currentView->GetCurrentDate());
  currentView->SetSelection(selected, selected, TRUE);
  return CDovoWnd::PreCreateWindow(cs);
}

int CDovoPlannerManagerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // The bars are created with empty rectangles; the layout pass at the end runs once they exist,
  // without a redraw.
  const CRect none(0, 0, 0, 0);
  scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, none, this, ScrollBarId);
  headerScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, none, this, HeaderScrollBarId);
  CreateToolTips();
  // Without OLE on the thread nothing can be dropped; the planner works on.
  dropTarget.Register(this);
  AdjustLayout(FALSE);
  return 0;
}

void CDovoPlannerManagerCtrl::OnDestroy() {
  // Revoking needs the window handle, so it is done while the window still exists.
  dropTarget.Revoke();
  CDovoTooltipManager::DeleteToolTip(toolTip);
  toolTipCount = 0;
  RemoveAllAppointments(FALSE);
  // The view is deactivated while it is still alive, and only then deleted with the others.
  // Afterwards currentView is null, and handlers that run late do nothing with it.
  if (currentView != nullptr) currentView->OnDeactivate(this);
  DeleteViews();
  CDovoWnd::OnDestroy();
}

void CDovoPlannerManagerCtrl::DeleteViews() {
  // Iterating by reference lets the loop null the table's own entries, which makes a second call
  // harmless. currentView points to one of these views without owning it, so it is only cleared.
  for (CDovoPlannerView*& view : views) {
    delete view;
    view = nullptr;
  }
  currentView = nullptr;
}

void CDovoPlannerManagerCtrl::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  AdjustLayout(TRUE);
}

void CDovoPlannerManagerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (currentView == nullptr) return;
  // A copy of the date from before the scroll, so that OnDateChanged runs only when the view
  // really moved to another date; a scroll stopped at a limit sends nothing.
  const COleDateTime before = currentView->GetCurrentDate();
  currentView->OnVScroll(nSBCode, nPos, pScrollBar);
  // The week and month views scroll through dates, not rows.
  if ((type == PlannerTypeWeek || type == PlannerTypeMonth) && currentView->GetCurrentDate() != before) OnDateChanged();
}

BOOL CDovoPlannerManagerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (currentView == nullptr) return CDovoWnd::OnMouseWheel(nFlags, zDelta, pt);
  // In-place editing ends before the wheel is handled, even if the view then does not scroll.
  currentView->StopEditing();
  const COleDateTime before = currentView->GetCurrentDate();
  const BOOL result = currentView->OnMouseWheel(nFlags, zDelta, pt);
  // The week and month views wheel through dates.
  if (result && (type == PlannerTypeWeek || type == PlannerTypeMonth) && currentView->GetCurrentDate() != before)
    OnDateChanged();
  return result;
}

LRESULT CDovoPlannerManagerCtrl::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  // The font is kept by the current view, not by the control, and the layout is redone because
  // text sizes change with it.
  if (currentView != nullptr) currentView->SetFont(reinterpret_cast<HFONT>(wParam));
  AdjustLayout(TRUE);
  return 0;
}

LRESULT CDovoPlannerManagerCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return reinterpret_cast<LRESULT>(currentView != nullptr ? currentView->GetFont(FALSE) : nullptr);
}

CScrollBar* CDovoPlannerManagerCtrl::GetScrollBarCtrl(int nBar) const {
  // Bar 0 is SB_HORZ, for which there is no control. MFC's scroll functions ask here which control
  // to act on, so returning the child makes calls for SB_VERT reach it; before creation the answer
  // is null.
  if (nBar == 0 || scrollBar.GetSafeHwnd() == nullptr) return nullptr;
  return const_cast<CDovoScrollBar*>(&scrollBar);
}

CScrollBar* CDovoPlannerManagerCtrl::GetHeaderScrollBarCtrl(int nBar) const {
  if (nBar == 0 || headerScrollBar.GetSafeHwnd() == nullptr) return nullptr;
  return const_cast<CDovoScrollBar*>(&headerScrollBar);
}

void CDovoPlannerManagerCtrl::AdjustLayout(BOOL bRedraw) {
  if (currentView != nullptr) currentView->AdjustLayout(bRedraw);
}

DWORD CDovoPlannerManagerCtrl::GetDrawFlags() const {
  // While useLookDrawFlags is set the current visual manager decides, and the control's own
  // drawFlags are ignored.
  return useLookDrawFlags ? CDovoVisualManager::GetInstance()->GetPlannerDrawFlags() : drawFlags;
}

BOOL CDovoPlannerManagerCtrl::SetImages(UINT nResourceID, COLORREF clrTransparent) {
  // Resource 0 selects the built-in strip. Width 0 makes LoadImageStrip split the strip into two
  // halves, one image each. The old images are dropped even if the new ones fail to load, and the
  // result is then FALSE.
  upDownIconSize = LoadImageStrip(
      upDownImages, nResourceID != 0 ? nResourceID : static_cast<UINT>(UpDownImagesResource), 0, clrTransparent);
  return upDownImages.GetSafeHandle() != nullptr;
}

HICON CDovoPlannerManagerCtrl::GetUpDownIcon(int index) {
  if (upDownImages.GetSafeHandle() == nullptr) return nullptr;
  // ImageList_GetIcon creates a new icon on each call, which the caller must destroy.
  return ImageList_GetIcon(upDownImages, index, 0);
}

void CDovoPlannerManagerCtrl::InitAppointmentImages() {
  // A size of (0, 0) marks the images as not loaded, so a failed load is tried again at the next
  // use and a good one is done once for all planners.
  if (AppointmentImageSize() != CSize(0, 0)) return;
  AppointmentImageSize() =
      LoadImageStrip(AppointmentImages(), AppointmentImagesResource, kAppointmentImageWidth, kImageTransparent);
}

CSize CDovoPlannerManagerCtrl::GetAppointmentImageSize() {
  InitAppointmentImages();
  return AppointmentImageSize();
}

void CDovoPlannerManagerCtrl::DrawAppointmentImage(CDC* pDC, const CPoint& point, int index) {
  InitAppointmentImages();
  CImageList& images = AppointmentImages();
  // An index outside the strip draws nothing.
  if (pDC == nullptr || images.GetSafeHandle() == nullptr || index < 0 || index >= images.GetImageCount()) return;
  ImageList_Draw(images, index, pDC->GetSafeHdc(), point.x, point.y, ILD_NORMAL);
}

CRect CDovoPlannerManagerCtrl::GetPaintRect() const {
  CRect rect;
  GetClientRect(rect);
  // Painting stops at the view's right edge, so whatever lies beyond it in the client area is not
  // drawn over.
  if (currentView != nullptr) rect.right = currentView->viewRect.right;
  return rect;
}

void CDovoPlannerManagerCtrl::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

// TRUE tells Windows that the background is dealt with. OnDraw copies a finished picture over it,
// and erasing first would flicker.
BOOL CDovoPlannerManagerCtrl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

LRESULT CDovoPlannerManagerCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // For this message wParam carries the DC to draw on. FromHandle only wraps it, so the DC remains
  // the sender's.
  if ((lParam & PRF_CLIENT) != 0) OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

// Paints into a bitmap and copies it over in one step. If the memory DC or the bitmap cannot be
// made, target stays pDC and the view paints straight onto it, so low resources cost smoothness
// but not the picture.
void CDovoPlannerManagerCtrl::OnDraw(CDC* pDC) {
  if (pDC == nullptr || currentView == nullptr) return;
  const CRect rect = GetPaintRect();
  CDC memory;
  CBitmap bitmap;
  CDC* target = pDC;
  CBitmap* oldBitmap = nullptr;
  if (memory.CreateCompatibleDC(pDC)) {
    if (bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) {
      oldBitmap = memory.SelectObject(&bitmap);
      target = &memory;
    } else {
      memory.DeleteDC();
    }
  }
  target->SetBkMode(TRANSPARENT);
  HGDIOBJ oldFont = currentView->SelectFont(target, FALSE);
  OnDrawPlanner(target);
  // The caller's DC may be the target, so its former font is put back before returning.
  if (oldFont != nullptr) ::SelectObject(target->GetSafeHdc(), oldFont);
  if (target == &memory) {
    // The client rectangle starts at (0, 0), so the bitmap and the window share the same
    // coordinates.
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, rect.left, rect.top, SRCCOPY);
    // The bitmap is destroyed before the memory DC, being declared after it, and GDI cannot delete
    // a bitmap that is still selected.
    memory.SelectObject(oldBitmap);
  }
}

void CDovoPlannerManagerCtrl::OnDrawPlanner(CDC* pDC) {
  if (currentView != nullptr) currentView->OnPaint(pDC, GetPaintRect());
}

BOOL CDovoPlannerManagerCtrl::GetUserColors(int key, const COleDateTime& start, const COleDateTime& end,
                                            PlannerUserColors& colours) {
  // Only a parent window of this class can supply colours; with another parent, or none, the cast
  // gives null and the answer is FALSE.
  auto* host = dynamic_cast<CDovoPlannerManagerView*>(GetParent());
  return host != nullptr ? host->GetUserColors(key, start, end, colours) : FALSE;
}

int CDovoPlannerManagerCtrl::HitTest(CPoint point) const {
  // Without a current view, as before creation or after OnDestroy, each point counts as nowhere.
  return currentView != nullptr ? currentView->HitTest(point) : HitNowhere;
}

int CDovoPlannerManagerCtrl::HitTestArea(CPoint point) const {
  return currentView != nullptr ? currentView->HitTestArea(point) : HitNowhere;
}

int CDovoPlannerManagerCtrl::HitTestAppointment(CPoint point) const {
  return currentView != nullptr ? currentView->HitTestAppointment(point) : HitNowhere;
}
