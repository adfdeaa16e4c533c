#pragma once
// Web and e-mail addresses in running text, which the import keeps whole
// as they are written.
#include <QStringView>

// The length of the address that Text starts with: one beginning with
// "http://", "https://" or "www." (any case) and a character of its host,
// or an e-mail address name@host.domain; 0 when Text starts with none. The
// address runs over the characters an address may hold (ASCII, no blank);
// the punctuation that ends a sentence after it (".", ",", ";", ":", "!",
// "?", quotes, a ")" or "]" it did not open) is no part of it.
qsizetype WebAddressLength(QStringView Text);
// A character of the name before the '@' of an e-mail address: an ASCII
// letter or digit or one of "._%+-".
bool IsEmailNameChar(QChar Ch);
// Text is one address and nothing more.
bool IsWebAddress(QStringView Text);
