#pragma once

#include "HighlightedCode.h"

#include <QString>
#include <QStringList>

#include <memory>

/** @brief One block of a rendered message: rich text, a code block or a horizontal rule. */
struct RenderBlock
{
    enum Kind { RichText, Code, Rule };

    Kind kind = RichText;
    /** @brief RichText: Qt rich-text HTML. Anchors "zelvo-code:N" mark inline code (copy copyTexts[N]). */
    QString html;
    /** @brief RichText: raw texts of its inline code spans and nested code blocks, by anchor number. */
    QStringList copyTexts;
    /** @brief Code: the language named after the fence (first word of the info string), may be empty. */
    QString language;
    /** @brief Code: highlighted lines; rawSource() is the block's text as the parser delivers it. */
    std::shared_ptr<HighlightedCode> code;

    bool sameContent(const RenderBlock &other) const
    {
        return kind == other.kind && html == other.html && language == other.language && code == other.code;
    }
};
