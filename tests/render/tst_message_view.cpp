/*
 * Qt Quick tests that load the chat message QML and check it through its properties, screen grabs
 * and simulated mouse input. They cover role colours and geometry, mirrored layout, and
 * pixel-exact matches between the drawn frame or icon and reference items. They also cover taps,
 * drags and code copying, scheme switching, streaming updates, lazy building of rows inside a list
 * and long paragraphs split into pieces. Each test builds a fresh QQuickView in `m_view`, which
 * destroys the previous one. The tests find items by objectName with a depth-first walk of the
 * visual item tree. `initTestCase` fixes the locale and the light scheme, and tests that change
 * the scheme set it back to light afterwards.
 */
#include "Appearance.h"
#include "RenderModule.h"
#include "i18n/AppLocalizations.h"

#include <algorithm>

#include <QClipboard>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QtTest>

// Loads the real message QML and drives it with mouse events.
class TestMessageView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;

    // Replaces any previous view, loads the message QML, sets width, role and content, then sizes
    // the window and root to the root's implicit height. It returns nullptr if the QML has no root
    // object or the window is never exposed, so every caller checks the result with QVERIFY.
    QQuickItem *show(const QString &role, const QString &content, int width = 700)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->setResizeMode(QQuickView::SizeViewToRootObject);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qml/message/ChatMessageWidgetMarkdown.qml")));
        QQuickItem *root = m_view->rootObject();
        if (!root)
            return nullptr;
        root->setWidth(width);
        root->setProperty("role", role);
        root->setProperty("content", content);
        // The window is never shorter than 50 px, so an entry with little or no content still gets
        // a window that can be exposed; an implicit height of 28 gives a 50 px window.
        m_view->resize(width, std::max(50, int(root->implicitHeight())));
        // The root does not size itself, so its height is set from its implicit height here and
        // again once the code views have settled.
        root->setHeight(root->implicitHeight());
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        QTest::qWait(30); // code views get their size once their block is set
        root->setHeight(root->implicitHeight()); // the window follows the entry's final height
        QTest::qWait(10);
        return root;
    }

    // Items made by Repeater and Loader are visual children only: walk the item tree.
    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> *out)
    {
        // Matches objectName exactly and includes the starting item itself; the walk is preorder,
        // so results follow the order of childItems.
        if (item->objectName() == name)
            out->append(item);
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, name, out);
    }

    // Returns every match in tree order, or an empty list when nothing carries the name.
    QList<QQuickItem *> findAll(QQuickItem *root, const char *name)
    {
        QList<QQuickItem *> out;
        collect(root, QString::fromLatin1(name), &out);
        return out;
    }

    QQuickItem *find(QQuickItem *root, const char *name)
    {
        const QList<QQuickItem *> all = findAll(root, name);
        // Returns the first match in preorder, or nullptr; some tests dereference the result
        // directly because the item is always part of that message.
        return all.isEmpty() ? nullptr : all.first();
    }

    static QPoint centreOf(QQuickItem *item)
    {
        // Computes the item's centre in scene coordinates, rounded to a QPoint because QTest mouse
        // events take integer window positions.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before all tests: registers the render types so `import` lines resolve, uses
        // English so the notice text can be compared, and uses the light scheme so colours match
        // the light values below.
        registerRenderQmlTypes();
        AppLocalizations::setCurrent(QLocale(QStringLiteral("en")));
        Appearance::instance()->setOverrideScheme(QStringLiteral("light"));
    }

    void roleLook_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("person");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("iconColor");
        QTest::newRow("user") << "user" << true << "#f5f3f7" << false << "#8b5fbf";
        QTest::newRow("assistant") << "assistant" << false << "#e9e4ed" << false << "#8b5fbf";
        // An error in place of a reply: its own tint and icon, the same layout.
        QTest::newRow("error") << "error" << false << "#fbe7e6" << true << "#b3261e";
        // A capitalised "User" looks like the assistant, so role matching is case-sensitive and
        // unknown roles fall back to the assistant look.
        QTest::newRow("other") << "User" << false << "#e9e4ed" << false << "#8b5fbf";
    }
    void roleLook()
    {
        QFETCH(QString, role);
        QFETCH(bool, person);
        QFETCH(QString, fill);
        QFETCH(bool, warning);
        QFETCH(QString, iconColor);
        QQuickItem *root = show(role, QStringLiteral("Hello"));
        QVERIFY(root);
        QQuickItem *bubble = find(root, "bubble");
        QVERIFY(bubble);
        QCOMPARE(bubble->property("person").toBool(), person);
        QCOMPARE(bubble->property("warning").toBool(), warning);
        QCOMPARE(bubble->property("color").value<QColor>().name(), fill);
        QCOMPARE(bubble->property("radius").toReal(), 4.0);
        // Geometry: outer padding 12/6, 24-pixel icon, gap 8, bubble to the right edge.
        const QRectF icon = bubble->mapRectToItem(root, bubble->property("iconRect").toRectF());
        QCOMPARE(icon, QRectF(12, 6, 24, 24));
        QCOMPARE(bubble->x(), 12.0 + 24 + 8);
        QCOMPARE(bubble->y(), 6.0);
        // The bubble stretches to 12 px before the root's right edge, mirroring the left padding.
        QCOMPARE(bubble->x() + bubble->width(), root->width() - 12);
        // The icon is drawn there, in its role's colour (the SVG's fill).
        QImage shot;
        // Retries the grab until the image is at least 36 px wide, which is enough to cover the
        // icon area at x 12 to 35.
        QTRY_VERIFY((shot = m_view->screen()->grabWindow(m_view->winId()).toImage()).width() >= 36);
        const QColor want(iconColor);
        bool drawn = false;
        // Scans the 24×24 icon square at (12,6) for any pixel within 2 of the wanted colour in
        // each channel; a single matching pixel is enough, and the tolerance absorbs antialiasing
        // and format conversion.
        for (int y = 6; y < 30 && !drawn; ++y) {
            for (int x = 12; x < 36 && !drawn; ++x) {
                const QColor got = shot.pixelColor(x, y);
                drawn = qAbs(got.red() - want.red()) <= 2 && qAbs(got.green() - want.green()) <= 2
                    && qAbs(got.blue() - want.blue()) <= 2;
            }
        }
        QVERIFY2(drawn, qPrintable(iconColor));
        // The entry's height is the bubble plus 6 px of padding above and 6 px below.
        QCOMPARE(root->implicitHeight(), bubble->height() + 12);
    }

    // Right to left the row is mirrored: the icon at the right edge, the bubble left of it.
    void mirroredRow()
    {
        QQuickItem *root = show(QStringLiteral("user"), QStringLiteral("مرحبا"));
        QVERIFY(root);
        // Attached properties such as LayoutMirroring are reached through QQmlProperty with the
        // root's context; `isValid` confirms the name resolved before writing.
        QQmlProperty mirroring(root, QStringLiteral("LayoutMirroring.enabled"), qmlContext(root));
        QVERIFY(mirroring.isValid());
        QVERIFY(mirroring.write(true));
        // Waits until mirroring has reached the root and then the bubble before geometry is read.
        QTRY_VERIFY(root->property("mirrored").toBool());
        QQuickItem *bubble = find(root, "bubble");
        QTRY_VERIFY(bubble->property("mirrored").toBool());
        const QRectF icon = bubble->mapRectToItem(root, bubble->property("iconRect").toRectF());
        // When mirrored, the icon's right edge sits at the 12 px padding, the bubble starts at x
        // 12, and the bubble ends 8 px before the icon.
        QCOMPARE(icon.right(), root->width() - 12);
        QCOMPARE(bubble->x(), 12.0);
        QCOMPARE(bubble->x() + bubble->width(), icon.x() - 8);
    }

    // The role icon draws its SVG exactly as an Image of that SVG at the same size would.
    void roleIconLooksLikeItsSvg_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("file");
        QTest::newRow("person") << "person: true" << "role-person.svg";
        QTest::newRow("cloud") << "person: false" << "role-cloud.svg";
        QTest::newRow("warning") << "person: true; warning: true" << "role-error.svg";
    }
    void roleIconLooksLikeItsSvg()
    {
        QFETCH(QString, setting);
        QFETCH(QString, file);
        // A reference Image of the SVG at x 4 and a RoleIcon at x 36, both 24 px with a 24 px
        // source size, on the same background. The multi-argument `arg` fills %1 with the setting
        // and %2 with the file name.
        const QString qml = QStringLiteral(
            "import QtQuick 2.15\nimport Zelvo.Render 1.0\n"
            "Rectangle { width: 64; height: 32; color: \"#f5f3f7\"\n"
            "  Image { x: 4; y: 4; width: 24; height: 24; sourceSize.width: 24; sourceSize.height: 24;"
            " smooth: true; source: \"qrc:/render/icons/%2\" }\n"
            "  RoleIcon { x: 36; y: 4; width: 24; height: 24; %1 } }").arg(setting, file);
        m_view = std::make_unique<QQuickView>();
        // The component is created on the view's engine so the registered render module is
        // visible, then handed to the view with setContent.
        QQmlComponent component(m_view->engine());
        component.setData(qml.toUtf8(), QUrl());
        QQuickItem *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        m_view->setContent(QUrl(), &component, root);
        m_view->resize(64, 32);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QImage shot;
        QTRY_VERIFY((shot = m_view->screen()->grabWindow(m_view->winId()).toImage()).width() >= 64);
        // Crops both 24×24 squares and converts them to RGB32 so equality compares pixel values,
        // whatever format the grab returns.
        const QImage image = shot.copy(4, 4, 24, 24).convertToFormat(QImage::Format_RGB32);
        const QImage icon = shot.copy(36, 4, 24, 24).convertToFormat(QImage::Format_RGB32);
        QVERIFY(image != QImage(24, 24, QImage::Format_RGB32)); // something was drawn
        QCOMPARE(icon, image);
    }

    // The frame draws what a row's three items drew (role icon, bubble, the bubble's shadow rim),
    // pixel for pixel, whatever its size, place, fill, icon and side.
    void frameLooksLikeItsItems_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QRectF>("bubble");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("assistant") << "#e9e4ed" << "person: false" << false << QRectF(44, 6, 230, 48) << 1.0;
        QTest::newRow("user, between pixels") << "#f5f3f7" << "person: true" << false << QRectF(44.5, 6.25, 180.5, 37.75) << 1.0;
        QTest::newRow("error, right to left") << "#fbe7e6" << "warning: true" << true << QRectF(12, 6, 150, 16) << 1.0;
        QTest::newRow("dark, right to left") << "#36343b" << "person: false" << true << QRectF(12.5, 6, 201.25, 61.5) << 1.0;
        QTest::newRow("translucent fill") << "#80e9e4ed" << "person: true" << false << QRectF(44, 6, 120, 30) << 1.0;
        QTest::newRow("fading row") << "#e9e4ed" << "person: true" << false << QRectF(44, 6, 120, 30) << 0.5;
        QTest::newRow("smaller than its corners") << "#e9e4ed" << "person: false" << false << QRectF(44, 6, 7, 5) << 1.0;
    }
    void frameLooksLikeItsItems()
    {
        QFETCH(QString, fill);
        QFETCH(QString, icon);
        QFETCH(bool, mirrored);
        QFETCH(QRectF, bubble);
        QFETCH(qreal, opacity);
        // The window is split into two halves of 320 px: the left half holds the reference items
        // and the right half the MessageFrame, both at the same opacity.
        const int half = 320;
        // The icon takes 24 px plus an 8 px gap, so it starts 32 px left of the bubble, or 8 px
        // past its right edge when mirrored. A bubble at x 44 puts the icon at 12, and a mirrored
        // bubble spanning 12 to 162 puts it at 170.
        const qreal iconX = mirrored ? bubble.right() + 8 : bubble.x() - 32;
        // The same geometry string places both the reference bubble and the frame, so any
        // difference comes only from drawing.
        const QString geometry = QStringLiteral("x: %1; y: %2; width: %3; height: %4")
                                     .arg(bubble.x())
                                     .arg(bubble.y())
                                     .arg(bubble.width())
                                     .arg(bubble.height());
        // %1 is the window width, %2 the half width, which is also the right Item's x. %3 and %4
        // are the icon position, %5 the icon setting, %6 the geometry, %7 the fill, %8 mirroring
        // and %9 opacity. The reference rim is a transparent rounded rectangle behind the bubble
        // with a 3 px border, 1 px wider on each side, starting 2 px below the top and reaching 4
        // px below the bottom.
        const QString qml = QStringLiteral(
            "import QtQuick 2.15\nimport Zelvo.Render 1.0\n"
            "Rectangle { width: %1; height: 80; color: \"#fdfcfe\"\n"
            "  Item { width: %2; height: 80; opacity: %9\n"
            "    RoleIcon { x: %3; y: %4; width: 24; height: 24; %5 }\n"
            "    Rectangle { %6; radius: 4; color: \"%7\"\n"
            "      Rectangle { z: -1; anchors.fill: parent; anchors.leftMargin: -1; anchors.rightMargin: -1;"
            " anchors.topMargin: 2; anchors.bottomMargin: -4; radius: 5; color: \"transparent\";"
            " border.width: 3; border.color: \"#409e9e9e\" } } }\n"
            "  Item { x: %2; width: %2; height: 80; opacity: %9\n"
            "    MessageFrame { %6; color: \"%7\"; mirrored: %8; %5 } } }")
                                .arg(2 * half)
                                .arg(half)
                                .arg(iconX)
                                .arg(bubble.y())
                                .arg(icon, geometry, fill, mirrored ? QStringLiteral("true") : QStringLiteral("false"))
                                .arg(opacity);
        m_view = std::make_unique<QQuickView>();
        QQmlComponent component(m_view->engine());
        component.setData(qml.toUtf8(), QUrl());
        QQuickItem *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        m_view->setContent(QUrl(), &component, root);
        m_view->resize(2 * half, 80);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QImage shot;
        QTRY_VERIFY((shot = m_view->screen()->grabWindow(m_view->winId()).toImage()).width() >= 2 * half);
        const QImage items = shot.copy(0, 0, half, 80).convertToFormat(QImage::Format_RGB32);
        const QImage frame = shot.copy(half, 0, half, 80).convertToFormat(QImage::Format_RGB32);
        // A plain background image lets the test tell whether the reference half drew anything at
        // all.
        QImage blank(half, 80, QImage::Format_RGB32);
        blank.fill(QColor(QStringLiteral("#fdfcfe")));
        QVERIFY(items != blank); // something was drawn
        // On a mismatch, counts the differing pixels so the failure message shows how far apart
        // the two halves are.
        if (frame != items) {
            int differing = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < half; ++x)
                    differing += frame.pixel(x, y) != items.pixel(x, y);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        }
    }

    void emptyContentIsPaddingOnly()
    {
        QQuickItem *root = show(QStringLiteral("assistant"), QString());
        QVERIFY(root);
        // With no content the bubble is only its padding, 16 px tall, and no text item is created.
        QCOMPARE(find(root, "bubble")->height(), 16.0);
        QVERIFY(!find(root, "messageText"));
    }

    void tapsOpenActionsOnceDragSelects()
    {
        QQuickItem *root = show(QStringLiteral("assistant"),
                                QStringLiteral("Some plain text that is long enough to drag across, with a link www.example.com"));
        QVERIFY(root);
        QSignalSpy tapped(root, SIGNAL(tapped()));
        QQuickItem *text = find(root, "messageText");
        QVERIFY(text);
        // Clicks inside the text item near its first line; a plain click on text counts as a tap.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, text->mapToScene(QPointF(20, 8)).toPoint());
        QTRY_COMPARE(tapped.count(), 1);
        // The bubble margin (its padding, outside the text).
        QQuickItem *bubble = find(root, "bubble");
        // A click in the bubble's padding, outside the text, also counts as a tap.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, bubble->mapToScene(QPointF(4, 4)).toPoint());
        QTRY_COMPARE(tapped.count(), 2);
        // A drag selects text and is no tap.
        const QPoint from = text->mapToScene(QPointF(5, 8)).toPoint();
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from);
        // Moves in 10 px steps up to 200 px so the press passes any drag threshold and the
        // selection extends along the line.
        for (int x = 10; x <= 200; x += 10)
            QTest::mouseMove(m_view.get(), from + QPoint(x, 0));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, from + QPoint(200, 0));
        // Gives any late tap signal time to arrive before asserting that the count stayed at 2.
        QTest::qWait(50);
        QCOMPARE(tapped.count(), 2);
        QVERIFY(!text->property("selectedText").toString().isEmpty());
    }

    void codeTapCopiesRawTextAndNotifies()
    {
        // The code holds a tab and ends with a line break; the clipboard must receive it
        // unchanged.
        const QString code = QStringLiteral("SELECT a,\tb\nFROM t;\n");
        QQuickItem *root = show(QStringLiteral("assistant"), QStringLiteral("```SQL\n") + code + QStringLiteral("```\n\nafter"));
        QVERIFY(root);
        QSignalSpy notice(root, SIGNAL(noticeRequested(QString)));
        QSignalSpy tapped(root, SIGNAL(tapped()));
        QQuickItem *element = find(root, "codeElement");
        QVERIFY(element);
        // Clearing the clipboard first means stale text cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(element));
        QTRY_COMPARE(notice.count(), 1);
        QCOMPARE(notice.at(0).at(0).toString(), QStringLiteral("Code copied to clipboard"));
        QCOMPARE(QGuiApplication::clipboard()->text(), code); // the tab and the final line break kept
        // A click on a code block copies and requests a notice instead of emitting `tapped`.
        QCOMPARE(tapped.count(), 0);
        auto *view = find(root, "highlightView");
        QVERIFY(view);
        QCOMPARE(view->property("backgroundColor").value<QColor>(), QColor(QStringLiteral("#FAFAFA")));
    }

    void inlineCodeTapCopiesSpan()
    {
        // The whole message is one inline code span with a tab in it, so a click 15 px into the
        // text lands on the span, and only its inner text, without backticks, is copied.
        QQuickItem *root = show(QStringLiteral("user"), QStringLiteral("`npm\ttest`"));
        QVERIFY(root);
        QSignalSpy notice(root, SIGNAL(noticeRequested(QString)));
        QQuickItem *text = find(root, "messageText");
        QVERIFY(text);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, text->mapToScene(QPointF(15, text->height() / 2)).toPoint());
        QTRY_COMPARE(notice.count(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("npm\ttest"));
    }

    void widthRule()
    {
        // The first block names a language the highlighter does not know; the second names none.
        QQuickItem *root = show(QStringLiteral("assistant"),
                                QStringLiteral("```nosuchlanguage\nx\n```\n\n```\ny = 1\n```\n"), 800);
        QVERIFY(root);
        const QList<QQuickItem *> elements = findAll(root, "codeElement");
        QCOMPARE(elements.size(), 2);
        QQuickItem *column = find(root, "blockColumn");
        // Named (even unknown) language: as wide as the window allows inside the bubble.
        QCOMPARE(elements.at(0)->width(), column->width());
        // No language: sized to its text.
        QQuickItem *view = find(elements.at(1), "highlightView");
        QCOMPARE(elements.at(1)->width(), view->implicitWidth());
        // The unlabelled block is one short line, so its text width stays under half the column.
        QVERIFY(elements.at(1)->width() < column->width() / 2);
    }

    void darkAppearanceUsesDarkTable()
    {
        // The scheme is switched before the view is built, so the highlight view starts dark.
        Appearance::instance()->setOverrideScheme(QStringLiteral("dark"));
        QQuickItem *root = show(QStringLiteral("user"), QStringLiteral("```py\nx = 1\n```"));
        QVERIFY(root);
        auto *view = find(root, "highlightView");
        QVERIFY(view);
        QCOMPARE(view->property("dark").toBool(), true);
        QCOMPARE(view->property("backgroundColor").value<QColor>(), QColor(QStringLiteral("#282C34")));
        Appearance::instance()->setOverrideScheme(QStringLiteral("light"));
        // Switching back to light changes the existing highlight view without rebuilding it; this
        // also restores the light scheme for later tests.
        QCOMPARE(view->property("dark").toBool(), false);
    }

    void portalSchemeDecides()
    {
        // An empty override lets the portal value decide: per these asserts, 1 gives dark and 2
        // gives not dark. The override is then set back to light.
        Appearance::instance()->setOverrideScheme(QString());
        Appearance::instance()->setPortalScheme(1);
        QVERIFY(Appearance::instance()->isDark());
        Appearance::instance()->setPortalScheme(2);
        QVERIFY(!Appearance::instance()->isDark());
        Appearance::instance()->setOverrideScheme(QStringLiteral("light"));
    }

    void streamingKeepsDelegates()
    {
        // An unclosed fence stands for a reply still streaming; the longer content adds lines to
        // the same block.
        QQuickItem *root = show(QStringLiteral("assistant"), QStringLiteral("Intro\n\n```cpp\nint a;\n"));
        QVERIFY(root);
        QQuickItem *element = find(root, "codeElement");
        QVERIFY(element);
        const qreal before = element->height();
        root->setProperty("content", QStringLiteral("Intro\n\n```cpp\nint a;\nint b;\nint c;\n"));
        QTRY_VERIFY(element->height() > before); // the same item grew
        // The code element found after the update is the same object as before, so growing content
        // updated the delegate in place.
        QCOMPARE(find(root, "codeElement"), element);
    }

    // A long reply in a list of 300 px: rows far from the visible part wait as placeholders (no text
    // item, no code view) of their estimated height, a code block's exact; scrolling through the
    // list builds every row as it comes near, and what the rows then show is what the same message
    // shows outside a list, where every row is built at once. A reply that grows in large steps
    // while the list keeps to its end builds the rows at the end, not those it passed.
    void rowsWaitUntilNear_data()
    {
        QTest::addColumn<bool>("followsEnd");
        QTest::newRow("list at its start") << false;
        QTest::newRow("reply growing at the end of the list") << true;
    }
    void rowsWaitUntilNear()
    {
        QFETCH(bool, followsEnd);
        QString reply;
        for (int i = 0; i < 30; ++i) {
            reply += QStringLiteral("Paragraph %1 says something long enough to wrap over a few lines in a narrow "
                                    "bubble, so that the rows of the reply reach far below the list.\n\n").arg(i);
            if (i % 6 == 2)
                reply += QStringLiteral("```python\n") + QStringLiteral("x = %1\n").arg(i).repeated(8 + i) + QStringLiteral("```\n\n");
            if (i % 6 == 4)
                reply += QStringLiteral("- an item\n- another `item`\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n");
        }

        // The same reply outside a list: every row built.
        QQuickItem *whole = show(QStringLiteral("assistant"), reply, 500);
        QVERIFY(whole);
        QStringList wholeTexts;
        // HTML of every text document, in tree order, is the reference for what the rows later
        // show.
        for (QQuickItem *text : findAll(whole, "messageText"))
            wholeTexts << text->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toHtml();
        QList<qreal> wholeCodeHeights;
        for (QQuickItem *code : findAll(whole, "codeElement"))
            wholeCodeHeights << code->height();
        QVERIFY(wholeTexts.size() > 10);
        // Five code blocks, one per value of i with i % 6 == 2 below 30.
        QCOMPARE(wholeCodeHeights.size(), 5);

        m_view = std::make_unique<QQuickView>();
        QQmlComponent component(m_view->engine());
        // A one-entry ListView whose delegate is the message. When `keepAtEnd` is set, every
        // change in content height jumps to the end, like a list following a growing reply.
        component.setData(R"(
            import QtQuick 2.15
            import "qrc:/qml/message"
            ListView {
                objectName: "list"
                property string reply
                property bool keepAtEnd: false
                model: 1
                delegate: ChatMessageWidgetMarkdown {
                    role: "assistant"
                    inList: true
                    content: ListView.view.reply
                }
                onContentHeightChanged: if (keepAtEnd) positionViewAtEnd()
            }
        )", QUrl(QStringLiteral("qrc:/test/list.qml")));
        // Created in the view's root context and attached by hand to the content item, since the
        // view was not given a source.
        auto *list = qobject_cast<QQuickItem *>(component.create(m_view->rootContext()));
        QVERIFY2(list, qPrintable(component.errorString()));
        list->setProperty("keepAtEnd", followsEnd);
        // When following the end, the reply starts as its first paragraph only. The loop below
        // then grows it to half and to the whole reply, 50 ms apart.
        list->setProperty("reply", followsEnd ? reply.left(reply.indexOf(QLatin1String("\n\n"))) : reply);
        list->setParentItem(m_view->contentItem());
        list->setSize(QSizeF(500, 300));
        m_view->resize(500, 300);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = find(list, "chatMessageWidgetMarkdown")) != nullptr);
        for (int half = 1; followsEnd && half <= 2; ++half) {
            QTest::qWait(50);
            list->setProperty("reply", reply.left(reply.size() * half / 2));
        }
        QTest::qWait(50);
        // Stops following the end so the scroll loop alone moves `contentY`.
        list->setProperty("keepAtEnd", false);

        // Built: a text item or code view in the row. The rows of the column in order.
        QQuickItem *column = find(entry, "blockColumn");
        QVERIFY(column);
        // Rows are the column's children that have a `content` property, except those named
        // "rule". A row is built once `content` holds an item.
        auto rows = [column] {
            QList<QQuickItem *> out;
            for (QQuickItem *child : column->childItems()) {
                if (child->objectName() != QLatin1String("rule") && child->property("content").isValid())
                    out << child;
            }
            return out;
        };
        auto built = [](QQuickItem *row) { return row->property("content").value<QQuickItem *>() != nullptr; };
        const QList<QQuickItem *> all = rows();
        // There is one row per text item and per code block of the fully built message.
        QCOMPARE(all.size(), wholeTexts.size() + wholeCodeHeights.size());
        QVERIFY2(column->height() > 4 * 300, "the reply reaches far beyond the list");
        // The row in view is built: the last row when following the end, otherwise the first.
        QVERIFY(built(followsEnd ? all.last() : all.first()));
        // The first row is built at once, as most messages' only row; the second is far from the end.
        QVERIFY(built(all.first()));
        // The row far from view is still a placeholder: the second row when the list sits at the
        // end, the last row when it sits at the start.
        QVERIFY2(!built(followsEnd ? all.at(1) : all.last()), "a row far from the visible part was built");
        for (QQuickItem *row : all)
            QVERIFY2(row->height() > 0, "a placeholder takes room");

        // Through the list in half pages, from where it stands: every row is built on the way, and a
        // code block's placeholder had the height the built block has.
        QHash<QQuickItem *, qreal> waitingHeights;
        for (QQuickItem *row : all) {
            if (!built(row))
                waitingHeights.insert(row, row->height());
        }
        // `end` is the largest `contentY`, where the list shows its last 300 px.
        const qreal end = list->property("contentHeight").toDouble() - list->height();
        // A row shown at the top of the list moves by the step exactly: rows built above the visible
        // part do not push what is shown away.
        auto shownRow = [&]() -> QQuickItem * {
            for (QQuickItem *row : all) {
                const qreal top = row->mapToItem(list, QPointF(0, 0)).y();
                if (built(row) && top >= 0 && top < list->height() - 150)
                    return row;
            }
            return nullptr;
        };
        // Moves half a page of 150 px per step, toward the start when following the end and toward
        // the end otherwise. After each step the shown row must have moved by exactly the step, so
        // rows built outside the view did not shift it. The loop stops at the boundary, or after
        // at most 200 steps.
        for (int step = 0; step < 200; ++step) {
            const qreal y = list->property("contentY").toDouble();
            const qreal next = followsEnd ? std::max(0.0, y - 150) : std::min(end, y + 150);
            QQuickItem *shown = shownRow();
            const qreal shownAt = shown ? shown->mapToItem(list, QPointF(0, 0)).y() : 0;
            list->setProperty("contentY", next);
            QTest::qWait(5);
            if (shown)
                QCOMPARE(shown->mapToItem(list, QPointF(0, 0)).y(), shownAt + y - next);
            if (next == (followsEnd ? 0.0 : end))
                break;
        }
        for (QQuickItem *row : all)
            QVERIFY2(built(row), "a row was passed without being built");
        int codeIndex = 0;
        QStringList shownTexts;
        for (QQuickItem *row : all) {
            QQuickItem *content = row->property("content").value<QQuickItem *>();
            if (content->objectName() == QLatin1String("codeElement")) {
                // Code blocks in order must match the heights of the fully built message. Any
                // block that waited as a placeholder must have had that same height.
                QCOMPARE(content->height(), wholeCodeHeights.at(codeIndex++));
                if (waitingHeights.contains(row))
                    QCOMPARE(waitingHeights.value(row), content->height());
            } else {
                shownTexts << content->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toHtml();
            }
        }
        // Text rows, in order, must produce the same HTML as the message built outside a list.
        QCOMPARE(shownTexts, wholeTexts);
        // The list comes from component.create and only has a visual parent, so the test deletes
        // it itself.
        delete list;
    }

    // A paragraph longer than a piece is shown in pieces that continue each other without a gap,
    // together holding every word; the bubble's height follows the pieces.
    void longParagraphInJoinedPieces()
    {
        // 9000 words "w0" to "w8999" joined by single spaces form one paragraph long enough to set
        // `longText`.
        QStringList words;
        for (int i = 0; i < 9000; ++i)
            words << QStringLiteral("w%1").arg(i);
        const QString paragraph = words.join(QLatin1Char(' '));
        QQuickItem *root = show(QStringLiteral("assistant"), paragraph);
        QVERIFY(root);
        QVERIFY(root->property("longText").toBool());
        const QList<QQuickItem *> pieces = findAll(root, "messagePiece");
        QVERIFY(pieces.size() > 2);
        // Waits until every piece has its text item; without a list around the entry, all pieces
        // are built.
        QTRY_COMPARE(findAll(root, "messageText").size(), pieces.size()); // no list around: all rendered
        // Each piece starts exactly where the previous one ends: no gap and no overlap.
        for (int i = 1; i < pieces.size(); ++i)
            QCOMPARE(pieces.at(i)->y(), pieces.at(i - 1)->y() + pieces.at(i - 1)->height());
        // In the order shown: pieces made asynchronously may come in another order among the children.
        QList<QQuickItem *> texts = findAll(root, "messageText");
        // Sorts the text items by their y in root coordinates, so joining them follows the
        // on-screen order.
        std::sort(texts.begin(), texts.end(), [root](QQuickItem *a, QQuickItem *b) {
            return a->mapToItem(root, QPointF()).y() < b->mapToItem(root, QPointF()).y();
        });
        QString shown;
        for (QQuickItem *text : texts) {
            auto *document = text->property("textDocument").value<QQuickTextDocument *>();
            QVERIFY(document);
            // Joins the pieces with spaces; `simplified` collapses doubled spaces and line breaks,
            // so the word sequence must match the paragraph exactly.
            shown += document->textDocument()->toPlainText() + QLatin1Char(' ');
        }
        QCOMPARE(shown.simplified(), paragraph);
        QQuickItem *bubble = find(root, "bubble");
        // The bubble's height is the last piece's bottom plus 16 px of padding, the same padding
        // an empty bubble has.
        QTRY_COMPARE(bubble->height(), pieces.last()->y() + pieces.last()->height() + 16);
    }
};

// Creates the application and runs every private slot as a test. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMessageView)
#include "tst_message_view.moc"
