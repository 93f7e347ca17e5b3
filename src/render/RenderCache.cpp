#include "RenderCache.h"

#include <QCache>

namespace RenderCache {
namespace {

QString codeKey(const QString &language, const QString &raw)
{
    return language + QChar(0x1F) + raw;
}

QCache<QString, std::shared_ptr<HighlightedCode>> &codeCache()
{
    static QCache<QString, std::shared_ptr<HighlightedCode>> cache(4 * 1024 * 1024); // cost: characters
    return cache;
}

QCache<QString, Message> &messageCache()
{
    static QCache<QString, Message> cache(4 * 1024 * 1024);
    return cache;
}

} // namespace

std::shared_ptr<HighlightedCode> findCode(const QString &language, const QString &raw)
{
    if (auto *entry = codeCache().object(codeKey(language, raw)))
        return *entry;
    return {};
}

void insertCode(const std::shared_ptr<HighlightedCode> &code)
{
    if (!code || !code->isClosed())
        return;
    code->markShared();
    const QString key = codeKey(code->languageName(), code->rawSource());
    if (!codeCache().contains(key))
        codeCache().insert(key, new std::shared_ptr<HighlightedCode>(code), std::max(1, int(key.size())));
}

bool findMessage(const QString &content, bool dark, Message *out)
{
    const QString key = (dark ? QLatin1Char('d') : QLatin1Char('l')) + content;
    if (Message *m = messageCache().object(key)) {
        *out = *m;
        return true;
    }
    return false;
}

void insertMessage(const QString &content, bool dark, const Message &message)
{
    const QString key = (dark ? QLatin1Char('d') : QLatin1Char('l')) + content;
    messageCache().insert(key, new Message(message), std::max(1, int(key.size())));
}

void clear()
{
    codeCache().clear();
    messageCache().clear();
}

} // namespace RenderCache
