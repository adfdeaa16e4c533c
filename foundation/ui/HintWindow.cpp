/*
 * Shows hints in a tooltip-like label and enlarges the font of ordinary tooltips by the same rule.
 * One flag links the two, so the font is enlarged once whichever comes first.
 */
#include "foundation/ui/HintWindow.h"

#include <QToolTip>

namespace {

QFont EnlargedHintFont(QFont font)
{
    // A font sized in pixels reports a point size of -1, so its pixel size is enlarged instead.
    if (font.pointSize() > 0)
        font.setPointSize(TBWHintWindow::EnlargedFontSize(font.pointSize()));
    else
        font.setPixelSize(TBWHintWindow::EnlargedFontSize(font.pixelSize()));
    return font;
}

bool g_hintFontInstalled = false;

}  // namespace

TBWHintWindow::TBWHintWindow(QWidget* parent) : QLabel(parent, Qt::ToolTip)
{
    // After the install the tooltip font is already enlarged; doing it again would take 9 to 12
    // and then 16.
    setFont(g_hintFontInstalled ? QToolTip::font() : EnlargedHintFont(QToolTip::font()));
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

void InstallHintWindowFont()
{
    if (g_hintFontInstalled)
        return;
    QToolTip::setFont(EnlargedHintFont(QToolTip::font()));
    g_hintFontInstalled = true;
}
