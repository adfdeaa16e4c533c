#include "shell/startup/MainWindowIcon.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap BrushwellPicture(const QString& name, const QSize& size, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/brushwell/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    // The painter works in the logical size; the pixmap holds the device
    // pixels.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    // Drawn whole and undistorted, centred where the sizes differ in shape.
    QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), drawn);
    target.moveCenter(QRectF(QPointF(0, 0), QSizeF(size)).center());
    QPainter painter(&pixmap);
    renderer.render(&painter, target);
    return pixmap;
}

QIcon BrushwellIcon()
{
    // Qt's SVG icon engine draws it at each size asked for, when asked.
    return QIcon(QStringLiteral(":/brushwell/brushwell.svg"));
}
