#pragma once

#include <QStringList>

/**
 * @brief Recognises texts that are not code although they look structured: logs, stack traces and
 *        tracebacks, compiler and tool output, e-mails, lists of items, plain tables.
 *
 * People paste these into chats and models quote them back in blocks without a language; colouring
 * them as YAML or Makefile only makes them harder to read, so they stay plain.
 */
namespace NonCodeText {

/** @brief True when the lines (of a bounded sample) are one of the non-code kinds above. */
[[nodiscard]] bool isNonCode(const QStringList &lines);

/**
 * @brief Share (0..1) of the non-blank lines that read as sentences of natural language.
 *
 * A text that is mostly prose needs stronger evidence before it is coloured as a language.
 */
[[nodiscard]] double proseShare(const QStringList &lines);

} // namespace NonCodeText
