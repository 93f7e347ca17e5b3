#include "HighlightTheme.h"
#include "MarkdownRenderer.h"
#include "MessageRenderModel.h"
#include "RenderCache.h"
#include "TextBlockHandle.h"
#include "chat/MessageContent.h"

#include <QAbstractItemModelTester>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

const char *const kDocument = R"(# Streaming reply

Intro paragraph with **bold**, `inline code`, a link www.example.com and :smile:.
It continues on a second line.

Setext heading
--------------

1. First step:

   ```bash
   npm install
   npm test
   ```
2. Second step
   - nested item
   - [x] done item

| Name | Value |
|------|------:|
| a    | 1     |
| b    | 2     |

```python
def main():
	print("tab inside")

if __name__ == "__main__":
    main()
```

```
SELECT id, name FROM users WHERE id = 1;
SELECT COUNT(*) FROM orders;
INSERT INTO t (a) VALUES (1);
UPDATE t SET a = 2 WHERE a = 1;
DELETE FROM t WHERE a = 2;
CREATE TABLE x (id INTEGER PRIMARY KEY);
ALTER TABLE x ADD COLUMN n VARCHAR(10);
DROP TABLE x;
SELECT 1;
```

> A quote with ~~strike~~
continued lazily.

Some trailing text with <b>html</b> & entities.

~~~rust
fn main() {
    let mut v = vec![1];
    println!("{:?}", v);
}
~~~
Final words)";

struct Snapshot
{
    QStringList kinds, html, raw, definition;
    QList<QStringList> runs;
};

Snapshot snapshot(const QVector<RenderBlock> &blocks)
{
    Snapshot s;
    for (const RenderBlock &b : blocks) {
        s.kinds << QString::number(b.kind);
        s.html << b.html;
        s.raw << (b.code ? b.code->rawSource() : QString());
        s.definition << (b.code ? b.code->definitionName() : QString());
        QStringList runs;
        if (b.code) {
            for (int i = 0; i < b.code->lineCount(); ++i) {
                QString line;
                for (const HighlightRun &r : b.code->lineRuns(i))
                    line += QStringLiteral("%1+%2:%3 ").arg(r.start).arg(r.length).arg(r.classId);
                runs << line;
            }
        }
        s.runs << runs;
    }
    return s;
}

void compareSnapshots(const Snapshot &got, const Snapshot &want)
{
    QCOMPARE(got.kinds, want.kinds);
    for (int i = 0; i < want.html.size(); ++i)
        QCOMPARE(got.html.at(i), want.html.at(i));
    QCOMPARE(got.raw, want.raw);
    QCOMPARE(got.definition, want.definition);
    QCOMPARE(got.runs, want.runs);
}

// Block kinds, rich text and code text, without the colour spans: colours of a code line still being
// written (or of a block guessed early) legitimately differ between a stream and a whole render.
QStringList structure(const QVector<RenderBlock> &blocks)
{
    static const QRegularExpression spans(QStringLiteral("</?span[^>]*>"));
    QStringList out;
    for (const RenderBlock &b : blocks)
        out << QString::number(b.kind) + QLatin1Char('|') + QString(b.html).remove(spans) + QLatin1Char('|')
                   + (b.code ? b.code->rawSource() : QString());
    return out;
}

// What a text document shows: its html after loading @p html whole.
QString documentHtml(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toHtml();
}

// A view of the model: one document per text row, attached when the row appears, like the QML
// delegates do, or (late) only when attachSome() or attachAll() says so, like the delegates of rows
// that wait until they come near the visible part of a list. Checks that every attached document
// shows what loading its block's html whole would show.
struct DocumentViews
{
    explicit DocumentViews(MessageRenderModel &model, bool late = false) : model(model), late(late)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                insert(row);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            docs.erase(docs.begin() + first, docs.begin() + last + 1);
        });
        for (int row = 0; row < model.rowCount(); ++row)
            insert(row);
    }
    TextBlockHandle *handle(int row) const
    {
        return qobject_cast<TextBlockHandle *>(model.data(model.index(row), MessageRenderModel::TextBlockRole).value<QObject *>());
    }
    void insert(int row)
    {
        docs.insert(docs.begin() + row, nullptr);
        if (!late)
            attach(row);
    }
    void attach(int row)
    {
        if (docs.at(row) || !handle(row))
            return;
        docs.at(row) = std::make_shared<QTextDocument>();
        handle(row)->attachDocument(docs.at(row).get());
    }
    // Attaches about one waiting row in @p oneIn, chosen by @p seed.
    void attachSome(quint32 &seed, int oneIn)
    {
        for (int row = 0; row < int(docs.size()); ++row) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % quint32(oneIn) == 0)
                attach(row);
        }
    }
    void attachAll()
    {
        for (int row = 0; row < int(docs.size()); ++row)
            attach(row);
    }
    void verify(const QVector<RenderBlock> &whole)
    {
        const QVector<BlockRow> rows = BlockRows::build(whole);
        QCOMPARE(int(docs.size()), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            if (!late)
                QCOMPARE(bool(docs.at(row)), rows.at(row).kind == RenderBlock::RichText);
            QCOMPARE(bool(handle(row)), rows.at(row).kind == RenderBlock::RichText);
            if (docs.at(row))
                QCOMPARE(docs.at(row)->toHtml(), documentHtml(rows.at(row).html));
        }
    }
    MessageRenderModel &model;
    const bool late;
    std::vector<std::shared_ptr<QTextDocument>> docs;
};

// The model's rows are those of the whole render's blocks: the same blocks in the same rows and
// documents.
void compareRows(const MessageRenderModel &model, const QVector<RenderBlock> &whole)
{
    const QVector<BlockRow> rows = BlockRows::build(whole);
    QCOMPARE(model.rowCount(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const BlockRow &got = model.rows().at(i);
        QCOMPARE(got.kind, rows.at(i).kind);
        QCOMPARE(got.first, rows.at(i).first);
        QCOMPARE(got.count, rows.at(i).count);
        QCOMPARE(got.html, rows.at(i).html);
        QCOMPARE(got.copyTexts, rows.at(i).copyTexts);
    }
}

// The frames after a stream: language guesses still under way complete.
void finishGuesses(MessageRenderModel &model)
{
    for (int i = 0; i < 10000 && model.guessing(); ++i)
        model.flush();
    QVERIFY(!model.guessing());
}

QStringList wholeStructure(const QString &text)
{
    return structure(MarkdownRenderer(HighlightTheme::light()).render(text).blocks);
}

// Which blocks each row holds.
QStringList rowShape(const QVector<BlockRow> &rows)
{
    QStringList out;
    for (const BlockRow &row : rows)
        out << QStringLiteral("%1:%2+%3").arg(row.kind).arg(row.first).arg(row.count);
    return out;
}

QStringList wholeRowShape(const QString &text)
{
    return rowShape(BlockRows::build(MarkdownRenderer(HighlightTheme::light()).render(text).blocks));
}

// The first row a render model makes of @p text (@p typed: a user's, line breaks kept).
BlockRow firstRowOf(const QString &text, bool typed)
{
    MessageRenderModel model;
    model.setHardBreaks(typed);
    model.setContent(text);
    model.flush();
    return model.rows().at(0);
}

// Paragraphs with inline code, more than a few rows' worth of html.
QString manyParagraphs(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Paragraph %1 has `code %1` and words enough to fill a line or two here.\n\n").arg(i);
    return text;
}

const char *const kProse = "Hello world,  two spaces then more  \nafter a hard break and trailing   \n\n"
                           "New para with \"quotes\" & more, 50% (sure)? Yes; fine/ok.\n"
                           "2. not a list\n2) neither\n\n1. list\n2. two\n- bullet\n+ plus\n* star item\n\n"
                           "Text\n===\nMore\n---\n\n"
                           "Say :smile: and :nosuch: here www.example.com/x and a@b.co and https://x.org/a?b=1 and "
                           "<b>bold</b> &amp; &copy; done *em* __strong__ ~~del~~ `code` [l](u) ![i](u) "
                           "snake_case_word \\*esc\\* end\n\n"
                           "> quote with text\ncontinued lazily\n\n- item with `code` and text\n  more text\n\n"
                           "1. one\n   > nested quote text\n\nSome text\na | b\n--|--\nc | d\n\n"
                           "<div\nhtml block</div>\n\nGrüße aus Köln  \nthe end";

} // namespace

class TestMessageRenderModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { RenderCache::clear(); }

    void streamedEqualsWhole_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("maxChunk");
        QTest::newRow("reply, small chunks") << QString::fromUtf8(kDocument) << 4;
        QTest::newRow("reply, large chunks") << QString::fromUtf8(kDocument) << 40;
        QTest::newRow("footnotes and references")
            << QStringLiteral("See [the site][s] and a note[^1].\n\nMore text.\n\n[s]: http://example.com\n\n[^1]: The note.\n\nEnd.")
            << 3;
        QTest::newRow("open fence at the end") << QStringLiteral("Text\n\n```go\npackage main\nfunc main() {}\n") << 2;
        QTest::newRow("indented fence") << QStringLiteral("  ```\n  a\n    b\n c\n  ```\nafter") << 1;
        QTest::newRow("table ending a paragraph")
            << QStringLiteral("Intro line\nsecond line\n a | b |\n|---|--:|\n| 1 | 2 |\n\nafter") << 1;
        QTest::newRow("lone carriage return and NUL")
            << QString::fromUtf8("Title\n\nSetext\n------\r\0tail text\n\n- a\n- b\r\nc", 41) << 2;
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n\r\n```\r\nx\r\n```\r\n") << 2;
    }
    void streamedEqualsWhole()
    {
        QFETCH(QString, document);
        QFETCH(int, maxChunk);
        MessageRenderModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        quint32 seed = 7;
        int pos = 0;
        while (pos < document.size()) {
            seed = seed * 1103515245u + 12345u;
            pos = std::min<int>(document.size(), pos + 1 + int((seed >> 16) % quint32(maxChunk)));
            model.setContent(document.left(pos));
            model.flush();
        }
        finishGuesses(model);
        RenderCache::clear();
        const MarkdownRenderer::Result whole = MarkdownRenderer(HighlightTheme::light()).render(document);
        compareSnapshots(snapshot(model.blocks()), snapshot(whole.blocks));
        compareRows(model, whole.blocks);
    }

    // Every state of a stream, one character at a time, shows what rendering that text whole shows.
    void everyPrefixMatchesWhole_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("prose and its traps") << QString::fromUtf8(kProse);
        QTest::newRow("setext headings then text")
            << QStringLiteral("Text\n===\nMore\n---\nx y\n#tag\n===\nafter it\n  Indented\n  ---\nend");
        QTest::newRow("interruptions that turn back into text")
            << QStringLiteral("para\n<divx more\npara\n***a\npara\n1.5 x\npara\n``` a`b\n> q\n#t\n- \n\nend\n+\n");
        QTest::newRow("table header from an indented paragraph line")
            << QStringLiteral("Intro text\n    let mut x\n ---:|\n| a |\nSo more text\n\nnext para\n> quote\n|x|\n|-|\nend");
        QTest::newRow("spaces before words") << QStringLiteral("a   b    \n  c  d\n\n   e f  ");
        QTest::newRow("quote and list lines") << QStringLiteral("> a b\n> c d\ne f\n\n- g h\n  - i j\n    k l\n");
    }
    void everyPrefixMatchesWhole()
    {
        QFETCH(QString, document);
        MessageRenderModel model;
        for (int n = 1; n <= document.size(); ++n) {
            const QString prefix = document.left(n);
            model.setContent(prefix);
            model.flush();
            QCOMPARE(structure(model.blocks()), wholeStructure(prefix));
            QCOMPARE(rowShape(model.rows()), wholeRowShape(prefix));
        }
    }

    // Random chunk boundaries over whole sample replies (fixed seeds): every state matches, and the end
    // matches colours and all.
    void randomChunksMatchWhole_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<uint>("seed");
        const QString code = QStringLiteral(
            "Here is a query and a script:\n\n```sql\nSELECT id, name\nFROM users\nWHERE active = 1;\n```\n\n"
            "```python\nimport os\n\ndef walk(root: str) -> int:\n\ttotal = 0\n\tfor _, _, files in os.walk(root):\n"
            "\t\ttotal += len(files)  # count\n\treturn total\n```\n\nAnd one without a language:\n\n```\n"
            "fn main() {\n    let mut v = vec![1, 2, 3];\n    println!(\"{:?}\", v);\n}\n```\n");
        const QString tasks = QStringLiteral("Progress:\n\n- [x] Install the tools\n- [ ] Run the tests\n- [ ] Ship it :rocket:\n\n"
                                             "| Command | Sorts by |\n|:--|--:|\n| `ls -lS` | size |\n| `du -sh *` | nothing |\n");
        for (uint seed : {1u, 2u, 3u}) {
            QTest::addRow("reply, seed %u", seed) << QString::fromUtf8(kDocument) << seed;
            QTest::addRow("rows beyond a row's size, seed %u", seed) << manyParagraphs(60) << seed;
            QTest::addRow("prose, seed %u", seed) << QString::fromUtf8(kProse) << seed;
            QTest::addRow("code, seed %u", seed) << code << seed;
            QTest::addRow("tasks and table, seed %u", seed) << tasks << seed;
        }
    }
    void randomChunksMatchWhole()
    {
        QFETCH(QString, document);
        QFETCH(uint, seed);
        MessageRenderModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        int pos = 0;
        while (pos < document.size()) {
            seed = seed * 1103515245u + 12345u;
            pos = std::min<int>(document.size(), pos + 1 + int((seed >> 16) % 16u));
            const QString prefix = document.left(pos);
            model.setContent(prefix);
            model.flush();
            QCOMPARE(structure(model.blocks()), wholeStructure(prefix));
            QCOMPARE(rowShape(model.rows()), wholeRowShape(prefix));
        }
        finishGuesses(model);
        RenderCache::clear();
        compareSnapshots(snapshot(model.blocks()), snapshot(MarkdownRenderer(HighlightTheme::light()).render(document).blocks));
    }

    // A message record growing through its MessageContent: documents grown by insertion show what
    // the whole text shows, after every chunk; a replaced text (the placeholder) is loaded anew.
    void documentsGrowLikeWholeRender_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("maxChunk");
        QTest::addColumn<bool>("late");
        QTest::newRow("reply, small chunks") << QString::fromUtf8(kDocument) << 1u << 4 << false;
        QTest::newRow("reply, larger chunks") << QString::fromUtf8(kDocument) << 2u << 24 << false;
        QTest::newRow("prose, single characters") << QString::fromUtf8(kProse) << 3u << 1 << false;
        QTest::newRow("words in a list and a quote")
            << QStringLiteral("- one two  three\n  four   five\n\n> six seven eight nine\n> ten\n\nlast words here  and  there")
            << 4u << 3 << false;
        // A block that ends and the next that starts in the same document, of every kind of text block.
        QTest::newRow("blocks ending and starting in one document")
            << QStringLiteral("First paragraph ends here.\nSecond line `x` of it.\n\n# A heading\n\nThen text\n\n- an item\n- another "
                              "`y`\n\n> a quote\n\n| a | b |\n|---|---|\n| 1 | `z` |\n\nlast words here")
            << 5u << 2 << false;
        QTest::newRow("rows beyond a row's size") << manyParagraphs(60) << 6u << 40 << false;
        // Documents attached only later (rows that waited as placeholders while the text grew):
        // they show the text as it is by then, and grow like the others from there on.
        QTest::newRow("attached late: reply") << QString::fromUtf8(kDocument) << 7u << 24 << true;
        QTest::newRow("attached late: prose, single characters") << QString::fromUtf8(kProse) << 8u << 1 << true;
        QTest::newRow("attached late: rows beyond a row's size") << manyParagraphs(60) << 9u << 40 << true;
        QTest::newRow("attached late: blocks ending and starting in one document")
            << QStringLiteral("First paragraph ends here.\nSecond line `x` of it.\n\n# A heading\n\nThen text\n\n- an item\n- another "
                              "`y`\n\n> a quote\n\n| a | b |\n|---|---|\n| 1 | `z` |\n\nlast words here")
            << 10u << 2 << true;
    }
    void documentsGrowLikeWholeRender()
    {
        QFETCH(QString, document);
        QFETCH(uint, seed);
        QFETCH(int, maxChunk);
        QFETCH(bool, late);
        const ChatMessagePtr message = ChatMessage::create(QStringLiteral("assistant"), QStringLiteral("..."));
        MessageContent content(message);
        MessageRenderModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSource(&content);
        DocumentViews views(model, late);
        views.verify(MarkdownRenderer(HighlightTheme::light()).render(QStringLiteral("...")).blocks);
        message->content.clear();
        content.markReplaced();
        int pos = 0;
        while (pos < document.size()) {
            seed = seed * 1103515245u + 12345u;
            const int next = std::min<int>(document.size(), pos + 1 + int((seed >> 16) % quint32(maxChunk)));
            message->content += document.mid(pos, next - pos);
            content.markAppended();
            pos = next;
            model.flush();
            QCOMPARE(model.rowCount(), int(views.docs.size()));
            if (late)
                views.attachSome(seed, 6);
            RenderCache::clear();
            views.verify(MarkdownRenderer(HighlightTheme::light()).render(message->content.toString()).blocks);
            if (QTest::currentTestFailed())
                return;
        }
        views.attachAll();
        views.verify(MarkdownRenderer(HighlightTheme::light()).render(message->content.toString()).blocks);
        // The record itself was never shared with the view: appending never copied it.
        QVERIFY(message->content.plain() && message->content.plain()->isDetached());
    }

    // Both caches count the bytes they hold; the least recently used entries leave first.
    // The rendered-message cache keeps the two line-break modes apart: a reply and a typed message
    // with the same text look different, whichever is shown first.
    void lineBreakModesAreCachedApart()
    {
        const QString text = QStringLiteral("first line\nsecond line");
        MessageRenderModel reply;
        reply.setContent(text);
        reply.flush();
        MessageRenderModel typed;
        typed.setHardBreaks(true);
        typed.setContent(text);
        typed.flush();
        QCOMPARE(reply.blocks().size(), 1);
        QCOMPARE(typed.blocks().size(), 1);
        QVERIFY2(!reply.blocks().at(0).html.contains(QLatin1String("<br/>")), qPrintable(reply.blocks().at(0).html));
        QVERIFY2(typed.blocks().at(0).html.contains(QLatin1String("first line<br/>second line")),
                 qPrintable(typed.blocks().at(0).html));

        // Switching the mode of a shown message renders it again.
        reply.setHardBreaks(true);
        QCOMPARE(reply.blocks().at(0).html, typed.blocks().at(0).html);
        // Text growing in that mode is rendered whole: the line that follows keeps its break.
        typed.setContent(text + QStringLiteral("\nthird"));
        typed.flush();
        QVERIFY2(typed.blocks().at(0).html.contains(QLatin1String("second line<br/>third")),
                 qPrintable(typed.blocks().at(0).html));
    }

    // A message given as source decides its own line breaks: a list row given another message
    // shows it right at once, whether its role or its message reaches it first.
    void sourceDecidesItsLineBreaks()
    {
        const QString text = QStringLiteral("first line\nsecond line");
        MessageContent typed(ChatMessage::create(QStringLiteral("user"), text));
        MessageContent reply(ChatMessage::create(QStringLiteral("assistant"), text));
        auto html = [](const MessageRenderModel &m) { return m.blocks().isEmpty() ? QString() : m.blocks().at(0).html; };
        const QLatin1String kept("first line<br/>second line");

        MessageRenderModel row;
        row.setSource(&reply);
        QVERIFY2(!html(row).contains(kept), qPrintable(html(row)));
        row.setSource(&typed); // the message first, the row's role after
        QVERIFY2(html(row).contains(kept), qPrintable(html(row)));
        row.setHardBreaks(true);
        QVERIFY2(html(row).contains(kept), qPrintable(html(row)));
        row.setHardBreaks(false); // the role first, the message after
        row.setSource(&reply);
        QVERIFY2(!html(row).contains(kept), qPrintable(html(row)));
        row.setHardBreaks(true);
        QVERIFY2(!html(row).contains(kept), qPrintable(html(row)));
        // Without a source the property decides again.
        row.setSource(nullptr);
        row.setContent(text);
        row.flush();
        QVERIFY2(html(row).contains(kept), qPrintable(html(row)));
    }

    // A list row kept for reuse lets its message go (the object is destroyed); its role and the theme
    // may change before it is given the next message. Its rows stay meanwhile, and the next message is
    // shown in the same rows and documents: none is removed and made again (a row's text item with it).
    void goneSourceKeepsRowsForTheNext_data()
    {
        QTest::addColumn<bool>("roleChanges");
        QTest::addColumn<bool>("themeChanges");
        QTest::addColumn<QString>("next");
        QTest::newRow("role") << true << false << QStringLiteral("A reply with `code` in it");
        QTest::newRow("theme") << false << true << QStringLiteral("Another reply");
        QTest::newRow("role and theme") << true << true << QStringLiteral("A **bold** reply");
    }
    void goneSourceKeepsRowsForTheNext()
    {
        QFETCH(bool, roleChanges);
        QFETCH(bool, themeChanges);
        QFETCH(QString, next);
        MessageRenderModel row;
        row.setHardBreaks(true);
        auto typed = std::make_unique<MessageContent>(ChatMessage::create(QStringLiteral("user"), QStringLiteral("A question")));
        row.setSource(typed.get());
        QCOMPARE(row.rowCount(), 1);
        TextBlockHandle *handle =
            qobject_cast<TextBlockHandle *>(row.data(row.index(0), MessageRenderModel::TextBlockRole).value<QObject *>());
        QVERIFY(handle);
        QTextDocument document;
        handle->attachDocument(&document);
        QCOMPARE(document.toPlainText(), QStringLiteral("A question"));
        QSignalSpy inserted(&row, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&row, &QAbstractItemModel::rowsRemoved);

        typed.reset();
        if (roleChanges)
            row.setHardBreaks(false);
        if (themeChanges)
            row.setDarkTheme(true);
        row.setSource(nullptr); // the row's binding reads the destroyed object as null
        QCOMPARE(row.rowCount(), 1);

        MessageContent reply(ChatMessage::create(QStringLiteral("assistant"), next));
        row.setSource(&reply);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(row.rowCount(), 1);
        QCOMPARE(row.data(row.index(0), MessageRenderModel::TextBlockRole).value<QObject *>(), handle);
        MessageRenderModel whole;
        whole.setDarkTheme(themeChanges);
        whole.setContent(next);
        whole.flush();
        QCOMPARE(row.blocks().at(0).html, whole.blocks().at(0).html);
        QTextDocument wholeDocument;
        qobject_cast<TextBlockHandle *>(whole.data(whole.index(0), MessageRenderModel::TextBlockRole).value<QObject *>())
            ->attachDocument(&wholeDocument);
        QCOMPARE(document.toHtml(), wholeDocument.toHtml());
    }

    // The closed code of a message's last block (an inline span, a fence that ended) is kept like the
    // code before it: the message rendered again (a list row given it again) finds it and guesses no
    // language again. An open fence, which may still grow, is not kept.
    void closedCodeOfTheLastBlockIsKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("kept");
        QTest::newRow("inline span in the last paragraph") << "Intro\n\nand `x = 1`." << "" << "x = 1" << true;
        QTest::newRow("inline span in the last list item") << "Intro\n\n- one\n- `two()`" << "" << "two()" << true;
        QTest::newRow("fence closed at the end") << "Intro\n\n```python\nx = 1\n```" << "python" << "x = 1\n" << true;
        QTest::newRow("open fence") << "Intro\n\n```python\nx = 1\n" << "python" << "x = 1\n" << false;
    }
    void closedCodeOfTheLastBlockIsKept()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, raw);
        QFETCH(bool, kept);
        MessageRenderModel first;
        first.setContent(text);
        first.flush();
        const std::shared_ptr<HighlightedCode> found = RenderCache::findCode(language, raw);
        QCOMPARE(bool(found), kept);
        if (!kept)
            return;
        QVERIFY(found->isShared());
        MessageRenderModel again;
        again.setContent(text);
        again.flush();
        QCOMPARE(again.blocks().last().html, first.blocks().last().html);
        if (again.blocks().last().kind == RenderBlock::Code)
            QVERIFY(again.blocks().last().code == found);
        // The text growing on from there shows what a whole render of it shows.
        const QString longer = text + QStringLiteral("\n\nMore `x = 1` and `two()`.");
        first.setContent(longer);
        first.flush();
        MessageRenderModel whole;
        whole.setContent(longer);
        whole.flush();
        compareRows(first, whole.blocks());
    }

    // A text row given another message (a list row taken again) shows exactly what a row made for
    // that message shows, whatever the two texts are: a paragraph of plain text after another one
    // only changes the text, anything else is loaded anew. Text appended afterwards goes to the end
    // in both.
    void replacedRowShowsWhatANewRowShows_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("typed");
        QTest::newRow("question after question") << "Question 9988?" << "Another question 5" << true;
        QTest::newRow("reply after reply") << "A plain reply." << "Another plain reply, longer than the first" << false;
        QTest::newRow("right to left") << "Question?" << QString::fromUtf8("سؤال آخر هنا") << true;
        QTest::newRow("emoji and CJK") << "Question?" << QString::fromUtf8("质问 \xF0\x9F\x98\x80 here") << true;
        QTest::newRow("entities") << "Question?" << "Is 1 < 2 && 3 > 2?" << true;
        QTest::newRow("runs of spaces") << "Question?" << "Two  spaces   here" << true;
        QTest::newRow("line breaks kept") << "Question?" << "first line\nsecond line" << true;
        QTest::newRow("paragraph after markup") << "A **bold** reply with `code`" << "A plain reply" << false;
        QTest::newRow("markup after paragraph") << "A plain reply" << "A **bold** reply with `code`" << false;
        QTest::newRow("list after paragraph") << "A plain reply" << "- one\n- two" << false;
        QTest::newRow("user after reply") << "A plain reply" << "A question" << true;
        QTest::newRow("question after a list and code") << "An answer with a list:\n\n- one\n- two\n\nand `code`."
                                                         << "Another question 5" << true;
        QTest::newRow("reply after a table") << "| a | b |\n|---|---|\n| 1 | 2 |" << "A plain reply" << false;
        QTest::newRow("question after a heading") << "# Title\n\ntext" << "A question?" << true;
    }
    void replacedRowShowsWhatANewRowShows()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, typed);
        const BlockRow first = firstRowOf(before, typed);
        const BlockRow second = firstRowOf(after, typed);
        TextBlockHandle reused;
        QTextDocument reusedDocument;
        reused.replace(first.html, first.appendAt);
        reused.attachDocument(&reusedDocument);
        reused.replace(second.html, second.appendAt, &first.html); // as the model hands it over
        TextBlockHandle fresh;
        QTextDocument freshDocument;
        fresh.replace(second.html, second.appendAt);
        fresh.attachDocument(&freshDocument);
        QCOMPARE(reusedDocument.toHtml(), freshDocument.toHtml());
        QCOMPARE(reusedDocument.blockCount(), freshDocument.blockCount());
        if (second.appendAt < 0)
            return;
        reused.append(QStringLiteral(" and more"));
        fresh.append(QStringLiteral(" and more"));
        QCOMPARE(reusedDocument.toHtml(), freshDocument.toHtml());
    }

    // A question shown by a row that held a reply with a list replaces the text in one edit: the
    // view never sees the emptied document (laid out, its height dropping and coming back).
    void plainQuestionReplacesARowInOneEdit()
    {
        const BlockRow reply = firstRowOf(QStringLiteral("An answer with a list:\n\n- one\n- two\n\nand `code`."), false);
        const BlockRow question = firstRowOf(QStringLiteral("Another question 5"), true);
        TextBlockHandle handle;
        QTextDocument document;
        document.documentLayout(); // laid out from the start, as a view's document is
        handle.replace(reply.html, reply.appendAt);
        handle.attachDocument(&document);
        int emptied = 0;
        connect(&document, &QTextDocument::contentsChange, this, [&](int, int, int) {
            emptied += document.isEmpty();
        });
        QVector<qreal> heights;
        connect(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [&heights](const QSizeF &size) { heights.append(size.height()); });
        handle.replace(question.html, question.appendAt, &reply.html);
        QCOMPARE(document.toPlainText(), QStringLiteral("Another question 5"));
        QCOMPARE(emptied, 0);
        QVERIFY(!heights.isEmpty());
        for (const qreal height : heights)
            QCOMPARE(height, document.size().height());
    }

    // Each paragraph runs in the direction of its own text, whichever direction the view gives the
    // whole document (a text item takes that of its first paragraph with a strong character).
    void paragraphsRunInTheirOwnDirection_data()
    {
        const QString arabic = QString::fromUtf8("مرحبا بك");
        using V = QVector<Qt::LayoutDirection>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<V>("directions");
        QTest::newRow("Arabic, then English")
            << arabic + QStringLiteral("\n\n- ") + arabic + QStringLiteral("\n- an item\n\nA closing line, then ") + arabic + "."
            << V{Qt::RightToLeft, Qt::RightToLeft, Qt::LeftToRight, Qt::LeftToRight};
        QTest::newRow("English, then Arabic") << QStringLiteral("An opening line.\n\n") + arabic + QStringLiteral(" 42.")
                                              << V{Qt::LeftToRight, Qt::RightToLeft};
        QTest::newRow("digits only between") << arabic + QStringLiteral("\n\n42\n\nEnglish")
                                             << V{Qt::RightToLeft, Qt::RightToLeft, Qt::LeftToRight};
    }
    void paragraphsRunInTheirOwnDirection()
    {
        QFETCH(QString, text);
        QFETCH(QVector<Qt::LayoutDirection>, directions);
        const BlockRow row = firstRowOf(text, false);
        TextBlockHandle handle;
        QTextDocument document;
        handle.replace(row.html, row.appendAt);
        handle.attachDocument(&document);
        // What the view's text item does once the text is in.
        QTextOption option = document.defaultTextOption();
        option.setTextDirection(document.firstBlock().text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        document.setDefaultTextOption(option);
        QVector<Qt::LayoutDirection> shown;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            shown.append(block.textDirection());
        QCOMPARE(shown, directions);
    }

    void cachesStayWithinTheirBytes()
    {
        auto messageOf = [](int n) {
            RenderCache::Message m;
            RenderBlock b;
            b.html = QString(256 * 1024, QLatin1Char('a' + n % 26)); // 512 KB
            m.blocks.append(b);
            return m;
        };
        // Texts long enough to be kept at all.
        auto keyOf = [](int n) { return QStringLiteral("message %1 ").arg(n).repeated(RenderCache::kMinMessageChars / 8); };
        for (int n = 0; n < 100; ++n) {
            RenderCache::insertMessage(keyOf(n), false, messageOf(n));
            RenderCache::Message first;
            QVERIFY(RenderCache::findMessage(keyOf(0), false, &first)); // kept in use: never the oldest
            QVERIFY(RenderCache::heldBytes() <= RenderCache::kMaxBytes / 2);
        }
        RenderCache::Message out;
        QVERIFY(RenderCache::findMessage(keyOf(99), false, &out));
        QCOMPARE(out.blocks.value(0).html, messageOf(99).blocks.value(0).html);
        QVERIFY(!RenderCache::findMessage(keyOf(1), false, &out));

        for (int n = 0; n < 30; ++n) {
            auto code = std::make_shared<HighlightedCode>(QStringLiteral("nosuchlanguage"));
            code->setSource(QStringLiteral("line %1 of a long block\n").arg(n).repeated(10000), true, false);
            RenderCache::insertCode(code);
            QVERIFY(RenderCache::heldBytes() <= RenderCache::kMaxBytes);
        }
        QVERIFY(!RenderCache::findCode(QStringLiteral("nosuchlanguage"), QStringLiteral("line 0 of a long block\n").repeated(10000)));
        QVERIFY(RenderCache::findCode(QStringLiteral("nosuchlanguage"), QStringLiteral("line 29 of a long block\n").repeated(10000)));
    }

    // A short message without code is rendered again rather than kept (each entry costs more than its
    // rendering saves); one with code is kept with its highlighted blocks. What is shown is the same.
    void shortMessagesAreRenderedAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        const QString words = QStringLiteral("word ").repeated(RenderCache::kMinMessageChars);
        QTest::newRow("a question") << QStringLiteral("Question 12") << false;
        QTest::newRow("one character short") << words.left(RenderCache::kMinMessageChars - 1) << false;
        QTest::newRow("just long enough") << words.left(RenderCache::kMinMessageChars) << true;
        QTest::newRow("short, with a code block") << QStringLiteral("Run:\n\n```sql\nSELECT id FROM t;\n```\n") << true;
        QTest::newRow("short, with an indented code block") << QStringLiteral("Run:\n\n    make check\n") << true;
        QTest::newRow("long, with a code block")
            << words.left(RenderCache::kMinMessageChars) + QStringLiteral("\n\n```sql\nSELECT id FROM t;\n```\n") << true;
    }
    void shortMessagesAreRenderedAgain()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        MessageRenderModel first;
        first.setContent(text);
        first.flush();
        RenderCache::Message found;
        QCOMPARE(RenderCache::findMessage(text, false, &found), kept);

        MessageRenderModel again; // a row made again for the same message
        again.setContent(text);
        again.flush();
        compareSnapshots(snapshot(again.blocks()), snapshot(first.blocks()));
        QCOMPARE(again.blocks().size(), first.blocks().size());
        for (int i = 0; i < first.blocks().size(); ++i) {
            if (first.blocks().at(i).kind == RenderBlock::Code)
                QVERIFY2(again.blocks().at(i).code == first.blocks().at(i).code, "the highlighted block is not kept");
        }
    }

    void keepsFinishedBlocksAndRows()
    {
        MessageRenderModel model;
        model.setContent(QStringLiteral("First paragraph.\n\n```\ncode\n```\n\nSecond"));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.finishedCount(), 2);
        const QString firstHtml = model.blocks().at(0).html;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setContent(QStringLiteral("First paragraph.\n\n```\ncode\n```\n\nSecond grows"));
        model.flush();
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2); // only the last row changed
        QVERIFY(model.blocks().at(0).html.isSharedWith(firstHtml));
        QVERIFY(model.rows().at(0).html.isSharedWith(firstHtml)); // a row of one block shows its html

        // A paragraph that starts after the last one joins its row: no row comes or goes.
        model.setContent(QStringLiteral("First paragraph.\n\n```\ncode\n```\n\nSecond grows.\n\nThird"));
        model.flush();
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rows().last().count, 2);
    }

    // A text row's document leaves the gap between its blocks that the view leaves between rows:
    // the same height as the blocks in documents of their own, 8 px apart.
    void rowDocumentKeepsTheGapsBetweenBlocks()
    {
        const QString text = QStringLiteral("Intro line with `code`.\n\n# Heading\n\n## Smaller\n\nText after it,\nover lines.\n\n"
                                            "- a\n- b\n\n1. one\n2. two\n\n- [x] done\n- [ ] open\n\n> quoted\n\n"
                                            "<div>\nraw html\n</div>\n\nlast");
        const QVector<RenderBlock> blocks = MarkdownRenderer(HighlightTheme::light()).render(text).blocks;
        const QVector<BlockRow> rows = BlockRows::build(blocks);
        QVERIFY(rows.size() < blocks.size());
        auto heightOf = [](const QString &html) {
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setTextWidth(400);
            doc.setHtml(html);
            return doc.size().height();
        };
        for (const BlockRow &row : rows) {
            QCOMPARE(row.kind, RenderBlock::RichText);
            double separate = 0;
            for (int i = row.first; i < row.first + row.count; ++i)
                separate += heightOf(blocks.at(i).html) + (i > row.first ? 8 : 0);
            QCOMPARE(heightOf(row.html), separate);
        }

        // A table ends its run: the text item leaves out the list marker of a block that follows a
        // table in its document (a numbered list lost its "1."). Whatever follows keeps its own
        // document, as it would alone; what comes before a table still shares one with it.
        for (const QString &list : {QStringLiteral("- first\n- second"), QStringLiteral("1. first\n2. second")}) {
            const QVector<RenderBlock> blocksAround = MarkdownRenderer(HighlightTheme::light())
                    .render(QStringLiteral("Before\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n") + list).blocks;
            QCOMPARE(blocksAround.size(), 3);
            const QVector<BlockRow> around = BlockRows::build(blocksAround);
            QCOMPARE(around.size(), 2);
            QCOMPARE(around.at(0).count, 2);
            QCOMPARE(around.at(1).html, blocksAround.at(2).html);
        }
    }

    void openFenceGrowsWithoutNewRows()
    {
        MessageRenderModel model;
        model.setContent(QStringLiteral("```cpp\nint a;\n"));
        QCOMPARE(model.rowCount(), 1);
        auto *handle = qobject_cast<CodeBlockHandle *>(model.data(model.index(0), MessageRenderModel::CodeRole).value<QObject *>());
        QVERIFY(handle);
        QSignalSpy changed(handle, &CodeBlockHandle::changed);
        QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
        model.setContent(QStringLiteral("```cpp\nint a;\nint b;\n"));
        model.flush();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1); // only the new line
        QCOMPARE(rows.count(), 0);
        QCOMPARE(handle->source(), QStringLiteral("int a;\nint b;\n"));
        QCOMPARE(handle->definitionName(), QStringLiteral("C++"));
    }

    // The closing fence re-parses the tail, which may hold inline code before the block: the block
    // that was open keeps its object (its lines, colours and language guess) instead of starting anew.
    void closingFenceKeepsTheOpenBlock_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("body");
        QString lines;
        for (int i = 0; i < 70; ++i)
            lines += QStringLiteral("    result_%1 = compute(value_%1, factor=%1)  # step %1\n").arg(i);
        QTest::newRow("after a list with inline code") << QStringLiteral("1. First\n2. With `code`\n\n") << "" << lines;
        QTest::newRow("after a paragraph with inline code") << QStringLiteral("Use `x` here.\n\n") << "" << lines;
        QTest::newRow("tagged, after a list") << QStringLiteral("- a `b`\n- c\n\n") << "python" << lines.left(400);
    }
    void closingFenceKeepsTheOpenBlock()
    {
        QFETCH(QString, before);
        QFETCH(QString, info);
        QFETCH(QString, body);
        const QString document = before + QStringLiteral("```") + info + QLatin1Char('\n') + body + QStringLiteral("```\n\nEnd.\n");
        MessageRenderModel model;
        // Streamed in pieces that end inside lines, as replies arrive.
        const int closeAt = document.lastIndexOf(QStringLiteral("```"));
        for (int pos = 0; pos < closeAt;) {
            pos = std::min(closeAt, pos + 37);
            model.setContent(document.left(pos));
            model.flush();
        }
        QCOMPARE(model.blocks().last().kind, RenderBlock::Code);
        const std::shared_ptr<HighlightedCode> openCode = model.blocks().last().code;
        model.setContent(document);
        model.flush();
        finishGuesses(model);
        int codeRow = -1;
        for (int i = 0; i < model.blocks().size(); ++i)
            codeRow = model.blocks().at(i).kind == RenderBlock::Code ? i : codeRow;
        QVERIFY(codeRow >= 0);
        QCOMPARE(model.blocks().at(codeRow).code.get(), openCode.get());
        RenderCache::clear();
        const MarkdownRenderer::Result whole = MarkdownRenderer(HighlightTheme::light()).render(document);
        compareSnapshots(snapshot(model.blocks()), snapshot(whole.blocks));
    }

    // A guess under way goes on in the frames after the last text (the stream may stop inside a block):
    // the block's view is told, and the colours end as the whole text's.
    void guessGoesOnWithoutNewText()
    {
        QString document = QStringLiteral("Intro.\n\n```\n");
        for (int i = 0; i < 70; ++i)
            document += QStringLiteral("    result_%1 = compute(value_%1, factor=%1)  # step %1\n").arg(i);
        MessageRenderModel model;
        // The block opens, then all its lines arrive at once: the guess starts in the last update.
        model.setContent(document.left(document.indexOf(QStringLiteral("```")) + 4));
        model.flush();
        model.setContent(document);
        model.flush();
        auto *handle = qobject_cast<CodeBlockHandle *>(model.data(model.index(1), MessageRenderModel::CodeRole).value<QObject *>());
        QVERIFY(handle);
        QSignalSpy changed(handle, &CodeBlockHandle::changed);
        const QString before = handle->definitionName(); // plain while the guess is under way
        finishGuesses(model);
        RenderCache::clear();
        const MarkdownRenderer::Result whole = MarkdownRenderer(HighlightTheme::light()).render(document);
        compareSnapshots(snapshot(model.blocks()), snapshot(whole.blocks));
        QCOMPARE(handle->definitionName(), QStringLiteral("Python"));
        if (before != handle->definitionName()) {
            QVERIFY(!changed.isEmpty()); // the view was told: every line has new colours, from the first on
            QCOMPARE(changed.first().at(0).toInt(), 0);
        }
    }

    void editsRenderWhole()
    {
        MessageRenderModel model;
        model.setContent(QStringLiteral("Hello **world**\n\n- a\n- b"));
        model.setContent(QStringLiteral("Error: failed"));
        model.flush();
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.blocks().at(0).html.contains(QStringLiteral("Error: failed")));
        model.setContent(QString());
        model.flush();
        QCOMPARE(model.rowCount(), 0);
    }

    void updatesCoalescePerFrame()
    {
        MessageRenderModel model;
        model.setContent(QStringLiteral("a"));
        QSignalSpy updated(&model, &MessageRenderModel::updated);
        for (int i = 0; i < 50; ++i)
            model.setContent(model.content() + QStringLiteral(" word"));
        QCOMPARE(updated.count(), 0); // nothing until the frame timer fires
        QVERIFY(updated.wait(1000));
        QTest::qWait(3 * MessageRenderModel::kFrameMs);
        QCOMPARE(updated.count(), 1);
        QVERIFY(model.blocks().at(0).html.contains(QStringLiteral("word word")));
    }

    void copyTextsOfAnchors()
    {
        MessageRenderModel model;
        model.setContent(QStringLiteral("Use `a\tb` or `c`"));
        QCOMPARE(model.copyText(0, QStringLiteral("zelvo-code:0")), QStringLiteral("a\tb"));
        QCOMPARE(model.copyText(0, QStringLiteral("zelvo-code:1")), QStringLiteral("c"));
        QCOMPARE(model.copyText(0, QStringLiteral("zelvo-code:2")), QString());
        QCOMPARE(model.copyText(5, QStringLiteral("zelvo-code:0")), QString());
        QCOMPARE(model.copyText(0, QStringLiteral("http://x")), QString());

        // Anchors count on through the blocks of a row and start again in the next text row.
        model.setContent(QStringLiteral("x `p`\n\n```\ncode\n```\n\ny `q`\n\n- z `r`\n- `s`"));
        model.flush();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.copyText(0, QStringLiteral("zelvo-code:0")), QStringLiteral("p"));
        QCOMPARE(model.copyText(2, QStringLiteral("zelvo-code:0")), QStringLiteral("q"));
        QCOMPARE(model.copyText(2, QStringLiteral("zelvo-code:1")), QStringLiteral("r"));
        QCOMPARE(model.copyText(2, QStringLiteral("zelvo-code:2")), QStringLiteral("s"));
        QVERIFY(model.rows().at(2).html.contains(QLatin1String("href=\"zelvo-code:2\"")));
    }

    void darkThemeChangesInlineCodeColours()
    {
        MessageRenderModel model;
        model.setContent(QStringLiteral("`x`"));
        QVERIFY(model.blocks().at(0).html.contains(QStringLiteral("#fafafa")));
        model.setDarkTheme(true);
        QVERIFY(model.blocks().at(0).html.contains(QStringLiteral("#282c34")));
    }
};

QTEST_MAIN(TestMessageRenderModel)
#include "tst_message_render_model.moc"
