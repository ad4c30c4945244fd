/*
 * Searches the system's certificate stores one after another for a certificate named by serial
 * number and issuer or by subject key identifier. The two public searches differ in the lookup
 * they hand to searchStores, which opens each group of stores as it is reached, runs the lookup
 * and passes a hit to takeMatch. That step decides whether the hit will do when a private key is
 * needed. The first usable certificate ends the search, so groups after it are not opened by that
 * search.
 */
#include "mail/pki/SystemCerts.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/CertificateStore.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/MsCertificate.h"

// The stores in the order they are searched, each with the group that opens it and its log lines.
struct SystemCerts::StoreVisit {
  // A pointer to the member, not to a store: the table is static and shared by all instances, and
  // the store itself is read only after its group was opened.
  CertificateStore* SystemCerts::*store;
  // A Group value. Entries of one group must stand next to each other, since searchStores opens a
  // group whenever the value differs from the entry before.
  int group;
  const char* foundLine;
  const char* notFoundLine;
};

namespace {

// openGroup sends a value without a case of its own to the ROOT stores, so a new group needs a
// case there.
enum Group { myGroup, addressBookGroup, caGroup, rootGroup };

}  // namespace

// The results of the open calls are not used; searchStores tests each store pointer instead, so a
// group that does not open does not end the search.
void SystemCerts::openGroup(int group, LogBase& log) {
  switch (group) {
    case myGroup:
      openMyStores(log);
      break;
    case addressBookGroup:
      openAddressBookStores(log);
      break;
    case caGroup:
      openCaStores(log);
      break;
    default:
      openRootStores(log);
      break;
  }
}

// Returns null when a key is needed and the match has none. The match is deleted here in that
// case, so the caller must not use it after the call.
Certificate* SystemCerts::takeMatch(MsCertificate* match, bool needPrivateKey, bool skipKeyAccess, LogBase& log) {
  if (!needPrivateKey) return Certificate::createFromMsCertificate(match, skipKeyAccess, log);
  CryptoSettings2 settings;
  if (!match->hasPrivateKey(settings, log)) {
    log.logError("Found matching certificate, but no private key is available.");
    delete match;
    return nullptr;
  }
  match->logKeyProviderInfo(log);
  return Certificate::createFromMsCertificate(match, skipKeyAccess, log);
}

// A store holding the certificate without its key does not end the search: the same certificate may sit
// in a later store together with its key.
template <class Find>
Certificate* SystemCerts::searchStores(Find find, bool needPrivateKey, bool skipKeyAccess, bool& withheld, LogBase& log,
                                       bool verbose) {
  // The order decides which copy is returned when several stores hold the certificate: MY first
  // and ROOT last, and in each group the current user before the local machine.
  static const StoreVisit visits[] = {
      {&SystemCerts::myCurrentUser_, myGroup, "Found match in MY current-user certificate store.",
       "No match found in MY current-user certificate store."},
      {&SystemCerts::myLocalMachine_, myGroup, "Found match in MY local-machine certificate store.",
       "No match found in MY local-machine certificate store."},
      {&SystemCerts::addressBookCurrentUser_, addressBookGroup,
       "Found match in AddressBook current-user certificate store.",
       "No match found in AddressBook current-user certificate store."},
      {&SystemCerts::addressBookLocalMachine_, addressBookGroup,
       "Found match in AddressBook local-machine certificate store.",
       "No match found in AddressBook local-machine certificate store."},
      {&SystemCerts::caCurrentUser_, caGroup, "Found match in CA current-user certificate store.",
       "No match found in CA current-user certificate store."},
      {&SystemCerts::caLocalMachine_, caGroup, "Found match in CA local-machine certificate store.",
       "No match found in CA local-machine certificate store."},
      {&SystemCerts::rootCurrentUser_, rootGroup, "Found match in ROOT current-user certificate store.",
       "No match found in ROOT current-user certificate store."},
      {&SystemCerts::rootLocalMachine_, rootGroup, "Found match in ROOT local-machine certificate store.",
       "No match found in ROOT local-machine certificate store."},
  };
  // No Group value is -1, so the first entry opens its group; a start at 0 would equal myGroup and
  // leave the MY stores unopened.
  int openedGroup = -1;
  for (const StoreVisit& visit : visits) {
    if (visit.group != openedGroup) {
      openGroup(visit.group, log);
      openedGroup = visit.group;
    }
    CertificateStore* store = this->*visit.store;
    // A store that is not open is passed over without a log line, unlike one that was searched
    // without a hit.
    if (store == nullptr) continue;
    MsCertificate* match = find(*store);
    if (match == nullptr) {
      if (verbose) log.logInfo(visit.notFoundLine);
      continue;
    }
    Certificate* cert = takeMatch(match, needPrivateKey, skipKeyAccess, log);
    // Also taken when createFromMsCertificate gives null; neither the found nor the not-found line
    // is logged for this store.
    if (cert == nullptr) continue;
    if (verbose) log.logInfo(visit.foundLine);
    // Written only for a certificate that is returned; both callers clear it beforehand, so a
    // search without a result leaves it false.
    withheld = cert->isKeyWithheld();
    return cert;
  }
  return nullptr;
}

Certificate* SystemCerts::SearchRegistryCertificateStores(const char* serialHex, const DataBuffer& issuerDer,
                                                          bool needPrivateKey, bool skipKeyAccess, bool& withheld,
                                                          LogBase& log, bool verbose) {
  withheld = false;
  LogContextScope scope(log, "SearchRegistryCertificateStores", verbose);
  if (verbose) {
    log.logData("certSerialNumber", serialHex != nullptr ? serialHex : "");
    log.logDataLong("needPrivateKey", needPrivateKey ? 1 : 0);
  }
  // The lookup holds its arguments by reference, which works because searchStores is done with it
  // before this method returns.
  auto find = [&](CertificateStore& store) {
    return store.findCertBySerialAndIssuer(serialHex, issuerDer, log, verbose);
  };
  return searchStores(find, needPrivateKey, skipKeyAccess, withheld, log, verbose);
}

Certificate* SystemCerts::SearchRegistryCertificateStores(const char* subjectKeyIdBase64, bool needPrivateKey,
                                                          bool skipKeyAccess, bool& withheld, LogBase& log,
                                                          bool verbose) {
  withheld = false;
  LogContextScope scope(log, "SearchRegistryCertificateStores", verbose);
  if (verbose) {
    log.logData("subjectKeyId", subjectKeyIdBase64 != nullptr ? subjectKeyIdBase64 : "");
    log.logDataLong("needPrivateKey", needPrivateKey ? 1 : 0);
  }
  auto find = [&](CertificateStore& store) { return store.findCertBySubjectKeyId(subjectKeyIdBase64, log); };
  return searchStores(find, needPrivateKey, skipKeyAccess, withheld, log, verbose);
}
