/*
 * Turns the base URL a user typed into a server root and API addresses, and checks whether an
 * address is a usable web address or names this machine.
 */
#include "services/EndpointUrl.h"

#include "models/Constants.h"

#include <QHostAddress>
#include <QUrl>

namespace EndpointUrl {

namespace {
void chopSuffix(QString &text, QLatin1String suffix)
{
    if (text.endsWith(suffix, Qt::CaseInsensitive))
        text.chop(suffix.size());
}

void chopSlashes(QString &text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
}
} // namespace

QString serverRoot(const QString &baseUrl)
{
    QString root = baseUrl.trimmed();
    chopSlashes(root);
    chopSuffix(root, QLatin1String("/chat/completions"));
    chopSlashes(root);
    chopSuffix(root, QLatin1String("/v1"));
    chopSlashes(root);
    // A base URL that reduces to nothing, such as "" or "/v1", falls back to the default root.
    return root.isEmpty() ? Constants::defaultEndpointRoot() : root;
}

QString apiUrl(const QString &baseUrl, const QString &apiPath)
{
    return serverRoot(baseUrl) + QStringLiteral("/v1") + apiPath;
}

bool isWebAddress(const QString &url)
{
    // Strict parsing, a non-empty host and an http or https scheme are all required; anything else
    // is rejected.
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.host().isEmpty()
        && (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

bool isLoopback(const QString &baseUrl)
{
    const QString trimmed = baseUrl.trimmed();
    if (trimmed.isEmpty() || !isWebAddress(trimmed))
        return false;
    const QString host = QUrl(trimmed).host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace EndpointUrl
