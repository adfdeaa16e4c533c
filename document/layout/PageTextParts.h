#pragma once
// The parts of a header or footer text.
#include <QString>
#include <QStringList>

// "|" separates the left, centre and right parts; "%|" stands for a bar.
QStringList SplitPageTextParts(const QString& Text);

// The stored text of three parts, which SplitPageTextParts reads back as
// the same parts: the left part; "|" and the centre part when the centre or
// the right part is not empty; "|" and the right part when that is not
// empty. A bar inside a part is written "%|". A part that ends in "%" and
// is followed by a separator gets a word joiner (U+2060, drawn as nothing)
// after that "%", since "%|" would read as a bar and join the parts.
QString JoinPageTextParts(const QString& Left, const QString& Centre, const QString& Right);
