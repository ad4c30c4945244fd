#include "mail/pki/SystemCerts.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/CertificateStore.h"

namespace {

const char addressBookPath[] = "Software/Microsoft/SystemCertificates/AddressBook";

void openOnce(CertificateStore*& store, CertificateStore* (*opener)(bool, LogBase*), LogBase& log)
{
    if (store == nullptr)
        store = opener(true, &log);
}

void openRegistryOnce(CertificateStore*& store, CertificateStore* (*opener)(const char*, bool, LogBase*),
                      LogBase& log)
{
    if (store == nullptr)
        store = opener(addressBookPath, true, &log);
}

}  // namespace

SystemCerts::~SystemCerts()
{
    for (CertificateStore* store : {myCurrentUser_, myLocalMachine_, addressBookLocalMachine_, addressBookCurrentUser_,
                                    caLocalMachine_, caCurrentUser_, rootLocalMachine_, rootCurrentUser_})
        delete store;
    delete presetCert_;
}

void SystemCerts::setPresetCert(Certificate* cert)
{
    delete presetCert_;
    presetCert_ = cert;
}

bool SystemCerts::openMyStores(LogBase& log)
{
    openOnce(myCurrentUser_, CertificateStore::openMyCurrentUser, log);
    openOnce(myLocalMachine_, CertificateStore::openMyLocalMachine, log);
    return true;
}

bool SystemCerts::openAddressBookStores(LogBase& log)
{
    openRegistryOnce(addressBookLocalMachine_, CertificateStore::openRegistryLocalMachine, log);
    openRegistryOnce(addressBookCurrentUser_, CertificateStore::openRegistryCurrentUser, log);
    return true;
}

bool SystemCerts::openCaStores(LogBase& log)
{
    openOnce(caLocalMachine_, CertificateStore::openCaLocalMachine, log);
    openOnce(caCurrentUser_, CertificateStore::openCaCurrentUser, log);
    return true;
}

bool SystemCerts::openRootStores(LogBase& log)
{
    openOnce(rootLocalMachine_, CertificateStore::openRootLocalMachine, log);
    openOnce(rootCurrentUser_, CertificateStore::openRootCurrentUser, log);
    return true;
}

bool SystemCerts::presetMatches(const char* serialHex, const DataBuffer& issuerDer)
{
    if (presetCert_ == nullptr || serialHex == nullptr)
        return false;
    LogNull quiet;
    XString serial;
    if (!presetCert_->getSerialNumber(serial, quiet))
        return false;
    DataBuffer wanted;
    DataBuffer have;
    wanted.appendEncoded(serialHex, "hex");
    have.appendEncoded(serial.getUtf8(), "hex");
    while (wanted.getSize() > 1 && wanted.firstByte() == 0)
        wanted.removeFromStart(1);
    while (have.getSize() > 1 && have.firstByte() == 0)
        have.removeFromStart(1);
    std::unique_ptr<Asn1> issuer(presetCert_->getIssuerAsn(quiet));
    DataBuffer issuerBytes;
    return issuer && issuer->encodeDer(issuerBytes, false, nullptr, quiet) && issuerBytes.equals(issuerDer) &&
           have.equals(wanted);
}

bool SystemCerts::keyAndDer(Certificate* cert, DataBuffer& key, DataBuffer* certDer, bool& withheld, LogBase& log)
{
    if (!cert->getPrivateKey(key, withheld, log))
        return false;
    return certDer == nullptr || cert->getDer(*certDer);
}

bool SystemCerts::getPresetCertPrivateKey(DataBuffer& key, DataBuffer* certDer, bool& withheld, LogBase& log)
{
    withheld = false;
    key.secureClear();
    return presetCert_ != nullptr && keyAndDer(presetCert_, key, certDer, withheld, log);
}

bool SystemCerts::findPrivateKey(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& key,
                                 DataBuffer* certDer, bool& withheld, LogBase& log, bool verbose)
{
    withheld = false;
    key.secureClear();
    if (presetMatches(serialHex, issuerDer) && keyAndDer(presetCert_, key, certDer, withheld, log))
        return true;
    std::unique_ptr<Certificate> found(
        SearchRegistryCertificateStores(serialHex, issuerDer, true, false, withheld, log, verbose));
    if (!found)
        return false;
    bool keyWithheld = false;
    if (keyAndDer(found.get(), key, certDer, keyWithheld, log))
        return true;
    log.logError("No private key available");
    withheld = withheld || keyWithheld;
    return false;
}

bool SystemCerts::findPrivateKeyBySubjectKeyId(const char* subjectKeyIdBase64, DataBuffer& key, DataBuffer* certDer,
                                               bool& withheld, LogBase& log, bool verbose)
{
    withheld = false;
    key.secureClear();
    if (presetCert_ != nullptr && subjectKeyIdBase64 != nullptr) {
        DataBuffer wanted;
        DataBuffer have;
        LogNull quiet;
        if (wanted.appendEncoded(subjectKeyIdBase64, "base64") && presetCert_->getSubjectKeyId(have, quiet) &&
            have.equals(wanted) && keyAndDer(presetCert_, key, certDer, withheld, log))
            return true;
    }
    std::unique_ptr<Certificate> found(
        SearchRegistryCertificateStores(subjectKeyIdBase64, true, false, withheld, log, verbose));
    if (!found)
        return false;
    bool keyWithheld = false;
    if (keyAndDer(found.get(), key, certDer, keyWithheld, log))
        return true;
    log.logError("No private key available");
    withheld = withheld || keyWithheld;
    return false;
}

bool SystemCerts::findCertificate(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& certDer,
                                  LogBase& log, bool verbose)
{
    certDer.clear();
    if (presetMatches(serialHex, issuerDer))
        return presetCert_->getDer(certDer);
    bool withheld = false;
    std::unique_ptr<Certificate> found(
        SearchRegistryCertificateStores(serialHex, issuerDer, false, true, withheld, log, verbose));
    return found && found->getDer(certDer);
}
