#include "services/ProxyRule.h"

#include <QUrl>

namespace ProxyRule {

namespace {
// The value itself may hold a password, so the message does not repeat it.
QString invalidMessage()
{
    return QStringLiteral("The proxy setting is not a valid host:port address");
}
} // namespace

Result fromSetting(const QString &value)
{
    Result result;
    QString rest = value.trimmed();
    if (rest.isEmpty()) {
        result.ok = true;
        result.proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        return result;
    }
    const int scheme = rest.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        rest = rest.mid(scheme + 3);
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        rest = rest.left(slash);

    QString user;
    QString password;
    // The last "@" is the split point, so an unencoded "@" inside the password stays part of the
    // credentials.
    const int at = rest.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString credentials = rest.left(at);
        rest = rest.mid(at + 1);
        const int colon = credentials.indexOf(QLatin1Char(':'));
        // Without a colon, left(-1) returns the whole credentials as the user name, and the
        // password stays empty.
        user = QUrl::fromPercentEncoding(credentials.left(colon).toUtf8());
        if (colon >= 0)
            password = QUrl::fromPercentEncoding(credentials.mid(colon + 1).toUtf8());
    }

    QString host = rest;
    QString portText;
    if (rest.startsWith(QLatin1Char('['))) { // [IPv6]:port
        const int close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) {
            result.error = invalidMessage();
            return result;
        }
        host = rest.mid(1, close - 1);
        // Text after "]" that is not ":port" clears the host, which sends it to the shared invalid
        // case below.
        const QString after = rest.mid(close + 1);
        if (after.startsWith(QLatin1Char(':')))
            portText = after.mid(1);
        else if (!after.isEmpty())
            host.clear();
    } else {
        const int colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            host = rest.left(colon);
            portText = rest.mid(colon + 1);
        }
    }

    int port = 1080;
    if (!portText.isEmpty()) {
        bool isNumber = false;
        port = portText.toInt(&isNumber);
        // A port of 0, one above 65535, or one that is not a number (e.g. "proxy:http") also lands
        // in the invalid case.
        if (!isNumber || port < 1 || port > 65535)
            host.clear();
    }
    if (host.isEmpty() || host.contains(QLatin1Char(' '))) {
        result.error = invalidMessage();
        return result;
    }
    result.ok = true;
    result.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port), user, password);
    return result;
}

} // namespace ProxyRule
