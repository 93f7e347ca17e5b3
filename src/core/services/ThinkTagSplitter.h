#pragma once

#include <QString>

/**
 * @brief Separates a "<think>…</think>" section at the start of a reply's text from the answer.
 *
 * Some models write their reasoning into the content itself, between these tags, before the
 * answer. The text arrives in pieces of any size, so a tag may be cut anywhere; the splitter holds
 * back only what could still be the start of a tag and hands everything else on at once, so an
 * unclosed section streams as reasoning while it grows. Blanks before "<think>" and between
 * "</think>" and the answer are separators and are dropped; a reply that does not open with the
 * tag passes through unchanged, blanks included. Only the first section counts: tags later in the
 * answer are text.
 */
class ThinkTagSplitter
{
public:
    /** @brief What one piece of text turned into; either part may be empty. */
    struct Parts {
        QString reasoning;
        QString answer;
    };

    /** @brief The next piece of the reply's text. */
    Parts feed(const QString &text);
    /** @brief The text ended: what was held back is handed on (an unclosed section stays reasoning). */
    Parts finish();

    /** @brief A whole reply's text at once. */
    static Parts split(const QString &text);

    /** @brief Inside the section: text goes to the reasoning. */
    bool inReasoning() const { return m_state == State::Reasoning; }

private:
    enum class State { Opening, Reasoning, AfterSection, Answer };
    void takeOpening(Parts &parts);
    void takeReasoning(Parts &parts);
    void takeAfterSection(Parts &parts);

    State m_state = State::Opening;
    QString m_pending; ///< text not handed on yet: a possible tag, or blanks whose role is open
};
