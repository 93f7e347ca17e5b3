#include "services/EndpointUrl.h"

#include "models/Constants.h"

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
    return root.isEmpty() ? Constants::defaultEndpointRoot() : root;
}

QString apiUrl(const QString &baseUrl, const QString &apiPath)
{
    return serverRoot(baseUrl) + QStringLiteral("/v1") + apiPath;
}

bool isWebAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.host().isEmpty()
        && (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

} // namespace EndpointUrl
