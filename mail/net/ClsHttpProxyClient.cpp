/*
 * Wipes the proxy password on destruction and treats a proxy as configured only with both a host
 * name and a non-zero port.
 */
#include "mail/net/ClsHttpProxyClient.h"

ClsHttpProxyClient::~ClsHttpProxyClient() { password_.secureClear(); }

bool ClsHttpProxyClient::isHttpProxyConfigured() { return hostname_.getSizeUtf8() != 0 && port_ != 0; }
