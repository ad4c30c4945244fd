/*
 * Presents one parsed mail message through two COM interfaces on a single object. A caller takes
 * the data source with get_DataSource, passes a stream to OpenObject, and then reads fields from
 * the message interface. OpenObject fills m_content and sets m_loaded; the getters go through
 * answerText, answerDate or get_Attachments, which look at that flag first. Reading before a
 * successful open is no error: texts come back empty, dates 0 and the attachment list without
 * entries. Nothing here locks the content, so an open must not overlap with reads.
 */
#pragma once

#include "platform/cdo/CdoInterfaces.h"
#include "platform/cdo/CdoMessageContent.h"
#include "platform/cdo/ComGuids.h"
#include "platform/cdo/DispatchObject.h"

// The CDO message as message reading uses it: parsed from an ADO stream
// through its data source, then read field by field. It answers from the
// mail library's parse of the message; members its readers never call
// answer E_NOTIMPL.
class CdoMessage final : public DispatchObject<CdoMessageInterface, comguids::messageInterface>,
                         public CdoDataSourceInterface {
 public:
  // Both interfaces share one identity and one count.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // These forwarders are needed because the data source base declares the same IUnknown and
    // IDispatch methods as pure virtuals, which DispatchObject does not override for it. One
    // override here serves both vtables. The qualified name calls the base version directly; an
    // unqualified call would recurse without end.
    return DispatchObject::QueryInterface(iid, out);
  }
  // DispatchObject::QueryInterface also arrives here, since it calls AddRef virtually, so a
  // reference taken through either interface raises the same counter.
  ULONG STDMETHODCALLTYPE AddRef() override { return DispatchObject::AddRef(); }
  // The last release through either interface deletes the whole object, and the parsed message
  // with it.
  ULONG STDMETHODCALLTYPE Release() override { return DispatchObject::Release(); }
  // Answers a count of 0, which tells callers that there is no type information to ask for.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return DispatchObject::GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return DispatchObject::GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return DispatchObject::GetIDsOfNames(iid, names, count, locale, ids);
  }
  // Always fails with DISP_E_MEMBERNOTFOUND, so late-bound callers cannot read the message; they
  // need the vtable.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argumentError) override {
    return DispatchObject::Invoke(id, iid, locale, flags, params, result, exception, argumentError);
  }

  // IDataSource
  HRESULT STDMETHODCALLTYPE OpenObject(IUnknown* source, BSTR interfaceName) override;
  // The stubs on this interface write nothing to their out parameters; only the HRESULT tells the
  // caller that there is no value.
  HRESULT STDMETHODCALLTYPE get_SourceClass(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Source(IUnknown**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_IsDirty(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsDirty(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_SourceURL(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ActiveConnection(_Connection**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveToObject(IUnknown*, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveTo(BSTR, IDispatch*, ConnectModeEnum, RecordCreateOptionsEnum, RecordOpenOptionsEnum,
                                   BSTR, BSTR) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Open(BSTR, IDispatch*, ConnectModeEnum, RecordCreateOptionsEnum, RecordOpenOptionsEnum,
                                 BSTR, BSTR) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Save() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveToContainer(BSTR, IDispatch*, ConnectModeEnum, RecordCreateOptionsEnum,
                                            RecordOpenOptionsEnum, BSTR, BSTR) override {
    return E_NOTIMPL;
  }

  // IMessage: what message reading reads.
  HRESULT STDMETHODCALLTYPE get_BCC(BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_CC(BSTR* out) override;
  // Address fields are rebuilt from the parsed list, not copied from the header: kept entries are
  // joined with ", ", and an entry with an empty address is dropped. A field holding only such
  // entries gives an empty text.
  HRESULT STDMETHODCALLTYPE get_From(BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_To(BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_Subject(BSTR* out) override;
  // Falls back to the whole message when no plain part is found, the message has no parts, and it
  // either names no content type or is a multipart.
  HRESULT STDMETHODCALLTYPE get_TextBody(BSTR* out) override;
  // Empty when the message has no HTML part; the plain text is not converted to fill the gap.
  HRESULT STDMETHODCALLTYPE get_HTMLBody(BSTR* out) override;
  // Uses the text after the last semicolon of the Received field; without a semicolon or a
  // readable date the answer is 0, still with S_OK.
  HRESULT STDMETHODCALLTYPE get_ReceivedTime(DATE* out) override;
  HRESULT STDMETHODCALLTYPE get_SentOn(DATE* out) override;
  // Each call builds a new collection from the names at that moment, and the caller must release
  // it. A later OpenObject does not change a collection already handed out.
  HRESULT STDMETHODCALLTYPE get_Attachments(CdoBodyPartsInterface** out) override;
  // Returns this same object with one more reference, so an unreleased data source keeps the
  // message alive.
  HRESULT STDMETHODCALLTYPE get_DataSource(CdoDataSourceInterface** out) override;

  // IMessage: the rest.
  HRESULT STDMETHODCALLTYPE put_BCC(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_CC(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_FollowUpTo(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_FollowUpTo(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_From(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Keywords(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Keywords(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_MimeFormatted(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_MimeFormatted(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Newsgroups(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Newsgroups(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Organization(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Organization(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ReplyTo(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ReplyTo(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_DSNOptions(CDO::CdoDSNOptions*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_DSNOptions(CDO::CdoDSNOptions) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Subject(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_To(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_TextBody(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_HTMLBody(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Sender(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Sender(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Configuration(CDO::IConfiguration**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Configuration(CDO::IConfiguration*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE putref_Configuration(CDO::IConfiguration*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AutoGenerateTextBody(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AutoGenerateTextBody(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_EnvelopeFields(Fields**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_TextBodyPart(CdoBodyPartInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_HTMLBodyPart(CdoBodyPartInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_BodyPart(CdoBodyPartInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Fields(Fields**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_MDNRequested(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_MDNRequested(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddRelatedBodyPart(BSTR, BSTR, CDO::CdoReferenceType, BSTR, BSTR,
                                               CdoBodyPartInterface**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE AddAttachment(BSTR, BSTR, BSTR, CdoBodyPartInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CreateMHTMLBody(BSTR, CDO::CdoMHTMLFlags, BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Forward(CdoMessageInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Post() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE PostReply(CdoMessageInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reply(CdoMessageInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ReplyAll(CdoMessageInterface**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Send() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetStream(_Stream**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetInterface(BSTR, IDispatch**) override { return E_NOTIMPL; }

 protected:
  // Adds the data source to the interfaces the base knows. The cast to that base has to come
  // before the pointer becomes void*, because the second base has its own vtable pointer at
  // another address. IUnknown is left to DispatchObject, so it gives the same pointer whichever
  // interface is asked.
  void* queryOwn(REFIID iid) override;

 private:
  // Takes the content's getter as a member pointer, so the check of m_loaded stands in one place
  // for all text fields.
  HRESULT answerText(std::string (CdoMessageContent::*field)() const, BSTR* out) const;
  // Refuses a null out with E_POINTER before it looks at the content.
  HRESULT answerDate(DATE (CdoMessageContent::*field)() const, DATE* out) const;

  // Owns the parse; a further OpenObject loads into this same member.
  CdoMessageContent m_content;
  // Set only after a load succeeds, and never cleared.
  bool m_loaded = false;
};
