/*
 * Checks MessageSearch, which holds channels of messages, added with addChannel or loaded from a
 * PreferencesStore, and returns SearchHit records with channel id, title, row, role and an HTML
 * snippet. conversation() builds a stored channel's JSON, places() turns hits into "channel/row"
 * strings for comparison, and sample() adds two channels. The cases cover case folding, query
 * trimming, markup searched as text, the hit limit, snippet cutting and mark colour. They also
 * check loading every channel of a store while skipping one that does not parse.
 */
#include "models/JsonWriter.h"
#include "search/MessageSearch.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QString conversation(const QVector<QPair<QString, QString>> &messages)
{
    QStringList items;
    for (const auto &m : messages)
        items.append(QStringLiteral("{\"role\":%1,\"content\":%2}").arg(JsonWriter::quote(m.first), JsonWriter::quote(m.second)));
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// "channel/row" of each hit, in order.
QStringList places(const QVector<SearchHit> &hits)
{
    // Hits keep the order search() gave them, so the comparisons also check the order.
    QStringList out;
    for (const SearchHit &hit : hits)
        out.append(hit.channelId + QLatin1Char('/') + QString::number(hit.row));
    return out;
}

// Channel "200" is added before "100", and the expected orders below follow that order, not the
// order of the ids.
MessageSearch sample()
{
    MessageSearch search;
    search.addChannel(QStringLiteral("200"), QStringLiteral("Cooking"),
                      {{"user", "How long do I boil an egg?"}, {"assistant", "About 7 minutes for a Soft EGG."}});
    search.addChannel(QStringLiteral("100"), QStringLiteral("Code"),
                      {{"user", "Why is <b>bold</b> & odd?"}, {"assistant", "Die Straße ist groß; STRASSE"},
                       {"assistant", "```cpp\nint egg = 1;\n```"}});
    return search;
}
} // namespace

class TestMessageSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsAcrossChannels_data();
    void findsAcrossChannels();
    void snippetMarksTheMatchAndEscapes();
    void snippetCutsLongTexts();
    void limitsTheHits();
    void loadsEveryChannelOfTheStore();
};

void TestMessageSearch::findsAcrossChannels_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    // "egg" finds "egg?", "EGG." and "int egg": case is ignored across both channels.
    QTest::newRow("several channels, any case") << "egg" << QStringList{"200/0", "200/1", "100/2"};
    // Blanks at the ends of the query are dropped, but the inner space is kept, so only "Soft EGG"
    // matches.
    QTest::newRow("blanks around ignored") << "  soft egg " << QStringList{"200/1"};
    // The markup in a message is plain text to the search, so "<b>" is found like any other text.
    QTest::newRow("markup is text") << "<b>" << QStringList{"100/0"};
    // Folding does not turn ß into "ss": "GROSS" misses "groß", while "GROß" finds it and
    // "strasse" matches the separate "STRASSE".
    QTest::newRow("non-ASCII case") << "GROSS" << QStringList{};
    QTest::newRow("non-ASCII folded") << "GROß" << QStringList{"100/1"};
    QTest::newRow("Straße is found in any case") << "strasse" << QStringList{"100/1"};
    // A query with a line break matches across the line break in the text.
    QTest::newRow("across a line break") << "```cpp\nint" << QStringList{"100/2"};
    QTest::newRow("nothing") << "zebra" << QStringList{};
    // A query of blanks alone finds nothing, rather than every message.
    QTest::newRow("empty") << "   " << QStringList{};
}

void TestMessageSearch::findsAcrossChannels()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    const QVector<SearchHit> hits = sample().search(query);
    QCOMPARE(places(hits), expected);
    for (const SearchHit &hit : hits)
        QCOMPARE(hit.title, hit.channelId == QLatin1String("200") ? QStringLiteral("Cooking") : QStringLiteral("Code"));
}

void TestMessageSearch::snippetMarksTheMatchAndEscapes()
{
    const QVector<SearchHit> hits = sample().search(QStringLiteral("BOLD"));
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().role, QStringLiteral("user"));
    // The message's own markup is escaped, and only the match is wrapped in bold and a font tag
    // with the default mark colour.
    QCOMPARE(hits.first().snippetHtml, QStringLiteral("Why is &lt;b&gt;<b><font color=\"#8B5FBF\">bold</font></b>&lt;/b&gt; &amp; odd?"));
    // The original's case is shown, not the folded one.
    QVERIFY(sample().search(QStringLiteral("soft egg")).first().snippetHtml.contains(QLatin1String(">Soft EGG<")));
    // The mark takes the colour the page asks for (a lighter one on a dark page).
    MessageSearch dark = sample();
    // The new colour applies to every later search on this copy; the default colour is left to
    // other instances.
    dark.setMarkColor(QStringLiteral("#D0BCFF"));
    QCOMPARE(dark.search(QStringLiteral("BOLD")).first().snippetHtml,
             QStringLiteral("Why is &lt;b&gt;<b><font color=\"#D0BCFF\">bold</font></b>&lt;/b&gt; &amp; odd?"));
}

void TestMessageSearch::snippetCutsLongTexts()
{
    const QString text = QString(100, QLatin1Char('a')) + QStringLiteral("\nneedle\n") + QString(200, QLatin1Char('b'));
    // The match starts at 101 and is 6 long. The cut text keeps the nearby a's and b's, shows the
    // line breaks as spaces, and marks each cut side with an ellipsis.
    const QString html = MessageSearch::snippet(text, 101, 6, 10);
    QCOMPARE(html, QStringLiteral("…aaaaaaaaa <b><font color=\"#8B5FBF\">needle</font></b> bbbbbbbbbbbbbbbbbbb…"));
    // A text that is only the match gets no ellipsis and no spaces.
    QCOMPARE(MessageSearch::snippet(QStringLiteral("needle"), 0, 6, 10), QStringLiteral("<b><font color=\"#8B5FBF\">needle</font></b>"));
}

void TestMessageSearch::limitsTheHits()
{
    MessageSearch search;
    QVector<QPair<QString, QString>> many;
    for (int i = 0; i < 500; ++i)
        many.append({QStringLiteral("user"), QStringLiteral("line %1 with word").arg(i)});
    search.addChannel(QStringLiteral("1"), QStringLiteral("t"), many);
    // With 500 matching messages, the default search stops at maxHits, and an explicit limit of 3
    // stops at 3.
    QCOMPARE(search.search(QStringLiteral("word")).size(), MessageSearch::maxHits);
    QCOMPARE(search.search(QStringLiteral("word"), 3).size(), 3);
    QCOMPARE(search.search(QStringLiteral("line 499 ")).first().row, 499);
}

void TestMessageSearch::loadsEveryChannelOfTheStore()
{
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath(QStringLiteral("prefs.sqlite")));
    // Two prompts, the second of whose channels holds text that is not JSON.
    store.setString(PrefKeys::promptList,
                    QStringLiteral("[{\"id\":\"1700000000001\",\"title\":\"Travel\",\"content\":\"c\",\"category\":\"x\",\"selected\":true},"
                                   "{\"id\":\"1700000000002\",\"title\":\"Broken\",\"content\":\"c\",\"category\":\"x\",\"selected\":false}]"));
    store.setString(QStringLiteral("1700000000001"), conversation({{"user", "Trains to Lyon?"}, {"assistant", "Every hour to Lyon."}}));
    store.setString(QStringLiteral("1700000000002"), QStringLiteral("not json, Lyon"));
    // Channel "-1" is not in the prompt list but is loaded as well.
    store.setString(QStringLiteral("-1"), conversation({{"user", "lyon default"}}));
    MessageSearch search;
    search.load(store);
    // Two messages from the readable prompt and one from "-1"; the broken channel adds nothing and
    // does not stop the load.
    QCOMPARE(search.messageCount(), 3);
    const QVector<SearchHit> hits = search.search(QStringLiteral("lyon"));
    // Hits follow the prompt list order, then channel "-1"; the title comes from the prompt.
    QCOMPARE(places(hits), (QStringList{"1700000000001/0", "1700000000001/1", "-1/0"}));
    QCOMPARE(hits.first().title, QStringLiteral("Travel"));
}

QTEST_GUILESS_MAIN(TestMessageSearch)
#include "tst_message_search.moc"
