#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

/**
 * @brief The text of a conversation turn, held as UTF-16 while it changes and as UTF-8 once it is
 *        stored.
 *
 * A conversation is kept in memory for as long as its channel is open, and almost all of it is not
 * on screen: a stored reply is kept compact (UTF-8 takes half the room of UTF-16 for the ASCII most
 * replies are made of) and turned into a QString when something reads it. The compact bytes are
 * exactly what the store writes, so the channel's stored text shares them instead of holding
 * another copy. A text that changes again (appended to, replaced) is UTF-16 again from then on.
 *
 * Copies share the text (both forms are implicitly shared): a copy handed to another thread (the
 * store's writer) keeps what it had while the original changes.
 */
class MessageText
{
public:
    MessageText() = default;
    // Implicit, as a record's text is assigned from strings everywhere.
    MessageText(QString text) : m_text(std::move(text)) {}

    /** @brief The text as a string: the text itself, or decoded from the compact form. */
    QString toString() const;
    /** @brief Its length in UTF-16 units, in either form. */
    int size() const { return isCompact() ? m_compactSize : int(m_text.size()); }
    bool isEmpty() const { return size() == 0; }

    /** @brief Appends at the end (a streamed reply growing); the text is UTF-16 from then on. */
    MessageText &operator+=(QStringView piece);
    MessageText &append(QStringView piece) { return *this += piece; }
    void clear() { *this = MessageText(); }

    /**
     * @brief The UTF-16 text itself while it is not compact, for a view that reads a growing text
     *        without sharing it (sharing would make every append copy it); null while compact.
     */
    const QString *plain() const { return isCompact() ? nullptr : &m_text; }

    /**
     * @brief Keeps the text as UTF-8 from now on, without its UTF-16 form. A text that UTF-8 cannot
     *        hold exactly (a lone surrogate) stays as it is, without spare room.
     */
    void compact();
    bool isCompact() const { return !m_utf8.isNull(); }
    /** @brief The text in UTF-8 (the compact bytes themselves when compact). */
    QByteArray toUtf8() const;

    /** @brief Gives back the room left at the end by appends (a UTF-16 text without any is left alone). */
    void giveBackSpareRoom();
    /** @brief The same for a plain string (a reply's reasoning). */
    static void giveBackSpareRoom(QString &text);

    friend bool operator==(const MessageText &a, const MessageText &b);
    friend bool operator==(const MessageText &a, const QString &b);
    friend bool operator!=(const MessageText &a, const QString &b) { return !(a == b); }

private:
    QString m_text;     ///< the text while not compact
    QByteArray m_utf8;  ///< the text while compact (null otherwise)
    int m_compactSize = 0;
};
