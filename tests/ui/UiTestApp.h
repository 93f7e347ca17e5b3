#pragma once

#include "AppServices.h"
#include "PlatformQml.h"
#include "RenderModule.h"
#include "share/DesktopShareSheet.h"
#include "UiModule.h"
#include "chat/MessageContent.h"
#include "platform/Clipboard.h"
#include "platform/ShareSheet.h"
#include "platform/SpeechRecognizer.h"
#include "services/ChatService.h"
#include "services/PendingReply.h"
#include "services/ReplyStream.h"
#include "store/PreferencesStore.h"

#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

/** @brief Records what is put on the clipboard. */
class FakeClipboard : public Clipboard
{
public:
    bool setText(const QString &text) override
    {
        m_text = text;
        return true;
    }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

/** @brief Records shared texts. */
class FakeShareSheet : public ShareSheet
{
public:
    void shareText(const QString &text) override { shared << text; }
    QStringList shared;
};

/** @brief A recognizer that reports itself available with one locale; never hears anything. */
class AvailableRecognizer : public SpeechRecognizer
{
public:
    using SpeechRecognizer::SpeechRecognizer;
    void initialize(std::function<void(bool)> done) override
    {
        QMetaObject::invokeMethod(this, [done] { done(true); }, Qt::QueuedConnection);
    }
    void fetchLocales(std::function<void(const QList<SpeechLocale> &)> done) override
    {
        QMetaObject::invokeMethod(this, [done] { done({SpeechLocale{QStringLiteral("en_US"), QStringLiteral("English")}}); },
                                  Qt::QueuedConnection);
    }
    void fetchSystemLocale(std::function<void(const std::optional<SpeechLocale> &)> done) override
    {
        QMetaObject::invokeMethod(this, [done] { done(SpeechLocale{QStringLiteral("en_US"), QStringLiteral("English")}); },
                                  Qt::QueuedConnection);
    }
    void listen(const QString &, std::function<void()> started) override
    {
        QMetaObject::invokeMethod(this, [started] { started(); }, Qt::QueuedConnection);
    }
    void stop() override {}
};

/** @brief A completion service whose requests stay pending until the test settles them. */
class ScriptedChatService : public ChatService
{
public:
    using ChatService::ChatService;

    PendingReply *getCompletion(const QString &text, const ChatMessageList &, const Settings &,
                                const PromptStorage &) override
    {
        sent << text;
        auto *reply = new PendingReply;
        replies << reply;
        return reply;
    }
    PendingReply *getTranslation(const QString &text, const Settings &) override
    {
        sent << text;
        auto *reply = new PendingReply;
        replies << reply;
        return reply;
    }
    QStringList sent;
    QList<QPointer<PendingReply>> replies;
};

/** @brief A canary key made at run time; never a real secret. */
inline QString fakeApiKey()
{
    return QStringLiteral("test-key-%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
}

/** @brief Finds a visual item by objectName anywhere below @p root, popups included. */
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

/** @brief The text a message entry of the chat list is bound to (through its MessageContent). */
inline QString shownText(QQuickItem *entry)
{
    auto *content = entry ? qobject_cast<MessageContent *>(entry->property("message").value<QObject *>()) : nullptr;
    return content ? content->text() : QString();
}

/**
 * @brief The real application QML over a fresh store in a temporary directory, with the given
 *        completion service and platform fakes.
 */
class UiTestApp
{
public:
    enum class Service { Scripted, Real };

    /**
     * @param existingStore the store to open (a restart opens the one an earlier app left); empty: a fresh one
     * @param loaded called with the window as soon as the root QML is made, before any event is processed
     */
    explicit UiTestApp(Service service = Service::Scripted, SpeechRecognizer *speech = nullptr,
                       const std::function<void(PreferencesStore &)> &prepare = {}, const QString &existingStore = {},
                       const std::function<void(QQuickWindow *)> &loaded = {})
        : m_storeFile(existingStore)
    {
        QVERIFY(m_dir.isValid());
        m_store = std::make_unique<PreferencesStore>(storeFile());
        PreferencesStore::install(m_store.get());
        if (prepare)
            prepare(*m_store);

        AppServices::Backends backends;
        if (service == Service::Scripted) {
            backends.chatServiceFactory = [this](ReplyStream *stream) {
                auto *created = new ScriptedChatService(stream);
                m_service = created;
                return created;
            };
        } else {
            backends.chatServiceFactory = [](ReplyStream *stream) { return new ChatService(stream); };
        }
        backends.speech = speech;
        backends.clipboard = &clipboard;
        backends.shareSheet = &shareSheet;
        backends.windowLocale = [] { return QLocale(QLocale::German, QLocale::Germany); };
        AppServices::setBackends(backends);

        registerAll();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        if (urlInterceptor)
            m_engine->setUrlInterceptor(urlInterceptor);
        m_engine->load(QUrl(QStringLiteral("qrc:/qml/MyApp.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(window);
        if (loaded)
            loaded(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    ~UiTestApp()
    {
        m_engine.reset();
        AppServices::setBackends({});
        m_store.reset();
    }

    static void registerAll();
    /** @brief Installed in the engines made from now on (a benchmark swapping a component), if set. */
    static inline QQmlAbstractUrlInterceptor *urlInterceptor = nullptr;

    PreferencesStore &store() { return *m_store; }
    /** @brief The store's file (in the test's temporary directory). */
    QString storeFile() const { return m_storeFile.isEmpty() ? m_dir.filePath(QStringLiteral("prefs.db")) : m_storeFile; }
    ScriptedChatService *service() const { return m_service; }
    QQuickItem *item(const QString &name) const { return findItem(window->contentItem(), name); }
    QObject *home() const { return item(QStringLiteral("home")); }
    QObject *chatScreen() const { return home()->property("chatScreen").value<QObject *>(); }
    QObject *controller() const { return chatScreen()->property("controller").value<QObject *>(); }

    /** @brief Waits for the home screen to show its panels (one second after start). */
    bool waitReady()
    {
        return QTest::qWaitFor([this] { return item(QStringLiteral("promptPanel")) != nullptr; }, 3000);
    }

    void click(QQuickItem *target, Qt::MouseButton button = Qt::LeftButton)
    {
        QVERIFY(target);
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window, button, Qt::NoModifier, at);
    }
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton) { click(item(name), button); }

    FakeClipboard clipboard;
    FakeShareSheet shareSheet;
    QQuickWindow *window = nullptr;

private:
    QString m_storeFile;
    QTemporaryDir m_dir;
    std::unique_ptr<PreferencesStore> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<ScriptedChatService> m_service;
};

inline void UiTestApp::registerAll()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    static FakeClipboard sheetClipboard;
    static DesktopShareSheet sheetService(&sheetClipboard);
    registerPlatformQmlTypes(&sheetService);
    registerRenderQmlTypes();
    registerZelvoQmlTypes();
}

