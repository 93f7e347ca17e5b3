#pragma once

#include <QByteArray>
#include <QString>

/**
 * @brief A text value that is produced from data kept elsewhere instead of held as one string.
 *
 * The store keeps such an object in place of a copy of the text and asks it for the text only when
 * the value is written or read. A long text that another part of the program already holds in
 * pieces (a conversation's messages) is then not held twice. Immutable once handed to the store:
 * the persist thread reads it while the event loop goes on.
 */
class StoredText
{
public:
    virtual ~StoredText() = default;
    /** @brief The text, as one string (reads of the value). */
    virtual QString toString() const = 0;
    /** @brief Exactly toString().toUtf8(), without building the string first (writes to disk). */
    virtual QByteArray toUtf8() const = 0;
};
