#pragma once

#include <QNetworkProxy>
#include <QString>

/**
 * @brief The proxy of the plain HTTP back end, read from the "proxy_url" setting.
 *
 * The value is read the way http_proxy / https_proxy variables are: text up to and including
 * "://" is dropped, and so is everything from the next "/" on; what is left is [user:password@]
 * host[:port], port 1080 when none is named. A value made only of blanks means a direct
 * connection. Both plain and secured endpoints go through the proxy, and the process's own proxy
 * variables play no part.
 */
namespace ProxyRule {

struct Result {
    bool ok = false;
    QNetworkProxy proxy;  ///< HttpProxy, or NoProxy for a blank value
    QString error;        ///< why the value is unusable
};

/** @brief The proxy for @p value; call only for a non-empty setting. */
Result fromSetting(const QString &value);

} // namespace ProxyRule
