/*
 * Tests the desktop share sheet both as plain C++ and through its QML front end. initTestCase
 * creates one sheet around a shared clipboard wrapper and registers it for QML, and later tests
 * reuse it, apart from sendByEmail, which builds its own so it can replace the URL opener. The
 * data-driven tests pin down the mailto encoding, exact UTF-8 file output, error messages and
 * suggested file names. The last test loads a window containing the sheet and drives copy, arrow
 * navigation, Escape and Save as with the keyboard. main builds a QGuiApplication and picks a
 * Quick style before running, since the QML test needs a GUI.
 */
#include "PlatformQml.h"
#include "share/DesktopShareSheet.h"
#include "share/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

class TestShareSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mailtoUrl_data();
    void mailtoUrl();
    void sendByEmailOpensTheMailUrl();
    void saveAsWritesExactText_data();
    void saveAsWritesExactText();
    void saveAsReportsErrors();
    void suggestedFileName_data();
    void suggestedFileName();
    void clipboardRoundTrip();
    void sheetAppearsAndCopiesWithKeyboard();

private:
    // m_share receives the address of this member, so every test that copies through the sheet
    // reads back through this same wrapper.
    QtClipboard m_clipboard;
    // This is a child of the test object, created once in initTestCase, so its state carries over
    // from one test to the next.
    DesktopShareSheet *m_share = nullptr;
};

void TestShareSheet::initTestCase()
{
    m_share = new DesktopShareSheet(&m_clipboard, this);
    // Registration happens once before any test, so QML loaded later finds the platform types
    // bound to this same sheet.
    registerPlatformQmlTypes(m_share);
}

void TestShareSheet::mailtoUrl_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("plain") << QStringLiteral("Hello") << QByteArray("mailto:?body=Hello");
    QTest::newRow("spaces") << QStringLiteral("a b") << QByteArray("mailto:?body=a%20b");
    // Characters that have meaning inside a query must be escaped, or the body would be cut short
    // or split into extra parameters.
    QTest::newRow("query delimiters") << QStringLiteral("a&b=c?d") << QByteArray("mailto:?body=a%26b%3Dc%3Fd");
    QTest::newRow("fragment and plus") << QStringLiteral("#1 + 2%") << QByteArray("mailto:?body=%231%20%2B%202%25");
    // LF, CRLF and a lone CR each become exactly one %0D%0A.
    QTest::newRow("newlines become CRLF") << QStringLiteral("one\ntwo\r\nthree\rfour")
                                          << QByteArray("mailto:?body=one%0D%0Atwo%0D%0Athree%0D%0Afour");
    // Non-ASCII text comes out as percent-escaped UTF-8 bytes; for example, ü becomes %C3%BC.
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße 你好 🙂")
                               << QByteArray("mailto:?body=Gr%C3%BC%C3%9Fe%20%E4%BD%A0%E5%A5%BD%20%F0%9F%99%82");
    QTest::newRow("markdown") << QStringLiteral("**bold** [x](http://a/?q=1&r=2)")
                              << QByteArray("mailto:?body=%2A%2Abold%2A%2A%20%5Bx%5D%28http%3A%2F%2Fa%2F%3Fq%3D1%26r%3D2%29");
    // A null body still produces the body parameter, just empty.
    QTest::newRow("empty") << QString() << QByteArray("mailto:?body=");
}

void TestShareSheet::mailtoUrl()
{
    QFETCH(QString, body);
    QFETCH(QByteArray, encoded);
    const QUrl url = DesktopShareSheet::mailtoUrl(body);
    QVERIFY(url.isValid());
    // This is a byte-exact comparison, so escaping one character more or less fails here even if
    // decoding would give the same text.
    QCOMPARE(url.toEncoded(), encoded);
    // A mail program decoding the URL gets the whole body back, with CRLF line ends.
    QString expected = body;
    // Line ends are normalised the way the URL should do it: CRLF and lone CR first become LF,
    // then every LF becomes CRLF. Turning LF into CRLF first would double the CR in existing
    // pairs; for example, "a\r\nb" becomes "a\nb" and then "a\r\nb".
    expected.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    expected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QCOMPARE(QUrlQuery(url).allQueryItemValues(QStringLiteral("body"), QUrl::FullyDecoded), QStringList{expected});
}

void TestShareSheet::sendByEmailOpensTheMailUrl()
{
    DesktopShareSheet share(&m_clipboard);
    QList<QUrl> opened;
    // The injected opener lets the test see the URL instead of launching a mail program; returning
    // true reports success.
    share.setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    QVERIFY(share.sendByEmail(QStringLiteral("a & b")));
    // The URL that is opened equals mailtoUrl of the same text, so sending adds nothing to that
    // encoding.
    QCOMPARE(opened, QList<QUrl>{DesktopShareSheet::mailtoUrl(QStringLiteral("a & b"))});
    share.setUrlOpener([](const QUrl &) { return false; });
    QVERIFY(!share.sendByEmail(QStringLiteral("x"))); // no mail program: the sheet says so
}

void TestShareSheet::saveAsWritesExactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markdown source") << QStringLiteral("# Title\n\n```cpp\nint x;\n```\n- item");
    QTest::newRow("no trailing newline, CRLF kept") << QStringLiteral("a\r\nb");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße 你好 🙂");
    QTest::newRow("empty") << QString();
}

void TestShareSheet::saveAsWritesExactText()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("reply.txt"));
    // An existing file is replaced entirely, not partly overwritten.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 4096 bytes is longer than the text of every row, so leftover x bytes would show if the file
    // were not truncated.
    old.write(QByteArray(4096, 'x'));
    old.close();
    // An empty string means success; a failure comes back as a message rather than a bool.
    QCOMPARE(m_share->saveAs(text, QUrl::fromLocalFile(path)), QString());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The bytes are compared raw: UTF-8 with no extra bytes such as a byte order mark, CRLF kept
    // as given, and no newline appended.
    QCOMPARE(saved.readAll(), text.toUtf8());
}

void TestShareSheet::saveAsReportsErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A non-local URL must be refused with a message instead of being written anywhere.
    QVERIFY(!m_share->saveAs(QStringLiteral("x"), QUrl(QStringLiteral("https://example.invalid/x.txt"))).isEmpty());
    const QString missing = dir.filePath(QStringLiteral("no/such/dir/x.txt"));
    QVERIFY(!m_share->saveAs(QStringLiteral("x"), QUrl::fromLocalFile(missing)).isEmpty());
    // Missing parent directories are not created on the way.
    QVERIFY(!QFile::exists(missing));
}

void TestShareSheet::suggestedFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("first line") << QStringLiteral("Hello world\nmore") << QStringLiteral("Hello world.txt");
    // Slashes and dots are dropped, which leaves only the letters of the path.
    QTest::newRow("path characters removed") << QStringLiteral("../../etc/passwd") << QStringLiteral("etcpasswd.txt");
    // Leading blank lines are skipped and surrounding spaces trimmed, while letters outside ASCII
    // are kept.
    QTest::newRow("leading blank lines") << QStringLiteral("\n\n  Größe  ") << QStringLiteral("Größe.txt");
    // When nothing usable remains, the name falls back to a fixed default.
    QTest::newRow("nothing usable") << QStringLiteral("***") << QStringLiteral("message.txt");
    // The name is cut to 40 characters before the extension: 100 a's give 40 a's followed by .txt.
    QTest::newRow("long") << QString(100, QLatin1Char('a')) << QString(40, QLatin1Char('a')) + QStringLiteral(".txt");
}

void TestShareSheet::suggestedFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(m_share->suggestedFileName(text), name);
}

void TestShareSheet::clipboardRoundTrip()
{
    const QString text = QStringLiteral("**Markdown** source\nwith `code` and ünïcode");
    QVERIFY(m_clipboard.setText(text));
    QCOMPARE(m_clipboard.text(), text);
    QVERIFY(m_share->copy(QStringLiteral("second")));
    // copy must reach the system clipboard, which is read here through QGuiApplication rather than
    // through the wrapper.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("second"));
}

void TestShareSheet::sheetAppearsAndCopiesWithKeyboard()
{
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Controls 2.15
        import Zelvo.Platform 1.0
        ApplicationWindow {
            width: 480; height: 400; visible: true
            property alias sheet: sheet
            ShareSheet { id: sheet }
        }
    )"));
    // Exactly one root object means the inline QML compiled and found the registered module.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject *sheet = window->property("sheet").value<QObject *>();
    QVERIFY(sheet);
    QVERIFY(!sheet->property("visible").toBool());
    // A string-based SIGNAL is used because copied is declared in QML and has no C++ member
    // pointer.
    QSignalSpy copied(sheet, SIGNAL(copied()));

    // The clipboard is cleared first, so the later comparison proves the text came from this
    // share.
    m_clipboard.setText(QString());
    const QString text = QStringLiteral("Shared **reply** & more");
    // This is called on the C++ object; the QML sheet opening in response shows that both are
    // bound through the registration.
    m_share->shareText(text);
    QTRY_VERIFY(sheet->property("opened").toBool());
    QCOMPARE(sheet->property("text").toString(), text);

    // The first entry has the focus: Return copies and closes the sheet.
    auto *copyEntry = window->findChild<QQuickItem *>(QStringLiteral("shareCopy"));
    QVERIFY(copyEntry);
    // The test waits for focus because it may arrive only after the sheet has finished opening.
    QTRY_VERIFY(copyEntry->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Return);
    // The copy is checked right after the key click, while closing may take time, which is why
    // visibility is checked with QTRY.
    QCOMPARE(copied.size(), 1);
    QCOMPARE(m_clipboard.text(), text);
    QTRY_VERIFY(!sheet->property("visible").toBool());

    // Down moves to the next entries; Escape closes without doing anything.
    m_share->shareText(QStringLiteral("again"));
    QTRY_VERIFY(sheet->property("opened").toBool());
    // Reopening must give focus back to the first entry, not to where it was left.
    QTRY_VERIFY(copyEntry->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    auto *emailEntry = window->findChild<QQuickItem *>(QStringLiteral("shareEmail"));
    QVERIFY(emailEntry && emailEntry->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    // Escape leaves the clipboard holding the earlier text and emits no new copied signal.
    QCOMPARE(copied.size(), 1);
    QCOMPARE(m_clipboard.text(), text);

    // Save as… opens a file dialog (no notice about a missing one).
    QSignalSpy notices(sheet, SIGNAL(notice(QString)));
    m_share->shareText(QStringLiteral("to a file"));
    QTRY_VERIFY(sheet->property("opened").toBool());
    QTRY_VERIFY(copyEntry->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Down);
    // Two Down presses from Copy reach the third entry, which this test treats as Save as.
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(!sheet->property("visible").toBool());
    // On failure, the text of the first notice is shown; qPrintable is only evaluated when a
    // notice exists.
    QVERIFY2(notices.isEmpty(), notices.isEmpty() ? "" : qPrintable(notices.first().first().toString()));
    QObject *dialog = sheet->findChild<QObject *>(QStringLiteral("saveTextDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QMetaObject::invokeMethod(dialog, "close");
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The style is set before any QML loads, because it cannot change once QML has been loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestShareSheet test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_share_sheet.moc"
