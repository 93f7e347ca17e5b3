/*
 * Checks language detection against a folder of labelled samples. The folder is named by an
 * environment variable. Each file must be detected as the definition SyntaxRepository gives for
 * its subfolder's name, while files under plain must have no valid definition. A second test
 * checks sampleOf. The settled flag it reports must match whether appended text can still change
 * the sample. Detecting on the sample must also agree with detecting on the whole text.
 */
#include "LanguageDetector.h"
#include "SyntaxRepository.h"

#include <QtTest>

// Auto-detection of untagged code blocks over the labelled samples: detection-samples/<language>/<n>.txt
// must come out as that language; the texts under "plain" (logs, tracebacks, e-mails, lists, tables,
// notices, prose) must stay uncoloured.
class TestLanguageDetection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detectsSample_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // definition name; empty: stays plain

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blank") << QStringLiteral("  \n\n  ") << QString();

        // The data function fails at once if the variable is unset or names no existing folder.
        const QDir root(qEnvironmentVariable("ZELVO_DETECTION_SAMPLES"));
        QVERIFY2(root.exists(), "ZELVO_DETECTION_SAMPLES must name the sample folder");
        const QStringList dirs = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &dir : dirs) {
            const auto expected = SyntaxRepository::definitionForLanguage(dir);
            // Every subfolder other than plain must name a language that has a definition, so a
            // misnamed folder fails here rather than in every row.
            QVERIFY2(expected.isValid() || dir == QLatin1String("plain"), qPrintable(dir));
            const QDir sub(root.filePath(dir));
            for (const QString &file : sub.entryList(QDir::Files, QDir::Name)) {
                QFile f(sub.filePath(file));
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString name = dir + QLatin1Char('/') + file;
                // Rows are named folder/file, so a failure points straight at the sample.
                QTest::newRow(qPrintable(name)) << QString::fromUtf8(f.readAll())
                                                << (expected.isValid() ? expected.name() : QString());
            }
        }
    }

    void detectsSample()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto got = LanguageDetector::detect(text).definition;
        // An invalid definition compares as an empty name, the expected value for plain text.
        QCOMPARE(got.isValid() ? got.name() : QString(), expected);
    }

    // A settled sample is what detection reads of any longer text: nothing appended changes it. An
    // unsettled one still can change, so a guess made on it must be made again later.
    void sampleSettles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("settled");
        QString shortLines, longLines, unended, crlf;
        for (int i = 0; i < 80; ++i)
            shortLines += QStringLiteral("x = %1\n").arg(i);
        for (int i = 0; i < 20; ++i)
            longLines += QString(400, QLatin1Char('a' + i)) + QLatin1Char('\n');
        unended = shortLines.left(shortLines.indexOf(QLatin1String("x = 60")) + 5); // 61st line unfinished
        for (int i = 0; i < 70; ++i)
            crlf += QStringLiteral("y = %1\r\n").arg(i);
        QTest::newRow("few lines") << QStringLiteral("a = 1\nb = 2\n") << false;
        QTest::newRow("last line open") << QStringLiteral("a = 1\nb") << false;
        QTest::newRow("many short lines") << shortLines << true;
        // Sixty complete lines are settled but 59 are not, so by these rows the line bound is 60.
        QTest::newRow("exactly the line bound") << shortLines.left(shortLines.indexOf(QLatin1String("x = 60"))) << true;
        QTest::newRow("one line short of the bound") << shortLines.left(shortLines.indexOf(QLatin1String("x = 59"))) << false;
        QTest::newRow("line bound, next line unfinished") << unended << true;
        QTest::newRow("long lines") << longLines << true;
        // That is seven full lines of 401 characters each, plus 350 characters of the eighth.
        QTest::newRow("long lines, last one unfinished") << longLines.left(400 * 7 + 7 + 350) << false;
        // Lines ending in CRLF still count as complete lines.
        QTest::newRow("crlf lines") << crlf << true;
    }
    void sampleSettles()
    {
        QFETCH(QString, text);
        QFETCH(bool, settled);
        // got starts at the opposite of the expected value, so the check proves sampleOf wrote it.
        bool got = !settled;
        const QString sample = LanguageDetector::sampleOf(text, &got);
        QCOMPARE(got, settled);
        QCOMPARE(LanguageDetector::detectSample(sample).definition.name(), LanguageDetector::detect(text).definition.name());
        const QStringList tails = {QStringLiteral("z"), QStringLiteral("\n"), QStringLiteral("zz zz\nmore = 1\n")};
        bool changes = false;
        // The tails extend the last line, end it, or add whole lines. Any tail that changes the
        // sample means the sample was not settled.
        for (const QString &tail : tails)
            changes = changes || LanguageDetector::sampleOf(QString(text + tail)) != sample;
        QCOMPARE(changes, !settled);
    }
};

QTEST_GUILESS_MAIN(TestLanguageDetection)
#include "tst_language_detection.moc"
