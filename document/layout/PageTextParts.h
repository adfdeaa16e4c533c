#pragma once
// The parts of a header or footer text.
#include <QString>
#include <QStringList>

// "|" separates the left, centre and right parts; "%|" stands for a bar.
QStringList SplitPageTextParts(const QString& Text);
