/*
 * Renders Markdown through MarkdownRenderer with a light or dark HighlightTheme and checks the
 * html of the resulting RenderBlocks. The checks cover emoji shortcodes, inline syntax and its
 * escaping, block kinds and how text splits into blocks, fence states, inline-code copy anchors,
 * scheme colours, footnotes and the two line-break modes. The plain-append rows check the shortcut
 * where text added at Result::appendAt is escaped into the last block's html instead of parsed
 * again, and list the added texts that must not take it. Hostile inputs must still render to at
 * least one block with no script tag.
 */
#include "EmojiShortcodes.h"
#include "Appearance.h"
#include "HighlightTheme.h"
#include "MarkdownRenderer.h"

#include <QtTest>

class TestMarkdownBlocks : public QObject
{
    Q_OBJECT

    static MarkdownRenderer::Result render(const QString &md)
    {
        // Each call builds its own renderer with the light theme, whose inline-code colours the
        // later checks expect.
        return MarkdownRenderer(HighlightTheme::light()).render(md);
    }
    static QString html(const QString &md)
    {
        // Joins every block's html in order, so checks see the whole message whatever the block
        // split.
        QString all;
        for (const RenderBlock &b : render(md).blocks)
            all += b.html;
        return all;
    }

private Q_SLOTS:
    void emojiShortcodes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("known") << ":smile:" << QStringLiteral("😄");
        QTest::newRow("plus one") << "ok :+1: done" << QStringLiteral("ok 👍 done");
        QTest::newRow("unknown stays as typed") << ":nosuchemoji:" << ":nosuchemoji:";
        // The first colon opens a candidate that ends at the next colon; ":nosuch:" is unknown, so
        // only its opening colon stays as text and the scan goes on from the second colon, which
        // then opens ":smile:".
        QTest::newRow("only first colon consumed") << ":nosuch:smile:" << QStringLiteral(":nosuch😄");
        // Same rule: the first candidate has an empty name, so the first colon stays and the
        // second opens ":smile:".
        QTest::newRow("double colon") << "::smile:" << QStringLiteral(":😄");
        QTest::newRow("case-sensitive") << ":Smile:" << ":Smile:";
        QTest::newRow("empty name") << "::" << "::";
        // ":30:" is not replaced, so a time stays as typed.
        QTest::newRow("time is not emoji") << "at 10:30:00" << "at 10:30:00";
        QTest::newRow("unterminated") << ":smile" << ":smile";
    }
    void emojiShortcodes()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(EmojiShortcodes::replace(input), expected);
        // Checked on every row: the shortcode table holds more than 1500 names.
        QVERIFY(EmojiShortcodes::size() > 1500);
    }

    void emojiOnlyInText()
    {
        const QString out = html(QStringLiteral("`:smile:` and :smile:"));
        QVERIFY2(out.contains(QStringLiteral("😄")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral(":smile:")), qPrintable(out)); // inside code it stays
    }

    void inlineSyntax_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QStringList>("mustContain");
        QTest::addColumn<QStringList>("mustNotContain");
        QTest::newRow("strikethrough") << "a ~~gone~~ b" << QStringList{"<s>gone</s>"} << QStringList{"~~"};
        QTest::newRow("web autolink") << "see www.example.com now"
                                      << QStringList{"<a href=\"http://www.example.com\"", ">www.example.com</a>"}
                                      << QStringList{};
        QTest::newRow("https autolink") << "go https://example.org/x?a=1&b=2"
                                        << QStringList{"href=\"https://example.org/x?a=1&amp;b=2\""} << QStringList{};
        QTest::newRow("mail autolink") << "mail me@example.com" << QStringList{"href=\"mailto:me@example.com\""}
                                       << QStringList{};
        // Raw inline html is escaped, so attributes such as onclick and script tags appear as
        // text, never as markup.
        QTest::newRow("inline html shown as text")
            << "x <b onclick=\"y\">bold</b> <script>alert(1)</script>"
            << QStringList{"&lt;b onclick=&quot;y&quot;&gt;", "&lt;script&gt;"} << QStringList{"<b onclick", "<script"};
        QTest::newRow("html block shown as text") << "<div>\n<img src=x>\n</div>"
                                                  << QStringList{"&lt;div&gt;", "&lt;img src=x&gt;"}
                                                  << QStringList{"<div", "<img"};
        // A single line break inside a paragraph becomes a space.
        QTest::newRow("soft break joins") << "one\ntwo" << QStringList{"one two"} << QStringList{"<br/>"};
        QTest::newRow("hard break") << "one  \ntwo" << QStringList{"one<br/>two"} << QStringList{};
        QTest::newRow("emphasis") << "*a* **b**" << QStringList{"<i>a</i>", "<b>b</b>"} << QStringList{};
        QTest::newRow("link keeps text") << "[site](http://x.org \"t\")"
                                         << QStringList{"<a href=\"http://x.org\"", ">site</a>"} << QStringList{};
        // An image shows its alt text in brackets and produces no img tag, so nothing is loaded.
        QTest::newRow("image not fetched") << "![logo](http://x.org/a.png)" << QStringList{"[logo]"}
                                           << QStringList{"<img"};
        // A double quote inside the link target is escaped, so it cannot end the href attribute
        // early.
        QTest::newRow("quote in link url escaped") << "[a](http://x.org/\"onmouseover=)"
                                                   << QStringList{"&quot;onmouseover="} << QStringList{"\"onmouseover"};
        // A level-one heading is set with a 24px font size.
        QTest::newRow("heading") << "# Title" << QStringList{"font-size:24px", "Title"} << QStringList{};
        QTest::newRow("paragraph") << "plain" << QStringList{"<p", "plain</p>"} << QStringList{};
    }
    void inlineSyntax()
    {
        QFETCH(QString, markdown);
        QFETCH(QStringList, mustContain);
        QFETCH(QStringList, mustNotContain);
        const QString out = html(markdown);
        for (const QString &s : mustContain)
            QVERIFY2(out.contains(s), qPrintable(out + QStringLiteral("\n  lacks: ") + s));
        for (const QString &s : mustNotContain)
            QVERIFY2(!out.contains(s), qPrintable(out + QStringLiteral("\n  has: ") + s));
    }

    void blockStructure()
    {
        const QString md = QStringLiteral("Intro text\n\n"
                                          "| a | b |\n|:--|--:|\n| 1 | 2 |\n\n"
                                          "- [x] done\n- [ ] open\n\n"
                                          "```SQL title=q.sql\nSELECT id FROM t;\n```\n\n"
                                          "```\nplain\n```\n\n"
                                          "> quoted\n\n"
                                          "Last");
        const MarkdownRenderer::Result r = render(md);
        // Seven blocks: intro, table, task list, SQL fence, bare fence, quote and "Last".
        QCOMPARE(r.blocks.size(), 7);
        QCOMPARE(r.blocks.at(0).kind, RenderBlock::RichText);
        QVERIFY(r.blocks.at(1).html.contains(QStringLiteral("<table")));
        // The :-- and --: under the header give left and right alignment; the header row uses th
        // and the body rows td.
        QVERIFY2(r.blocks.at(1).html.contains(QStringLiteral("<th align=\"left\"")), qPrintable(r.blocks.at(1).html));
        QVERIFY(r.blocks.at(1).html.contains(QStringLiteral("<td align=\"right\">")));
        // U+2611 and U+2610 are each followed by an en space (U+2002); task items are drawn with
        // these characters instead of a ul list.
        QVERIFY(r.blocks.at(2).html.contains(QStringLiteral("\u2611\u2002done")));   // ticked box
        QVERIFY(r.blocks.at(2).html.contains(QStringLiteral("\u2610\u2002open")));   // empty box
        QVERIFY(!r.blocks.at(2).html.contains(QStringLiteral("<ul")));
        QCOMPARE(r.blocks.at(3).kind, RenderBlock::Code);
        // The first word of the info string is the language; title=q.sql does not change it, and
        // the definition found is named SQL too.
        QCOMPARE(r.blocks.at(3).language, QStringLiteral("SQL"));
        // rawSource holds the lines between the fences with their final newline, without the fence
        // lines themselves.
        QCOMPARE(r.blocks.at(3).code->rawSource(), QStringLiteral("SELECT id FROM t;\n"));
        QCOMPARE(r.blocks.at(3).code->definitionName(), QStringLiteral("SQL"));
        QCOMPARE(r.blocks.at(4).kind, RenderBlock::Code);
        QCOMPARE(r.blocks.at(4).language, QString());
        QVERIFY(r.blocks.at(5).html.contains(QStringLiteral("bgcolor=\"#BBDEFB\"")));
        QVERIFY(r.blocks.at(6).html.contains(QStringLiteral("Last")));
        // Only the final paragraph is in the tail, and tailOffset is the index in the source where
        // its text starts.
        QCOMPARE(r.tailBlockCount, 1);
        QCOMPARE(r.tailOffset, md.lastIndexOf(QStringLiteral("Last")));
        const MarkdownRenderer::Result afterList = render(QStringLiteral("Intro\n\n1. one\n\n2"));
        QCOMPARE(afterList.tailBlockCount, 2); // "2" may still become an item of the list before it
        // In "Intro\n\n1. one\n\n2" the list starts at index 7 (five letters and two newlines
        // before it), so the tail begins there; the last node "2" starts at 15, after "1. one" and
        // two more newlines.
        QCOMPARE(afterList.tailOffset, 7);
        QCOMPARE(afterList.lastNodeOffset, 15);
        // Both fences in the first document were closed.
        QVERIFY(!r.lastIsOpenFence);
    }

    void openFenceAndClosedFence()
    {
        QVERIFY(render(QStringLiteral("```py\nprint(1)\n")).lastIsOpenFence);
        QVERIFY(render(QStringLiteral("```py\nprint(1)\n```")).lastIsOpenFence == false);
        QVERIFY(render(QStringLiteral("````\na\n```\n")).lastIsOpenFence); // shorter fence does not close
        // A longer closing run of tildes does close a three-tilde fence.
        QVERIFY(!render(QStringLiteral("~~~\na\n~~~~\n")).lastIsOpenFence);
    }

    void inlineCodeIsFilledBoxWithCopyAnchor()
    {
        const RenderBlock b = render(QStringLiteral("Run `ls\t-la` now and `x`")).blocks.value(0);
        // Inline code text is kept as typed, tab included, in the order the spans appear.
        QCOMPARE(b.copyTexts, (QStringList{QStringLiteral("ls\t-la"), QStringLiteral("x")}));
        // Each span links to zelvo-code:N, where N indexes copyTexts.
        QVERIFY(b.html.contains(QStringLiteral("href=\"zelvo-code:0\"")));
        QVERIFY(b.html.contains(QStringLiteral("href=\"zelvo-code:1\"")));
        QVERIFY(b.html.contains(QStringLiteral("background-color:#fafafa")));
        QVERIFY(b.html.contains(QStringLiteral("font-family:monospace")));
        // The dark theme swaps the span's background colour.
        QVERIFY(MarkdownRenderer(HighlightTheme::dark()).render(QStringLiteral("`x`")).blocks.value(0).html.contains(
            QStringLiteral("background-color:#282c34")));
    }

    // Links, quotes and table lines take the scheme's colours: light-scheme ones would not read on a
    // dark bubble.
    void schemeColoursOfLinksQuotesAndTables_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void schemeColoursOfLinksQuotesAndTables()
    {
        QFETCH(bool, dark);
        const MarkdownRenderer::Result r = MarkdownRenderer(HighlightTheme::forDark(dark))
            .render(QStringLiteral("[site](http://127.0.0.1/)\n\n> quoted\n\n| a |\n|---|\n| 1 |\n\nend"));
        // The first three blocks: the link paragraph, the quote and the table.
        const QString html = r.blocks.value(0).html + r.blocks.value(1).html + r.blocks.value(2).html;
        QVERIFY(html.contains(QStringLiteral("color:%1").arg(Appearance::colour(QStringLiteral("link"), dark))));
        QVERIFY(html.contains(QStringLiteral("bgcolor=\"%1\"").arg(Appearance::colour(QStringLiteral("quoteBackground"), dark))));
        QVERIFY(html.contains(QStringLiteral("border-color:%1").arg(Appearance::colour(QStringLiteral("tableBorder"), dark))));
        // No html is set to #000000 in either scheme.
        QVERIFY(!html.contains(QStringLiteral("#000000")));
        // The two schemes differ in each of these.
        for (const char *name : {"link", "quoteBackground", "tableBorder"})
            QVERIFY(Appearance::colour(QLatin1String(name), true) != Appearance::colour(QLatin1String(name), false));
    }

    void codeInsideListStaysInList()
    {
        const MarkdownRenderer::Result r = render(QStringLiteral("1. Install:\n\n   ```bash\n   npm i\n   ```\n2. Run"));
        // The indented fence belongs to item 1 and "2. Run" continues the same list, so one block
        // holds it all; the fence's text still becomes a copy text.
        QCOMPARE(r.blocks.size(), 1);
        QCOMPARE(r.blocks.at(0).copyTexts, QStringList{QStringLiteral("npm i\n")});
        QVERIFY(r.blocks.at(0).html.contains(QStringLiteral("<ol start=\"1\"")));
    }

    void footnotesAtEnd()
    {
        const MarkdownRenderer::Result r = render(QStringLiteral("Text[^n].\n\n[^n]: The note.\n\nMore."));
        // hasDefinitions is set once a footnote definition is seen.
        QVERIFY(r.hasDefinitions);
        QVERIFY(r.blocks.first().html.contains(QStringLiteral("<sup>")));
        QVERIFY(r.blocks.last().html.contains(QStringLiteral("The note.")));
        // The last block lists the note, numbered 1.
        QVERIFY(r.blocks.last().html.contains(QStringLiteral("<sup>1</sup>")));
        QCOMPARE(r.blocks.at(r.blocks.size() - 2).kind, RenderBlock::Rule); // separates the notes
        // The first block carries the reference mark only once.
        QCOMPARE(r.blocks.first().html.count(QStringLiteral("<sup>")), 1);
    }

    // Plain text appended where Result::appendAt points must give what parsing the longer text gives;
    // text that looks plain but may change the structure must not be offered that shortcut.
    void plainAppend_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("plain");
        QTest::newRow("paragraph") << "Hello wor" << "ld and more" << true;
        QTest::newRow("after inline code") << "Use `ls` and tex" << "t (more), 50% sure?" << true;
        QTest::newRow("quotes are escaped") << "Say \"hi\" and" << " \"bye\" or 'so'" << true;
        QTest::newRow("after emphasis") << "Some **bold** wor" << "ds here" << true;
        QTest::newRow("list item") << "- item one\n- item tw" << "o and three" << true;
        QTest::newRow("ordered item") << "1. first\n2. seco" << "nd point" << true;
        QTest::newRow("nested quote in list") << "- a\n  > quoted tex" << "t continues" << true;
        QTest::newRow("lazy continuation") << "Para\ncontinued lin" << "e here" << true;
        QTest::newRow("non-ASCII letters") << "Grüße au" << "s Köln" << true;
        // From this row on, the added text may change what came before: a digit at a line start
        // may grow into an ordered list marker, as "2" plus ". two" does in the next row.
        QTest::newRow("digit at line start") << "Intro\n2" << "0 items" << false;
        QTest::newRow("list marker forming") << "Intro\n\n1. one\n\n2" << ". two" << false;
        QTest::newRow("line break") << "one  " << "\ntwo" << false;
        QTest::newRow("emoji shortcode") << "Say hi " << ":smile:" << false;
        QTest::newRow("emoji name growing") << "Say :smi" << "le" << false;
        QTest::newRow("web address forming") << "see ww" << "w.example.com" << false;
        QTest::newRow("web address dot") << "see www" << ".example.com" << false;
        QTest::newRow("mail address") << "mail a" << "@b.co" << false;
        QTest::newRow("mail domain") << "mail a@b" << ".co" << false;
        QTest::newRow("link url growing") << "see https://exa" << "mple" << false;
        QTest::newRow("inline html") << "html " << "<b>" << false;
        QTest::newRow("html tag name growing") << "<di" << "v" << false;
        QTest::newRow("entity") << "text &amp" << ";" << false;
        QTest::newRow("emphasis") << "a *b" << "c*" << false;
        QTest::newRow("underscore word") << "snake_" << "case" << false;
        QTest::newRow("backslash") << "path \\" << "n" << false;
        QTest::newRow("open code span") << "run `l" << "s" << false;
        QTest::newRow("setext heading") << "Title\n---" << "--" << false;
        QTest::newRow("heading") << "# Head" << "ing" << false;
        QTest::newRow("table row") << "| a | b\n|---|---|\n| c" << " d" << false;
        QTest::newRow("table row without pipe") << "a | b\n--|--\nc" << "d" << false;
        QTest::newRow("link label") << "[x" << "y" << false;
        QTest::newRow("task item") << "- [ ] to" << "do" << false;
        QTest::newRow("indented code") << "    code" << "more" << false;
        QTest::newRow("fence info") << "```py" << "thon" << false;
        QTest::newRow("tab") << "a" << "\tb" << false;
    }
    void plainAppend()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, added);
        QFETCH(bool, plain);
        const MarkdownRenderer::Result before = render(markdown);
        // The shortcut is offered only when the earlier render gave an appendAt of zero or more
        // and isPlainAppend accepts the added text.
        const bool offered = before.appendAt >= 0 && MarkdownRenderer::isPlainAppend(markdown, added);
        QCOMPARE(offered, plain);
        if (!offered)
            return;
        const MarkdownRenderer::Result after = render(markdown + added);
        // A plain append keeps the block count: only the last block grows.
        QCOMPARE(after.blocks.size(), before.blocks.size());
        QString extended = before.blocks.last().html;
        // Escaped text inserted at appendAt must give exactly the html of the longer render; for "
        // \"bye\" or 'so'" the 14 characters escape to 24, each double quote becoming &quot; and
        // the apostrophes left alone, so appendAt moves on by 24.
        extended.insert(before.appendAt, added.toHtmlEscaped());
        QCOMPARE(extended, after.blocks.last().html);
        QCOMPARE(after.appendAt, before.appendAt + added.toHtmlEscaped().size());
    }

    void hostileInputStaysHarmless_data()
    {
        QTest::addColumn<QString>("markdown");
        // Twenty thousand quote markers on one line nest quotes that deep.
        QTest::newRow("nested quotes") << QString(20000, QLatin1Char('>')) + QStringLiteral(" deep");
        QString lists;
        for (int i = 0; i < 3000; ++i)
            lists += QString(i * 2, QLatin1Char(' ')) + QStringLiteral("- item\n");
        QTest::newRow("nested lists") << lists;
        // 1 << 20 is 1,048,576 characters in one line.
        QTest::newRow("long line") << QString(1 << 20, QLatin1Char('a'));
        QTest::newRow("emphasis storm") << QString(50000, QLatin1Char('*')) + QStringLiteral("x");
        QTest::newRow("brackets") << QString(50000, QLatin1Char('[')) + QStringLiteral("x");
        // The explicit size of 7 keeps the NUL bytes, which a length taken from the C string would
        // cut at the first one.
        QTest::newRow("nul") << QString::fromUtf8("a\0b```\0", 7);
        // Bytes that are not valid UTF-8 around a fence marker.
        QTest::newRow("invalid utf8") << QString::fromUtf8("\xff\xfe\xc3(```\x80");
        // A fence that is never closed, followed by five thousand tabs.
        QTest::newRow("unterminated fence") << QStringLiteral("```\n") + QString(5000, QLatin1Char('\t'));
    }
    void hostileInputStaysHarmless()
    {
        QFETCH(QString, markdown);
        const MarkdownRenderer::Result r = render(markdown);
        // Every input still renders at least one block.
        QVERIFY(!r.blocks.isEmpty());
        for (const RenderBlock &b : r.blocks)
            QVERIFY(!b.html.contains(QStringLiteral("<script")));
    }

    // Typed texts keep their line breaks; replies stay Markdown, where one line break joins lines.
    void lineBreaks_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QString>("mustContain");
        QTest::addColumn<QString>("mustNotContain");
        QTest::addColumn<int>("blocks");
        QTest::newRow("reply: lines joined") << "one\ntwo" << false << "one two" << "<br/>" << 1;
        QTest::newRow("typed: lines kept") << "one\ntwo\nthree" << true << "one<br/>two<br/>three" << "one two" << 1;
        QTest::newRow("reply: explicit break kept") << "one  \ntwo" << false << "one<br/>two" << "<br/><br/>" << 1;
        // With hard breaks on, an explicit two-space break still yields one br, not two.
        QTest::newRow("typed: explicit break not doubled") << "one  \ntwo" << true << "one<br/>two" << "<br/><br/>" << 1;
        // A blank line still separates two blocks, with no br between them.
        QTest::newRow("typed: paragraphs stay blocks") << "one\n\ntwo" << true << "two" << "<br/>" << 2;
        QTest::newRow("typed: inside a list item") << "- a\n  b" << true << "a<br/>b" << "a b" << 1;
        // Fenced code keeps its lines itself, so no br is added; the empty mustContain matches any
        // html.
        QTest::newRow("typed: code keeps its own lines") << "```\nx\ny\n```" << true << "" << "<br/>" << 1;
        QTest::newRow("typed: markup inside a line still applies") << "**bold**\nnext" << true << "<b>bold</b><br/>next"
                                                                  << "**" << 1;
    }
    void lineBreaks()
    {
        QFETCH(QString, markdown);
        QFETCH(bool, hard);
        QFETCH(QString, mustContain);
        QFETCH(QString, mustNotContain);
        QFETCH(int, blocks);
        MarkdownRenderer renderer(HighlightTheme::light());
        renderer.setHardBreaks(hard);
        const MarkdownRenderer::Result result = renderer.render(markdown);
        QString out;
        for (const RenderBlock &b : result.blocks)
            out += b.html;
        QCOMPARE(result.blocks.size(), blocks);
        QVERIFY2(out.contains(mustContain), qPrintable(out));
        QVERIFY2(!out.contains(mustNotContain), qPrintable(out));
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, enough for rendering strings.
QTEST_GUILESS_MAIN(TestMarkdownBlocks)
#include "tst_markdown_blocks.moc"
