#include "RenderCache.h"

#include <QCache>

#include <algorithm>

namespace RenderCache {
namespace {

// QCache's cost is an int: bytes fit, since each cache holds at most 16 MiB.
constexpr int kCacheBytes = int(kMaxBytes / 2);

QString codeKey(const QString &language, const QString &raw)
{
    return language + QChar(0x1F) + raw;
}

QString messageKey(const QString &content, bool dark, bool hardBreaks)
{
    // Both modes are part of the key: the same text renders differently in each.
    const QChar style = dark ? QLatin1Char('d') : QLatin1Char('l');
    const QChar breaks = hardBreaks ? QLatin1Char('h') : QLatin1Char('s');
    return QString(style) + breaks + content;
}

qint64 messageBytes(const Message &message)
{
    qint64 bytes = sizeof(Message);
    for (const RenderBlock &b : message.blocks) {
        bytes += sizeof(RenderBlock) + 2 * (b.html.size() + b.language.size());
        for (const QString &t : b.copyTexts)
            bytes += 2 * t.size() + 16;
        // Code objects are counted by the code cache; a message keeps them alive a little longer.
        if (b.code && !b.code->isShared())
            bytes += b.code->approximateBytes();
    }
    return bytes;
}

int cost(const QString &key, qint64 valueBytes)
{
    return int(std::min<qint64>(kCacheBytes + 1, 2 * key.size() + valueBytes + 64));
}

QCache<QString, std::shared_ptr<HighlightedCode>> &codeCache()
{
    static QCache<QString, std::shared_ptr<HighlightedCode>> cache(kCacheBytes);
    return cache;
}

QCache<QString, Message> &messageCache()
{
    static QCache<QString, Message> cache(kCacheBytes);
    return cache;
}

bool tooLongToKeep(const QString &content)
{
    return 2 * qint64(content.size()) > kCacheBytes;
}

// A short text without code renders again in microseconds; code is highlighted (and its language
// guessed) only once, so a message with code is kept whatever its length.
bool cheapToRenderAgain(const QString &content, const Message &message)
{
    if (content.size() >= kMinMessageChars)
        return false;
    return std::none_of(message.blocks.cbegin(), message.blocks.cend(),
                        [](const RenderBlock &b) { return b.kind == RenderBlock::Code; });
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
    // An entry larger than the whole cache is not kept (QCache drops it at once).
    if (!codeCache().contains(key))
        codeCache().insert(key, new std::shared_ptr<HighlightedCode>(code), cost(key, code->approximateBytes()));
}

bool findMessage(const QString &content, bool dark, Message *out, bool hardBreaks)
{
    if (tooLongToKeep(content))
        return false; // never stored (below): no key of that size is built
    if (Message *m = messageCache().object(messageKey(content, dark, hardBreaks))) {
        *out = *m;
        return true;
    }
    return false;
}

void insertMessage(const QString &content, bool dark, const Message &message, bool hardBreaks)
{
    if (tooLongToKeep(content) || cheapToRenderAgain(content, message))
        return;
    const QString key = messageKey(content, dark, hardBreaks);
    messageCache().insert(key, new Message(message), cost(key, messageBytes(message)));
}

void clear()
{
    codeCache().clear();
    messageCache().clear();
}

qint64 heldBytes()
{
    return qint64(codeCache().totalCost()) + messageCache().totalCost();
}

} // namespace RenderCache
