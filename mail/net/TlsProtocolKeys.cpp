#include <cstring>
#include <ctime>

#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsPrf.h"
#include "mail/net/TlsProtocol.h"
#include "mail/pki/ZuradidX509.h"

namespace {

constexpr uint32_t randomLength = 32;
constexpr uint32_t secretLength = 48;
constexpr uint32_t keyBlockLength = 256;
constexpr int finishedLength = 12;
constexpr int pkcs1v15Padding = 1;

// Four bytes of the time, then secure random bytes.
bool generateRandom(DataBuffer& out, LogBase& log)
{
    uint32_t now = uint32_t(std::time(nullptr));
    uint8_t time[4] = {uint8_t(now >> 24), uint8_t(now >> 16), uint8_t(now >> 8), uint8_t(now)};
    out.clear();
    return out.appendBytes(time, 4) && SecureRandom::appendBytes(randomLength - 4, out, log);
}

bool joinRandoms(const DataBuffer& first, const DataBuffer& second, DataBuffer& out)
{
    return first.getSize() == randomLength && second.getSize() == randomLength && out.append(first) &&
           out.append(second);
}

}  // namespace

bool TlsProtocol::initClientHello(LogBase& log)
{
    clientHello.reset(new TlsClientHello());
    clientHello->majorVersion = majorVersion;
    clientHello->minorVersion = highestMinorVersion;
    int count = 0;
    const TlsCipherSuite* suites = TlsCipherSuite::offered(count);
    for (int i = 0; i < count; ++i) {
        clientHello->cipherSuites.appendChar(uint8_t(suites[i].code >> 8));
        clientHello->cipherSuites.appendChar(uint8_t(suites[i].code));
    }
    clientHello->compressionMethods.appendChar(0);
    clientHello->serverName.setString(serverName.getString());
    return generateRandom(clientHello->random, log);
}

bool TlsProtocol::buildClientKeyExchange(LogBase& log)
{
    clientKeyExchange.reset();
    if (!serverHello || !clientHello) {
        log.logError("Cannot build ClientKeyExchange, missing hello objects.");
        return false;
    }
    preMasterSecret.secureClear();
    preMasterSecret.appendChar(uint8_t(clientHello->majorVersion));
    preMasterSecret.appendChar(uint8_t(clientHello->minorVersion));
    if (!SecureRandom::appendBytes(secretLength - 2, preMasterSecret, log))
        return false;
    DataBuffer certificateDer;
    if (!getServerCertDer(0, certificateDer)) {
        log.logError("Cannot build ClientKeyExchange, missing server certificate.");
        return false;
    }
    ZuradidX509 certificate;
    if (!certificate.loadDer(certificateDer, log, false)) {
        log.logError("Failed to get server certificate at index 0.");
        return false;
    }
    DataBuffer publicKeyDer;
    if (!certificate.getPublicKeyDer(publicKeyDer, log)) {
        log.logError("Failed to get public key from certificate.");
        return false;
    }
    RsaKey key;
    if (!loadRsaPublicKeyDer(publicKeyDer, key, log)) {
        log.logError("Failed to parse RSA DER key.");
        return false;
    }
    std::unique_ptr<TlsClientKeyExchange> message(new TlsClientKeyExchange());
    if (!rsaEncrypt(preMasterSecret.getData(), preMasterSecret.getSize(), nullptr, 0, hashIdSha1, pkcs1v15Padding,
                    key, rsaPublicKeyChoice, true, message->exchangeKeys, false, log)) {
        log.logError("Failed to encrypt with server certificate's public key.");
        return false;
    }
    clientKeyExchange = std::move(message);
    log.logInfo("Encrypted pre-master secret with server certificate RSA public key is OK.");
    return true;
}

bool TlsProtocol::computeMasterSecret(LogBase& log)
{
    if (!serverHello || !clientHello) {
        log.logError("Cannot compute master secret without ServerHello.");
        return false;
    }
    DataBuffer seed;
    if (!joinRandoms(clientHello->random, serverHello->random, seed)) {
        log.logError("Failed to get random data for computing master secret.");
        return false;
    }
    bool ok = tlsPrf10(preMasterSecret.getData(), preMasterSecret.getSize(), "master secret", seed.getData(),
                       seed.getSize(), secretLength, masterSecret);
    preMasterSecret.secureClear();
    return ok;
}

bool TlsProtocol::deriveKeys(LogBase& log)
{
    DataBuffer seed;
    if (!serverHello || !clientHello || !joinRandoms(serverHello->random, clientHello->random, seed)) {
        log.logError("Failed to get random data for deriving keys.");
        return false;
    }
    const TlsCipherSuite* suite = TlsCipherSuite::find(serverHello->suiteCode());
    if (suite == nullptr) {
        log.logError("Unsupported cipher suite.");
        return false;
    }
    DataBuffer keyBlock;
    if (!tlsPrf10(masterSecret.getData(), masterSecret.getSize(), "key expansion", seed.getData(),
                  seed.getSize(), keyBlockLength, keyBlock))
        return false;
    const uint8_t* block = keyBlock.getData();
    const uint8_t* keys = block + 2 * suite->macBytes;
    const uint8_t* ivs = keys + 2 * suite->keyBytes;
    pendingWrite->install(*suite, block, keys, ivs);
    pendingRead->install(*suite, block + suite->macBytes, keys + suite->keyBytes, ivs + suite->ivBytes);
    keyBlock.secureClear();
    return true;
}

bool TlsProtocol::calcFinishedVerifyData(bool asClient, LogBase& log, uint8_t* out, int& outLength)
{
    if (masterSecret.getSize() != secretLength) {
        log.logError("Master secret is not ready.");
        return false;
    }
    Md5 md5;
    md5.copyState(handshakeMd5);
    Sha1 sha1;
    sha1.copy(handshakeSha1);
    uint8_t digests[Md5::digestLength + Sha1::digestLength];
    md5.final(digests);
    sha1.final(digests + Md5::digestLength);
    DataBuffer verifyData;
    if (!tlsPrf10(masterSecret.getData(), masterSecret.getSize(), asClient ? "client finished" : "server finished",
                  digests, sizeof(digests), finishedLength, verifyData))
        return false;
    std::memcpy(out, verifyData.getData(), finishedLength);
    outLength = finishedLength;
    verifyData.secureClear();
    return true;
}

void TlsProtocol::restartHandshakeHashes()
{
    handshakeSha1.init();
    handshakeMd5.initialize();
}

void TlsProtocol::addToHandshakeHashes(const DataBuffer& bytes)
{
    handshakeSha1.update(bytes.getData(), bytes.getSize());
    handshakeMd5.update(bytes.getData(), bytes.getSize());
}
