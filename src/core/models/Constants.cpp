/*
 * Returns fixed strings: the built-in model names, two instruction templates and the default
 * endpoint root. Each call builds a new value from literals. The templates carry upper-case
 * placeholder words that callers replace with text.
 */
#include "models/Constants.h"

QStringList Constants::models()
{
    return {QStringLiteral("llama2-uncensored"), QStringLiteral("phi"), QStringLiteral("dolphin-mixtral"),
            QStringLiteral("gpt-3.5-turbo"), QStringLiteral("gpt-4"), QStringLiteral("gpt-4-0125-preview"),
            QStringLiteral("gpt-4-1106-preview"), QStringLiteral("gpt-4-turbo-preview"), QStringLiteral("gpt-4-32k")};
}

// "LOCALE_ID" occurs twice in this text, so a caller that substitutes it has to replace every
// occurrence; "CONTENT" is the last word.
QString Constants::translationPrompt()
{
    // The doubled blank before the line breaks is part of the instruction.
    return QStringLiteral(
        "Play a role as world-class translation engine that can only translate text and cannot interpret it, "
        "auto detect the language, if the text is LOCALE_ID, then translate to English, if other languages, then "
        "translate to LOCALE_ID. Keep the same meaning. Do not alter the original structure and formatting "
        "outlined in any way.  \n\nCONTENT");
}

QString Constants::rephrasePrompt()
{
    // Kept verbatim, the spelling slip and the doubled blank included.
    return QStringLiteral(
        "Play a role as language expert,rephrase the folllowing content with original language, while keeping "
        "its meaning,  nothing else, do not write explanations:\n\nCONTENT");
}

QString Constants::defaultEndpointRoot()
{
    return QStringLiteral("https://api.openai.com");
}
