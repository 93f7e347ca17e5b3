#include "controls/SoftwareFlatBackground.h"

#include <QQmlProperty>
#include <QQuickWindow>

SoftwareFlatBackground::SoftwareFlatBackground(QObject *parent) : QObject(parent)
{
}

bool SoftwareFlatBackground::softwareSceneGraph()
{
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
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
