#include "text/utf8_text.h"

QString decodeUtf8(QByteArrayView bytes) {
  if (bytes.startsWith(kUtf8Bom)) bytes = bytes.sliced(kUtf8Bom.size());
  return QString::fromUtf8(bytes);
}
