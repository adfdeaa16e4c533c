#include "foundation/ui/HintWindow.h"

#include <QToolTip>

TBWHintWindow::TBWHintWindow(QWidget* parent) : QLabel(parent, Qt::ToolTip)
{
    QFont font = QToolTip::font();
    if (font.pointSize() > 0)
        font.setPointSize(EnlargedFontSize(font.pointSize()));
    else
        font.setPixelSize(EnlargedFontSize(font.pixelSize()));
    setFont(font);
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
}

void TBWHintWindow::ActivateHint(const QRect& rect, const QString& hint)
{
    setText(hint);
    setGeometry(rect);
    show();
    raise();
}
