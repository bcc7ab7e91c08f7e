#pragma once

#include <QByteArrayView>
#include <QString>

inline constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// UTF-8 text; a leading byte-order mark is skipped and invalid sequences read as U+FFFD.
QString decodeUtf8(QByteArrayView bytes);
