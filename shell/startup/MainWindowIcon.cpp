#include "shell/startup/MainWindowIcon.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap BrushwellPicture(const QString& name, const QSize& size)
{
    QSvgRenderer renderer(QStringLiteral(":/brushwell/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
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
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(BrushwellPicture(QStringLiteral("brushwell"), QSize(side, side)));
    return icon;
}
