#pragma once

#include <QString>

/**
 * @brief Cuts streamed reply text into segments for the text-to-speech engine.
 *
 * Text collects in a buffer; as soon as the buffer holds two or more delimiter characters its whole
 * text becomes one segment. Delimiters: , " ? . : ; ! - ( ) in ASCII, the fullwidth comma, semicolon,
 * colon and question mark, and every character of U+3000..U+303F. Each one counts on its own.
 */
class SpeechSegmenter
{
public:
    static bool isDelimiter(QChar c);
    static int countDelimiters(const QString &text);

    /** @brief Appends @p piece; returns the cut segment, or a null text when none is due yet. */
    QString append(const QString &piece);
    /** @brief Returns what is buffered (the last segment of a reply) and empties the buffer. */
    QString takeRest();
    const QString &buffer() const { return m_buffer; }

private:
    QString m_buffer;
    int m_delimiters = 0; ///< delimiters in m_buffer, kept so a long piece is scanned once
};
