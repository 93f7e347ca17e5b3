/*
 * Maps shortcode names to emoji through a tab-separated resource parsed once into a static hash,
 * and rewrites ":name:" sequences in text with it; lookup(), size() and replace() all read that
 * one map.
 */
#include "EmojiShortcodes.h"

#include "RenderModule.h"

#include <QFile>
#include <QHash>

namespace {

const QHash<QString, QString> &table()
{
    // Initialised once on first use, thread-safely by the language's rules for local statics; if
    // the resource fails to open, the map stays empty and every lookup returns a null string.
    static const QHash<QString, QString> map = [] {
        ensureRenderResources();
        QHash<QString, QString> result;
        QFile file(QStringLiteral(":/render/emoji-shortcodes.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QString all = QString::fromUtf8(file.readAll());
        const QVector<QStringRef> lines = all.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.reserve(lines.size());
        for (const QStringRef &line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const int tab = line.indexOf(QLatin1Char('\t'));
            // Skips lines with no tab or with a tab at position 0; a repeated name overwrites the
            // earlier entry.
            if (tab > 0)
                result.insert(line.left(tab).toString(), line.mid(tab + 1).toString());
        }
        return result;
    }();
    return map;
}

inline bool isNameChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '+' || u == '-';
}

} // namespace

namespace EmojiShortcodes {

QString lookup(QStringView name)
{
    return table().value(name.toString());
}

int size()
{
    return table().size();
}

QString replace(const QString &text)
{
    int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return text;
    const QHash<QString, QString> &map = table();
    QString out;
    out.reserve(text.size());
    int copied = 0;
    while (colon >= 0) {
        int end = colon + 1;
        while (end < text.size() && isNameChar(text.at(end)))
            ++end;
        // Example: in "a:x:smile:" the colon at 1 reads the unknown name "x", so scanning moves on
        // to the colon at 3, whose ":smile:" is replaced.
        if (end > colon + 1 && end < text.size() && text.at(end) == QLatin1Char(':')) {
            const auto it = map.constFind(text.mid(colon + 1, end - colon - 1));
            if (it != map.constEnd()) {
                out.append(QStringView(text).mid(copied, colon - copied));
                out.append(it.value());
                copied = end + 1;
                colon = text.indexOf(QLatin1Char(':'), copied);
                continue;
            }
        }
        // Not a known shortcode: only this colon is consumed.
        colon = text.indexOf(QLatin1Char(':'), colon + 1);
    }
    out.append(QStringView(text).mid(copied));
    return out;
}

} // namespace EmojiShortcodes
