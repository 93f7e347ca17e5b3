#pragma once

#include "HighlightTheme.h"

#include <QString>
#include <QVector>

/**
 * @brief One node of a highlighting result: an optional class name and either a text (a leaf) or
 *        children grouped under the class.
 */
struct HighlightNode
{
    QString className;
    QString value;
    QVector<HighlightNode> children;
    bool isLeaf = true;

    static HighlightNode leaf(const QString &cls, const QString &text) { return {cls, text, {}, true}; }
    static HighlightNode group(const QString &cls, QVector<HighlightNode> kids) { return {cls, {}, std::move(kids), false}; }
};

/** @brief A piece of text with its fully resolved style (inherited from every enclosing group). */
struct StyledSpan
{
    QString text;
    CodeStyle style;
};

/**
 * @brief Converts a node tree into spans with resolved styles.
 *
 * A group's style applies to its own children only: when a group ends, the style in force before it
 * is restored, so a later sibling never inherits a finished group's style. Classes that are not in
 * @p theme add nothing; @p base is the root style.
 */
QVector<StyledSpan> convertNodes(const QVector<HighlightNode> &nodes, const HighlightTheme &theme,
                                 const CodeStyle &base);

/** @brief @p inner laid over @p outer: only the fields @p inner sets replace those of @p outer. */
CodeStyle mergeStyle(const CodeStyle &outer, const CodeStyle &inner);
