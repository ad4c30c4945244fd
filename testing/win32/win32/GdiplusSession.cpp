/*
 * Starts GDI+ on construction and shuts it down on destruction if the start succeeded.
 */
#include "testing/win32/win32/GdiplusSession.h"

#include <gdiplus.h>

namespace wintest {

GdiplusSession::GdiplusSession() {
  Gdiplus::GdiplusStartupInput input;
  started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

GdiplusSession::~GdiplusSession() {
  if (started_) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace wintest
