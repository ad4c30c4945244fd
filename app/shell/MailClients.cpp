/*
 * Keeps one constant table that pairs each client's radio button with its code, and searches it
 * from either side. Callers may also walk it through the begin and end pointers. The answers point
 * into the table itself, so they stay valid while the program runs and must not be freed.
 */
#include "app/shell/MailClients.h"

#include <algorithm>
#include <iterator>

#include "resources/app/ClientPageResourceIds.h"

namespace {

// Some codes differ from the captions on purpose: other parts of the
// program compare against these texts.
const MailClient kClients[] = {
    {IDC_CLIENT_APPLE_MAIL, _T("AppleMail")},
    {IDC_CLIENT_ENTOURAGE, _T("Entourage")},
    {IDC_CLIENT_EUDORA, _T("Eudora")},
    {IDC_CLIENT_POSTBOX, _T("Postbox")},
    {IDC_CLIENT_NETSCAPE, _T("Netscape")},
    {IDC_CLIENT_EVOLUTION, _T("Evolution")},
    {IDC_CLIENT_SEAMONKEY, _T("SeaMonkey")},
    {IDC_CLIENT_CLAWS_MAIL, _T("ClawsMail")},
    {IDC_CLIENT_SPARROW, _T("Sparrow")},
    {IDC_CLIENT_POCOMAIL, _T("PocoMail")},
    {IDC_CLIENT_THUNDERBIRD, _T("Thunderbird")},
    {IDC_CLIENT_SPICEBIRD, _T("Spicebird")},
    {IDC_CLIENT_OPERA, _T("Opera")},
    {IDC_CLIENT_POWERMAIL, _T("PowerMail")},
    {IDC_CLIENT_GNU, _T("Gnu")},
    {IDC_CLIENT_SYLPHEED, _T("Sylpheedail")},
    {IDC_CLIENT_MULBERRY, _T("Mulberry")},
    {IDC_CLIENT_GYAZMAIL, _T("GyazMail")},
    {IDC_CLIENT_BAT, _T("BatMail")},
    {IDC_CLIENT_WEBMAIL, _T("WebMailExport")},
    {IDC_CLIENT_MACSIMIZE, _T("Maximize")},
};

}  // namespace

const MailClient* MailClientsBegin() { return std::begin(kClients); }
// One past the last entry: a bound for loops, not an entry to read.
const MailClient* MailClientsEnd() { return std::end(kClients); }

const MailClient* FindClientByButton(UINT buttonId) {
  const auto* found = std::find_if(std::begin(kClients), std::end(kClients),
                                   [buttonId](const MailClient& client) { return client.buttonId == buttonId; });
  // A search without a match ends at the end pointer, which must not be read, so callers get null
  // instead.
  return found == std::end(kClients) ? nullptr : found;
}

// With a CString on one side, == compares the characters and not the pointers, letter case
// included: "Opera" is found, "opera" gives null.
const MailClient* FindClientByCode(const CString& code) {
  const auto* found = std::find_if(std::begin(kClients), std::end(kClients),
                                   [&code](const MailClient& client) { return code == client.code; });
  return found == std::end(kClients) ? nullptr : found;
}
