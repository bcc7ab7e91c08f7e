#include "text/utf8_text.h"

#include <QStringDecoder>

QString decodeUtf8(QByteArrayView bytes) {
  if (bytes.startsWith(kUtf8Bom)) bytes = bytes.sliced(kUtf8Bom.size());
  // Qt's plain UTF-8 decoding would skip a second mark as well, and the text would lose the
  // character it stands for; a rewrite of the file would then differ from it.
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}
