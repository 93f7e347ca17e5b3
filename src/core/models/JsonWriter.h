#pragma once

#include <QString>
#include <QStringList>

/**
 * @brief Compact JSON text with members in the order they are written.
 *
 * QJsonObject sorts its members and writes 1.0 as 1; stored records and request bodies need a
 * fixed member order and real numbers, so they are written with this instead. Characters outside
 * ASCII are written as themselves.
 */
class JsonWriter
{
public:
    /** @brief A JSON string literal, quotes included. */
    static QString quote(const QString &text);
    /**
     * @brief Appends the literal of a text given in UTF-8 to @p out: exactly quote(text).toUtf8()
     *        (only ASCII characters are escaped, and bytes of other characters are never ASCII).
     */
    static void quoteUtf8(const QByteArray &utf8, QByteArray &out);
    /** @brief A JSON number that always reads as a real number (1 is written 1.0). */
    static QString realNumber(double value);

    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray(const QString &name = QString());
    JsonWriter &endArray();
    /** @brief Member "name": value; inside an array pass an empty name for a bare value. */
    JsonWriter &string(const QString &name, const QString &value);
    JsonWriter &real(const QString &name, double value);
    JsonWriter &boolean(const QString &name, bool value);
    /** @brief Inserts ready-made JSON text as a value. */
    JsonWriter &raw(const QString &name, const QString &json);
    JsonWriter &beginObject(const QString &name);

    QString text() const { return m_text; }

private:
    void key(const QString &name);
    QString m_text;
    bool m_needComma = false;
};
