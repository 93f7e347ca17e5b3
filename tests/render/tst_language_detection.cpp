#include "LanguageDetector.h"
#include "SyntaxRepository.h"

#include <QtTest>

// Runs the labelled sample set (detection-samples/<language>/<n>.txt) through auto-detection.
class TestLanguageDetection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sampleSetAccuracy()
    {
        const QDir root(qEnvironmentVariable("ZELVO_DETECTION_SAMPLES"));
        QVERIFY2(root.exists(), "ZELVO_DETECTION_SAMPLES must name the sample folder");
        int longTotal = 0, longHits = 0, shortTotal = 0, shortHits = 0;
        QSet<QString> languages;
        QStringList misses;
        const QStringList dirs = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &dir : dirs) {
            const auto expected = SyntaxRepository::definitionForLanguage(dir);
            QVERIFY2(expected.isValid(), qPrintable(dir));
            const QStringList files = QDir(root.filePath(dir)).entryList(QDir::Files, QDir::Name);
            for (const QString &file : files) {
                QFile f(root.filePath(dir + QLatin1Char('/') + file));
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString code = QString::fromUtf8(f.readAll());
                const auto got = LanguageDetector::detect(code).definition;
                const bool hit = got.isValid() && got.name() == expected.name();
                const bool isLong = code.count(QLatin1Char('\n')) >= 5;
                (isLong ? longTotal : shortTotal) += 1;
                (isLong ? longHits : shortHits) += hit ? 1 : 0;
                languages.insert(expected.name());
                if (!hit)
                    misses << QStringLiteral("%1/%2 -> %3").arg(dir, file, got.isValid() ? got.name() : QStringLiteral("plain"));
            }
        }
        for (const QString &m : misses)
            qInfo("miss: %s", qPrintable(m));
        const double longAcc = longTotal ? 100.0 * longHits / longTotal : 0;
        qInfo("languages: %d; 5+ lines: %d/%d = %.1f %%; shorter: %d/%d", int(languages.size()), longHits, longTotal,
              longAcc, shortHits, shortTotal);
        QVERIFY(languages.size() >= 20);
        QVERIFY2(longAcc >= 90.0, "accuracy on snippets of 5+ lines below 90 %");
    }

    void nothingRecognisableIsPlain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("  \n\n  ");
        QTest::newRow("prose") << QStringLiteral("hello there");
    }
    void nothingRecognisableIsPlain()
    {
        QFETCH(QString, text);
        QVERIFY(!LanguageDetector::detect(text).definition.isValid());
    }

    void candidatesExist()
    {
        const QStringList names = LanguageDetector::candidateNames();
        QVERIFY(names.size() >= 38);
        QCOMPARE(names.first(), QStringLiteral("Python"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageDetection)
#include "tst_language_detection.moc"
