/*
 * Builds the light and dark code colour tables from one static table of rows, each row giving a
 * single style to several class names. classNames() flattens the rows' names in order, and
 * classId() maps a name to its position through a hash built once from that list. Each
 * HighlightTheme appends one copy of a row's style per name, so that an index into m_styles is the
 * same as an index into classNames(). light() and dark() each build their table once, on first
 * use.
 */
#include "HighlightTheme.h"

#include <QHash>

namespace {

// A colour of 0 means the row sets no colour, so the style's color stays invalid and is inherited.
struct Row
{
    QStringList names;
    QRgb light;
    QRgb dark;
    bool italic;
    bool bold;
};

// Row order, then name order within a row, fixes the class ids. "root" must stay first, because
// textColor() and backgroundColor() read id 0.
const QVector<Row> &rows()
{
    static const QVector<Row> r = {
        {{QStringLiteral("root")}, 0xFF383A42, 0xFFABB2BF, false, false},
        {{QStringLiteral("comment"), QStringLiteral("quote")}, 0xFFA0A1A7, 0xFF5C6370, true, false},
        {{QStringLiteral("doctag"), QStringLiteral("keyword"), QStringLiteral("formula")}, 0xFFA626A4, 0xFFC678DD,
         false, false},
        {{QStringLiteral("section"), QStringLiteral("name"), QStringLiteral("selector-tag"), QStringLiteral("deletion"),
          QStringLiteral("subst")},
         0xFFE45649, 0xFFE06C75, false, false},
        {{QStringLiteral("literal")}, 0xFF0184BB, 0xFF56B6C2, false, false},
        {{QStringLiteral("string"), QStringLiteral("regexp"), QStringLiteral("addition"), QStringLiteral("attribute"),
          QStringLiteral("meta-string")},
         0xFF50A14F, 0xFF98C379, false, false},
        {{QStringLiteral("built_in")}, 0xFFC18401, 0xFFE6C07B, false, false},
        {{QStringLiteral("attr"), QStringLiteral("variable"), QStringLiteral("template-variable"),
          QStringLiteral("type"), QStringLiteral("selector-class"), QStringLiteral("selector-attr"),
          QStringLiteral("selector-pseudo"), QStringLiteral("number")},
         0xFF986801, 0xFFD19A66, false, false},
        {{QStringLiteral("symbol"), QStringLiteral("bullet"), QStringLiteral("link"), QStringLiteral("meta"),
          QStringLiteral("selector-id"), QStringLiteral("title")},
         0xFF4078F2, 0xFF61AEEE, false, false},
        {{QStringLiteral("emphasis")}, 0, 0, true, false},
        {{QStringLiteral("strong")}, 0, 0, false, true},
    };
    return r;
}

} // namespace

const QStringList &HighlightTheme::classNames()
{
    // For example, the first two rows give "root", "comment" and "quote" the ids 0, 1 and 2.
    static const QStringList names = [] {
        QStringList all;
        for (const Row &row : rows())
            all += row.names;
        return all;
    }();
    return names;
}

int HighlightTheme::classId(const QString &name)
{
    // QHash::insert overwrites, so a name listed twice would map to its later index.
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> h;
        const QStringList &names = classNames();
        for (int i = 0; i < names.size(); ++i)
            h.insert(names.at(i), i);
        return h;
    }();
    // An unknown name gives -1, which style(int) turns into nullptr.
    return ids.value(name, -1);
}

HighlightTheme::HighlightTheme(bool dark)
    : m_dark(dark)
{
    for (const Row &row : rows()) {
        CodeStyle style;
        const QRgb rgb = dark ? row.dark : row.light;
        // The "emphasis" and "strong" rows carry only italic or bold, so they keep an invalid
        // colour.
        if (rgb != 0)
            style.color = QColor::fromRgba(rgb);
        style.italic = row.italic;
        style.bold = row.bold;
        // Only the root row gets a background colour.
        if (row.names.first() == QLatin1String("root"))
            style.background = QColor::fromRgba(dark ? 0xFF282C34 : 0xFFFAFAFA);
        // One copy per name keeps m_styles parallel to classNames(): the comment row appends the
        // entries for ids 1 and 2.
        for (int i = 0; i < row.names.size(); ++i)
            m_styles.append(style);
    }
}

const HighlightTheme &HighlightTheme::light()
{
    static const HighlightTheme theme(false);
    return theme;
}

const HighlightTheme &HighlightTheme::dark()
{
    static const HighlightTheme theme(true);
    return theme;
}

const CodeStyle *HighlightTheme::style(const QString &className) const
{
    return style(classId(className));
}

const CodeStyle *HighlightTheme::style(int classId) const
{
    // Both -1 from classId() and an index past the table give nullptr.
    if (classId < 0 || classId >= m_styles.size())
        return nullptr;
    return &m_styles.at(classId);
}

QColor HighlightTheme::textColor() const
{
    // If the root entry is missing or has no colour, the fallback is opaque black.
    const CodeStyle *root = style(0);
    return root && root->color.isValid() ? root->color : QColor::fromRgba(0xFF000000);
}

QColor HighlightTheme::backgroundColor() const
{
    const CodeStyle *root = style(0);
    return root && root->background.isValid() ? root->background : QColor::fromRgba(0xFFFFFFFF);
}
