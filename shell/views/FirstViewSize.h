#pragma once
// The full view's size at the first start: a few result rows with their
// definitions, fitted to the screen's available area and never below what
// the window's widgets need. Restore Default Size gives the same size.
#include <QSize>

class QWidget;

QSize FirstFullViewSize(const QWidget& Window);
