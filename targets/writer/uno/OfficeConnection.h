#pragma once
// The UNO connection to a running office: the local UNO context, made once
// on first use and disposed of at shutdown, resolves the office's address
// and gives the office's component context.
#include <QString>

#include <com/sun/star/uno/XComponentContext.hpp>

// The local context; null when the UNO runtime cannot start.
css::uno::Reference<css::uno::XComponentContext> LocalUnoContext();
// Disposes of the local context (the shutdown order calls it once).
void DisposeLocalUnoContext();

class TOfficeConnection {
public:
    explicit TOfficeConnection(const QString& UnoUrl) : m_url(UnoUrl) {}
    // The office's context; null when nothing answers at the address.
    // Error holds the reason.
    css::uno::Reference<css::uno::XComponentContext> Connect(QString& Error) const;

private:
    QString m_url;
};
