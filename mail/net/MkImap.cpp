/*
 * Forwards the public C-string calls to the owned ClsImap, turning text arguments into XString by
 * the Utf8 flag at the time of the call. Progress monitors are not offered here, so null is passed
 * for them.
 */
#include "mail/net/MkImap.h"

#include <cstring>

#include "mail/core/XString.h"
#include "mail/core/ZuradidSysTime.h"
#include "mail/net/ClsImap.h"

MkImap::MkImap() : impl_(new ClsImap) {}

MkImap::~MkImap() { delete impl_; }

void MkImap::put_Port(int port) { impl_->put_Port(port); }

void MkImap::put_Ssl(bool on) { impl_->put_Ssl(on); }

bool MkImap::get_Ssl() { return impl_->get_Ssl(); }

void MkImap::put_ConnectTimeout(int seconds) { impl_->put_ConnectTimeout(seconds); }

void MkImap::put_SeparatorChar(char c) { impl_->put_SeparatorChar(c); }

bool MkImap::Connect(const char* host) {
  XString text;
  text.setFromMultiByte(host, utf8_);
  return impl_->Connect(text, nullptr);
}

bool MkImap::Login(const char* user, const char* password) {
  XString userText, passwordText;
  userText.setFromMultiByte(user, utf8_);
  passwordText.setFromMultiByte(password, utf8_);
  bool ok = impl_->Login(userText, passwordText, nullptr);
  // Wipes the converted copy after the login, successful or not; the caller's own string is
  // untouched.
  passwordText.secureClear();
  return ok;
}

bool MkImap::IsLoggedIn() { return impl_->IsLoggedIn(); }

bool MkImap::CreateMailbox(const char* mailbox) {
  XString text;
  text.setFromMultiByte(mailbox, utf8_);
  return impl_->CreateMailbox(text, nullptr);
}

bool MkImap::AppendMimeWithDate(const char* mailbox, const char* mime, const SystemTimeRecord& internalDate) {
  XString text;
  text.setFromMultiByte(mailbox, utf8_);
  ZuradidSysTime date;
  date.fromSystemTime(internalDate);
  // The length comes from strlen, so the MIME text must be non-null and ends at its first zero
  // byte.
  return impl_->AppendMimeWithDate(text, mime, uint32_t(std::strlen(mime)), date, nullptr);
}

bool MkImap::Logout() { return impl_->Logout(nullptr); }

bool MkImap::Disconnect() {
  impl_->Disconnect(nullptr);
  // Reports true whatever happened, since the call above yields no result to pass on.
  return true;
}

void MkImap::LastErrorText(MkString& out) {
  out.clear();
  impl_->LastErrorText(*out.getImpl());
}

const char* MkImap::lastErrorText() {
  // Steps 0, 1, up to 9 and back to 0, so the first answer lands in slot 1. The pointer returned
  // belongs to that slot, which is why it lasts until the ring comes round again.
  ringIndex_ = ringIndex_ >= 9 ? 0 : ringIndex_ + 1;
  MkString& slot = ring_[ringIndex_];
  LastErrorText(slot);
  return utf8_ ? slot.getUtf8() : slot.getAnsi();
}
