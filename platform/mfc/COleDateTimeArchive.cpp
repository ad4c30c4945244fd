/*
 * Writes dates and spans to an archive and reads them back in one layout, a LONG status followed
 * by a double. Both loaders share LoadStatusAndDays, so a change to either writer has to be
 * matched there and in the other.
 */
#include "platform/mfc/CArchive.h"
#include "platform/mfc/COleDateTime.h"

namespace {

// Dates and spans are stored alike: the status, then the number of days.
template <typename Status>
CArchive& LoadStatusAndDays(CArchive& ar, Status& status, double& days) {
  // Read in the type the writers store, then cast to the caller's own enum.
  LONG stored = 0;
  ar >> stored >> days;
  status = static_cast<Status>(stored);
  return ar;
}

}  // namespace

CArchive& AFXAPI operator<<(CArchive& ar, const COleDateTime& dateSrc) {
  return ar << static_cast<LONG>(dateSrc.m_status) << dateSrc.m_dt;
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc) {
  return LoadStatusAndDays(ar, dateSrc.m_status, dateSrc.m_dt);
}

CArchive& AFXAPI operator<<(CArchive& ar, const COleDateTimeSpan& spanSrc) {
  return ar << static_cast<LONG>(spanSrc.m_status) << spanSrc.m_span;
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& spanSrc) {
  return LoadStatusAndDays(ar, spanSrc.m_status, spanSrc.m_span);
}
