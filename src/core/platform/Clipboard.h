#pragma once

#include <QString>

/** @brief The system clipboard, plain text only. */
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    /** @brief Returns false when the text could not be placed on the clipboard. */
    virtual bool setText(const QString &text) = 0;
    virtual QString text() const = 0;
};
