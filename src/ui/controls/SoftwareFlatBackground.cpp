#include "controls/SoftwareFlatBackground.h"

#include <QQmlProperty>
#include <QQuickWindow>

namespace {
// The backend is chosen once for the process, before any window exists.
bool softwareSceneGraph()
{
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}
} // namespace

SoftwareFlatBackground::SoftwareFlatBackground(QObject *parent) : QObject(parent)
{
}

void SoftwareFlatBackground::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    m_target = target;
    if (target && softwareSceneGraph())
        QQmlProperty::write(target, QStringLiteral("layer.enabled"), false);
    Q_EMIT targetChanged();
}
