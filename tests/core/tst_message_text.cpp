#include "models/ChatMessage.h"
#include "models/JsonWriter.h"
#include "models/MessageText.h"

#include <QtTest>

namespace {
// Texts a turn can hold, with how each must come through: every character UTF-8 can hold, and the
// ones it cannot (surrogates that are not half of a pair).
void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("compactable");
    QString controls;
    for (ushort c = 0; c < 0x20; ++c)
        controls += QChar(c);
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("ascii prose") << QStringLiteral("Here is a detailed answer.\n\n- one\n- two\n") << true;
    QTest::newRow("every control character") << controls + QStringLiteral("\x7f end") << true;
    QTest::newRow("quotes and backslashes") << QStringLiteral("say \"hi\" \\ C:\\path\\\"x\"") << true;
    QTest::newRow("accents, CJK, RTL") << QStringLiteral("café 日本語 العربية ß") << true;
    QTest::newRow("emoji (surrogate pairs)") << QStringLiteral("ok 👋🏽 😀") << true;
    QTest::newRow("lone high surrogate") << QStringLiteral("cut ") + QChar(0xD83D) + QStringLiteral(" here") << false;
    QTest::newRow("lone low surrogate") << QChar(0xDE00) + QStringLiteral("start") << false;
    QTest::newRow("high surrogate at the end") << QStringLiteral("end ") + QChar(0xD83D) << false;
    QTest::newRow("pair the wrong way round") << QStringLiteral("x") + QChar(0xDE00) + QChar(0xD83D) << false;
}
} // namespace

class TestMessageText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Compact or not, the text reads back exactly; only a text UTF-8 cannot hold stays UTF-16.
    void compactTextReadsBackExactly_data() { addTexts(); }
    void compactTextReadsBackExactly()
    {
        QFETCH(QString, text);
        QFETCH(bool, compactable);
        MessageText kept(text);
        kept.compact();
        QCOMPARE(kept.isCompact(), compactable);
        QCOMPARE(kept.toString(), text);
        QCOMPARE(kept.size(), text.size());
        QCOMPARE(kept.isEmpty(), text.isEmpty());
        QVERIFY(kept == text);
        QVERIFY(kept == MessageText(text));
        QVERIFY(kept != text + QLatin1Char('x'));
        QCOMPARE(kept.toUtf8(), text.toUtf8());
        QCOMPARE(kept.plain() == nullptr, compactable);
    }

    // The store's bytes come from the compact text without decoding it: exactly what the record's
    // JSON in UTF-8 was before, with and without reasoning.
    void jsonFromCompactTextIsTheStoredFormat_data() { addTexts(); }
    void jsonFromCompactTextIsTheStoredFormat()
    {
        QFETCH(QString, text);
        QByteArray quoted = "x"; // appended to what is there
        JsonWriter::quoteUtf8(text.toUtf8(), quoted);
        QCOMPARE(quoted, "x" + JsonWriter::quote(text).toUtf8());
        for (const QString &reasoning : {QString(), QStringLiteral("thought \"about\" it\n")}) {
            ChatMessage record(QStringLiteral("assistant"), text);
            record.reasoning = reasoning;
            const QByteArray before = record.toJson().toUtf8();
            record.compact();
            QByteArray written = "[";
            record.appendJsonUtf8(written);
            QCOMPARE(written.mid(1), before);
            QCOMPARE(record.toJson().toUtf8(), before);
        }
    }

    // A compact text that changes again is UTF-16 from then on; copies taken before keep what
    // they had (the store's copy of a stored text is written later, on another thread).
    void changingACompactTextLeavesCopiesAlone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("appended") << "append" << QStringLiteral("stored 😀 text and more");
        QTest::newRow("replaced") << "assign" << QStringLiteral("new");
        QTest::newRow("cleared") << "clear" << QString();
    }
    void changingACompactTextLeavesCopiesAlone()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        MessageText text(QStringLiteral("stored 😀 text"));
        text.compact();
        const MessageText copy = text;
        const QByteArray copyBytes = copy.toUtf8();
        if (change == QLatin1String("append"))
            text += QStringLiteral(" and more");
        else if (change == QLatin1String("assign"))
            text = QStringLiteral("new");
        else
            text.clear();
        QVERIFY(!text.isCompact());
        QVERIFY(text.plain());
        QCOMPARE(*text.plain(), expected);
        QCOMPARE(text.toString(), expected);
        QCOMPARE(text.size(), expected.size());
        QVERIFY(copy.isCompact());
        QCOMPARE(copy.toString(), QStringLiteral("stored 😀 text"));
        QCOMPARE(copy.toUtf8(), copyBytes);
    }

    // A text grown by appends gives back its spare room, without copying a text that has none.
    void spareRoomIsGivenBack()
    {
        MessageText grown;
        for (int i = 0; i < 200; ++i)
            grown += QStringLiteral("piece ");
        QVERIFY(grown.plain()->capacity() > grown.size());
        grown.giveBackSpareRoom();
        QCOMPARE(grown.plain()->capacity(), grown.size());
        QCOMPARE(grown.toString(), QStringLiteral("piece ").repeated(200));

        const QString exact = QStringLiteral("exact");
        MessageText shared(exact);
        shared.giveBackSpareRoom();
        QVERIFY(shared.plain()->constData() == exact.constData()); // still one string, not a copy
    }
};

QTEST_APPLESS_MAIN(TestMessageText)
#include "tst_message_text.moc"
