/*
 * Composes 288 small clock images, one for each five minutes of a day, and draws the one that
 * matches a time. Initialize cuts the face and hand strips into image lists, paints each face with
 * its hand into one wide bitmap and turns that into a masked list. Drawing and size queries call
 * Initialize first, so the work is done on first use and tried again after a failure.
 */
#include "ui/planner/CDovoPlannerClockIcons.h"

#include "ui/foundation/CDovoLocalResource.h"

IMPLEMENT_DYNCREATE(CDovoPlannerClockIcons, CObject)

namespace {

constexpr int kFaceCount = 48;
constexpr int kHandCount = 24;
constexpr int kStepsPerHour = 12;
constexpr int kIconCount = 24 * kStepsPerHour;
constexpr COLORREF kTransparent = RGB(255, 255, 255);

// A strip loaded into a list of images as wide as the strip is high.
BOOL LoadStrip(UINT resource, int count, CImageList& list, int& width, int& height) {
  CBitmap strip;
  {
    CDovoLocalResource local;
    if (!strip.LoadBitmap(resource)) return FALSE;
  }
  BITMAP info = {};
  if (strip.GetBitmap(&info) == 0 || info.bmWidth < count || info.bmHeight <= 0) return FALSE;
  // The first strip loaded, the faces, sets the image size; the hands are then cut to that same
  // size.
  if (width == 0) {
    width = info.bmWidth / count;
    height = info.bmHeight;
  }
  if (!list.Create(width, height, ILC_COLOR, count, 0)) return FALSE;
  return list.Add(&strip, static_cast<CBitmap*>(nullptr)) >= 0;
}

// One composition of a face and a hand image at x: the black morning hand
// darkens the light face, the white afternoon hand lightens the dark one.
void DrawHand(HIMAGELIST hands, int hand, HDC dc, int x, int width, int height, bool afternoon) {
  IMAGELISTDRAWPARAMS params = {};
  params.cbSize = sizeof(params);
  params.himl = hands;
  params.i = hand;
  params.hdcDst = dc;
  params.x = x;
  params.cx = width;
  params.cy = height;
  params.rgbBk = CLR_DEFAULT;
  params.rgbFg = CLR_DEFAULT;
  params.fStyle = ILD_IMAGE | ILD_ROP;
  // SRCAND keeps the face where the hand image is white, and SRCPAINT keeps it where the hand
  // image is black.
  params.dwRop = afternoon ? SRCPAINT : SRCAND;
  params.fState = ILS_NORMAL;
  params.crEffect = CLR_DEFAULT;
  ImageList_DrawIndirect(&params);
}

}  // namespace

BOOL CDovoPlannerClockIcons::Initialize() {
  if (m_initialized) return TRUE;
  int width = 0;
  int height = 0;
  CImageList faces;
  if (!LoadStrip(FacesResource, kFaceCount, faces, width, height)) return FALSE;
  CImageList hands;
  if (!LoadStrip(HandsResource, kHandCount, hands, width, height)) return FALSE;

  CDC memory;
  CBitmap composed;
  {
    CWindowDC screen(nullptr);
    if (!memory.CreateCompatibleDC(&screen)) return FALSE;
    if (!composed.CreateCompatibleBitmap(&screen, kIconCount * width, height)) return FALSE;
  }
  CBitmap* old = memory.SelectObject(&composed);
  for (int hour = 0; hour < 24; ++hour) {
    const bool afternoon = hour >= 12;
    for (int step = 0; step < kStepsPerHour; ++step) {
      // For 14:35, hour 14 and step 7 give slot 175, face 2 * 2 + 24 + 1 = 29 and hand 7 + 12 =
      // 19.
      const int x = (hour * kStepsPerHour + step) * width;
      // From 25 past the hour hand stands half way to the next hour.
      const int face = 2 * (hour % 12) + (afternoon ? 24 : 0) + (step >= 5 ? 1 : 0);
      ImageList_Draw(faces, face, memory.GetSafeHdc(), x, 0, ILD_IMAGE);
      DrawHand(hands, step + (afternoon ? kStepsPerHour : 0), memory.GetSafeHdc(), x, width, height, afternoon);
    }
  }
  // The bitmap must leave the memory DC before the image list reads it, since a bitmap can be
  // selected into only one DC at a time.
  memory.SelectObject(old);

  if (!m_images.Create(width, height, ILC_COLOR24 | ILC_MASK, kIconCount, 0)) return FALSE;
  if (m_images.Add(&composed, kTransparent) < 0) {
    // Without this the next attempt would find a list still attached when it calls Create.
    m_images.DeleteImageList();
    return FALSE;
  }
  m_iconWidth = width;
  m_iconHeight = height;
  m_initialized = TRUE;
  return TRUE;
}

CSize CDovoPlannerClockIcons::GetIconSize() {
  Initialize();
  return CSize(m_iconWidth, m_iconHeight);
}

void CDovoPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& pt, int hour, int minute) {
  if (!Initialize() || pDC == nullptr || pDC->GetSafeHdc() == nullptr) return;
  // Same order as the composed slots: minutes 35 to 39 share one image. Hour 24 gives 288, which
  // the range check turns away.
  const int index = hour * kStepsPerHour + minute / 5;
  if (index < 0 || index >= m_images.GetImageCount()) return;
  ImageList_Draw(m_images, index, pDC->GetSafeHdc(), pt.x, pt.y, ILD_NORMAL);
}

void CDovoPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& pt, const COleDateTime& time) {
  if (!Initialize() || pDC == nullptr || pDC->GetSafeHdc() == nullptr) return;
  DrawIcon(pDC, pt, time.GetHour(), time.GetMinute());
}
