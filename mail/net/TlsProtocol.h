#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/Md5.h"
#include "mail/core/StringBuffer.h"
#include "mail/crypto/Sha1.h"
#include "mail/net/TlsCertificateRequest.h"
#include "mail/net/TlsCertificates.h"
#include "mail/net/TlsClientHello.h"
#include "mail/net/TlsClientKeyExchange.h"
#include "mail/net/TlsFinished.h"
#include "mail/net/TlsSecurityParams.h"
#include "mail/net/TlsServerHello.h"

class LogBase;
class SocketReadParams;
class TlsEndpoint;
struct TlsRawRecord;

// The client's TLS engine: the full handshake with RSA key exchange (no resumption), the record layer
// under it and the key schedule between them. Only TLS 1.0 is enabled; a server that answers with any
// other version is refused, and a server's request to renegotiate is declined.
class TlsProtocol {
public:
    static constexpr int lowestMinorVersion = 1;
    static constexpr int highestMinorVersion = 1;
    static constexpr uint32_t maxFragment = 16384;

    enum AlertLevel { warningLevel = 1, fatalLevel = 2 };
    enum AlertDescription { closeNotify = 0, noRenegotiation = 100 };

    TlsProtocol();
    virtual ~TlsProtocol();
    TlsProtocol(const TlsProtocol&) = delete;
    TlsProtocol& operator=(const TlsProtocol&) = delete;

    // The host name the server_name extension carries; empty for an address.
    void setServerName(const char* host);
    bool handshake(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);
    // Drops every key, message, state and buffered byte of the last connection.
    void reset();

    bool sendApplicationData(const uint8_t* data, uint32_t length, TlsEndpoint& endpoint,
                             SocketReadParams& params, LogBase& log);
    bool readApplicationData(TlsEndpoint& endpoint, SocketReadParams& params, DataBuffer& out, LogBase& log,
                             bool verbose);
    bool SendAlert(int level, int description, TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
    bool sendCloseNotifyAlert(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
    static void logTlsAlert(int level, int description, LogBase& log);

    int getServerCertCount() const;
    bool getServerCertDer(int index, DataBuffer& out) const;
    bool isCloseNotifyReceived() const { return closeNotifyReceived; }
    bool isHandshakeComplete() const { return handshakeComplete; }

    // The record layer.
    bool sendRecord(const uint8_t* data, uint32_t length, int contentType, TlsEndpoint& endpoint,
                    SocketReadParams& params, LogBase& log);
    bool sendFragmented(const uint8_t* data, uint32_t length, int contentType, TlsEndpoint& endpoint,
                        SocketReadParams& params, LogBase& log);
    bool sendHandshakeMessage(const DataBuffer& message, TlsEndpoint& endpoint, SocketReadParams& params,
                              LogBase& log);
    bool sendChangeCipherSpec(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
    bool readTlsRecord(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose,
                       TlsRawRecord& record);
    int ProcessTlsRecord(TlsEndpoint& endpoint, SocketReadParams& params, TlsRawRecord& record, LogBase& log,
                         bool verbose);
    int readIncomingRecords(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);

    // The key schedule.
    bool initClientHello(LogBase& log);
    bool buildClientKeyExchange(LogBase& log);
    bool computeMasterSecret(LogBase& log);
    bool deriveKeys(LogBase& log);
    bool calcFinishedVerifyData(bool asClient, LogBase& log, uint8_t* out, int& outLength);

    // Handshake messages.
    bool processHandshakeMessage(int type, const uint8_t* body, uint32_t length, LogBase& log);

    bool closeNotifyReceived = false;
    int majorVersion = 3;
    int minorVersion = highestMinorVersion;
    StringBuffer serverName;
    DataBuffer transcript;
    std::unique_ptr<TlsSecurityParams> pendingRead;
    std::unique_ptr<TlsSecurityParams> pendingWrite;
    DataBuffer preMasterSecret;
    DataBuffer masterSecret;
    Sha1 handshakeSha1;
    Md5 handshakeMd5;
    std::unique_ptr<TlsServerHello> serverHello;
    bool serverHelloDone = false;
    std::unique_ptr<TlsCertificates> serverCertificates;
    std::unique_ptr<TlsCertificateRequest> certificateRequest;
    std::unique_ptr<TlsFinished> serverFinished;
    std::unique_ptr<TlsClientHello> clientHello;
    std::unique_ptr<TlsClientKeyExchange> clientKeyExchange;
    std::unique_ptr<TlsFinished> clientFinished;
    bool handshakeComplete = false;
    std::unique_ptr<TlsSecurityParams> currentRead;
    std::unique_ptr<TlsSecurityParams> currentWrite;
    DataBuffer handshakeCarry;
    uint8_t writeSequence[8] = {};
    uint8_t readSequence[8] = {};
    std::deque<std::unique_ptr<TlsHandshakeMessage>> messageQueue;
    DataBuffer appData;
    DataBuffer* appDataDest = nullptr;  // not owned
    bool ccsReceived = false;
    bool ccsExpected = false;

private:
    void clearHandshakeMessages();
    void restartHandshakeHashes();
    void addToHandshakeHashes(const DataBuffer& bytes);
    bool sendHashedHandshake(const DataBuffer& message, TlsEndpoint& endpoint, SocketReadParams& params,
                             LogBase& log);
    int nextMessageType() const;
    bool readServerFlight(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);
    bool checkServerHello(LogBase& log);
    bool sendClientFlight(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
    bool readServerFinish(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose);
    bool ensureQueued(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log, bool verbose,
                      const char* failure);
    void installWrite();
    void installRead();
    int processHandshakeRecord(TlsEndpoint& endpoint, SocketReadParams& params, const DataBuffer& fragment,
                               LogBase& log, bool verbose);
    int processAlert(TlsEndpoint& endpoint, const DataBuffer& fragment, LogBase& log);
    int processChangeCipherSpec(const DataBuffer& fragment, LogBase& log);
    int processApplicationData(const DataBuffer& fragment, LogBase& log);
    bool declineRenegotiation(TlsEndpoint& endpoint, SocketReadParams& params, LogBase& log);
    bool protectRecord(int contentType, const uint8_t* data, uint32_t length, DataBuffer& out, LogBase& log);
    static void incrementSequence(uint8_t* sequence);
};
