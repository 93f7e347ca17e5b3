#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

/** @brief One entry of a code colour table: only the fields that are set override the enclosing style. */
struct CodeStyle
{
    QColor color;       ///< text colour; invalid = inherit
    QColor background;  ///< background colour; invalid = inherit
    bool italic = false;
    bool bold = false;  ///< weight 700
};

/**
 * @brief The two fixed colour tables of code views (light and dark), 34 class names each.
 *
 * A class name outside the table has no style of its own and inherits the enclosing span's style.
 */
class HighlightTheme
{
public:
    static const HighlightTheme &light();
    static const HighlightTheme &dark();
    static const HighlightTheme &forDark(bool dark) { return dark ? HighlightTheme::dark() : light(); }

    /** @brief The 34 class names in table order ("root" first, "strong" last). */
    static const QStringList &classNames();
    /** @brief Index of @p name in classNames(), or -1. */
    static int classId(const QString &name);

    /** @brief The entry for @p className, or nullptr when the table has none. */
    const CodeStyle *style(const QString &className) const;
    /** @brief The entry for a class index of classNames(), or nullptr for -1 / out of range. */
    const CodeStyle *style(int classId) const;

    bool isDark() const { return m_dark; }
    /** @brief Text colour of "root" (opaque black when it had none). */
    QColor textColor() const;
    /** @brief Background colour of "root" (opaque white when it had none). */
    QColor backgroundColor() const;

private:
    explicit HighlightTheme(bool dark);
    bool m_dark;
    QVector<CodeStyle> m_styles; // parallel to classNames()
};
