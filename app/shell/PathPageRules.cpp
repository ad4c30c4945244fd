/*
 * Decides from the client code and a file's extension how the source pages treat a picked path. A
 * path first has to pass a pre-filter, then IsPathPageMailbox judges whether it is a mailbox,
 * ListsPath finds duplicates, and GetsFileItem tells whether it gets its own tree item. The rules
 * are fixed tables searched from the top, and ListsFolders is the exception that most of them
 * consult.
 */
#include "app/shell/PathPageRules.h"

#include "app/sources/MailboxDetection.h"
#include "app/sources/MailboxPath.h"

namespace {

const wchar_t kMbxFilter[] = L"The MBX Files:(*.MBX;*.mbx)|*.mbx;*.mbx||";
const wchar_t kMboxFilter[] = L"The MBOX Files:(*.MBOX;*.mbox)|*.mbox;*.mbox||";
const wchar_t kMbsFilter[] = L"The MB Files:(*.MBS;*.mbs)|*.mbs;*.mbs||";

struct ClientFilter {
  const wchar_t* clientCode;
  const wchar_t* filter;
};

// An empty filter still counts as an entry: such a client gets the empty string and not current,
// and PickFiles turns that into no filter. Only a client code missing from this table keeps
// current.
const ClientFilter kClientFilters[] = {
    {L"PocoMail", kMbxFilter}, {L"Eudora", kMbxFilter}, {L"Mulberry", kMbxFilter}, {L"Entourage", kMboxFilter},
    {L"Opera", kMbsFilter},    {L"Netscape", L""},      {L"Evolution", L""},       {L"SeaMonkey", L""},
    {L"Sylpheedail", L""},     {L"Gnu", L""},           {L"AppleMail", L""},       {L"BatMail", L""},
    {L"Thunderbird", L""},     {L"Spicebird", L""},     {L"Postbox", L""},         {L"ClawsMail", L""},
    {L"GyazMail", L""},        {L"WebMailExport", L""},
};

const wchar_t* const kMailboxTokens[] = {L".mbox", L".mbx", L".mbs", L".emlx", L".eml"};
// Looked at by the path page only.
const wchar_t* const kPathPageTokens[] = {L".dat", L".broken"};

// Their mail files have no extension of their own to go by.
const wchar_t* const kFolderClients[] = {L"ClawsMail", L"Sylpheedail", L"GyazMail", L"Sparrow"};

template <size_t N>
bool IsListed(const wchar_t* const (&list)[N], const CString& text) {
  for (const wchar_t* entry : list) {
    // The CString on the left makes this a comparison of characters, not of pointers, and letter
    // case counts.
    if (text == entry) return true;
  }
  return false;
}

}  // namespace

CString PathPageFileFilter(const CString& clientCode, const CString& current) {
  for (const ClientFilter& entry : kClientFilters) {
    if (clientCode == entry.clientCode) return entry.filter;
  }
  return current;
}

// The one-page rule widened by two extensions, so whatever passes there passes here as well.
bool PassesPathPagePreFilter(const CString& clientCode, const CString& path) {
  return PassesOnePagePreFilter(clientCode, path) ||
         IsListed(kPathPageTokens, GetExtensionToken(GetFileNamePart(path)));
}

bool PassesOnePagePreFilter(const CString& clientCode, const CString& path) {
  const CString name = GetFileNamePart(path);
  // A name without a dot passes for every client, and for the folder clients every name passes,
  // whatever its extension.
  return IsListed(kMailboxTokens, GetExtensionToken(name)) || name.Find(L'.') < 0 || ListsFolders(clientCode);
}

bool IsPathPageMailbox(const CString& clientCode, const CString& path, const MailboxDetection& detection) {
  // A ".broken" file is accepted without asking the detection, except for folder clients, whose
  // files are all judged by it.
  if (!ListsFolders(clientCode) && GetExtensionToken(GetFileNamePart(path)) == L".broken") return true;
  return detection.IsCollected(path);
}

bool ListsFolders(const CString& clientCode) { return IsListed(kFolderClients, clientCode); }

bool GetsFileItem(const CString& clientCode, const CString& path) {
  if (ListsFolders(clientCode)) return false;
  // For these two clients an ".emlx" file is not given an item, while their other files are; an
  // ".emlx" file of another client that does not list folders gets one.
  const bool standsForFolder = clientCode == L"AppleMail" || clientCode == L"BatMail";
  return !(standsForFolder && GetExtensionToken(GetFileNamePart(path)) == L".emlx");
}

bool IsSamePath(const CString& first, const CString& second) { return first.CompareNoCase(second) == 0; }

bool ListsPath(const CListCtrl& list, const CString& path) {
  for (int row = 0; row < list.GetItemCount(); ++row) {
    if (IsSamePath(list.GetItemText(row, 0), path)) return true;
  }
  return false;
}
