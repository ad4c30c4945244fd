/*
 * Puts a C string interface over ClsEmail. Incoming text is converted to XString under the Utf8
 * flag, and results are written into the caller's MkString, which is emptied first so that no old
 * content survives a failure. The lower-case getters call those same methods with a ring slot and
 * return its bytes in the encoding the flag selects.
 */
#include "mail/mime/MkEmail.h"

#include "mail/core/XString.h"
#include "mail/mime/ClsEmail.h"

#include <new>

// A failed allocation leaves null instead of throwing, which is why the methods test m_impl before
// each use.
MkEmail::MkEmail() : m_impl(new (std::nothrow) ClsEmail()) {}

MkEmail::~MkEmail() {
  if (m_ownsImpl) {
    delete m_impl;
    m_ownsImpl = false;
  }
}

bool MkEmail::LoadEml(const char* path) {
  XString text;
  text.setFromMultiByte(path, m_utf8);
  return m_impl != nullptr && m_impl->LoadEml(text);
}

void MkEmail::GetMime(MkString& out) {
  out.clear();
  if (m_impl != nullptr) m_impl->GetMime(*out.getImpl());
}

void MkEmail::get_From(MkString& out) {
  out.clear();
  if (m_impl != nullptr) m_impl->get_From(*out.getImpl());
}

void MkEmail::get_Subject(MkString& out) {
  out.clear();
  if (m_impl != nullptr) m_impl->get_Subject(*out.getImpl());
}

void MkEmail::put_Subject(const char* subject) {
  XString text;
  text.setFromMultiByte(subject, m_utf8);
  if (m_impl != nullptr) m_impl->put_Subject(text);
}

void MkEmail::get_EmailDate(MkSystemTime& out) {
  ZuradidSysTime date;
  if (m_impl != nullptr) m_impl->get_EmailDate(date);
  out.wYear = date.year;
  out.wMonth = date.month;
  out.wDayOfWeek = date.dayOfWeek;
  out.wDay = date.day;
  out.wHour = date.hour;
  out.wMinute = date.minute;
  out.wSecond = date.second;
  out.wMilliseconds = date.milliseconds;
}

bool MkEmail::GetTo(int index, MkString& out) {
  out.clear();
  return m_impl != nullptr && m_impl->GetTo(index, *out.getImpl());
}

bool MkEmail::GetAttachmentFilename(int index, MkString& out) {
  out.clear();
  return m_impl != nullptr && m_impl->GetAttachmentFilename(index, *out.getImpl());
}

void MkEmail::LastErrorText(MkString& out) {
  out.clear();
  if (m_impl != nullptr) m_impl->copyLastLogText(*out.getImpl(), false);
}

// Advances before use: the first answer lands in slot 1, and slot 0 follows slot 9.
MkString& MkEmail::nextRingSlot() {
  m_ringIndex = m_ringIndex >= 9 ? 0 : m_ringIndex + 1;
  MkString& slot = m_ring[m_ringIndex];
  slot.clear();
  return slot;
}

const char* MkEmail::answer(MkString& slot) { return m_utf8 ? slot.getUtf8() : slot.getAnsi(); }

// The slot is taken before the lookup, so even a null answer uses up one of the ten.
const char* MkEmail::getTo(int index) {
  MkString& slot = nextRingSlot();
  return GetTo(index, slot) ? answer(slot) : nullptr;
}

const char* MkEmail::getAttachmentFilename(int index) {
  MkString& slot = nextRingSlot();
  return GetAttachmentFilename(index, slot) ? answer(slot) : nullptr;
}

const char* MkEmail::lastErrorText() {
  MkString& slot = nextRingSlot();
  LastErrorText(slot);
  return answer(slot);
}
