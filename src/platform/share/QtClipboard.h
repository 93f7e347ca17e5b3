#pragma once

#include "platform/Clipboard.h"

/** @brief The system clipboard through QClipboard (plain text). Needs a QGuiApplication. */
class QtClipboard : public Clipboard
{
public:
    bool setText(const QString &text) override;
    QString text() const override;
};
