/*
 * Checks the code highlighting layer. It covers the light and dark theme tables, language-name
 * lookup in SyntaxRepository, per-line runs from HighlightedCode, and conversion of nested
 * HighlightNode trees into StyledSpans. It also checks the CodeElementBuilder width rule. The
 * central property is that a block highlighted or guessed while it grows, line by line, ends up
 * identical to the same text highlighted once as a closed block. The classOf helper ties these
 * together by mapping a word in a displayed line to the class name of the run that covers it,
 * through HighlightTheme::classNames(). Each test builds its own objects and shares no state.
 */
#include "CodeElementBuilder.h"
#include "HighlightNodes.h"
#include "HighlightTheme.h"
#include "HighlightedCode.h"
#include "SyntaxRepository.h"

#include <QtTest>

class TestCodeHighlight : public QObject
{
    Q_OBJECT

    // Colour of the first run covering @p word in line @p line ("" when uncoloured).
    static QString classOf(const HighlightedCode &code, int line, const QString &word)
    {
        // Only the word's first occurrence in the line is examined, so each check picks a word
        // whose first occurrence is the one of interest.
        const int at = code.lineText(line).indexOf(word);
        for (const HighlightRun &run : code.lineRuns(line)) {
            // A run covers the half-open range [start, start + length). For example, a run with
            // start 4 and length 3 covers columns 4 to 6. A negative classId is a run without a
            // class and reads as "", the same as no covering run.
            if (at >= run.start && at < run.start + run.length)
                return run.classId >= 0 ? HighlightTheme::classNames().at(run.classId) : QString();
        }
        return {};
    }

private Q_SLOTS:
    // Each row names several space-separated classes that share the same colours. The rows are
    // split so that every class gets its own data row and a failure names it. Colours are compared
    // as #AARRGGBB strings. An empty string means the style sets no colour, so emphasis and strong
    // keep the colour around them.
    void themeTables_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("bold");
        const struct
        {
            const char *names;
            const char *light;
            const char *dark;
            bool italic, bold;
        } rows[] = {
            {"root", "#ff383a42", "#ffabb2bf", false, false},
            {"comment quote", "#ffa0a1a7", "#ff5c6370", true, false},
            {"doctag keyword formula", "#ffa626a4", "#ffc678dd", false, false},
            {"section name selector-tag deletion subst", "#ffe45649", "#ffe06c75", false, false},
            {"literal", "#ff0184bb", "#ff56b6c2", false, false},
            {"string regexp addition attribute meta-string", "#ff50a14f", "#ff98c379", false, false},
            {"built_in", "#ffc18401", "#ffe6c07b", false, false},
            {"attr variable template-variable type selector-class selector-attr selector-pseudo number", "#ff986801",
             "#ffd19a66", false, false},
            {"symbol bullet link meta selector-id title", "#ff4078f2", "#ff61aeee", false, false},
            {"emphasis", "", "", true, false},
            {"strong", "", "", false, true},
        };
        // Across all rows there are 34 names, which matches the class count asserted in
        // themeShape.
        for (const auto &row : rows) {
            for (const QString &name : QString::fromLatin1(row.names).split(QLatin1Char(' ')))
                QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(row.light) << QString::fromLatin1(row.dark)
                                                << row.italic << row.bold;
        }
    }
    void themeTables()
    {
        QFETCH(QString, cls);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        QFETCH(bool, italic);
        QFETCH(bool, bold);
        // style() returns a pointer and is null for a class the theme does not know, as themeShape
        // shows for language-python.
        const CodeStyle *l = HighlightTheme::light().style(cls);
        const CodeStyle *d = HighlightTheme::dark().style(cls);
        QVERIFY(l && d);
        QCOMPARE(l->color.isValid() ? l->color.name(QColor::HexArgb) : QString(), light);
        QCOMPARE(d->color.isValid() ? d->color.name(QColor::HexArgb) : QString(), dark);
        QCOMPARE(l->italic, italic);
        QCOMPARE(d->bold, bold);
        // Only the root style may carry a background colour.
        if (cls != QLatin1String("root"))
            QVERIFY(!l->background.isValid());
    }

    void themeShape()
    {
        // Index 0 is root, which is why other tests use style(0) as the base style for conversion.
        QCOMPARE(HighlightTheme::classNames().size(), 34);
        QCOMPARE(HighlightTheme::classNames().first(), QStringLiteral("root"));
        QCOMPARE(HighlightTheme::classNames().last(), QStringLiteral("strong"));
        QCOMPARE(HighlightTheme::light().backgroundColor(), QColor::fromRgba(0xFFFAFAFA));
        QCOMPARE(HighlightTheme::dark().backgroundColor(), QColor::fromRgba(0xFF282C34));
        QVERIFY(!HighlightTheme::light().style(QStringLiteral("language-python")));
    }

    void languageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("definition");
        // Lookup accepts both aliases and definition names, in either case. An empty expected name
        // means no valid definition is returned, including for an empty name and for a path-like
        // name.
        const QList<QPair<const char *, const char *>> rows = {
            {"sql", "SQL"},       {"SQL", "SQL"},           {"py", "Python"},        {"Python", "Python"},
            {"js", "JavaScript"}, {"ts", "TypeScript"},     {"cpp", "C++"},          {"c++", "C++"},
            {"sh", "Bash"},       {"bash", "Bash"},         {"yaml", "YAML"},        {"yml", "YAML"},
            {"json", "JSON"},     {"rust", "Rust"},         {"go", "Go"},            {"kotlin", "Kotlin"},
            {"swift", "Swift"},   {"dockerfile", "Dockerfile"}, {"Dockerfile", "Dockerfile"}, {"toml", "TOML"},
            {"csharp", "C#"},     {"rb", "Ruby"},           {"php", "PHP/PHP"},      {"html", "HTML"},
            {"ps1", "PowerShell"}, {"vue", ""},             {"nosuchlanguage", ""},  {"", ""},
            {"text", ""},         {"../../etc/passwd", ""},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first[0] ? row.first : "(empty)") << QString::fromLatin1(row.first) << QString::fromLatin1(row.second);
    }
    void languageNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, definition);
        const auto def = SyntaxRepository::definitionForLanguage(name);
        // The result for vue depends on the installed definitions, so only the lookup itself is
        // exercised.
        if (name == QLatin1String("vue")) // whatever the installed definitions offer; must not crash
            return;
        QCOMPARE(def.isValid() ? def.name() : QString(), definition);
    }

    void classesFromDefinitions()
    {
        HighlightedCode py(QStringLiteral("python"));
        // The second argument true marks the block as closed, as in incrementalEqualsWhole. The
        // trailing newline gives 3 lines, not 4, and lines are indexed from 0.
        py.setSource(QStringLiteral("def f(x):\n    # note\n    return \"s\" + 42\n"), true);
        QCOMPARE(py.lineCount(), 3);
        QCOMPARE(classOf(py, 0, QStringLiteral("def")), QStringLiteral("keyword"));
        QCOMPARE(classOf(py, 1, QStringLiteral("note")), QStringLiteral("comment"));
        QCOMPARE(classOf(py, 2, QStringLiteral("\"s\"")), QStringLiteral("string"));
        QCOMPARE(classOf(py, 2, QStringLiteral("42")), QStringLiteral("number"));
        HighlightedCode sql(QStringLiteral("SQL"));
        sql.setSource(QStringLiteral("SELECT id FROM t;\n"), true);
        QCOMPARE(classOf(sql, 0, QStringLiteral("SELECT")), QStringLiteral("keyword"));
    }

    void unknownLanguageIsPlain()
    {
        // An unknown language gets no definition and no runs. Its line converts to a single span
        // in the light root colour, #FF383A42, the same value as the root row of themeTables_data.
        HighlightedCode code(QStringLiteral("nosuchlanguage"));
        code.setSource(QStringLiteral("def f(): return 1\n"), true);
        QCOMPARE(code.definitionName(), QString());
        QVERIFY(code.lineRuns(0).isEmpty());
        const QVector<StyledSpan> spans = convertNodes(code.lineNodes(0), HighlightTheme::light(),
                                                       *HighlightTheme::light().style(0));
        QCOMPARE(spans.size(), 1);
        QCOMPARE(spans.at(0).style.color, QColor::fromRgba(0xFF383A42));
        // The width rule: a named language gets the window width even when unknown.
        QCOMPARE(CodeElementBuilder::codeWidth(QStringLiteral("nosuchlanguage"), 1000, 5000, 50), 1000.0);
    }

    // The arguments after the language are 900, then available, then 120. A named language gets
    // min(900, available): 2000 gives 900 and 600 gives 600. An empty language gets min(120,
    // available): 600 gives 120 and 100 gives 100.
    void widthRule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("available");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("named: window width") << "sql" << 2000.0 << 900.0;
        QTest::newRow("named: limited by bubble") << "sql" << 600.0 << 600.0;
        QTest::newRow("none: content width") << "" << 600.0 << 120.0;
        QTest::newRow("none: long content limited") << "" << 100.0 << 100.0;
    }
    void widthRule()
    {
        QFETCH(QString, language);
        QFETCH(qreal, available);
        QFETCH(qreal, expected);
        QCOMPARE(CodeElementBuilder::codeWidth(language, 900, available, 120), expected);
        // languageFromClass removes the "language-" prefix, so the bare prefix yields the empty
        // language.
        QCOMPARE(CodeElementBuilder::languageFromClass(QStringLiteral("language-") + language), language);
    }

    // lineText shows a tab as 8 spaces, so "\treturn" becomes 8 spaces followed by "return".
    // rawSource keeps the tab for copying. Runs refer to the displayed text, because classOf
    // searches lineText.
    void tabsDrawnAsEightSpacesCopyKeepsTabs()
    {
        HighlightedCode code(QStringLiteral("go"));
        const QString raw = QStringLiteral("func f() {\n\treturn\n}\n");
        code.setSource(raw, true);
        QCOMPARE(code.lineText(1), QStringLiteral("        return"));
        QCOMPARE(code.rawSource(), raw);
        QCOMPARE(classOf(code, 1, QStringLiteral("return")), QStringLiteral("keyword"));
    }

    // A group's style applies only to its own children. Tracing the nodes: a, b and c come from
    // the comment group, with b taking keyword colour and keeping comment's italic. The empty
    // strong group yields no span. Then d, e and f follow, giving 6 spans. A class the theme does
    // not know changes nothing, so f keeps the base colour and e gets its string colour from its
    // own leaf class.
    void groupsNeverLeakToLaterSiblings()
    {
        const HighlightTheme &t = HighlightTheme::light();
        CodeStyle base = *t.style(0);
        const QVector<HighlightNode> nodes = {
            HighlightNode::group(QStringLiteral("comment"),
                                 {HighlightNode::leaf({}, QStringLiteral("a")),
                                  HighlightNode::group(QStringLiteral("keyword"), {HighlightNode::leaf({}, QStringLiteral("b"))}),
                                  HighlightNode::leaf({}, QStringLiteral("c"))}),
            HighlightNode::group(QStringLiteral("strong"), {}),
            HighlightNode::leaf({}, QStringLiteral("d")),
            HighlightNode::group(QStringLiteral("unknown-class"), {HighlightNode::leaf(QStringLiteral("string"), QStringLiteral("e"))}),
            HighlightNode::leaf(QStringLiteral("unknown-class"), QStringLiteral("f")),
        };
        const QVector<StyledSpan> spans = convertNodes(nodes, t, base);
        QCOMPARE(spans.size(), 6);
        QCOMPARE(spans[0].style.color, t.style(QStringLiteral("comment"))->color); // a
        QVERIFY(spans[0].style.italic);
        QCOMPARE(spans[1].style.color, t.style(QStringLiteral("keyword"))->color); // b: inner wins
        QVERIFY(spans[1].style.italic);                                               // ... and inherits italic
        QCOMPARE(spans[2].style.color, t.style(QStringLiteral("comment"))->color);   // c: back to comment
        QCOMPARE(spans[3].style.color, base.color);                                   // d: nothing leaked
        QVERIFY(!spans[3].style.italic && !spans[3].style.bold);
        QCOMPARE(spans[4].style.color, t.style(QStringLiteral("string"))->color);    // e
        QCOMPARE(spans[5].style.color, base.color);                                   // f: unknown class inherits
    }

    // Builds 100000 nested groups that alternate between comment and keyword around one string
    // leaf. The result must still be a single span coloured by the innermost leaf's class.
    void deepNestingConverts()
    {
        HighlightNode node = HighlightNode::leaf(QStringLiteral("string"), QStringLiteral("x"));
        for (int i = 0; i < 100000; ++i)
            node = HighlightNode::group(i % 2 ? QStringLiteral("keyword") : QStringLiteral("comment"), {node});
        const QVector<StyledSpan> spans = convertNodes({node}, HighlightTheme::dark(), *HighlightTheme::dark().style(0));
        QCOMPARE(spans.size(), 1);
        QCOMPARE(spans[0].style.color, HighlightTheme::dark().style(QStringLiteral("string"))->color);
    }

    void embeddedLanguageIsGrouped()
    {
        HighlightedCode html(QStringLiteral("html"));
        html.setSource(QStringLiteral("<style>\nbody { color: red; }\n</style>\n"), true);
        const QVector<HighlightNode> nodes = html.lineNodes(1);
        bool grouped = false;
        for (const HighlightNode &n : nodes)
            grouped = grouped || (!n.isLeaf && n.className.startsWith(QLatin1String("language-")));
        QVERIFY(grouped);
    }

    void incrementalEqualsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        // An empty guess means only the equality between grown and whole highlighting is checked
        // for that row.
        QTest::addColumn<QString>("guess"); // the language an untagged block is expected to get
        QTest::newRow("python multi-line string")
            << "python" << "x = 1\ns = \"\"\"start\nstill string\nend\"\"\"\ny = 2 # c\n\tdef f(): pass\n" << "";
        QTest::newRow("c comment") << "c" << "int a; /* open\n still */ int b;\nchar *s = \"q\";\n" << "";
        QTest::newRow("detected") << "" << "import os\n\ndef main():\n    for p in os.listdir('.'):\n        print(p)\n"
                                            "\nclass A:\n    pass\n\nif __name__ == '__main__':\n    main()\n"
                                    << "Python";
        // Longer than the text detection reads: the guess made while open stands for the closed block,
        // also when the first lines were guessed on their own as something else.
        QString queries;
        // 6 SQL lines, prepended in the last row ahead of the script.
        for (int i = 0; i < 6; ++i)
            queries += QStringLiteral("SELECT id FROM t%1;\n").arg(i);
        QString script;
        // 90 two-line functions, 180 lines in all. Combined with the queries, the last row has 186
        // lines, of which only the first 6 are SQL.
        for (int i = 0; i < 90; ++i)
            script += QStringLiteral("def step_%1(self, value):\n    return self.run(value, %1)  # %1\n").arg(i);
        QTest::newRow("detected, longer than the sample") << "" << script << "Python";
        QTest::newRow("detected, first lines unlike the rest") << "" << queries + script << "";
    }
    // Compares a block highlighted once as closed with the same text grown in prefixes of length
    // 1, 4, 7 and so on. Each prefix is sent open, with one guess step after each update. The
    // whole text is then sent closed and the remaining guess steps are drained. The definition
    // name, line count, line texts and every run's start, length and classId must all match.
    void incrementalEqualsWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        HighlightedCode whole(language);
        whole.setSource(source, true);
        // Guessed at once, and guessed in steps (one step per update, the rest after the close).
        for (const bool inSteps : {false, true}) {
            HighlightedCode grown(language);
            grown.setGuessInSteps(inSteps);
            for (int n = 1; n <= source.size(); n += 3) {
                // As a stream delivers it: every line ended, the last one possibly still being written.
                QString part = source.left(n);
                // A prefix that stops mid-line gets a line break of its own and is flagged partial
                // through the third argument, as a stream would show it.
                const bool partial = !part.endsWith(QLatin1Char('\n'));
                if (partial)
                    part += QLatin1Char('\n');
                grown.setSource(part, false, partial);
                grown.advanceGuess(1);
            }
            grown.setSource(source, true);
            // The 1000-step cap stops a guess that never settles from hanging the test. The
            // QVERIFY below then reports that case as a failure.
            for (int i = 0; i < 1000 && grown.guessPending(); ++i)
                grown.advanceGuess(1);
            QVERIFY(!grown.guessPending());
            QCOMPARE(grown.definitionName(), whole.definitionName());
            QCOMPARE(grown.lineCount(), whole.lineCount());
            for (int i = 0; i < whole.lineCount(); ++i) {
                QCOMPARE(grown.lineText(i), whole.lineText(i));
                const auto a = grown.lineRuns(i), b = whole.lineRuns(i);
                QCOMPARE(a.size(), b.size());
                for (int r = 0; r < a.size(); ++r) {
                    QCOMPARE(a[r].start, b[r].start);
                    QCOMPARE(a[r].length, b[r].length);
                    QCOMPARE(a[r].classId, b[r].classId);
                }
            }
        }
        QFETCH(QString, guess);
        if (!guess.isEmpty())
            QCOMPARE(whole.definitionName(), guess);
    }

    // The guess of an open block settles once the text detection reads has ended; a line still being
    // written (shown with a line break of its own) does not end it.
    void guessSettlesOnEndedLines()
    {
        // 59 ended lines are not enough for the guess to settle. The unfinished "SELECT name FROM"
        // line, sent with its added line break and the partial flag, still does not settle it.
        // Settling happens only once that line ends as the 60th.
        QString src;
        for (int i = 0; i < 59; ++i)
            src += QStringLiteral("SELECT name, total FROM orders WHERE id = %1;\n").arg(i);
        HighlightedCode code;
        code.setSource(src, false);
        QVERIFY(!code.guessSettled());
        const QString partial = src + QStringLiteral("SELECT name FROM");
        code.setSource(partial + QLatin1Char('\n'), false, true);
        QVERIFY(!code.guessSettled());
        code.setSource(partial + QStringLiteral(" orders;\n"), false);
        QVERIFY(code.guessSettled());
        QCOMPARE(code.definitionName(), QStringLiteral("SQL"));
    }

    // While the open block has at most kEarlyDetectLines lines, no language is guessed. One more
    // ended line makes the guess appear, here SQL.
    void detectionOnlyEarlyAndAtClose()
    {
        HighlightedCode code;
        QString src;
        for (int i = 0; i < HighlightedCode::kEarlyDetectLines; ++i) {
            src += QStringLiteral("SELECT a FROM t WHERE id = %1;\n").arg(i);
            code.setSource(src, false);
            QCOMPARE(code.definitionName(), QString()); // short open block: not guessed yet
        }
        src += QStringLiteral("SELECT 1;\n");
        code.setSource(src, false);
        QCOMPARE(code.definitionName(), QStringLiteral("SQL"));
    }
};

// A test main without a GUI, since everything here works on text and colours rather than on
// rendered windows.
QTEST_GUILESS_MAIN(TestCodeHighlight)
#include "tst_code_highlight.moc"
