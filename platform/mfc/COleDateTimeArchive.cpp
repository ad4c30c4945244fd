#include "platform/mfc/CArchive.h"
#include "platform/mfc/COleDateTime.h"

CArchive& AFXAPI operator<<(CArchive& ar, const COleDateTime& dateSrc) {
  return ar << static_cast<LONG>(dateSrc.m_status) << dateSrc.m_dt;
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc) {
  LONG status = 0;
  ar >> status >> dateSrc.m_dt;
  dateSrc.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, const COleDateTimeSpan& spanSrc) {
  return ar << static_cast<LONG>(spanSrc.m_status) << spanSrc.m_span;
}

CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& spanSrc) {
  LONG status = 0;
  ar >> status >> spanSrc.m_span;
  spanSrc.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
  return ar;
}
