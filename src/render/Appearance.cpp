/*
 * Decides whether the app is shown dark or light and supplies the colours of each scheme. The
 * answer comes first from overrideScheme, then from the portal color-scheme value, then from the
 * lightness of the palette's window colour. With D-Bus support, the portal value is read once
 * without blocking at construction and followed through SettingChanged. Any change that flips
 * isDark() emits darkChanged, which also refreshes the colors property map. Both colour tables are
 * read once from the palette.json resource.
 */
#include "Appearance.h"

#include "RenderModule.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QQmlPropertyMap>

#ifdef ZELVO_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif

namespace {
const char *const kPortalService = "org.freedesktop.portal.Desktop";
const char *const kPortalPath = "/org/freedesktop/portal/desktop";
const char *const kSettingsInterface = "org.freedesktop.portal.Settings";

// Unwraps up to three D-Bus variant layers, then a marshalled argument, and reads an int from the
// result. Anything that is not an int gives 0, which means no preference.
int schemeFromVariant(QVariant v)
{
#ifdef ZELVO_HAVE_QTDBUS
    // The portal wraps the value in one or two variants depending on its version.
    for (int i = 0; i < 3 && v.canConvert<QDBusVariant>(); ++i)
        v = v.value<QDBusVariant>().variant();
    if (v.canConvert<QDBusArgument>()) {
        QDBusVariant inner;
        v.value<QDBusArgument>() >> inner;
        v = inner.variant();
    }
#endif
    bool ok = false;
    const int value = v.toInt(&ok);
    return ok ? value : 0;
}
#ifdef ZELVO_HAVE_QTDBUS
// Receives the portal's SettingChanged signal (its value argument is a D-Bus variant).
class PortalListener : public QObject
{
    Q_OBJECT
public:
    // Parented to the Appearance, so it is deleted together with it.
    explicit PortalListener(Appearance *appearance) : QObject(appearance), m_appearance(appearance) {}

public Q_SLOTS:
    void settingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
    {
        // Other settings in the namespace, and other namespaces, are ignored.
        if (ns == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            m_appearance->setPortalScheme(schemeFromVariant(value.variant()));
    }

private:
    Appearance *m_appearance;
};
#endif
} // namespace

Appearance *Appearance::instance()
{
    // Created on the first call and parented to the application object; function-local static
    // initialisation runs only once.
    static Appearance *appearance = new Appearance(qApp);
    return appearance;
}

Appearance::Appearance(QObject *parent)
    : QObject(parent)
{
    queryPortal();
}

void Appearance::queryPortal()
{
#ifdef ZELVO_HAVE_QTDBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the portal scheme stays at -1, so the palette decides.
    if (!bus.isConnected())
        return;
    bus.connect(QLatin1String(kPortalService), QLatin1String(kPortalPath), QLatin1String(kSettingsInterface),
                QStringLiteral("SettingChanged"), new PortalListener(this),
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                       QLatin1String(kSettingsInterface), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // Asynchronous: a missing portal must never hold up the first frame.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusMessage reply = w->reply();
        // Error replies, timeouts and empty replies leave the portal scheme unchanged.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            setPortalScheme(schemeFromVariant(reply.arguments().constFirst()));
        w->deleteLater();
    });
#endif
}

void Appearance::setPortalScheme(int value)
{
    // Emits only when the resulting answer flips: with the override "dark", a portal value of 2
    // emits nothing.
    const bool before = isDark();
    m_portalScheme = value;
    if (isDark() != before)
        Q_EMIT darkChanged();
}

bool Appearance::paletteIsDark() const
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255. A window colour of #202020 has lightness 32 and counts as
    // dark.
    return window.lightness() < 128;
}

bool Appearance::isDark() const
{
    if (m_override == QLatin1String("dark"))
        return true;
    if (m_override == QLatin1String("light"))
        return false;
    // Portal values other than 1 and 2, which includes 0 and the unknown -1, fall through to the
    // palette.
    if (m_portalScheme == 1)
        return true;
    if (m_portalScheme == 2)
        return false;
    return paletteIsDark();
}

QVariantMap Appearance::paletteOf(bool dark)
{
    // Read once: the palette is part of the program.
    static const QJsonObject palette = [] {
        // Resources are registered before the file is read.
        ensureRenderResources();
        QFile file(QStringLiteral(":/render/palette.json"));
        // An unreadable file leaves both tables empty, so colour() then returns black for every
        // name.
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    static const QVariantMap light = palette.value(QLatin1String("light")).toObject().toVariantMap();
    static const QVariantMap darkColours = palette.value(QLatin1String("dark")).toObject().toVariantMap();
    return dark ? darkColours : light;
}

QObject *Appearance::colors()
{
    // The map is filled before darkChanged is connected, so its first values already match the
    // current scheme.
    if (!m_colors) {
        m_colors = new QQmlPropertyMap(this);
        updateColors();
        connect(this, &Appearance::darkChanged, this, &Appearance::updateColors);
    }
    return m_colors;
}

void Appearance::updateColors()
{
    const QVariantMap colours = palette();
    for (auto it = colours.constBegin(); it != colours.constEnd(); ++it) {
        // Each "#RRGGBB" text becomes a QColor; an unparsable text gives an invalid colour.
        const QColor colour(it.value().toString());
        // Only a changed value notifies: the bindings on it are evaluated again.
        if (m_colors->value(it.key()).value<QColor>() != colour)
            m_colors->insert(it.key(), colour);
    }
}

QString Appearance::colour(const QString &name, bool dark)
{
    return paletteOf(dark).value(name, QStringLiteral("#000000")).toString();
}

void Appearance::setOverrideScheme(const QString &scheme)
{
    // Any real change emits, even one that keeps isDark() the same (for example from "" to "dark"
    // while already dark), because darkChanged is also the overrideScheme notify signal.
    if (scheme == m_override)
        return;
    m_override = scheme;
    Q_EMIT darkChanged();
}

#ifdef ZELVO_HAVE_QTDBUS
#include "Appearance.moc"
#endif
