/*
 * Builds compact JSON text by appending to one string in call order, with static helpers for
 * string literals and real numbers. Each writer call goes through key(), which puts a comma before
 * every member or element except the first in its container, tracked by m_needComma: beginObject
 * and beginArray clear it, and each value and each end sets it. Nesting is not checked, so callers
 * must pair each begin with its end.
 */
#include "models/JsonWriter.h"

#include <QLocale>

QString JsonWriter::quote(const QString &text)
{
    QString out;
    // Two more for the quotes; escapes only add length beyond that.
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

void JsonWriter::quoteUtf8(const QByteArray &utf8, QByteArray &out)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    int plainFrom = 0; // runs of bytes that need no escape are appended at once
    const int size = utf8.size();
    for (int i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(utf8.at(i));
        // Bytes from 0x80 up belong to multi-byte UTF-8 sequences and pass through untouched,
        // which keeps the output equal to quote() of the decoded text.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        // Flushes the unescaped run before this byte; the run then restarts after it.
        out.append(utf8.constData() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    // The last run after the final escaped byte, or the whole input when nothing needed escaping.
    out.append(utf8.constData() + plainFrom, size - plainFrom);
    out += '"';
}

QString JsonWriter::realNumber(double value)
{
    // The shortest text that reads back as the same double: 0.1 gives "0.1", and 1.0 gives "1".
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only a bare integer gets ".0" appended, so "1" becomes "1.0"; "1e+20" already reads as real,
    // and texts holding 'n' or 'i' (the spellings of infinity and not-a-number) are left as they
    // are.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n'))
        && !text.contains(QLatin1Char('i')))
        text += QLatin1String(".0");
    return text;
}

void JsonWriter::key(const QString &name)
{
    if (m_needComma)
        m_text += QLatin1Char(',');
    // An empty name writes a bare value, as inside an array or for the outermost object.
    if (!name.isEmpty()) {
        m_text += quote(name);
        m_text += QLatin1Char(':');
    }
    // Set before the value is written so that the next member of the same container gets its
    // comma; beginObject and beginArray clear it again right after.
    m_needComma = true;
}

JsonWriter &JsonWriter::beginObject()
{
    return beginObject(QString());
}

JsonWriter &JsonWriter::beginObject(const QString &name)
{
    key(name);
    m_text += QLatin1Char('{');
    // The first member inside the new container takes no comma.
    m_needComma = false;
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_text += QLatin1Char('}');
    // The closed container counts as one finished value of its parent.
    m_needComma = true;
    return *this;
}

JsonWriter &JsonWriter::beginArray(const QString &name)
{
    key(name);
    m_text += QLatin1Char('[');
    m_needComma = false;
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_text += QLatin1Char(']');
    m_needComma = true;
    return *this;
}

JsonWriter &JsonWriter::string(const QString &name, const QString &value)
{
    key(name);
    m_text += quote(value);
    return *this;
}

JsonWriter &JsonWriter::real(const QString &name, double value)
{
    key(name);
    m_text += realNumber(value);
    return *this;
}

JsonWriter &JsonWriter::boolean(const QString &name, bool value)
{
    key(name);
    m_text += value ? QLatin1String("true") : QLatin1String("false");
    return *this;
}

JsonWriter &JsonWriter::raw(const QString &name, const QString &json)
{
    key(name);
    // Copied unchecked; the text must be one complete JSON value, or the output is not valid JSON.
    m_text += json;
    return *this;
}
