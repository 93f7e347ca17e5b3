#pragma once

#include <QString>

/** @brief Hands a text to whatever sharing the desktop offers. */
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual void shareText(const QString &text) = 0;
};
