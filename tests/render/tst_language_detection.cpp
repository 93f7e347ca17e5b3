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

        const QDir root(qEnvironmentVariable("ZELVO_DETECTION_SAMPLES"));
        QVERIFY2(root.exists(), "ZELVO_DETECTION_SAMPLES must name the sample folder");
        const QStringList dirs = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &dir : dirs) {
            const auto expected = SyntaxRepository::definitionForLanguage(dir);
            QVERIFY2(expected.isValid() || dir == QLatin1String("plain"), qPrintable(dir));
            const QDir sub(root.filePath(dir));
            for (const QString &file : sub.entryList(QDir::Files, QDir::Name)) {
                QFile f(sub.filePath(file));
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString name = dir + QLatin1Char('/') + file;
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
        QCOMPARE(got.isValid() ? got.name() : QString(), expected);
    }
};

QTEST_GUILESS_MAIN(TestLanguageDetection)
#include "tst_language_detection.moc"
